// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a printed page of steps is shared out: several steps in a grid, and the
// procedure of the labeling beside a step with the lines it carried out lit.

#include <QRect>

#include <vector>

class QPainter;
class QPaintDevice;

namespace pasos {

// The place of step `indice` (from 0, counted on its page) among the
// `porPagina` (1, 2, 4 or 6) that share `pagina`, `hueco` apart.
QRect celdaDePagina(const QRect& pagina, int porPagina, int indice, int hueco);

// The pseudo-code of labeling `modo` in `area`, as large as it fits, the
// `encendidas` lines on a light band and in bold, so they read in grey too.
void dibujarPseudocodigo(QPainter& pintor, QPaintDevice* dispositivo, const QRect& area, int modo,
                         const std::vector<int>& encendidas);

} // namespace pasos
