// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What one pause of a labeling run shows: the facts since the previous pause,
// in the order they happened.

#include <vector>

#include "vista/HechoPaso.h"

struct EventoPaso {
    int numero = 0;                // 1 for the first step the run shows; the end of the run counts too
    int modo = 0;                  // the run's ModoEtiquetado
    std::vector<HechoPaso> hechos; // none: the image did not change
    // With a `resumenFinal` fact: the distinct final labels, increasing.
    std::vector<int> etiquetasFinales;
};
