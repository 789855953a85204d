// SPDX-License-Identifier: GPL-3.0-or-later
#include "tads/ArbolCuaternario.h"

#include <utility>

#include "tads/ReservaNodos.h"

void* NodoCuaternario::operator new(std::size_t n)
{
    return tads::ReservaNodos<sizeof(NodoCuaternario), alignof(NodoCuaternario)>::tomar(n);
}

void NodoCuaternario::operator delete(void* p, std::size_t n) noexcept
{
    tads::ReservaNodos<sizeof(NodoCuaternario), alignof(NodoCuaternario)>::devolver(p, n);
}

void* ArbolCuaternario::operator new(std::size_t n)
{
    return tads::ReservaNodos<sizeof(ArbolCuaternario), alignof(ArbolCuaternario)>::tomar(n);
}

void ArbolCuaternario::operator delete(void* p, std::size_t n) noexcept
{
    tads::ReservaNodos<sizeof(ArbolCuaternario), alignof(ArbolCuaternario)>::devolver(p, n);
}

NodoCuaternario::NodoCuaternario(const int& v)
    : valor(v),
      noroeste(std::make_unique<ArbolCuaternario>()),
      noreste(std::make_unique<ArbolCuaternario>()),
      suroeste(std::make_unique<ArbolCuaternario>()),
      sureste(std::make_unique<ArbolCuaternario>())
{
}

// Children are destroyed in the order 0, 1, 2, 3.
NodoCuaternario::~NodoCuaternario()
{
    noroeste.reset();
    noreste.reset();
    suroeste.reset();
    sureste.reset();
}

ArbolCuaternario::ArbolCuaternario() = default;

ArbolCuaternario::ArbolCuaternario(const int& v) : raiz(std::make_unique<NodoCuaternario>(v)) {}

ArbolCuaternario::ArbolCuaternario(const ArbolCuaternario& no, const ArbolCuaternario& ne, const ArbolCuaternario& so,
                                   const ArbolCuaternario& se, const int& v)
    : raiz(std::make_unique<NodoCuaternario>(v))
{
    raiz->noroeste->copiar(no);
    raiz->noreste->copiar(ne);
    raiz->suroeste->copiar(so);
    raiz->sureste->copiar(se);
}

ArbolCuaternario::ArbolCuaternario(ArbolCuaternario&& no, ArbolCuaternario&& ne, ArbolCuaternario&& so,
                                   ArbolCuaternario&& se, const int& v)
    : raiz(std::make_unique<NodoCuaternario>(v))
{
    *raiz->noroeste = std::move(no);
    *raiz->noreste = std::move(ne);
    *raiz->suroeste = std::move(so);
    *raiz->sureste = std::move(se);
}

ArbolCuaternario::ArbolCuaternario(const ArbolCuaternario& otro) { copiar(otro); }

ArbolCuaternario::ArbolCuaternario(ArbolCuaternario&& otro) noexcept : raiz(std::move(otro.raiz)) {}

// The copy is made before the own nodes go, because `otro` may be one of
// this tree's own subtrees (a walk that replaces a tree by its child).
ArbolCuaternario& ArbolCuaternario::operator=(const ArbolCuaternario& otro)
{
    if (raiz.get() != otro.raiz.get()) {
        ArbolCuaternario copia(otro);
        raiz = std::move(copia.raiz);
    }
    return *this;
}

// The nodes of `otro` are taken before the own ones go, so `otro` may be one
// of this tree's own subtrees here too.
ArbolCuaternario& ArbolCuaternario::operator=(ArbolCuaternario&& otro) noexcept
{
    if (raiz.get() != otro.raiz.get())
        raiz = std::move(otro.raiz);
    return *this;
}

ArbolCuaternario::~ArbolCuaternario() = default;

void ArbolCuaternario::copiar(const ArbolCuaternario& otro)
{
    if (otro.esVacio()) {
        raiz.reset();
        return;
    }
    raiz = std::make_unique<NodoCuaternario>(otro.raiz->valor);
    raiz->noroeste->copiar(*otro.raiz->noroeste);
    raiz->noreste->copiar(*otro.raiz->noreste);
    raiz->suroeste->copiar(*otro.raiz->suroeste);
    raiz->sureste->copiar(*otro.raiz->sureste);
}
