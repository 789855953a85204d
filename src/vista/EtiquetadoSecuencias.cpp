// SPDX-License-Identifier: GPL-3.0-or-later
// Labeling by run sequences: one step per object run, scanning rows from the
// top and runs from the left; each run inherits the first label it touches in
// the row above, and every other label it touches there is an equivalence.

#include <algorithm>
#include <memory>
#include <vector>

#include "vista/VedView.h"

void CVedView::etiquetarSecuencias()
{
    // Row f writes buffer f % 2, so the row above is always in the other one.
    int filas[2][CVedDoc::tam] = {};
    int nuevaEtiqueta = 1;

    panel.iniciar(nullptr);
    for (int f = 0; f < CVedDoc::tam; ++f)
        vaciar(doc.etiqSecuencias[f]);
    vaciar(equivalencias);

    // Once a wait is answered at once by the view, with nobody told and
    // nothing drawn, every later one is too: from then on they are only
    // counted, and passed together before the final labels.
    bool contando = false;
    int esperasContadas = 0;
    auto esperar = [&] {
        if (contando) {
            ++esperasContadas;
            return;
        }
        esperarPaso();
        contando = !dibujoVisible() && esperaInmediata();
    };

    for (int f = 0; f < CVedDoc::tam; ++f) {
        int* actual = filas[f % 2];
        const int* arriba = filas[(f + 1) % 2];
        // Background first, all at once; the object runs write over it.
        std::fill_n(actual, CVedDoc::tam, 0);
        const Secuencia& secuencia = doc.secuencias[f];
        bool objeto = secuencia[0] != 0;
        int p = 0;
        int i = 1;
        while (p < CVedDoc::tam) {
            const int len = secuencia[i];
            if (!objeto) {
                doc.etiqSecuencias[f].insertar(0);
            } else {
                int lo = p;
                int hi = p + len;
                if (!doc.adyacencia4) {
                    if (p > 0)
                        lo = p - 1;
                    if (p + len < CVedDoc::tam)
                        hi = p + len + 1;
                }
                int c0 = -1;
                if (f > 0)
                    for (int c = lo; c < hi; ++c)
                        if (arriba[c] != 0) {
                            c0 = c;
                            break;
                        }

                esperar();

                const bool hallada = c0 >= 0;
                const int L = hallada ? arriba[c0] : nuevaEtiqueta++;
                for (int c = p; c < p + len; ++c)
                    actual[c] = L;
                if (dibujoVisible()) {
                    // One window surface for the run's cells.
                    const std::unique_ptr<marco::Superficie> s = ventanaVista.superficieVentana();
                    for (int c = p; c < p + len; ++c)
                        dibujarEtiqueta(f, c, L, s.get());
                }
                doc.etiqSecuencias[f].insertar(L);

                const int entradasAntes = equivalencias.numElementos();
                if (hallada)
                    for (int c = c0 + 1; c < hi; ++c) {
                        const int P = arriba[c];
                        if (P == 0 || P == L)
                            continue;
                        equivalencias.insertar(Par(L < P ? L : P, L < P ? P : L));
                        panel.dibujarEntrada(L, P, nullptr);
                    }
                if (anotandoPasos()) { // a fact nobody records is not built
                    const HechoPaso tramo{
                        .tipo = hallada ? TipoHecho::tramoEtiquetaDeArriba : TipoHecho::tramoEtiquetaNueva,
                        .fila = f,
                        .columna = p,
                        .ultimaColumna = p + len - 1,
                        .vecindad = Vecindad::arriba,
                        .etiqueta = L,
                    };
                    anotar(tramo);
                    anotarEquivalencias(tramo, entradasAntes);
                }
            }
            p += len;
            ++i;
            objeto = !objeto;
        }
    }

    const std::vector<int> finales = resolverEquivalencias();
    for (int f = 0; f < CVedDoc::tam; ++f) {
        VectDin<int>& etiquetas = doc.etiqSecuencias[f];
        for (int j = 0; j < etiquetas.numElementos(); ++j)
            if (etiquetas[j] != 0)
                etiquetas.modificar(j, etiquetaFinal(finales, etiquetas[j]));
    }

    esperar();
    pasarEsperas(esperasContadas);

    dibujarEtiquetasSecuencias(nullptr); // the final labels

    resultadoFinal = 1;
    esperarPaso();
    doc.redibujarVistas();
}
