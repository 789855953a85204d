// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quadtree with value semantics (copies copy every node, moves hand them over),
// the four-child sibling of ArbolBinario, sharing its storage, copies and
// moves (tads/ArbolDeNodos.h).
// Children 0..3 are top-left, top-right, bottom-left, bottom-right; a node
// always holds four subtree objects, all empty for a leaf.

#include "tads/ArbolDeNodos.h"

class NodoCuaternario;

class ArbolCuaternario : public tads::ArbolDeNodos<ArbolCuaternario, NodoCuaternario> {
public:
    ArbolCuaternario();
    explicit ArbolCuaternario(const int& v);
    ArbolCuaternario(const ArbolCuaternario& no, const ArbolCuaternario& ne, const ArbolCuaternario& so,
                     const ArbolCuaternario& se, const int& v); // copies all four
    // Takes the four subtrees over, leaving them empty.
    ArbolCuaternario(ArbolCuaternario&& no, ArbolCuaternario&& ne, ArbolCuaternario&& so, ArbolCuaternario&& se,
                     const int& v);
    ArbolCuaternario(const ArbolCuaternario& otro);
    ArbolCuaternario(ArbolCuaternario&& otro) noexcept; // leaves `otro` empty
    ArbolCuaternario& operator=(const ArbolCuaternario& otro);
    ArbolCuaternario& operator=(ArbolCuaternario&& otro) noexcept; // leaves `otro` empty
    ~ArbolCuaternario();

    ArbolCuaternario& hijoNO(); // non-empty tree only
    ArbolCuaternario& hijoNE();
    ArbolCuaternario& hijoSO();
    ArbolCuaternario& hijoSE();
    const ArbolCuaternario& hijoNO() const;
    const ArbolCuaternario& hijoNE() const;
    const ArbolCuaternario& hijoSO() const;
    const ArbolCuaternario& hijoSE() const;
    ArbolCuaternario& hijo(int k);             // 0..3, non-empty tree only
    const ArbolCuaternario& hijo(int k) const; // 0..3, non-empty tree only
};

class NodoCuaternario {
public:
    explicit NodoCuaternario(const int& v) noexcept : valor(v) {}
    ~NodoCuaternario(); // destroys the children in the order 0, 1, 2, 3

    int valor;
    bool abreBloque = false;   // the first node of its tree's array
    ArbolCuaternario noroeste; // child 0
    ArbolCuaternario noreste;  // child 1
    ArbolCuaternario suroeste; // child 2
    ArbolCuaternario sureste;  // child 3

    // The subtrees in child order, for the code every tree of nodes shares.
    static constexpr ArbolCuaternario NodoCuaternario::*hijos[] = {&NodoCuaternario::noroeste,
                                                                   &NodoCuaternario::noreste,
                                                                   &NodoCuaternario::suroeste,
                                                                   &NodoCuaternario::sureste};
};

// Every node built makes four empty subtrees: inline, as a call each was a
// fair part of building a tree.
inline ArbolCuaternario::ArbolCuaternario() = default;

// The accessors are read at every step of every walk, so they are inline.
inline ArbolCuaternario& ArbolCuaternario::hijoNO() { return raiz->noroeste; }
inline ArbolCuaternario& ArbolCuaternario::hijoNE() { return raiz->noreste; }
inline ArbolCuaternario& ArbolCuaternario::hijoSO() { return raiz->suroeste; }
inline ArbolCuaternario& ArbolCuaternario::hijoSE() { return raiz->sureste; }
inline const ArbolCuaternario& ArbolCuaternario::hijoNO() const { return raiz->noroeste; }
inline const ArbolCuaternario& ArbolCuaternario::hijoNE() const { return raiz->noreste; }
inline const ArbolCuaternario& ArbolCuaternario::hijoSO() const { return raiz->suroeste; }
inline const ArbolCuaternario& ArbolCuaternario::hijoSE() const { return raiz->sureste; }

// Child k through the table of members: one load, where a choice among four
// would be a chain of tests on every step of a search.
inline ArbolCuaternario& ArbolCuaternario::hijo(int k) { return raiz.nodo->*NodoCuaternario::hijos[k & 3]; }

inline const ArbolCuaternario& ArbolCuaternario::hijo(int k) const
{
    return const_cast<ArbolCuaternario*>(this)->hijo(k);
}
