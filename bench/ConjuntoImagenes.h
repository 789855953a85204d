// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The named pictures every benchmark runs on: the hardest structured images we
// know, the two uniform ones, and twenty seeded random images at each density
// from 10 to 90 %, so that a slow case at one density cannot hide behind a
// lucky draw.

#include <string>
#include <vector>

class CVedDoc;

namespace banco {

struct ImagenBanco {
    std::string nombre;
    std::vector<std::string> filas; // '#' object, '.' background; empty for a random image
    double densidad = 0;            // random images only
    unsigned semilla = 0;           // random images only
};

const std::vector<ImagenBanco>& conjuntoImagenes();
int numImagenes();
// A new document holding picture `indice` of the set, every representation rebuilt.
void prepararImagen(CVedDoc& doc, int indice);
const std::string& nombreImagen(int indice);

} // namespace banco
