// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture of the view at its own size with the row and column numbers
// around it, as the window shows them: for the exports asked for with numbers
// and for the window's own export at any zoom.

#include <QImage>

class CVedView;

// `dibujo` (the view's extent, one pixel per unit) widened by the numbers' bands.
QImage conNumeros(const QImage& dibujo, const CVedView& vista);

// The window's picture at its own size, whatever the zoom: a repaint of the
// view with the window's choices, the colour of each final component and
// the row and column numbers.
QImage dibujoSinAmpliar(CVedView& vista, bool numeros, bool colores);
