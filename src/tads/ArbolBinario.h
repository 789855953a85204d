// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binary tree with value semantics: copying a tree copies every node, while
// moving one hands its nodes over. A node always owns two subtree objects
// (empty for a leaf), so callers can take a reference to a whole subtree,
// read it, assign to it or recurse into it.

#include <cstddef>
#include <memory>

class NodoBinario;

class ArbolBinario {
public:
    ArbolBinario();
    explicit ArbolBinario(const int& v);
    ArbolBinario(const ArbolBinario& izquierdo, const int& v, const ArbolBinario& derecho); // copies both
    ArbolBinario(ArbolBinario&& izquierdo, const int& v, ArbolBinario&& derecho); // takes both over, leaving them empty
    ArbolBinario(const ArbolBinario& otro);
    ArbolBinario(ArbolBinario&& otro) noexcept; // leaves `otro` empty
    ArbolBinario& operator=(const ArbolBinario& otro);
    ArbolBinario& operator=(ArbolBinario&& otro) noexcept; // leaves `otro` empty
    ~ArbolBinario();

    // Storage from the recycled slots of the trees (tads/ReservaNodos.h).
    static void* operator new(std::size_t n);
    static void operator delete(void* p, std::size_t n) noexcept;

    bool esVacio() const;
    int& valorRaiz();             // non-empty tree only
    const int& valorRaiz() const; // non-empty tree only
    void modificarRaiz(const int& v);
    ArbolBinario& hijoIzq(); // non-empty tree only
    ArbolBinario& hijoDer();
    const ArbolBinario& hijoIzq() const;
    const ArbolBinario& hijoDer() const;

    std::unique_ptr<NodoBinario> raiz; // null for the empty tree

private:
    void copiar(const ArbolBinario& otro); // on an empty tree only
};

class NodoBinario {
public:
    explicit NodoBinario(const int& v);

    // Storage from the recycled slots of the trees (tads/ReservaNodos.h).
    static void* operator new(std::size_t n);
    static void operator delete(void* p, std::size_t n) noexcept;

    int valor;
    std::unique_ptr<ArbolBinario> izq; // never null
    std::unique_ptr<ArbolBinario> der; // never null
};

// The accessors are read at every step of every walk, so they are inline.
inline bool ArbolBinario::esVacio() const { return raiz == nullptr; }
inline int& ArbolBinario::valorRaiz() { return raiz->valor; }
inline const int& ArbolBinario::valorRaiz() const { return raiz->valor; }
inline void ArbolBinario::modificarRaiz(const int& v) { raiz->valor = v; }
inline ArbolBinario& ArbolBinario::hijoIzq() { return *raiz->izq; }
inline ArbolBinario& ArbolBinario::hijoDer() { return *raiz->der; }
inline const ArbolBinario& ArbolBinario::hijoIzq() const { return *raiz->izq; }
inline const ArbolBinario& ArbolBinario::hijoDer() const { return *raiz->der; }
