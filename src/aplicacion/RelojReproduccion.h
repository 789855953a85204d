// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Reproducir" in the window: the clock that presses "Paso siguiente" at the
// pace the lesson's playing decides, the speed kept in the settings, and which
// presses are playing's own.

#include <QObject>

#include <functional>

#include "leccion/Reproduccion.h"

class CMainFrame;
class CVedView;
class QSettings;
class QTimer;

namespace ensenanza {

class RelojReproduccion : public QObject {
    Q_OBJECT
public:
    // `preguntando` tells whether a question waits; `alCambiar` follows every start and stop.
    RelojReproduccion(CMainFrame& marco, QSettings& ajustes, std::function<bool()> preguntando,
                      std::function<void()> alCambiar);

    void asignarVista(CVedView* v) { vista = v; }
    bool activa() const { return reproduccion.activa(); }
    leccion::Velocidad velocidad() const { return reproduccion.velocidad(); }

    void empezar();
    void parar();
    void ponerVelocidad(leccion::Velocidad v); // kept for the next start of the program
    // Before the frame carries out command `id`: a step command of the user's own stops playing.
    void antesDeOrden(int id);
    // The next press is no taking over by the user (an answer given while playing).
    void siguienteEsPropia() { pulsacionPropia = reproduccion.activa(); }

private:
    void latido();
    void pulsarDespues(); // a press of "Paso siguiente", once the loop turns

    CMainFrame& marco;
    QSettings& ajustes;
    std::function<bool()> preguntando;
    std::function<void()> alCambiar;
    CVedView* vista = nullptr;
    QTimer* reloj;
    leccion::Reproduccion reproduccion;
    bool pulsacionPropia = false; // the press comes from playing, not from the user
};

} // namespace ensenanza
