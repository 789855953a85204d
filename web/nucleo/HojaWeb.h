// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Hoja de ejercicios…" in the page: the desktop's sheet (one page per image
// to label by hand, then one page of solutions per image) laid out on A4
// pages at 200 pixels per inch and drawn through the page's surface, with the
// core's texts and answer key. The page plays each page on a canvas.

#include <functional>
#include <string>
#include <vector>

#include "leccion/ContenidoHoja.h"
#include "nucleo/Dibujo.h"

namespace web {

class HojaWeb {
public:
    // A4 at 200 pixels per inch, with the desktop's 12 mm margins.
    static constexpr int anchoPagina = 1654, altoPagina = 2339, margen = 94;

    // The width in pixels of a text at a font height, as the page's fonts draw it.
    using Medida = std::function<int(const std::string& texto, int altura, bool negrita)>;

    // A line of the page's bold heading, which the canvas writes itself: the
    // surface has one weight of letter.
    struct Renglon {
        int x = 0, y = 0, altura = 0;
        std::string texto;
    };

    // The dialog's fields as typed (`cantidad`, `densidad`, `semilla` are
    // read only for random images); `celdas` and `nombre` are the image on
    // screen, for "Solo la imagen actual". "" when the sheet is ready, or the
    // Spanish message, and the sheet made before stays as it was.
    std::string preparar(int algoritmo, bool adyacencia4, const std::string& cantidad, const std::string& densidad,
                         const std::string& semilla, bool soloActual, const std::string& celdas,
                         const std::string& nombre);

    int paginas() const { return 2 * static_cast<int>(pedido.ejercicios.size()); }
    int ejercicios() const { return static_cast<int>(pedido.ejercicios.size()); }

    // Page k (0: the first exercise; the solutions follow the exercises).
    const Dibujo& dibujar(int k, const Medida& medida);
    // The page's texts, one a line, but the labels in the grids.
    std::string descripcion(int k) const;

    // Where page k's first grid lies: its top-left corner and cell side.
    struct Cuadricula {
        int x = 0, y = 0, lado = 0;
    };
    Cuadricula primeraCuadricula() const { return primera; }
    // The heading of the page drawn last.
    const std::vector<Renglon>& titulo() const { return cabecera; }

private:
    leccion::PedidoHoja pedido;
    Dibujo dibujo;
    Cuadricula primera;
    std::vector<Renglon> cabecera;
};

} // namespace web
