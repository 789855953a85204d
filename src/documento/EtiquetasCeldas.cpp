#include "documento/EtiquetasCeldas.h"

namespace {

constexpr int tam = CVedDoc::tam;

int etiquetaHoja(int valor) { return valor > 1 ? valor : 0; }

void leerArbol(const ArbolBinario& a, int fila, int inicio, int longitud, EtiquetasCeldas& r)
{
    if (a.esVacio())
        return;
    if (a.valorRaiz() == -1) {
        leerArbol(a.hijoIzq(), fila, inicio, longitud / 2, r);
        leerArbol(a.hijoDer(), fila, inicio + longitud / 2, longitud / 2, r);
        return;
    }
    for (int c = inicio; c < inicio + longitud && c < tam; ++c)
        r[fila][c] = etiquetaHoja(a.valorRaiz());
}

void leerCuaternario(const ArbolCuaternario& a, int fila, int columna, int lado, EtiquetasCeldas& r)
{
    if (a.esVacio())
        return;
    if (a.valorRaiz() == -1) {
        const int h = lado / 2;
        leerCuaternario(a.hijoNO(), fila, columna, h, r);
        leerCuaternario(a.hijoNE(), fila, columna + h, h, r);
        leerCuaternario(a.hijoSO(), fila + h, columna, h, r);
        leerCuaternario(a.hijoSE(), fila + h, columna + h, h, r);
        return;
    }
    for (int f = fila; f < fila + lado && f < tam; ++f)
        for (int c = columna; c < columna + lado && c < tam; ++c)
            r[f][c] = etiquetaHoja(a.valorRaiz());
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
            int p = 0;
            for (int j = 0; j < e.numElementos() && j + 1 < s.numElementos(); ++j) {
                const int longitud = s[j + 1];
                for (int c = p; c < p + longitud && c < tam; ++c)
                    r[f][c] = e[j];
                p += longitud;
            }
        }
        break;
    case modoArbolesBinarios:
        for (int f = 0; f < tam; ++f)
            leerArbol(doc.etiqArboles[f], f, 0, tam, r);
        break;
    case modoMATs:
        for (int i = 0; i < doc.etiqMATs.numElementos() && i < doc.mats.numElementos(); ++i) {
            const BloqueMAT& b = doc.mats[i];
            for (int f = b.fila - b.radio; f <= b.fila + b.radio; ++f)
                for (int c = b.columna - b.radio; c <= b.columna + b.radio; ++c)
                    if (f >= 0 && f < tam && c >= 0 && c < tam)
                        r[f][c] = doc.etiqMATs[i];
        }
        break;
    case modoCuaternario:
        leerCuaternario(doc.etiqCuaternario, 0, 0, tam, r);
        break;
    default:
        break;
    }
    return r;
}
