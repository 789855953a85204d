// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a view asks of the window it lives in.

#include <memory>
#include <string>
#include <vector>

#include "marco/Superficie.h"

namespace marco {

class Vista;

struct Tamano {
    int ancho = 0, alto = 0;
    friend constexpr bool operator==(const Tamano&, const Tamano&) = default;
};

class Ventana {
public:
    virtual ~Ventana() = default;

    // A surface that draws on the window at once, outside a repaint.
    virtual std::unique_ptr<Superficie> superficieVentana() = 0;
    // Repaint the whole view at the next turn of the message loop.
    virtual void invalidar() = 0;
    // Repaint only `zonas` of the view at the next turn of the message loop:
    // what it shows there then is what a whole repaint would show. A window
    // that cannot repaint a part repaints the whole.
    virtual void invalidarZonas(const std::vector<Rect>& zonas)
    {
        (void)zonas;
        invalidar();
    }
    // Takes the next message (blocking), translates and dispatches it.
    virtual void procesarSiguienteMensaje() = 0;
    // A repaint that invalidar() asked for is done now, into the window's own
    // picture, without a turn of the message loop; it shows at the next turn.
    // A window that keeps no picture of its own has nothing to do.
    virtual void redibujarAhora() {}
    // Modal message box with an OK button.
    virtual void mensaje(const std::string& texto) = 0;
    // Primary screen size in pixels.
    virtual Tamano tamanoPantalla() const = 0;
    virtual void trazaDepuracion(const std::string& texto) = 0;
    // False for a window whose picture nobody sees (the command line's): what
    // would only be drawn on it live may be left out.
    virtual bool muestraDibujo() const { return true; }
    // True for a window that answers every wait of `quien` at once with "Paso
    // siguiente", draws nothing at it and lets nobody look in: the view may
    // then give itself the answer without the turn of the message loop, and
    // tells the window afterwards how many waits it answered so.
    virtual bool respondeCadaEspera(const Vista& quien) const
    {
        (void)quien;
        return false;
    }
    virtual void esperasRespondidas(int cuantas) { (void)cuantas; }
};

} // namespace marco
