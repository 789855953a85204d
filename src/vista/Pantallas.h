// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screens a window with no real screen behind it reports: one for each
// layout of the view (the large one from 1024 x 768 on).

#include "marco/Ventana.h"

namespace pantallas {

inline constexpr marco::Tamano grande{1280, 1024};
inline constexpr marco::Tamano pequena{800, 600};

} // namespace pantallas
