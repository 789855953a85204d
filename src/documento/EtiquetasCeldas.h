// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The label each cell carries in the label container of one representation,
// read back onto the grid (for the command line and for checking runs).

#include <array>

#include "documento/VedDoc.h"

using EtiquetasCeldas = std::array<std::array<int, CVedDoc::tam>, CVedDoc::tam>;

// Calls f(fila, columna, etiqueta) for every cell of every labelled leaf (value
// 2 or more) of a label tree covering cells inicio.. of row `fila`, leaves left
// to right. Empty trees and leaves at 0 or 1 give no call.
template <typename F>
void paraCadaCeldaEtiquetada(const ArbolBinario& arbol, int fila, int inicio, int longitud, F&& f)
{
    if (arbol.esVacio())
        return;
    const int valor = arbol.valorRaiz();
    if (valor == -1) {
        const int mitad = longitud / 2;
        paraCadaCeldaEtiquetada(arbol.hijoIzq(), fila, inicio, mitad, f);
        paraCadaCeldaEtiquetada(arbol.hijoDer(), fila, inicio + mitad, mitad, f);
    } else if (valor > 1) {
        for (int c = inicio; c < inicio + longitud; ++c)
            f(fila, c, valor);
    }
}

// The same over a quadtree covering the square of side `lado` at (fila, columna):
// children in the order 0..3, the cells of a leaf row by row.
template <typename F>
void paraCadaCeldaEtiquetada(const ArbolCuaternario& arbol, int fila, int columna, int lado, F&& f)
{
    if (arbol.esVacio())
        return;
    const int valor = arbol.valorRaiz();
    if (valor == -1) {
        const int h = lado / 2;
        paraCadaCeldaEtiquetada(arbol.hijoNO(), fila, columna, h, f);
        paraCadaCeldaEtiquetada(arbol.hijoNE(), fila, columna + h, h, f);
        paraCadaCeldaEtiquetada(arbol.hijoSO(), fila + h, columna, h, f);
        paraCadaCeldaEtiquetada(arbol.hijoSE(), fila + h, columna + h, h, f);
    } else if (valor > 1) {
        for (int r = fila; r < fila + lado; ++r)
            for (int c = columna; c < columna + lado; ++c)
                f(r, c, valor);
    }
}

// `modo` 1 to 4 picks the container (runs, row trees, MAT blocks, quadtree).
// Cells no label covers read 0; tree leaves still at 0 or 1 read 0.
EtiquetasCeldas etiquetasPorCelda(const CVedDoc& doc, int modo);
