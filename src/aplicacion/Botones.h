// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Faces of the toolbar buttons and the program's icon, drawn in code as pixel
// art so that they are crisp at their tiny size whatever fonts are installed.

#include <QIcon>
#include <QImage>
#include <QString>

namespace aplicacion {

inline constexpr int anchoBoton = 16;
inline constexpr int altoBoton = 15;
inline constexpr int botonesBarra = 13;

// Face of the toolbar button at `posicion` (0 = leftmost, up to 12), 16 x 15,
// black on transparent, or etched grey when disabled; the spacers are blank.
QImage caraBoton(int posicion, bool habilitado = true);
// Both faces of the button, also as blocks of 2 × 2 and 3 × 3 pixels up to
// `escalaMayor`, for screens of that pixel ratio.
QIcon iconoBoton(int posicion, int escalaMayor = 3);
// The largest pixel ratio of the screens, rounded up, from 1 to 3.
int escalaPantallas();
// The program's icon as the desktop's icon theme has it once installed, and
// otherwise drawn here in its likeness. The theme is searched the first time
// the icon is drawn, not when it is made: that search costs a start-up more
// than the whole window on some desktops.
QIcon iconoAplicacion();
// The likeness alone, for the window until its first paint is on the screen.
QIcon iconoDibujado();
// The program's desktop id: the name of its desktop entry and of its icon.
QString idEscritorio();

} // namespace aplicacion
