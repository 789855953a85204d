// SPDX-License-Identifier: GPL-3.0-or-later
#include "tads/ArbolBinario.h"

#include <utility>

#include "tads/ReservaNodos.h"

void* NodoBinario::operator new(std::size_t n)
{
    return tads::ReservaNodos<sizeof(NodoBinario), alignof(NodoBinario)>::tomar(n);
}

void NodoBinario::operator delete(void* p, std::size_t n) noexcept
{
    tads::ReservaNodos<sizeof(NodoBinario), alignof(NodoBinario)>::devolver(p, n);
}

void* ArbolBinario::operator new(std::size_t n)
{
    return tads::ReservaNodos<sizeof(ArbolBinario), alignof(ArbolBinario)>::tomar(n);
}

void ArbolBinario::operator delete(void* p, std::size_t n) noexcept
{
    tads::ReservaNodos<sizeof(ArbolBinario), alignof(ArbolBinario)>::devolver(p, n);
}

NodoBinario::NodoBinario(const int& v)
    : valor(v), izq(std::make_unique<ArbolBinario>()), der(std::make_unique<ArbolBinario>())
{
}

ArbolBinario::ArbolBinario() = default;

ArbolBinario::ArbolBinario(const int& v) : raiz(std::make_unique<NodoBinario>(v)) {}

ArbolBinario::ArbolBinario(const ArbolBinario& izquierdo, const int& v, const ArbolBinario& derecho)
    : raiz(std::make_unique<NodoBinario>(v))
{
    raiz->izq->copiar(izquierdo);
    raiz->der->copiar(derecho);
}

ArbolBinario::ArbolBinario(ArbolBinario&& izquierdo, const int& v, ArbolBinario&& derecho)
    : raiz(std::make_unique<NodoBinario>(v))
{
    *raiz->izq = std::move(izquierdo);
    *raiz->der = std::move(derecho);
}

ArbolBinario::ArbolBinario(const ArbolBinario& otro) { copiar(otro); }

ArbolBinario::ArbolBinario(ArbolBinario&& otro) noexcept : raiz(std::move(otro.raiz)) {}

// The copy is made before the own nodes go, because `otro` may be one of
// this tree's own subtrees (a walk that replaces a tree by its child).
ArbolBinario& ArbolBinario::operator=(const ArbolBinario& otro)
{
    if (raiz.get() != otro.raiz.get()) {
        ArbolBinario copia(otro);
        raiz = std::move(copia.raiz);
    }
    return *this;
}

// The nodes of `otro` are taken before the own ones go, so `otro` may be one
// of this tree's own subtrees here too.
ArbolBinario& ArbolBinario::operator=(ArbolBinario&& otro) noexcept
{
    if (raiz.get() != otro.raiz.get())
        raiz = std::move(otro.raiz);
    return *this;
}

// Destroying the root destroys the left subtree, then the right one.
ArbolBinario::~ArbolBinario() = default;

void ArbolBinario::copiar(const ArbolBinario& otro)
{
    if (otro.esVacio()) {
        raiz.reset();
        return;
    }
    raiz = std::make_unique<NodoBinario>(otro.raiz->valor);
    raiz->izq->copiar(*otro.raiz->izq);
    raiz->der->copiar(*otro.raiz->der);
}
