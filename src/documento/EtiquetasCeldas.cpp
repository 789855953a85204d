// SPDX-License-Identifier: GPL-3.0-or-later
#include "documento/EtiquetasCeldas.h"

namespace {

auto ponerEn(EtiquetasCeldas& r)
{
    return [&r](int fila, int columna, int etiqueta) { r[fila][columna] = etiqueta; };
}

} // namespace

EtiquetasCeldas etiquetasPorCelda(const CVedDoc& doc, int modo)
{
    EtiquetasCeldas r{};
    switch (modo) {
    case modoSecuencias:
        for (int f = 0; f < CVedDoc::tam; ++f) {
            const Secuencia& s = doc.secuencias[f];
            const VectDin<int>& e = doc.etiqSecuencias[f];
            int p = 0;
            for (int j = 0; j < e.numElementos() && j + 1 < s.numElementos(); ++j) {
                const int longitud = s[j + 1];
                const int etiqueta = e[j];
                const int fin = p + longitud < CVedDoc::tam ? p + longitud : CVedDoc::tam;
                for (int c = p; c < fin; ++c)
                    r[f][c] = etiqueta;
                p += longitud;
            }
        }
        break;
    case modoArbolesBinarios:
        for (int f = 0; f < CVedDoc::tam; ++f)
            paraCadaCeldaEtiquetada(doc.etiqArboles[f], f, 0, CVedDoc::tam, ponerEn(r));
        break;
    case modoMATs:
        for (int i = 0; i < doc.etiqMATs.numElementos() && i < doc.mats.numElementos(); ++i) {
            const BloqueMAT& b = doc.mats[i];
            const int etiqueta = doc.etiqMATs[i];
            for (int f = b.fila - b.radio; f <= b.fila + b.radio; ++f)
                for (int c = b.columna - b.radio; c <= b.columna + b.radio; ++c)
                    if (f >= 0 && f < CVedDoc::tam && c >= 0 && c < CVedDoc::tam)
                        r[f][c] = etiqueta;
        }
        break;
    case modoCuaternario: paraCadaCeldaEtiquetada(doc.etiqCuaternario, 0, 0, CVedDoc::tam, ponerEn(r)); break;
    default: break;
    }
    return r;
}
