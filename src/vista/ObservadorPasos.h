// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Who follows a labeling run step by step: the status bar, `ved --etiquetar
// --pasos`, tests. The view tells it at every wait that really waits.

#include "vista/EventoPaso.h"

class ObservadorPasos {
public:
    virtual ~ObservadorPasos() = default;

    // The run waits for the user (or the final hold has just ended): `evento`
    // is what the screen now shows. Valid only during the call.
    virtual void pasoMostrado(const EventoPaso& evento) = 0;
    // The run is over or abandoned: no step is on screen any more.
    virtual void ejecucionTerminada() = 0;
};
