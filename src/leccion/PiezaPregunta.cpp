// SPDX-License-Identifier: GPL-3.0-or-later
#include "leccion/PiezaPregunta.h"

#include <algorithm>

#include "documento/VedDoc.h"
#include "vista/HechoPaso.h"

namespace ensenanza {

std::optional<Celdas> celdasDe(const HechoPaso& h, int modo)
{
    Celdas c{};
    switch (modo) {
    case modoSecuencias:
    case modoArbolesBinarios: c = {h.fila, h.columna, h.fila, std::max(h.columna, h.ultimaColumna)}; break;
    case modoMATs: c = {h.fila - h.radio, h.columna - h.radio, h.fila + h.radio, h.columna + h.radio}; break;
    case modoCuaternario:
        c = {h.fila, h.columna, h.fila + std::max(h.lado, 1) - 1, h.columna + std::max(h.lado, 1) - 1};
        break;
    default: return std::nullopt;
    }
    const auto dentro = [](int v) { return std::clamp(v, 0, CVedDoc::tam - 1); };
    if (c.fila1 < 0 || c.columna1 < 0 || c.fila0 >= CVedDoc::tam || c.columna0 >= CVedDoc::tam)
        return std::nullopt;
    return Celdas{dentro(c.fila0), dentro(c.columna0), dentro(c.fila1), dentro(c.columna1)};
}

} // namespace ensenanza
