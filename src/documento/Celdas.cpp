// SPDX-License-Identifier: GPL-3.0-or-later
#include "documento/Celdas.h"

#include <algorithm>
#include <random>

void ponerCeldas(CVedDoc& doc, const Celdas& celdas)
{
    for (int f = 0; f < CVedDoc::tam; ++f)
        if (doc.imagen[f] != celdas[f]) {
            doc.imagen[f] = celdas[f];
            doc.filasModificadas[f] = 1;
        }
    doc.actualizarRepresentaciones();
}

Celdas celdasInvertidas(const Celdas& celdas)
{
    Celdas r{};
    for (int f = 0; f < CVedDoc::tam; ++f)
        for (int c = 0; c < CVedDoc::tam; ++c)
            r[f][c] = celdas[f][c] ? 0 : 1;
    return r;
}

Celdas celdasAleatorias(std::uint32_t semilla, int densidad)
{
    // The engine's output is fixed by the standard; the distributions are not,
    // so the draw is a plain comparison of its 32-bit output.
    std::mt19937 generador(semilla);
    const std::uint64_t umbral = (std::uint64_t{1} << 32) * static_cast<std::uint64_t>(std::clamp(densidad, 0, 100))
                                 / 100;
    Celdas r{};
    for (auto& fila : r)
        for (signed char& celda : fila)
            celda = generador() < umbral ? 1 : 0;
    return r;
}
