// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binary tree with value semantics: copying a tree copies every node, while
// moving one hands its nodes over. A node always holds two subtree objects
// (empty for a leaf), so callers can take a reference to a whole subtree,
// read it, assign to it or recurse into it. Storage, copies and moves are
// those of every tree of nodes (tads/ArbolDeNodos.h): one array per tree.

#include "tads/ArbolDeNodos.h"

class NodoBinario;

class ArbolBinario : public tads::ArbolDeNodos<ArbolBinario, NodoBinario> {
public:
    ArbolBinario() = default; // inline: every node built makes two
    explicit ArbolBinario(const int& v);
    ArbolBinario(const ArbolBinario& izquierdo, const int& v, const ArbolBinario& derecho); // copies both
    ArbolBinario(ArbolBinario&& izquierdo, const int& v, ArbolBinario&& derecho); // takes both over, leaving them empty
    ArbolBinario(const ArbolBinario& otro);
    ArbolBinario(ArbolBinario&& otro) noexcept; // leaves `otro` empty
    ArbolBinario& operator=(const ArbolBinario& otro);
    ArbolBinario& operator=(ArbolBinario&& otro) noexcept; // leaves `otro` empty
    ~ArbolBinario();

    ArbolBinario& hijoIzq(); // non-empty tree only
    ArbolBinario& hijoDer();
    const ArbolBinario& hijoIzq() const;
    const ArbolBinario& hijoDer() const;
};

class NodoBinario {
public:
    explicit NodoBinario(const int& v) noexcept : valor(v) {}
    ~NodoBinario(); // destroys `izq`, then `der`

    int valor;
    bool abreBloque = false; // the first node of its tree's array
    // The subtrees live in the node: a walk reaches a child in one step.
    ArbolBinario izq;
    ArbolBinario der;

    // The subtrees in child order, for the code every tree of nodes shares.
    static constexpr ArbolBinario NodoBinario::*hijos[] = {&NodoBinario::izq, &NodoBinario::der};
};

// The accessors are read at every step of every walk, so they are inline.
inline ArbolBinario& ArbolBinario::hijoIzq() { return raiz->izq; }
inline ArbolBinario& ArbolBinario::hijoDer() { return raiz->der; }
inline const ArbolBinario& ArbolBinario::hijoIzq() const { return raiz->izq; }
inline const ArbolBinario& ArbolBinario::hijoDer() const { return raiz->der; }
