// SPDX-License-Identifier: GPL-3.0-or-later
#include "documento/Historial.h"

void Historial::reiniciar(const Celdas& inicial)
{
    estados.assign(1, inicial);
    actual = 0;
    guardado = 0;
}

bool Historial::anotar(const Celdas& celdas)
{
    if (celdas == estados[actual])
        return false;
    estados.resize(actual + 1);
    if (guardado > static_cast<long>(actual))
        guardado = -1; // the saved state was among the dropped redo steps
    estados.push_back(celdas);
    ++actual;
    if (estados.size() > maximoPasos + 1) {
        estados.erase(estados.begin());
        --actual;
        guardado = guardado > 0 ? guardado - 1 : -1;
    }
    return true;
}

const Celdas& Historial::deshacer()
{
    if (actual > 0)
        --actual;
    return estados[actual];
}

const Celdas& Historial::rehacer()
{
    if (actual + 1 < estados.size())
        ++actual;
    return estados[actual];
}
