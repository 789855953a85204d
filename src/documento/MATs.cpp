// SPDX-License-Identifier: GPL-3.0-or-later
#include "documento/VedDoc.h"

#include <array>

namespace {

constexpr int lado = CVedDoc::tam + 2;
// Chessboard distances with a frame of zeros standing for the outside.
using Rejilla = std::array<std::array<signed char, lado>, lado>;

} // namespace

void CVedDoc::calcularMATs()
{
    Rejilla w{};
    for (int k = 0; k <= tam + 1; ++k) {
        w[k][0] = 0;
        w[k][tam + 1] = 0;
        w[0][k] = 0;
        w[tam + 1][k] = 0;
    }

    // Each pass reads the same cells and calls minimo5 at every cell, object
    // or not, and keeps the result only where it counts: on a scattered image
    // a test per cell guessed wrong at every other cell and cost more than
    // the minima.
    for (int i = 0; i < tam; ++i)
        for (int j = 0; j < tam; ++j) {
            const int r = i + 1, c = j + 1;
            const int objeto = imagen[i][j] != 0; // background: 0
            w[r][c] = static_cast<signed char>(
                objeto * (1 + minimo5(w[r - 1][c - 1], w[r][c - 1], w[r - 1][c], w[r - 1][c + 1], 255)));
        }

    // A background cell stays 0: its own 0 is the least of the five.
    for (int r = tam; r >= 1; --r)
        for (int c = tam; c >= 1; --c)
            w[r][c] = static_cast<signed char>(
                minimo5(w[r + 1][c + 1] + 1, w[r + 1][c] + 1, w[r + 1][c - 1] + 1, w[r][c + 1] + 1, w[r][c]));

    // Local maxima of the distance map; ties count, so a plateau gives one block per cell.
    // Every cell is written as a candidate and only a maximum is kept.
    std::array<BloqueMAT, tam * tam> maximos;
    int cuantos = 0;
    for (int r = 1; r <= tam; ++r)
        for (int c = 1; c <= tam; ++c) {
            const signed char d = w[r][c];
            int maximo = d != 0; // 1 while no neighbour is higher
            maximo &= d >= w[r - 1][c - 1];
            maximo &= d >= w[r - 1][c];
            maximo &= d >= w[r - 1][c + 1];
            maximo &= d >= w[r + 1][c - 1];
            maximo &= d >= w[r + 1][c];
            maximo &= d >= w[r + 1][c + 1];
            maximo &= d >= w[r][c - 1];
            maximo &= d >= w[r][c + 1];
            BloqueMAT& b = maximos[static_cast<std::size_t>(cuantos)];
            b.fila = r - 1;
            b.columna = c - 1;
            b.radio = d - 1;
            cuantos += maximo;
        }
    for (int k = 0; k < cuantos; ++k)
        mats.insertar(maximos[static_cast<std::size_t>(k)]);
}

int CVedDoc::minimo5(int a, int b, int c, int d, int e)
{
    int m = a;
    if (b < m)
        m = b;
    if (c < m)
        m = c;
    if (d < m)
        m = d;
    if (e < m)
        m = e;
    return m;
}
