// SPDX-License-Identifier: GPL-3.0-or-later
#include "tads/ArbolBinario.h"

NodoBinario::~NodoBinario()
{
    izq.liberar();
    der.liberar();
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

ArbolBinario::ArbolBinario(const ArbolBinario& otro) = default;

ArbolBinario::ArbolBinario(ArbolBinario&& otro) noexcept = default;

ArbolBinario& ArbolBinario::operator=(const ArbolBinario& otro) = default;

ArbolBinario& ArbolBinario::operator=(ArbolBinario&& otro) noexcept = default;

ArbolBinario::~ArbolBinario() = default;
