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

    for (int i = 0; i < tam; ++i)
        for (int j = 0; j < tam; ++j) {
            const int r = i + 1, c = j + 1;
            if (imagen[i][j] == 0)
                w[r][c] = 0;
            else
                w[r][c] = static_cast<signed char>(
                    1 + minimo5(w[r - 1][c - 1], w[r][c - 1], w[r - 1][c], w[r - 1][c + 1], 255));
        }

    for (int r = tam; r >= 1; --r)
        for (int c = tam; c >= 1; --c)
            if (w[r][c] != 0)
                w[r][c] = static_cast<signed char>(
                    minimo5(w[r + 1][c + 1] + 1, w[r + 1][c] + 1, w[r + 1][c - 1] + 1, w[r][c + 1] + 1, w[r][c]));

    // Local maxima of the distance map; ties count, so a plateau gives one block per cell.
    for (int r = 1; r <= tam; ++r)
        for (int c = 1; c <= tam; ++c) {
            const signed char d = w[r][c];
            if (d == 0)
                continue;
            if (d >= w[r - 1][c - 1] && d >= w[r - 1][c] && d >= w[r - 1][c + 1] && d >= w[r + 1][c - 1]
                && d >= w[r + 1][c] && d >= w[r + 1][c + 1] && d >= w[r][c - 1] && d >= w[r][c + 1]) {
                BloqueMAT b;
                b.fila = r - 1;
                b.columna = c - 1;
                b.radio = d - 1;
                mats.insertar(b);
            }
        }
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
