// SPDX-License-Identifier: GPL-3.0-or-later
#include "documento/VedDoc.h"

#include <utility>

void CVedDoc::construirArbol(int fila, ArbolBinario& arbol, int ini, int fin)
{
    const auto& celdas = imagen[fila];
    if (ini == fin) {
        arbol = ArbolBinario(static_cast<int>(celdas[ini]));
        return;
    }
    int k = ini;
    while (k < fin && celdas[k] == celdas[k + 1])
        ++k;
    if (k == fin) {
        arbol = ArbolBinario(static_cast<int>(celdas[ini]));
        return;
    }
    // The left part gets the smaller half of an odd piece. The halves are built
    // as temporaries and their nodes handed to the new root: nothing is copied.
    const int medio = ini + (fin - ini - 1) / 2;
    ArbolBinario izquierdo;
    ArbolBinario derecho;
    construirArbol(fila, izquierdo, ini, medio);
    construirArbol(fila, derecho, medio + 1, fin);
    arbol = ArbolBinario(std::move(izquierdo), -1, std::move(derecho));
}
