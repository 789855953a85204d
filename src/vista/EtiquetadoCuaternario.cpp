// Labeling by quadtree: a depth-first walk over a copy of the document's
// quadtree gives every unlabelled object leaf a new label and lets each leaf
// pass its label on to the leaves touching it east, south and (8-adjacency)
// at its lower corners; labels that meet become equivalences, resolved at the end.
// The window follows the run by repainting, which shows the labels held in
// the leaves and the table.

#include <array>

#include "vista/VedView.h"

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

namespace {

using Caminos = std::array<VectDin<char>, CVedView::nivelesArbol + 1>;

// The walk of etiquetarHojas. The path of every node at depth d is written on
// the one array kept for that depth, so each call sees exactly the path a copy
// of its own would hold, without a copy, a growth or a shrink per node.
void recorrerHojas(CVedView& v, ArbolCuaternario& arbol, const VectDin<char>& camino, Caminos& caminos,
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
        for (int k = 0; k < 4; ++k) {
            hijo[d] = static_cast<char>(k);
            recorrerHojas(v, arbol.hijo(k), hijo, caminos, proximaEtiqueta);
        }
        return;
    }
    if (arbol.valorRaiz() <= 0)
        return;
    if (arbol.valorRaiz() == 1) {
        arbol.modificarRaiz(proximaEtiqueta);
        if (v.anotandoPasos()) {
            // Where the leaf lies, read off its path for the step event.
            HechoPaso nueva{.tipo = TipoHecho::hojaCuaternarioNueva, .lado = CVedDoc::tam, .etiqueta = proximaEtiqueta};
            for (int i = 0; i < camino.numElementos(); ++i) {
                nueva.lado /= 2;
                if (camino[i] & 1)
                    nueva.columna += nueva.lado;
                if (camino[i] & 2)
                    nueva.fila += nueva.lado;
            }
            v.anotar(nueva);
        }
        v.pasoEtiquetado();
        proximaEtiqueta = proximaEtiqueta + 1;
    }
    v.buscarVecinos(camino, arbol.valorRaiz());
}

} // namespace

void CVedView::etiquetarHojas(ArbolCuaternario& arbol, VectDin<char> camino, int& proximaEtiqueta)
{
    Caminos caminos;
    recorrerHojas(*this, arbol, camino, caminos, proximaEtiqueta);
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
