// SPDX-License-Identifier: GPL-3.0-or-later
// Labeling by quadtree: a depth-first walk over a copy of the document's
// quadtree gives every unlabelled object leaf a new label and lets each leaf
// pass its label on to the leaves touching it east, south and (8-adjacency)
// at its lower corners; labels that meet become equivalences, resolved at the end.
// The window follows the run by repainting, which shows the labels held in
// the leaves and the table.

#include "vista/RecorridoHojas.h"

void CVedView::etiquetarArbolesCuaternarios()
{
    VectDin<char> camino;
    int proximaEtiqueta = 2; // 1 marks an object leaf not labelled yet

    // The table's heading is on screen from the start, before any entry.
    panel.iniciar(nullptr);
    vaciar(equivalencias);
    doc.prepararEtiquetasCuaternario();

    contandoRecorrido = false;
    esperasDelRecorrido = 0;
    etiquetarHojas(doc.etiqCuaternario, camino, proximaEtiqueta);
    reemplazarEtiqueta(doc.etiqCuaternario, resolverEquivalencias());
    contandoRecorrido = false;
    pasarEsperas(esperasDelRecorrido);

    // The final picture is held even after "Terminar".
    doc.redibujarVistas();
    resultadoFinal = 1;
    esperarPaso();
    doc.redibujarVistas();
}

void CVedView::etiquetarHojas(ArbolCuaternario& arbol, VectDin<char> camino, int& proximaEtiqueta)
{
    RecorridoHojas recorrido{*this};
    RecorridoHojas* const anterior = recorridoHojas;
    // The searches may start from the walk's nodes only when it walks the label tree from its root.
    if (&arbol == &doc.etiqCuaternario && camino.numElementos() == 0)
        recorridoHojas = &recorrido;
    recorrido.recorrer(arbol, camino, proximaEtiqueta);
    recorridoHojas = anterior;
}

void CVedView::reemplazarEtiqueta(ArbolCuaternario& arbol, const std::vector<int>& finales)
{
    if (arbol.esVacio())
        return;
    if (arbol.valorRaiz() != -1) {
        if (arbol.valorRaiz() != 0)
            arbol.modificarRaiz(etiquetaFinal(finales, arbol.valorRaiz()));
        return;
    }
    // Most nodes are leaves: they are settled here, without a call of their own.
    for (int k = 0; k < 4; ++k) {
        ArbolCuaternario& hijo = arbol.hijo(k);
        if (hijo.esVacio())
            continue;
        const int valor = hijo.valorRaiz();
        if (valor == -1)
            reemplazarEtiqueta(hijo, finales);
        else // background keeps its 0 without a test of its own
            hijo.modificarRaiz(valor != 0 ? etiquetaFinal(finales, valor) : 0);
    }
}

// Everything changed before a step boundary is on screen while it waits.
// A window that answers every wait at once for nobody paints none of them:
// the repaint is not asked for there, the final picture is asked for anyway.
// Once a wait is answered so, every later one of the walk is too, and is
// only counted.
void CVedView::pasoEtiquetado()
{
    if (terminar)
        return;
    if (contandoRecorrido) {
        ++esperasDelRecorrido;
        return;
    }
    if (!respuestaInmediata)
        redibujarEnPaso();
    esperarPaso();
    contandoRecorrido = esperaInmediata();
}
