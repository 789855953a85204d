// SPDX-License-Identifier: GPL-3.0-or-later
#include "tads/ArbolBinario.h"

// Copies, moves and frees go through the forms with each child fixed when
// compiling: a row's tree is built, copied and freed for every image labelled.

NodoBinario::~NodoBinario()
{
    izq.liberarFijo();
    der.liberarFijo();
}

ArbolBinario::ArbolBinario(const int& v) : ArbolDeNodos(v) {}

ArbolBinario::ArbolBinario(const ArbolBinario& izquierdo, const int& v, const ArbolBinario& derecho)
{
    raizConCopias(v, izquierdo, derecho);
}

ArbolBinario::ArbolBinario(ArbolBinario&& izquierdo, const int& v, ArbolBinario&& derecho)
{
    raizConHijos(v, izquierdo, derecho);
}

ArbolBinario::ArbolBinario(const ArbolBinario& otro) : ArbolDeNodos() { copiarFijo(otro); }

ArbolBinario::ArbolBinario(ArbolBinario&& otro) noexcept = default;

ArbolBinario& ArbolBinario::operator=(const ArbolBinario& otro)
{
    asignarFijo(otro);
    return *this;
}

ArbolBinario& ArbolBinario::operator=(ArbolBinario&& otro) noexcept
{
    moverFijo(otro);
    return *this;
}

ArbolBinario::~ArbolBinario() { liberarFijo(); }
