// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exercise laid over the view's picture: the student labels the pieces of
// the chosen representation on the image itself. Drawn after the repaint,
// outside a run, in the picture's own cells: the pieces outlined, the labels
// the student gave as grey cells with their numbers (as a run draws them),
// the chosen piece, the pieces marked wrong, and the student's pairs in the
// equivalence panel.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "marco/Superficie.h"
#include "tads/vectdin.h"

class CVedView;

namespace dibujoEjercicio {

// A rectangle of grid cells: a run, a row-tree leaf, a MAT block or a quadtree leaf.
struct Zona {
    int fila = 0, columna = 0, alto = 1, ancho = 1;
};

struct Dibujo {
    std::vector<Zona> piezas;
    std::vector<int> etiquetas; // per piece, 0 = none yet: the labels of the phase being written
    std::vector<int> tenues;    // per piece, shown faintly where `etiquetas` has none (the first pass, say)
    std::vector<bool> mal;      // per piece: outlined in red
    int seleccion = -1;         // the piece chosen, or -1
    std::string escrito;        // typed for the chosen piece, not yet given
    bool conTabla = true;       // the equivalence panel is shown
    std::vector<Par> pares;     // in the order given
};

// Colours of the outlines (red, green, blue).
inline constexpr marco::Color colorPieza{0, 150, 255};
inline constexpr marco::Color colorMal{220, 0, 0};
inline constexpr marco::Color colorSeleccion{255, 140, 0};
inline constexpr marco::Color fondoTenue{235, 235, 235};
inline constexpr marco::Color textoTenue{120, 120, 120};
inline constexpr marco::Color fondoEscrito{255, 225, 180};

// Draws `d` over the picture the view's latest repaint laid out.
void dibujar(marco::Superficie& s, CVedView& vista, const Dibujo& d);

// The grid cell (row, column) under picture point (x, y), a grid line counting
// as the cell below and right of it; nothing outside the grid.
std::optional<std::pair<int, int>> celdaEnPunto(const CVedView& vista, int x, int y);

} // namespace dibujoEjercicio
