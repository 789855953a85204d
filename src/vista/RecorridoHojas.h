// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The leaf walk of the quadtree run, shared by the walk itself and the
// neighbour searches, which start from the nodes it holds.

#include <array>
#include <bit>

#include "vista/VedView.h"

// The walk of etiquetarHojas. The camino of every node at depth d is written
// on the one array kept for that depth, so each call sees exactly the path a
// copy of its own would hold, without a copy, a growth or a shrink per node;
// the square of the node is kept along, for the step events; and so are the
// nodes on the way down, which the neighbour searches start from.
struct CVedView::RecorridoHojas {
    static constexpr int niveles = std::bit_width(static_cast<unsigned>(CVedDoc::tam)) - 1;
    CVedView& v;
    std::array<VectDin<char>, niveles + 1> caminos{};
    // The current node and its ancestors by depth, each with its square.
    std::array<ArbolCuaternario*, niveles + 1> nodos{};
    std::array<int, niveles + 1> filas{}, columnas{}, lados{};

    // The walk stands on the leaf whose camino is `camino`: it is the one it handed over.
    bool estaEn(const VectDin<char>& camino) const
    {
        const auto d = static_cast<std::size_t>(camino.numElementos());
        return d < caminos.size() && &camino == &caminos[d] && nodos[d];
    }

    void recorrer(ArbolCuaternario& arbol, const VectDin<char>& camino, int fila, int columna, int lado,
                  int& proximaEtiqueta)
    {
        if (arbol.esVacio())
            return;
        const auto p = static_cast<std::size_t>(camino.numElementos());
        if (p < nodos.size()) {
            nodos[p] = &arbol;
            filas[p] = fila;
            columnas[p] = columna;
            lados[p] = lado;
        }
        if (arbol.valorRaiz() == -1) {
            const int d = camino.numElementos();
            VectDin<char>& hijo = caminos[static_cast<std::size_t>(d + 1)];
            while (hijo.numElementos() <= d)
                hijo.insertar(0);
            // Its length is settled above, so the steps go straight into it.
            for (int i = 0; i < d; ++i)
                hijo.datos[i] = camino.datos[i];
            const int m = lado / 2;
            for (int k = 0; k < 4; ++k) {
                hijo.datos[d] = static_cast<char>(k);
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
