// SPDX-License-Identifier: GPL-3.0-or-later
#include "tads/ArbolCuaternario.h"

NodoCuaternario::~NodoCuaternario()
{
    noroeste.liberar();
    noreste.liberar();
    suroeste.liberar();
    sureste.liberar();
}

ArbolCuaternario::ArbolCuaternario(const int& v) : ArbolDeNodos(v) {}

ArbolCuaternario::ArbolCuaternario(const ArbolCuaternario& no, const ArbolCuaternario& ne, const ArbolCuaternario& so,
                                   const ArbolCuaternario& se, const int& v)
{
    raizConCopias(v, no, ne, so, se);
}

ArbolCuaternario::ArbolCuaternario(ArbolCuaternario&& no, ArbolCuaternario&& ne, ArbolCuaternario&& so,
                                   ArbolCuaternario&& se, const int& v)
{
    raizConHijos(v, no, ne, so, se);
}

ArbolCuaternario::ArbolCuaternario(const ArbolCuaternario& otro) = default;

ArbolCuaternario::ArbolCuaternario(ArbolCuaternario&& otro) noexcept = default;

ArbolCuaternario& ArbolCuaternario::operator=(const ArbolCuaternario& otro) = default;

ArbolCuaternario& ArbolCuaternario::operator=(ArbolCuaternario&& otro) noexcept = default;

ArbolCuaternario::~ArbolCuaternario() = default;
