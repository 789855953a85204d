// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

#include "documento/VedDoc.h"

namespace {

// The tree of cells ini..fin of a row as its preorder values, appended at
// `n`: a piece is a leaf of its colour when uniform, else -1 and its two
// halves, the left one the smaller half of an odd piece.
template <class Celdas>
void preordenFila(const Celdas& celdas, int ini, int fin, int* valores, int& n)
{
    int k = ini;
    while (k < fin && celdas[k] == celdas[k + 1])
        ++k;
    if (k == fin) {
        valores[n++] = static_cast<int>(celdas[ini]);
        return;
    }
    const int medio = ini + (fin - ini - 1) / 2;
    valores[n++] = -1;
    preordenFila(celdas, ini, medio, valores, n);
    preordenFila(celdas, medio + 1, fin, valores, n);
}

} // namespace

// The halves are laid out in preorder first and the tree is made from them in
// one go: the same tree as building each half into a temporary and joining
// them, with one allocation for the whole row.
void CVedDoc::construirArbol(int fila, ArbolBinario& arbol, int ini, int fin)
{
    std::array<int, 2 * tam> valores; // a tree over at most tam cells has fewer than 2 * tam nodes
    int n = 0;
    preordenFila(imagen[fila], ini, fin, valores.data(), n);
    arbol = ArbolBinario::dePreorden(valores.data(), n);
}
