// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pixels of a one-pixel line, the same on every surface: the desktop's and
// the browser's pictures must match pixel for pixel.

#include <algorithm>
#include <cstdlib>

namespace marco {

// The line from (x0, y0) to (x1, y1), the end point left out, told as the runs
// it makes along its major axis: `tramo(x, y, ancho, alto)` for each, in order.
// One pixel per step along the major axis; halves round towards the end point.
template <class Tramo>
void tramosLineaFina(int x0, int y0, int x1, int y1, Tramo&& tramo)
{
    const int dx = x1 - x0, dy = y1 - y0;
    const int pasos = std::max(std::abs(dx), std::abs(dy));
    if (pasos == 0)
        return;
    if (dy == 0) {
        tramo(dx > 0 ? x0 : x1 + 1, y0, pasos, 1);
        return;
    }
    if (dx == 0) {
        tramo(x0, dy > 0 ? y0 : y1 + 1, 1, pasos);
        return;
    }
    const bool horizontal = std::abs(dx) >= std::abs(dy);
    const int sMayor = horizontal ? (dx > 0 ? 1 : -1) : (dy > 0 ? 1 : -1);
    const int sMenor = horizontal ? (dy > 0 ? 1 : -1) : (dx > 0 ? 1 : -1);
    const int menor = horizontal ? std::abs(dy) : std::abs(dx);
    const int mayor0 = horizontal ? x0 : y0;
    const int menor0 = horizontal ? y0 : x0;
    const auto decir = [&](int desde, int hasta, int m) { // major coordinates desde..hasta inclusive
        const int a = std::min(desde, hasta), n = std::abs(hasta - desde) + 1;
        if (horizontal)
            tramo(a, m, n, 1);
        else
            tramo(m, a, 1, n);
    };
    int inicioTramo = mayor0;
    int menorTramo = menor0;
    for (int i = 1; i < pasos; ++i) {
        const int m = menor0 + sMenor * ((2 * i * menor + pasos) / (2 * pasos));
        if (m != menorTramo) {
            decir(inicioTramo, mayor0 + sMayor * (i - 1), menorTramo);
            inicioTramo = mayor0 + sMayor * i;
            menorTramo = m;
        }
    }
    decir(inicioTramo, mayor0 + sMayor * (pasos - 1), menorTramo);
}

} // namespace marco
