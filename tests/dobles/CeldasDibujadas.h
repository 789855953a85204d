// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reads recorded labels back as grid cells, "fila,columna=etiqueta", in the
// order they were drawn, so a test can compare what was drawn where at a glance.

#include <string>
#include <vector>

#include "dobles/SuperficieGrabadora.h"

namespace dobles {

struct CeldaDibujada {
    int fila, columna;
    std::string texto;
};

// Cells by the rule of the view's metrics: interior starts one pixel inside the grid lines.
inline std::vector<CeldaDibujada> celdasDibujadas(const std::vector<EtiquetaDibujada>& etiquetas, int margenX,
                                                  int margenY, int tamCelda)
{
    std::vector<CeldaDibujada> res;
    for (const EtiquetaDibujada& e : etiquetas)
        res.push_back({(e.rect.arriba - 1 - margenY) / tamCelda, (e.rect.izquierda - 1 - margenX) / tamCelda, e.texto});
    return res;
}

inline std::string textoCeldas(const std::vector<CeldaDibujada>& celdas)
{
    std::string s;
    for (const CeldaDibujada& c : celdas) {
        if (!s.empty())
            s += ' ';
        s += std::to_string(c.fila) + ',' + std::to_string(c.columna) + '=' + c.texto;
    }
    return s;
}

} // namespace dobles
