// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripted window: "take the next message" pops the next scripted user action
// (press "Paso siguiente", press "Terminar", ask to close, or any test code),
// so a test drives a stepped run exactly as a person would and counts every
// pause. A repaint asked for by "redraw all views" happens at the next message,
// on a fresh recording kept in `repintado`. It also follows the run's steps:
// each one shown is kept as an event and as its sentence.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dobles/SuperficieGrabadora.h"
#include "marco/Ventana.h"
#include "vista/EventoPaso.h"
#include "vista/ObservadorPasos.h"
#include "vista/Pantallas.h"
#include "vista/VedView.h"

namespace dobles {

class VentanaGuionada : public marco::Ventana, public ObservadorPasos {
public:
    enum class Accion { paso, terminar, cerrar };

    explicit VentanaGuionada(marco::Tamano pantalla = pantallas::grande) : pantalla(pantalla) {}

    // The view this window shows; the window follows its steps too.
    void asignarVista(CVedView* v);
    void pulsar(Accion a, int veces = 1);
    void alPulsar(std::function<void()> f); // any test code, as one message

    std::unique_ptr<marco::Superficie> superficieVentana() override;
    void invalidar() override
    {
        ++invalidaciones;
        repintePendiente = true;
    }
    void procesarSiguienteMensaje() override;
    void mensaje(const std::string& texto) override { mensajes.push_back(texto); }
    marco::Tamano tamanoPantalla() const override { return pantalla; }
    void trazaDepuracion(const std::string& texto) override { trazas.push_back(texto); }

    // Each step shown, as its sentence; "" once the run is over.
    void pasoMostrado(const EventoPaso& evento) override;
    void ejecucionTerminada() override { pasos.push_back(""); }

    // Runs a pending repaint now, as the next turn of the loop would.
    void repintarSiHaceFalta();

    marco::Tamano pantalla;
    CVedView* vista = nullptr;
    std::deque<std::function<void()>> guion;
    SuperficieGrabadora enVivo;    // everything drawn on the window outside repaints
    SuperficieGrabadora repintado; // the latest repaint
    int invalidaciones = 0;
    int repintados = 0;
    int mensajesProcesados = 0; // one per blocking turn of a step wait
    bool repintePendiente = false;
    bool guionAgotado = false; // the run waited with nothing left to press
    std::vector<std::string> mensajes;
    std::vector<std::string> trazas;
    std::vector<std::string> pasos;
    std::vector<EventoPaso> eventos; // every step shown, in order
};

} // namespace dobles
