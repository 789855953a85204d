// SPDX-License-Identifier: GPL-3.0-or-later
// Labeling by quadtree: a depth-first walk over a copy of the document's
// quadtree gives every unlabelled object leaf a new label and lets each leaf
// pass its label on to the leaves touching it east, south and (8-adjacency)
// at its lower corners; labels that meet become equivalences, resolved at the end.
// The window follows the run by repainting, which shows the labels held in
// the leaves and the table.

#include <array>
#include <bit>

#include "vista/VedView.h"

// The walk of etiquetarHojas. The camino of every node at depth d is written
// on the one array kept for that depth, so each call sees exactly the path a
// copy of its own would hold, without a copy, a growth or a shrink per node;
// and the square of the node is kept along, for the step events.
struct CVedView::RecorridoHojas {
    static constexpr int niveles = std::bit_width(static_cast<unsigned>(CVedDoc::tam)) - 1;
    CVedView& v;
    std::array<VectDin<char>, niveles + 1> caminos{};

    void recorrer(ArbolCuaternario& arbol, const VectDin<char>& camino, int fila, int columna, int lado,
                  int& proximaEtiqueta)
    {
        if (arbol.esVacio())
            return;
        if (arbol.valorRaiz() == -1) {
            const int d = camino.numElementos();
            VectDin<char>& hijo = caminos[static_cast<std::size_t>(d + 1)];
            while (hijo.numElementos() <= d)
                hijo.insertar(0);
            for (int i = 0; i < d; ++i)
                hijo[i] = camino[i];
            const int m = lado / 2;
            for (int k = 0; k < 4; ++k) {
                hijo[d] = static_cast<char>(k);
                recorrer(arbol.hijo(k), hijo, fila + (k & 2 ? m : 0), columna + (k & 1 ? m : 0), m, proximaEtiqueta);
            }
            return;
        }
        if (arbol.valorRaiz() <= 0)
            return;
        if (arbol.valorRaiz() == 1) {
            arbol.modificarRaiz(proximaEtiqueta);
            v.anotar({.tipo = TipoHecho::hojaCuaternarioNueva,
                      .fila = fila,
                      .columna = columna,
                      .lado = lado,
                      .etiqueta = proximaEtiqueta});
            v.pasoEtiquetado();
            proximaEtiqueta = proximaEtiqueta + 1;
        }
        v.buscarVecinos(camino, arbol.valorRaiz());
    }
};

void CVedView::etiquetarArbolesCuaternarios()
{
    VectDin<char> camino;
    int proximaEtiqueta = 2; // 1 marks an object leaf not labelled yet

    // The table's heading is on screen from the start, before any entry.
    iniciarPanel(nullptr);
    vaciar(equivalencias);
    doc.etiqCuaternario = doc.cuaternario;

    etiquetarHojas(doc.etiqCuaternario, camino, proximaEtiqueta);
    reemplazarEtiqueta(doc.etiqCuaternario, resolverEquivalencias());

    // The final picture is held even after "Terminar".
    doc.redibujarVistas();
    resultadoFinal = 1;
    esperarPaso();
    doc.redibujarVistas();
}

void CVedView::etiquetarHojas(ArbolCuaternario& arbol, VectDin<char> camino, int& proximaEtiqueta)
{
    // The square the camino leads to, each element picking a quadrant.
    int fila = 0, columna = 0, lado = CVedDoc::tam;
    for (int i = 0; i < camino.numElementos(); ++i) {
        lado /= 2;
        if (camino[i] & 1)
            columna += lado;
        if (camino[i] & 2)
            fila += lado;
    }
    RecorridoHojas recorrido{*this};
    recorrido.recorrer(arbol, camino, fila, columna, lado, proximaEtiqueta);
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
