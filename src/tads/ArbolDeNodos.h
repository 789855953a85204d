// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the binary tree and the quadtree share: value semantics over nodes
// kept in one array per tree. A copy lays every node of the source out in a
// single block, in preorder, so copying a tree is one allocation and freeing
// it another, however many nodes it has. A node holds one subtree object per
// child, empty for a leaf; inside a block a subtree object only points at its
// node, and the tree that owns the block frees it whole. A subtree that is
// assigned to, or a child handed over by a move, owns a block of its own,
// which is freed with the node that holds it; the nodes it had in the block
// stay there, unreachable, until the block goes.
// `Arbol` derives from ArbolDeNodos<Arbol, Nodo>. `Nodo` has an int `valor`,
// a constructor from it that gives the node its empty subtrees, and `hijos`:
// its subtree members in child order, and `abreBloque`: whether it is the
// first node of a block, which the tree pointing at it owns.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <new>
#include <type_traits>
#include <utility>

namespace tads {

// The root of a tree: its node, null for the empty tree. A tree owns the
// block its root node opens (the node's `abreBloque`); any other root node
// lies in the block of a tree above.
template <class Nodo>
struct RaizDeArbol {
    Nodo* nodo = nullptr;

    Nodo* get() const { return nodo; }
    Nodo* operator->() const { return nodo; }
    bool propia() const { return nodo && nodo->abreBloque; }
};

template <class Arbol, class Nodo>
class ArbolDeNodos {
public:
    bool esVacio() const { return raiz.nodo == nullptr; }
    int& valorRaiz() { return raiz.nodo->valor; }             // non-empty tree only
    const int& valorRaiz() const { return raiz.nodo->valor; } // non-empty tree only
    void modificarRaiz(const int& v) { raiz.nodo->valor = v; }

    // The tree whose preorder values are `valores[0 .. n)`: -1 an inner node,
    // followed by its children's subtrees, anything else a leaf. Built in one
    // block; a list cut short, or longer than one tree, gives the empty tree.
    static Arbol dePreorden(const int* valores, int n)
    {
        Arbol a;
        int leidos = 0;
        if (n <= 0 || !completo(valores, n, leidos) || leidos != n)
            return a;
        Nodo* bloque = reservarBloque(static_cast<std::size_t>(n));
        int siguiente = 0;
        base(a).raiz = {abrir(llenarDePreorden(bloque, siguiente, valores))};
        return a;
    }

    // The same tree as dePreorden, for a list that a builder laid out itself
    // and so holds exactly one whole tree: no check first, and the nodes are
    // linked in one pass over the list, each to the nearest open inner node.
    static Arbol dePreordenEntero(const int* valores, int n)
    {
        constexpr int maxAbiertos = 64;
        Arbol a;
        if (n <= 0)
            return a;
        Nodo* bloque = reservarBloque(static_cast<std::size_t>(n));
        Nodo* abiertos[maxAbiertos];
        std::size_t siguienteHijo[maxAbiertos];
        int alto = 0;
        for (int i = 0; i < n; ++i) {
            Nodo* nuevo = construido(bloque, i, valores[i]);
            if (alto > 0) {
                Nodo* padre = abiertos[alto - 1];
                std::size_t& k = siguienteHijo[alto - 1];
                base(padre->*Nodo::hijos[k]).raiz = {nuevo};
                if (++k == std::size(Nodo::hijos))
                    --alto; // its last child: nothing more goes under it
            }
            if (valores[i] == -1) {
                if (alto == maxAbiertos) {
                    // Deeper than any tree a builder lays out: the checked way.
                    ::operator delete(cabecera(bloque)); // its nodes own nothing yet
                    return dePreorden(valores, n);
                }
                abiertos[alto] = nuevo;
                siguienteHijo[alto] = 0;
                ++alto;
            }
        }
        base(a).raiz = {abrir(bloque)};
        return a;
    }

    RaizDeArbol<Nodo> raiz; // null node for the empty tree

protected:
    ArbolDeNodos() = default;
    explicit ArbolDeNodos(const int& v) { raiz = {abrir(construido(reservarBloque(1), 0, v))}; }
    ArbolDeNodos(const ArbolDeNodos& otro) { copiar(otro); }
    // A tree owning its block hands it over; a subtree inside another
    // tree's block cannot, so it is copied.
    ArbolDeNodos(ArbolDeNodos&& otro) noexcept
    {
        if (otro.raiz.propia())
            raiz = otro.raiz;
        else
            copiar(otro);
        otro.raiz = {};
    }
    ~ArbolDeNodos() { liberar(); }

    // The copy is made before the own nodes go, because `otro` may be one of
    // this tree's own subtrees (a walk that replaces a tree by its child).
    ArbolDeNodos& operator=(const ArbolDeNodos& otro)
    {
        if (raiz.nodo != otro.raiz.nodo) {
            ArbolDeNodos copia(otro);
            liberar();
            raiz = copia.raiz;
            copia.raiz = {};
        }
        return *this;
    }

    // The nodes of `otro` are taken, or copied, before the own ones go, so
    // `otro` may be one of this tree's own subtrees here too.
    ArbolDeNodos& operator=(ArbolDeNodos&& otro) noexcept
    {
        if (raiz.nodo != otro.raiz.nodo) {
            ArbolDeNodos tomado(std::move(otro));
            liberar();
            raiz = tomado.raiz;
            tomado.raiz = {};
        }
        return *this;
    }

    // A new root of value v whose subtrees, in child order, are copies of
    // `hijos`: the root and the copies in one block.
    template <class... Hijos>
    void raizConCopias(const int& v, const Hijos&... hijos)
    {
        static_assert(sizeof...(Hijos) == std::size(Nodo::hijos));
        const std::size_t n = 1 + (contar(base(hijos).raiz.nodo) + ...);
        Nodo* bloque = reservarBloque(n);
        Nodo* nuevo = construido(bloque, 0, v);
        int siguiente = 1;
        copiarCadaHijo(nuevo, bloque, siguiente, std::index_sequence_for<Hijos...>(), hijos...);
        raiz = {abrir(nuevo)};
    }

    // A new root of value v whose subtrees, in child order, take `hijos` over
    // and leave them empty.
    template <class... Hijos>
    void raizConHijos(const int& v, Hijos&... hijos)
    {
        static_assert(sizeof...(Hijos) == std::size(Nodo::hijos));
        raiz = {abrir(construido(reservarBloque(1), 0, v))};
        moverCadaHijo(std::index_sequence_for<Hijos...>(), hijos...);
    }

    // On an empty tree only.
    void copiar(const ArbolDeNodos& otro)
    {
        if (otro.esVacio()) {
            raiz = {};
            return;
        }
        if (otro.raiz.propia())
            if (Nodo* calco = calcarSiEntero(otro.raiz.nodo)) {
                raiz = {abrir(calco)};
                return;
            }
        Nodo* bloque = reservarBloque(contar(otro.raiz.nodo));
        int siguiente = 0;
        raiz = {abrir(llenarCopia(bloque, siguiente, otro.raiz.nodo))};
    }

    // The own nodes go: the whole block when this tree owns one, with every
    // block owned by a subtree inside it; nothing of a block above. The nodes
    // hold nothing else, so only their subtrees are looked at. Whether any
    // subtree owns a block of its own is gathered over the whole block first,
    // with no branch on the tree's shape, and each child's member is fixed when
    // compiling: a loop over `hijos` reads the member from memory at every
    // node, which was most of what freeing a whole block cost.
    void liberar() noexcept
    {
        if (raiz.propia()) {
            Nodo* bloque = raiz.nodo;
            const std::size_t n = cabecera(bloque)->nodos;
            bool fuera = false;
            for (std::size_t i = 0; i < n; ++i)
                cadaHijo(bloque[i], [&](Arbol& hijo) {
                    const Nodo* h = base(hijo).raiz.nodo;
                    fuera |= (h != nullptr) & fueraDe(h, bloque, n);
                    return true;
                });
            if (fuera)
                for (std::size_t i = 0; i < n; ++i)
                    cadaHijo(bloque[i], [&](Arbol& hijo) {
                        const Nodo* h = base(hijo).raiz.nodo;
                        if (h && fueraDe(h, bloque, n))
                            base(hijo).liberar();
                        return true;
                    });
            ::operator delete(cabecera(bloque));
        }
        raiz = {};
    }

private:
    friend Nodo; // whose destructor frees the blocks its subtrees own

    // The block: its node count, then the nodes, preorder from the root.
    struct alignas(Nodo) Cabecera {
        std::size_t nodos;
    };
    static std::size_t tamBloque(std::size_t n) { return sizeof(Cabecera) + n * sizeof(Nodo); }
    static Cabecera* cabecera(Nodo* bloque) { return reinterpret_cast<Cabecera*>(bloque) - 1; }

    // Room for n nodes, every one of which the caller builds before anything
    // else happens (building a node cannot fail).
    static Nodo* reservarBloque(std::size_t n)
    {
        auto* c = static_cast<Cabecera*>(::operator new(tamBloque(n)));
        c->nodos = n;
        return reinterpret_cast<Nodo*>(c + 1);
    }
    static Nodo* abrir(Nodo* primero)
    {
        primero->abreBloque = true;
        return primero;
    }
    static Nodo* construido(Nodo* bloque, int i, const int& v) noexcept { return new (&bloque[i]) Nodo(v); }

    static ArbolDeNodos& base(Arbol& a) { return a; }
    static const ArbolDeNodos& base(const Arbol& a) { return a; }
    template <std::size_t K>
    static Arbol& subarbol(Nodo* n)
    {
        return n->*Nodo::hijos[K];
    }

    static std::size_t contar(const Nodo* n)
    {
        if (!n)
            return 0;
        std::size_t total = 1;
        for (auto hijo : Nodo::hijos)
            total += contar(base(n->*hijo).raiz.nodo);
        return total;
    }

    static Nodo* llenarCopia(Nodo* bloque, int& siguiente, const Nodo* origen)
    {
        Nodo* nuevo = construido(bloque, siguiente++, origen->valor);
        for (auto hijo : Nodo::hijos) {
            const Nodo* h = base(origen->*hijo).raiz.nodo;
            if (h)
                base(nuevo->*hijo).raiz = {llenarCopia(bloque, siguiente, h)};
        }
        return nuevo;
    }

    // Whether valores[leidos ..] opens a whole tree within n values; `leidos`
    // moves past it.
    static bool completo(const int* valores, int n, int& leidos)
    {
        if (leidos >= n)
            return false;
        if (valores[leidos++] != -1)
            return true;
        for (std::size_t k = 0; k < std::size(Nodo::hijos); ++k)
            if (!completo(valores, n, leidos))
                return false;
        return true;
    }

    static Nodo* llenarDePreorden(Nodo* bloque, int& siguiente, const int* valores)
    {
        const int v = valores[siguiente];
        Nodo* nuevo = construido(bloque, siguiente, v);
        ++siguiente;
        if (v == -1)
            for (auto hijo : Nodo::hijos)
                base(nuevo->*hijo).raiz = {llenarDePreorden(bloque, siguiente, valores)};
        return nuevo;
    }

    static std::uintptr_t direccion(const Nodo* n) { return reinterpret_cast<std::uintptr_t>(n); }
    // Whether h lies outside the n nodes from `bloque`.
    static bool fueraDe(const Nodo* h, const Nodo* bloque, std::size_t n)
    {
        return direccion(h) - direccion(bloque) >= n * sizeof(Nodo);
    }

    // f(k) for each child index k in order, as a constant (so `hijos[k]` is
    // one too), while f answers true.
    template <class F>
    static bool cadaIndice(F&& f)
    {
        return cadaIndiceK(f, std::make_index_sequence<std::size(Nodo::hijos)>());
    }
    template <class F, std::size_t... K>
    static bool cadaIndiceK(F& f, std::index_sequence<K...>)
    {
        return (f(std::integral_constant<std::size_t, K>()) && ...);
    }
    // f(subtree) for each subtree of `nodo` in child order, while f answers true.
    template <class N, class F>
    static bool cadaHijo(N& nodo, F&& f)
    {
        return cadaIndice([&](auto k) { return f(nodo.*Nodo::hijos[k]); });
    }

    // A copy of a whole block, node by node in the same places: one pass, no
    // walk. A block is whole when every node of it is in its tree and nothing
    // else is: each subtree inside points into the block, and all but the first
    // node are pointed at (a subtree assigned to, or moved out, breaks this).
    // Null, and nothing kept, when it is not.
    // No branch depends on the tree's shape: a null subtree stays null, and
    // whether the block is whole is gathered as the nodes are copied and
    // looked at once, at the end.
    static Nodo* calcarSiEntero(const Nodo* origen)
    {
        const std::size_t n = cabecera(const_cast<Nodo*>(origen))->nodos;
        Nodo* bloque = reservarBloque(n);
        // Inside: past the first node (nothing points at the root) and within
        // the block. A null subtree is never inside, so counting the subtrees
        // inside and the non-null ones tells at the end whether every one is.
        const std::uintptr_t desde = direccion(origen) + sizeof(Nodo);
        const std::uintptr_t limite = (n - 1) * sizeof(Nodo);
        const std::uintptr_t traslado = direccion(bloque) - direccion(origen);
        std::size_t dentro = 0;
        std::size_t apuntados = 0;
        for (std::size_t i = 0; i < n; ++i) {
            Nodo* nuevo = construido(bloque, static_cast<int>(i), origen[i].valor);
            cadaIndice([&](auto k) {
                const std::uintptr_t h = direccion(base(origen[i].*Nodo::hijos[k]).raiz.nodo);
                const bool hay = h != 0;
                dentro += h - desde < limite;
                apuntados += hay;
                base(nuevo->*Nodo::hijos[k]).raiz = {reinterpret_cast<Nodo*>(hay ? h + traslado : 0)};
                return true;
            });
        }
        if (dentro + 1 != n || apuntados + 1 != n) {
            ::operator delete(cabecera(bloque)); // its nodes own nothing
            return nullptr;
        }
        return bloque;
    }

    template <std::size_t... K, class... Hijos>
    static void copiarCadaHijo(Nodo* nuevo, Nodo* bloque, int& siguiente, std::index_sequence<K...>,
                               const Hijos&... hijos)
    {
        ((base(hijos).raiz.nodo
              ? void(base(subarbol<K>(nuevo)).raiz = {llenarCopia(bloque, siguiente, base(hijos).raiz.nodo)})
              : void()),
         ...);
    }

    template <std::size_t... K, class... Hijos>
    void moverCadaHijo(std::index_sequence<K...>, Hijos&... hijos)
    {
        ((subarbol<K>(raiz.nodo) = std::move(hijos)), ...);
    }
};

} // namespace tads
