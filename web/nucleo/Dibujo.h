// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture as a compact list of drawing orders, made by the core and played
// back on the page's canvas in one go: the page crosses into the module once
// per frame, not once per cell.
//
// Every order is a code followed by its integers; colours are 0xRRGGBB, texts
// are indices into `textos`.
//   rectangulo  x y ancho alto color
//   texto       x y altura tinta fondo indice         (top-left corner)
//   centrado    izq arriba der abajo altura tinta fondo indice
//   linea       x0 y0 x1 y1 ancho color               (a wide slanted line, round ends)

#include <cstdint>
#include <string>
#include <vector>

namespace web {

enum Orden : std::int32_t { rectangulo = 1, texto = 2, centrado = 3, linea = 4 };

struct Dibujo {
    std::vector<std::int32_t> ordenes;
    std::vector<std::string> textos;

    void vaciar()
    {
        ordenes.clear();
        textos.clear();
    }
};

} // namespace web
