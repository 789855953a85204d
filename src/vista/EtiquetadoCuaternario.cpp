// SPDX-License-Identifier: GPL-3.0-or-later
// Labeling by quadtree: a depth-first walk over a copy of the document's
// quadtree gives every unlabelled object leaf a new label and lets each leaf
// pass its label on to the leaves touching it east, south and (8-adjacency)
// at its lower corners; labels that meet become equivalences, resolved at the end.
// The window follows the run by repainting, which shows the labels held in
// the leaves and the table.

#include "vista/VedView.h"

void CVedView::etiquetarArbolesCuaternarios()
{
    VectDin<char> camino;
    int proximaEtiqueta = 2; // 1 marks an object leaf not labelled yet

    // The table's heading is on screen from the start, before any entry.
    iniciarPanel(nullptr);
    vaciar(equivalencias);
    doc.etiqCuaternario = doc.cuaternario;
    hojasCuaternario.clear();
    anotarHojasCuaternario(doc.etiqCuaternario, {0, 0, CVedDoc::tam});

    etiquetarHojas(doc.etiqCuaternario, camino, proximaEtiqueta);
    reemplazarEtiqueta(doc.etiqCuaternario, resolverEquivalencias());

    // The final picture is held even after "Terminar".
    doc.redibujarVistas();
    resultadoFinal = 1;
    esperarPaso();
    doc.redibujarVistas();
}

namespace {

// The walk of etiquetarHojas, keeping the square of the node it stands on:
// the step events and the neighbour searches need a leaf's place, not its path.
void recorrerHojas(CVedView& v, ArbolCuaternario& arbol, const CVedView::Cuadro& cuadro, int& proximaEtiqueta)
{
    if (arbol.esVacio())
        return;
    if (arbol.valorRaiz() == -1) {
        const int m = cuadro.lado / 2;
        for (int k = 0; k < 4; ++k)
            recorrerHojas(v, arbol.hijo(k), {cuadro.fila + (k & 2 ? m : 0), cuadro.columna + (k & 1 ? m : 0), m},
                          proximaEtiqueta);
        return;
    }
    if (arbol.valorRaiz() <= 0)
        return;
    if (arbol.valorRaiz() == 1) {
        arbol.modificarRaiz(proximaEtiqueta);
        v.anotar({.tipo = TipoHecho::hojaCuaternarioNueva,
                  .fila = cuadro.fila,
                  .columna = cuadro.columna,
                  .lado = cuadro.lado,
                  .etiqueta = proximaEtiqueta});
        v.pasoEtiquetado();
        proximaEtiqueta = proximaEtiqueta + 1;
    }
    v.buscarVecinosPorCeldas(cuadro, arbol.valorRaiz());
}

} // namespace

void CVedView::etiquetarHojas(ArbolCuaternario& arbol, VectDin<char> camino, int& proximaEtiqueta)
{
    // The square the camino leads to, each element picking a quadrant.
    Cuadro cuadro{0, 0, CVedDoc::tam};
    for (int i = 0; i < camino.numElementos(); ++i) {
        cuadro.lado /= 2;
        if (camino[i] & 1)
            cuadro.columna += cuadro.lado;
        if (camino[i] & 2)
            cuadro.fila += cuadro.lado;
    }
    recorrerHojas(*this, arbol, cuadro, proximaEtiqueta);
}

void CVedView::reemplazarEtiqueta(ArbolCuaternario& arbol, const std::vector<int>& finales)
{
    if (arbol.esVacio())
        return;
    if (arbol.valorRaiz() == -1) {
        for (int k = 0; k < 4; ++k)
            reemplazarEtiqueta(arbol.hijo(k), finales);
    } else if (arbol.valorRaiz() != 0) {
        arbol.modificarRaiz(etiquetaFinal(finales, arbol.valorRaiz()));
    }
}

// Everything changed before a step boundary is on screen while it waits.
void CVedView::pasoEtiquetado()
{
    if (terminar)
        return;
    doc.redibujarVistas();
    esperarPaso();
}
