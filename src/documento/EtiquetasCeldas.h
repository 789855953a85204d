#pragma once
// The label each cell carries in the label container of one representation,
// read back onto the grid (for the command line and for checking runs).

#include <array>

#include "documento/VedDoc.h"

using EtiquetasCeldas = std::array<std::array<int, CVedDoc::tam>, CVedDoc::tam>;

// `modo` 1 to 4 picks the container (runs, row trees, MAT blocks, quadtree).
// Cells no label covers read 0; tree leaves still at 0 or 1 read 0.
EtiquetasCeldas etiquetasPorCelda(const CVedDoc& doc, int modo);
