// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the binary tree and the quadtree share: value semantics over owned
// nodes. A tree owns its root node and a node holds one subtree object per
// child, empty for a leaf; copying a tree copies every node, moving one hands
// its nodes over; trees and nodes live in recycled slots (tads/ReservaNodos.h).
// `Arbol` derives from ArbolDeNodos<Arbol, Nodo>. `Nodo` has an int `valor`,
// a constructor from it that gives the node its empty subtrees, and `hijos`:
// its subtree members in child order.

#include <iterator>
#include <memory>
#include <utility>

#include "tads/ReservaNodos.h"

namespace tads {

template <class Arbol, class Nodo>
class ArbolDeNodos : public DeReserva<Arbol> {
public:
    bool esVacio() const { return raiz == nullptr; }
    int& valorRaiz() { return raiz->valor; }             // non-empty tree only
    const int& valorRaiz() const { return raiz->valor; } // non-empty tree only
    void modificarRaiz(const int& v) { raiz->valor = v; }

    std::unique_ptr<Nodo> raiz; // null for the empty tree

protected:
    ArbolDeNodos() = default;
    explicit ArbolDeNodos(const int& v) : raiz(std::make_unique<Nodo>(v)) {}
    ArbolDeNodos(const ArbolDeNodos& otro) { copiar(otro); }
    ArbolDeNodos(ArbolDeNodos&& otro) noexcept : raiz(std::move(otro.raiz)) {}
    ~ArbolDeNodos() = default;

    // The copy is made before the own nodes go, because `otro` may be one of
    // this tree's own subtrees (a walk that replaces a tree by its child).
    ArbolDeNodos& operator=(const ArbolDeNodos& otro)
    {
        if (raiz.get() != otro.raiz.get()) {
            ArbolDeNodos copia(otro);
            raiz = std::move(copia.raiz);
        }
        return *this;
    }

    // The nodes of `otro` are taken before the own ones go, so `otro` may be
    // one of this tree's own subtrees here too.
    ArbolDeNodos& operator=(ArbolDeNodos&& otro) noexcept
    {
        if (raiz.get() != otro.raiz.get())
            raiz = std::move(otro.raiz);
        return *this;
    }

    // The root's subtrees, in child order, become copies of `hijos`; non-empty tree only.
    template <class... Hijos>
    void copiarEnHijos(const Hijos&... hijos)
    {
        copiarCadaHijo(std::index_sequence_for<Hijos...>(), hijos...);
    }

    // The root's subtrees, in child order, take `hijos` over and leave them empty.
    template <class... Hijos>
    void moverAHijos(Hijos&... hijos)
    {
        moverCadaHijo(std::index_sequence_for<Hijos...>(), hijos...);
    }

    // On an empty tree only.
    void copiar(const ArbolDeNodos& otro)
    {
        if (otro.esVacio()) {
            raiz.reset();
            return;
        }
        raiz = std::make_unique<Nodo>(otro.raiz->valor);
        copiarHijosDe(otro, std::make_index_sequence<std::size(Nodo::hijos)>());
    }

private:
    static ArbolDeNodos& base(Arbol& a) { return a; }

    // Subtree K of the root. The member is known when compiling, so every
    // child is reached as directly as by its name.
    template <std::size_t K>
    Arbol& subarbol()
    {
        return raiz.get()->*Nodo::hijos[K];
    }

    template <std::size_t... K, class... Hijos>
    void copiarCadaHijo(std::index_sequence<K...>, const Hijos&... hijos)
    {
        static_assert(sizeof...(K) == std::size(Nodo::hijos));
        (base(subarbol<K>()).copiar(hijos), ...);
    }

    template <std::size_t... K, class... Hijos>
    void moverCadaHijo(std::index_sequence<K...>, Hijos&... hijos)
    {
        static_assert(sizeof...(K) == std::size(Nodo::hijos));
        ((subarbol<K>() = std::move(hijos)), ...);
    }

    template <std::size_t... K>
    void copiarHijosDe(const ArbolDeNodos& otro, std::index_sequence<K...>)
    {
        (base(subarbol<K>()).copiar(otro.raiz.get()->*Nodo::hijos[K]), ...);
    }
};

} // namespace tads
