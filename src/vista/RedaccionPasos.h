// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wording the step descriptions and the questions share, so that both name
// a place with the same words. For their two sources only.

#include <string>

#include "vista/HechoPaso.h"

namespace redaccion {

// "columna 4" or "columnas 0 a 15": the piece of the row of a run or a leaf.
inline std::string columnas(const HechoPaso& h)
{
    if (h.columna == h.ultimaColumna)
        return "columna " + std::to_string(h.columna);
    return "columnas " + std::to_string(h.columna) + " a " + std::to_string(h.ultimaColumna);
}

// "fila 2, columna 5".
inline std::string celda(int fila, int columna)
{
    return "fila " + std::to_string(fila) + ", columna " + std::to_string(columna);
}

// A block's number and where it is: "3 (centro en fila 2, columna 5, radio 1)".
inline std::string bloqueConCentro(const HechoPaso& h)
{
    return std::to_string(h.bloque) + " (centro en " + celda(h.fila, h.columna) + ", radio " + std::to_string(h.radio)
           + ")";
}

// A quadtree leaf: "(fila 2, columna 5, lado 4)".
inline std::string hoja(const HechoPaso& h)
{
    std::string s = "(";
    s += celda(h.fila, h.columna);
    return s + ", lado " + std::to_string(h.lado) + ")";
}

inline const char* direccion(Vecindad v)
{
    switch (v) {
    case Vecindad::este: return "al este";
    case Vecindad::sur: return "al sur";
    case Vecindad::sureste: return "al sureste";
    case Vecindad::suroeste: return "al suroeste";
    case Vecindad::arriba: break;
    }
    return "arriba";
}

} // namespace redaccion
