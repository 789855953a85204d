// SPDX-License-Identifier: GPL-3.0-or-later
#include "documento/VedDoc.h"

#include <utility>

// `lado` must be a power of two for the quadrants to tile the square.
void CVedDoc::construirCuaternario(ArbolCuaternario& arbol, int fila, int columna, int lado)
{
    const signed char esquina = imagen[fila][columna];
    if (lado == 1) {
        arbol = ArbolCuaternario(static_cast<int>(esquina));
        return;
    }
    bool uniforme = true;
    for (int f = fila; f < fila + lado && uniforme; ++f)
        for (int c = columna; c < columna + lado; ++c)
            if (imagen[f][c] != esquina) {
                uniforme = false;
                break;
            }
    if (uniforme) {
        arbol = ArbolCuaternario(static_cast<int>(esquina));
        return;
    }
    // The quadrants are built as temporaries and their nodes handed to the new
    // root: nothing is copied.
    const int m = lado / 2;
    ArbolCuaternario no, ne, so, se;
    construirCuaternario(no, fila, columna, m);
    construirCuaternario(ne, fila, columna + m, m);
    construirCuaternario(so, fila + m, columna, m);
    construirCuaternario(se, fila + m, columna + m, m);
    arbol = ArbolCuaternario(std::move(no), std::move(ne), std::move(so), std::move(se), -1);
}
