// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drawing surface of the framework layer: one unit per pixel, y downward.
// Implemented on QPainter for the window, the printer and exported pictures,
// and by a recording double in the tests.

#include <algorithm>
#include <cstdint>
#include <string>

namespace marco {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

namespace colores {
inline constexpr Color negro{0, 0, 0};
inline constexpr Color blanco{255, 255, 255};
inline constexpr Color rojo{255, 0, 0};
inline constexpr Color azul{0, 0, 255};
inline constexpr Color grisEtiqueta{200, 200, 200};
inline constexpr Color verdeMAT{100, 255, 0};
} // namespace colores

// Rectangle with its right and bottom edges excluded.
struct Rect {
    int izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

class Superficie {
public:
    virtual ~Superficie() = default;

    // Pens and fonts work as a stack: each select is undone by one restore,
    // which brings back the one selected before. The initial pen is black, width 1.
    virtual void seleccionarPluma(Color color, int ancho) = 0;
    virtual void restaurarPluma() = 0;

    virtual void moverA(int x, int y) = 0;
    virtual void lineaA(int x, int y) = 0; // end point not drawn; it becomes the current point
    virtual void ponerPixel(int x, int y, Color color) = 0;
    virtual void rellenarRect(const Rect& r, Color color) = 0;

    // Text colour (initially black) and opaque text background (initially white).
    virtual void colorTexto(Color color) = 0;
    virtual void colorFondoTexto(Color color) = 0;
    // UTF-8 text with its top-left corner at (x, y), in the current font.
    virtual void texto(int x, int y, const std::string& s) = 0;
    // One line centred both ways in r and clipped to it.
    virtual void textoCentrado(const Rect& r, const std::string& s) = 0;

    // The label font at a character height in pixels; the default font is the platform's.
    virtual void seleccionarFuente(int alturaPixeles) = 0;
    virtual void restaurarFuente() = 0;

    // False when nothing drawn within r can show: a repaint of part of the
    // picture leaves r out, so whatever lies wholly in r may be skipped.
    virtual bool visible(const Rect& r) const
    {
        (void)r;
        return true;
    }
};

// Whether two rectangles share a pixel.
constexpr bool seCortan(const Rect& a, const Rect& b)
{
    return a.izquierda < b.derecha && b.izquierda < a.derecha && a.arriba < b.abajo && b.arriba < a.abajo;
}

// A line from (x0, y0) to (x1, y1) in the current pen, the end point not drawn.
inline void linea(Superficie& s, int x0, int y0, int x1, int y1)
{
    // With room for the widest pen the view uses (3, centred on the line).
    const Rect caja{std::min(x0, x1) - 2, std::min(y0, y1) - 2, std::max(x0, x1) + 3, std::max(y0, y1) + 3};
    if (!s.visible(caja)) {
        s.moverA(x1, y1); // where the line would have left the current point
        return;
    }
    s.moverA(x0, y0);
    s.lineaA(x1, y1);
}

} // namespace marco
