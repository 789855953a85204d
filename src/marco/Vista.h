// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scrolling view attached to one document and shown in one window.

#include "marco/Superficie.h"
#include "marco/Ventana.h"

namespace marco {

class Documento;

enum class Boton { izquierdo, derecho };

class Vista {
public:
    virtual ~Vista();

    void asignarVentana(Ventana* v) { ventana_ = v; }
    Ventana* ventana() const { return ventana_; }
    Documento* documento() const { return documento_; }

    // Size of the scrollable drawing area.
    virtual Tamano extension() = 0;
    // Draws the whole picture; the surface starts blank (white).
    virtual void dibujar(Superficie& s) = 0;

    // Positions are picture coordinates.
    virtual void ratonPulsado(Boton, int /*x*/, int /*y*/) {}
    virtual void ratonMovido(int /*x*/, int /*y*/) {}
    virtual void ratonSoltado(Boton, int /*x*/, int /*y*/) {}

    // Command routing: `atiende` tells whether the view decides on command `id`.
    virtual bool atiende(int /*id*/) const { return false; }
    virtual bool habilitado(int /*id*/) const { return false; }
    virtual void ejecutar(int /*id*/) {}

    // Asks the window to repaint this view at the next turn of the message loop.
    virtual void invalidar();

private:
    friend class Documento;
    Documento* documento_ = nullptr;
    Ventana* ventana_ = nullptr;
};

} // namespace marco
