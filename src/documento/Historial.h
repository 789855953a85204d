// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The editing history of the image: every state the image has been in since it
// was created or opened, the one on screen, and the one last saved, so that
// undo and redo can tell whether the image is back where the file has it.

#include <cstddef>
#include <vector>

#include "documento/Celdas.h"

class Historial {
public:
    // The oldest states go first once there are more than this many steps.
    static constexpr std::size_t maximoPasos = 500;

    // Starts over from `inicial`, which is also what the file holds.
    void reiniciar(const Celdas& inicial);
    // The image is now `celdas`: a new step unless nothing changed; the steps
    // that redo would have brought back are dropped. False when nothing changed.
    bool anotar(const Celdas& celdas);

    bool puedeDeshacer() const { return actual > 0; }
    bool puedeRehacer() const { return actual + 1 < estados.size(); }
    // The state one step back or forward; only when puedeDeshacer / puedeRehacer.
    const Celdas& deshacer();
    const Celdas& rehacer();

    const Celdas& imagenActual() const { return estados[actual]; }
    // The image on screen is what the file now holds.
    void marcarGuardado() { guardado = static_cast<long>(actual); }
    // False also when the saved state has been dropped from the history.
    bool enEstadoGuardado() const { return guardado == static_cast<long>(actual); }

private:
    std::vector<Celdas> estados{Celdas{}};
    std::size_t actual = 0;
    long guardado = 0; // index into estados; -1: no longer in the history
};
