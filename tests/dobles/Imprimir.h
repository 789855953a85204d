// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How GoogleTest shows the framework's values in a failure message: their
// fields (and a colour's name), not the bytes of the object. GoogleTest finds
// PrintTo by argument-dependent lookup, so these live in the types' namespace;
// every test that compares such values includes this header, directly or
// through the doubles.

#include <ostream>

#include "marco/Superficie.h"
#include "marco/Ventana.h"

namespace marco {

inline void PrintTo(const Color& c, std::ostream* os)
{
    *os << "Color{" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << "}";
    const struct {
        Color color;
        const char* nombre;
    } conocidos[] = {{colores::negro, "negro"},
                     {colores::blanco, "blanco"},
                     {colores::rojo, "rojo"},
                     {colores::azul, "azul"},
                     {colores::grisEtiqueta, "grisEtiqueta"},
                     {colores::verdeMAT, "verdeMAT"}};
    for (const auto& k : conocidos)
        if (k.color == c)
            *os << " (" << k.nombre << ")";
}

inline void PrintTo(const Rect& r, std::ostream* os)
{
    *os << "Rect{" << r.izquierda << ", " << r.arriba << ", " << r.derecha << ", " << r.abajo << "}";
}

inline void PrintTo(const Tamano& t, std::ostream* os) { *os << t.ancho << " x " << t.alto; }

} // namespace marco
