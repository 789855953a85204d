// Labeling by MAT blocks: every block gets a label, and when two touching
// blocks carry different labels the larger label is replaced at once by the
// smaller one on every block; no equivalence table is kept.

#include <algorithm>

#include "vista/VedView.h"

namespace {

HechoPaso hechoBloque(TipoHecho tipo, int k, const BloqueMAT& b, int etiqueta)
{
    return {.tipo = tipo, .fila = b.fila, .columna = b.columna, .bloque = k, .radio = b.radio, .etiqueta = etiqueta};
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
    for (auto& fila : celdasMATPendientes)
        fila.fill(0);
    contornosMATPendientes.assign(static_cast<std::size_t>(n), 0);

    // The document lists blocks in raster order of their centres: once a block's
    // centre lies further below block i than the largest radius lets blocks
    // reach, neither it nor any later block touches i.
    bool enOrden = true;
    int radioMayor = 0;
    for (int k = 0; k < n; ++k) {
        radioMayor = std::max(radioMayor, doc.mats[k].radio);
        if (k > 0 && doc.mats[k].fila < doc.mats[k - 1].fila)
            enOrden = false;
    }

    int contador = 1;
    for (int i = 0; i < n; ++i) {
        if (doc.etiqMATs[i] == 0) {
            doc.etiqMATs.modificar(i, contador);
            anotar(hechoBloque(TipoHecho::bloqueEtiquetaNueva, i, doc.mats[i], contador));
            dibujarEtiquetaMAT(i, contador, nullptr);
            ++contador;
        }
        const int alcance = doc.mats[i].fila + doc.mats[i].radio + radioMayor + 1;
        for (int j = i + 1; j < n; ++j) {
            if (enOrden && doc.mats[j].fila > alcance)
                break;
            if (!bloquesAdyacentes(i, j))
                continue;
            if (doc.etiqMATs[j] == 0) {
                const int L = doc.etiqMATs[i];
                doc.etiqMATs.modificar(j, L);
                HechoPaso toma = hechoBloque(TipoHecho::bloqueEtiquetaDeVecino, j, doc.mats[j], L);
                toma.contacto = Par(i, j);
                anotar(toma);
                dibujarEtiquetaMAT(j, L, nullptr);
            } else if (doc.etiqMATs[j] != doc.etiqMATs[i]) {
                const int a = doc.etiqMATs[i];
                const int b = doc.etiqMATs[j];
                const int menor = a < b ? a : b;
                const int mayor = a < b ? b : a;
                for (int k = 0; k < n; ++k) {
                    if (doc.etiqMATs[k] != mayor)
                        continue;
                    doc.etiqMATs.modificar(k, menor);
                    HechoPaso fusion = hechoBloque(TipoHecho::bloqueFusion, k, doc.mats[k], menor);
                    fusion.otraEtiqueta = mayor;
                    fusion.contacto = Par(i, j);
                    anotar(fusion);
                    dibujarEtiquetaMAT(k, menor, nullptr);
                }
            }
        }
    }

    dibujarMATsPendientes();
    resultadoFinal = 1;
    esperarPaso();
    doc.redibujarVistas();
}
