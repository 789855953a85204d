// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test images as pictures: rows of '#' (object) and '.' (background) from the
// top; missing rows and columns are background. Plus seeded random images and
// an independent flood fill to check labelings against.

#include <array>
#include <istream>
#include <string>
#include <vector>

#include "documento/Celdas.h"
#include "documento/VedDoc.h"

namespace dobles {

using Rejilla = std::array<std::array<int, CVedDoc::tam>, CVedDoc::tam>;

// Writes the picture into the cells, without rebuilding anything.
void dibujarImagen(CVedDoc& doc, const std::vector<std::string>& filas);
// A new document holding the picture, every row marked and every representation rebuilt.
void prepararImagen(CVedDoc& doc, const std::vector<std::string>& filas);
// A new document with each cell an object cell with probability `densidad`, rebuilt.
void prepararAleatoria(CVedDoc& doc, unsigned semilla, double densidad);
// Structured images that stress the labelings: "tablero", "rayas", "espiral", "peine", "lleno", "vacio".
// Any other name throws std::invalid_argument, so the test fails.
std::vector<std::string> imagenEstructurada(const std::string& nombre);
// Teeth hanging from the top at every even column and a staircase growing from
// the left that reaches one more tooth at every other row: many equivalences.
std::vector<std::string> imagenEscalera();
// Rows of "###." repeated, each shifted one cell to the right of the row above.
std::vector<std::string> imagenTramosDesplazados();

std::string textoImagen(const CVedDoc& doc); // 32 lines of '#' and '.'
std::string textoCeldas(const Celdas& c);    // the same for bare cells
std::string textoRejilla(const Rejilla& r);  // labels, right-aligned in 4 columns
// The grid of labels `ved --etiquetar` prints, read off the start of `entrada`.
Rejilla leerRejilla(std::istream& entrada);
std::string ladoALado(const std::string& izquierda, const std::string& derecha);

// Connected components by flood fill, numbered 1, 2, ... in raster order; 0 background.
Rejilla componentes(const CVedDoc& doc, bool adyacencia4);
// True when both grids have 0 at the same cells and induce the same partition of the rest.
bool mismaParticion(const Rejilla& a, const Rejilla& b);

} // namespace dobles
