// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of the whole program share: a small image and the step on screen.

#include <string>
#include <vector>

#include "vista/DescripcionPasos.h"
#include "vista/VedView.h"

namespace programa {

// Two components: a run of two cells in row 1 and a single cell at (5, 5).
// clang-format off
inline const std::vector<std::string> dosComponentes = {
    "................................",
    ".##.............................",
    "................................",
    "................................",
    "................................",
    ".....#..........................",
};
// clang-format on

// The sentence of the step on screen; "" when no run waits.
inline std::string enPantalla(const CVedView& v)
{
    const EventoPaso* e = v.pasoEnPantalla();
    return e ? descripcion::describir(*e) : "";
}

} // namespace programa
