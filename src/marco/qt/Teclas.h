// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lock-key state, where the platform tells it.

#include <optional>

namespace marco {

struct Bloqueos {
    bool mayusculas = false;
    bool numerico = false;
};

// Caps Lock and Num Lock as the X server's keyboard reports them; nothing when
// the program does not run on X11 (offscreen, for one) or was built without it.
std::optional<Bloqueos> leerBloqueosTeclado();

} // namespace marco
