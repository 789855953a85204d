// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window may add to the view's picture, at the user's choice: the
// row and column numbers around the grid, and a colour for each component of
// the final hold. Both are drawn after the repaint, on its surface, and leave
// every pixel of the grid, its labels' text and the panels where they are.

#include <vector>

#include "marco/Superficie.h"

class CVedView;

namespace adornos {

// Room the numbers need around the view's extent, in picture units: the row
// numbers left of the picture's own margin, the column numbers under the grid.
struct Bandas {
    int izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
};
Bandas bandasNumeros();

// Row numbers left of the grid, column numbers under it, 0 to tam - 1.
void dibujarNumeros(marco::Superficie& s, const CVedView& vista);

// Colour-blind-safe colours, one per component in increasing order of final
// label; past the last the palette starts again.
marco::Color colorComponente(int indice);
// The final labels of the hold on screen, increasing; empty outside a final hold.
std::vector<int> etiquetasFinales(const CVedView& vista);
// At the final hold, every labelled cell in its component's colour with its label.
void dibujarColoresComponentes(marco::Superficie& s, const CVedView& vista);

} // namespace adornos
