// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The leaf walk of the quadtree run, shared by the walk itself and the
// neighbour searches, which start from the nodes it holds.

#include <array>
#include <bit>

#include "vista/VedView.h"

// The square a node covers: top-left cell and side.
struct CuadroCuaternario {
    int fila = 0, columna = 0, lado = 0;
};

// The square of the node at the end of the first `d` elements of `camino`, each
// picking a quadrant of the square above it. Only the step events need it, so
// it is worked out when one is told, not carried along every step down.
inline CuadroCuaternario cuadroDeCamino(const char* camino, int d)
{
    CuadroCuaternario q{0, 0, CVedDoc::tam};
    for (int i = 0; i < d; ++i) {
        q.lado >>= 1; // sides are powers of two
        if (camino[i] & 1)
            q.columna += q.lado;
        if (camino[i] & 2)
            q.fila += q.lado;
    }
    return q;
}

// The walk of etiquetarHojas, without a call per node: it keeps the nodes
// from the root down to the current one, which the neighbour searches start
// from, and the camino of the current node. A leaf's
// search gets the camino on the one array kept for its depth, so it sees
// exactly the path a copy of its own would hold, without a copy per node.
struct CVedView::RecorridoHojas {
    // A tree over `tam` cells is at most this many levels below its root.
    static constexpr int niveles = std::bit_width(static_cast<unsigned>(CVedDoc::tam)) - 1;
    CVedView& v;
    std::array<VectDin<char>, niveles + 1> caminos{};
    // The current node and its ancestors by depth.
    std::array<ArbolCuaternario*, niveles + 1> nodos{};

    // The walk stands on the leaf whose camino is `camino`: it is the one it handed over.
    bool estaEn(const VectDin<char>& camino) const
    {
        const auto d = static_cast<std::size_t>(camino.numElementos());
        return d < caminos.size() && &camino == &caminos[d] && nodos[d];
    }

    // Depth first, children top-left, top-right, bottom-left, bottom-right,
    // from `arbol`, whose path from the root is `camino`.
    void recorrer(ArbolCuaternario& arbol, const VectDin<char>& camino, int& proximaEtiqueta)
    {
        const int inicio = camino.numElementos();
        if (arbol.esVacio() || inicio > niveles)
            return;
        for (int d = inicio; d <= niveles; ++d) {
            VectDin<char>& c = caminos[static_cast<std::size_t>(d)];
            while (c.numElementos() < d)
                c.insertar(0);
        }
        // The current path: the given one, then one element per level below it.
        std::array<char, niveles> paso{};
        for (int i = 0; i < inicio; ++i)
            paso[static_cast<std::size_t>(i)] = camino.datos[i];

        int d = inicio;
        ArbolCuaternario* n = &arbol;
        for (;;) {
            const auto p = static_cast<std::size_t>(d);
            nodos[p] = n;
            const int valor = n->valorRaiz();
            // Past the deepest level a square would have no cells: such a node is not walked into.
            if (valor == -1 && d < niveles) {
                paso[p] = 0;
                ++d;
                n = &n->hijoNO();
                if (!n->esVacio())
                    continue;
            } else if (valor > 0) {
                hoja(*n, paso, d, proximaEtiqueta);
            }
            // On to the next child of the nearest ancestor that has one left.
            for (;;) {
                if (d == inicio)
                    return;
                const auto arriba = static_cast<std::size_t>(d - 1);
                const int k = paso[arriba] + 1;
                if (k < 4) {
                    paso[arriba] = static_cast<char>(k);
                    n = &nodos[arriba]->hijo(k);
                    if (!n->esVacio())
                        break;
                    continue;
                }
                --d;
            }
        }
    }

private:
    // An object leaf: a new label when it has none yet, then its neighbours.
    void hoja(ArbolCuaternario& a, const std::array<char, niveles>& paso, int d, int& proximaEtiqueta)
    {
        if (a.valorRaiz() == 1) {
            a.modificarRaiz(proximaEtiqueta);
            if (v.anotandoPasos()) {
                const CuadroCuaternario cuadro = cuadroDeCamino(paso.data(), d);
                v.anotar({.tipo = TipoHecho::hojaCuaternarioNueva,
                          .fila = cuadro.fila,
                          .columna = cuadro.columna,
                          .lado = cuadro.lado,
                          .etiqueta = proximaEtiqueta});
            }
            v.pasoEtiquetado();
            proximaEtiqueta = proximaEtiqueta + 1;
        }
        VectDin<char>& camino = caminos[static_cast<std::size_t>(d)];
        for (int i = 0; i < d; ++i)
            camino.datos[i] = paso[static_cast<std::size_t>(i)];
        v.buscarVecinos(camino, a.valorRaiz());
    }
};
