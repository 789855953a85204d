// Labeling by MAT blocks: every block gets a label, and when two touching
// blocks carry different labels the larger label is replaced at once by the
// smaller one on every block; no equivalence table is kept.

#include <string>

#include "vista/DescripcionPasos.h"
#include "vista/VedView.h"

namespace {

std::string describirBloque(int k, const BloqueMAT& b)
{
    return "Bloque " + std::to_string(k) + " (centro en " + descripcion::celda(b.fila, b.columna) + ", radio "
           + std::to_string(b.radio) + ")";
}

} // namespace

bool CVedView::bloquesAdyacentes(int i, int j) const
{
    const BloqueMAT& bi = doc.mats[i];
    const BloqueMAT& bj = doc.mats[j];
    const int t = bi.radio + bj.radio + 1;
    const int u = bi.fila - bj.fila;
    const int v = bi.columna - bj.columna;
    const bool contactoFilas = -t <= u && u <= t && -t < v && v < t;
    const bool contactoColumnas = -t < u && u < t && -t <= v && v <= t;
    const bool contactoCualquiera = -t <= u && u <= t && -t <= v && v <= t;
    if (doc.adyacencia4)
        return contactoFilas || contactoColumnas;
    return contactoCualquiera;
}

void CVedView::etiquetarMATs()
{
    vaciar(doc.etiqMATs);
    const int n = doc.mats.numElementos();
    for (int k = 0; k < n; ++k)
        doc.etiqMATs.insertar(0);

    int contador = 1;
    for (int i = 0; i < n; ++i) {
        if (doc.etiqMATs[i] == 0) {
            doc.etiqMATs.modificar(i, contador);
            anotarPaso(describirBloque(i, doc.mats[i]) + ": recibe la etiqueta nueva " + std::to_string(contador)
                       + ".");
            dibujarEtiquetaMAT(i, contador, nullptr);
            ++contador;
        }
        for (int j = i + 1; j < n; ++j) {
            if (!bloquesAdyacentes(i, j))
                continue;
            if (doc.etiqMATs[j] == 0) {
                const int L = doc.etiqMATs[i];
                doc.etiqMATs.modificar(j, L);
                anotarPaso(describirBloque(j, doc.mats[j]) + ": toca el bloque " + std::to_string(i)
                           + " y toma su etiqueta " + std::to_string(L) + ".");
                dibujarEtiquetaMAT(j, L, nullptr);
            } else if (doc.etiqMATs[j] != doc.etiqMATs[i]) {
                const int a = doc.etiqMATs[i];
                const int b = doc.etiqMATs[j];
                const int menor = a < b ? a : b;
                const int mayor = a < b ? b : a;
                const std::string motivo = "los bloques " + std::to_string(i) + " y " + std::to_string(j)
                                           + " se tocan y la etiqueta " + std::to_string(mayor) + " pasa a "
                                           + std::to_string(menor) + ".";
                for (int k = 0; k < n; ++k) {
                    if (doc.etiqMATs[k] != mayor)
                        continue;
                    doc.etiqMATs.modificar(k, menor);
                    anotarPaso(describirBloque(k, doc.mats[k]) + ": " + motivo);
                    dibujarEtiquetaMAT(k, menor, nullptr);
                }
            }
        }
    }

    anotarPaso(descripcion::resumenFinal(doc));

    resultadoFinal = 1;
    esperarPaso();
    doc.redibujarVistas();
}
