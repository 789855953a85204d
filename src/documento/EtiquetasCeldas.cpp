// SPDX-License-Identifier: GPL-3.0-or-later
#include "documento/EtiquetasCeldas.h"

#include <algorithm>

namespace {

constexpr int tam = CVedDoc::tam;

// Cells [desde, hasta) of one row take `etiqueta`; an empty or reversed range
// takes nothing. Most ranges are a cell or two: a plain loop beats a fill.
void llenar(int* fila, int desde, int hasta, int etiqueta)
{
    for (int c = desde; c < hasta; ++c)
        fila[c] = etiqueta;
}

// A row's label tree over `longitud` cells from `fila`: what
// paraCadaCeldaEtiquetada visits, written straight into the row. Every file of
// a batch is read back this way, so a leaf is handled by its parent without a
// call of its own.
void ponerFila(const ArbolBinario& arbol, int* fila, int longitud)
{
    const int mitad = longitud / 2;
    const ArbolBinario* hijos[2] = {&arbol.hijoIzq(), &arbol.hijoDer()};
    for (int k = 0; k < 2; ++k) {
        const ArbolBinario& hijo = *hijos[k];
        if (hijo.esVacio())
            continue;
        const int valor = hijo.valorRaiz();
        if (valor == -1)
            ponerFila(hijo, fila + k * mitad, mitad);
        else if (valor > 1)
            llenar(fila, k * mitad, (k + 1) * mitad, valor);
    }
}

void ponerArbolFila(const ArbolBinario& arbol, int* fila)
{
    if (arbol.esVacio())
        return;
    const int valor = arbol.valorRaiz();
    if (valor == -1)
        ponerFila(arbol, fila, CVedDoc::tam);
    else if (valor > 1)
        llenar(fila, 0, CVedDoc::tam, valor);
}

// The same for an inner node of the quadtree, of side `lado` at (fila, columna).
void ponerCuadro(const ArbolCuaternario& arbol, EtiquetasCeldas& r, int fila, int columna, int lado)
{
    const int h = lado / 2;
    for (int k = 0; k < 4; ++k) {
        const ArbolCuaternario& hijo = arbol.hijo(k);
        if (hijo.esVacio())
            continue;
        const int valor = hijo.valorRaiz();
        const int f = fila + (k / 2) * h, c = columna + (k % 2) * h;
        if (valor == -1) {
            ponerCuadro(hijo, r, f, c, h);
        } else if (h == 1) {
            // A single cell, the most common leaf: written whatever its value
            // (each cell is one leaf's), as a test of the value is a guess
            // that fails on every other cell of a scattered image.
            r[f][c] = valor > 1 ? valor : 0;
        } else if (valor > 1) {
            for (int i = f; i < f + h; ++i)
                llenar(r[i].data(), c, c + h, valor);
        }
    }
}

} // namespace

EtiquetasCeldas etiquetasPorCelda(const CVedDoc& doc, int modo)
{
    EtiquetasCeldas r{};
    switch (modo) {
    case modoSecuencias:
        for (int f = 0; f < tam; ++f) {
            const Secuencia& s = doc.secuencias[f];
            const VectDin<int>& e = doc.etiqSecuencias[f];
            // Run j has length s[j + 1] and label e[j]; background runs carry 0,
            // which the grid already holds.
            const int tramos = std::min(e.numElementos(), s.numElementos() - 1);
            int p = 0;
            for (int j = 0; j < tramos; ++j) {
                const int longitud = s.datos[j + 1];
                if (e.datos[j] != 0)
                    llenar(r[f].data(), p, std::min(p + longitud, tam), e.datos[j]);
                p += longitud;
            }
        }
        break;
    case modoArbolesBinarios:
        for (int f = 0; f < tam; ++f)
            ponerArbolFila(doc.etiqArboles[f], r[f].data());
        break;
    case modoMATs:
        for (int i = 0, n = std::min(doc.etiqMATs.numElementos(), doc.mats.numElementos()); i < n; ++i) {
            const BloqueMAT& b = doc.mats.datos[i];
            const int etiqueta = doc.etiqMATs.datos[i];
            if (b.radio == 0) {
                // Most blocks of a scattered image are single cells.
                if (b.fila >= 0 && b.fila < tam && b.columna >= 0 && b.columna < tam)
                    r[b.fila][b.columna] = etiqueta;
                continue;
            }
            // The block's square, clipped to the grid.
            const int desde = std::max(b.columna - b.radio, 0);
            const int hasta = std::min(b.columna + b.radio + 1, tam);
            for (int f = std::max(b.fila - b.radio, 0); f <= std::min(b.fila + b.radio, tam - 1); ++f)
                llenar(r[f].data(), desde, hasta, etiqueta);
        }
        break;
    case modoCuaternario:
        if (!doc.etiqCuaternario.esVacio()) {
            const int valor = doc.etiqCuaternario.valorRaiz();
            if (valor == -1)
                ponerCuadro(doc.etiqCuaternario, r, 0, 0, tam);
            else if (valor > 1)
                for (auto& fila : r)
                    llenar(fila.data(), 0, tam, valor);
        }
        break;
    default: break;
    }
    return r;
}
