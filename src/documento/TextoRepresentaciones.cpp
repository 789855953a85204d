// SPDX-License-Identifier: GPL-3.0-or-later
#include "documento/TextoRepresentaciones.h"

#include <cstdio>

namespace {

void anadir(std::string& s, int valor)
{
    if (!s.empty())
        s += ' ';
    s += std::to_string(valor);
}

void preorden(const ArbolBinario& a, std::string& s)
{
    if (a.esVacio())
        return;
    anadir(s, a.valorRaiz());
    preorden(a.hijoIzq(), s);
    preorden(a.hijoDer(), s);
}

void preorden(const ArbolCuaternario& a, std::string& s)
{
    if (a.esVacio())
        return;
    anadir(s, a.valorRaiz());
    for (int k = 0; k < 4; ++k)
        preorden(a.hijo(k), s);
}

} // namespace

std::string textoBloqueMAT(const BloqueMAT& b)
{
    char texto[64];
    std::snprintf(texto, sizeof texto, "[(%.2d, %.2d) %.2d]", b.fila, b.columna, b.radio);
    return texto;
}

std::string textoPreorden(const ArbolBinario& a)
{
    std::string s;
    preorden(a, s);
    return s;
}

std::string textoPreorden(const ArbolCuaternario& a)
{
    std::string s;
    preorden(a, s);
    return s;
}
