// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An image as bare cells, apart from any document: what a file, an example or
// an editing command yields before it replaces the document's image.

#include <array>
#include <cstdint>

#include "documento/VedDoc.h"

// celdas[fila][columna]: 0 background, 1 object; the document's own grid type.
using Celdas = std::array<std::array<signed char, CVedDoc::tam>, CVedDoc::tam>;

// The cells become the document's image: only rows that change are marked,
// then the representations are rebuilt (which redraws). The modified flag and
// the path are the caller's.
void ponerCeldas(CVedDoc& doc, const Celdas& celdas);

// Every cell swapped: object for background and back.
Celdas celdasInvertidas(const Celdas& celdas);

// Each cell an object cell with probability densidad / 100 (densidad 0..100).
// The same seed gives the same image on every machine and compiler.
Celdas celdasAleatorias(std::uint32_t semilla, int densidad);
