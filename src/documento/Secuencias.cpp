// SPDX-License-Identifier: GPL-3.0-or-later
#include "documento/VedDoc.h"

void CVedDoc::construirSecuencia(int fila)
{
    char color = imagen[fila][0];
    char cuenta = 1;
    Secuencia& s = secuencias[fila];
    vaciar(s);
    s.insertar(color);
    for (int j = 1; j < tam; ++j) {
        if (imagen[fila][j] == color) {
            ++cuenta;
        } else {
            s.insertar(cuenta);
            color = imagen[fila][j];
            cuenta = 1;
        }
    }
    s.insertar(cuenta);
}
