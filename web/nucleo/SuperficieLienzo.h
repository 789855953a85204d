// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser's drawing surface: every call becomes orders of a Dibujo.
// Lines along an axis and one-pixel lines become the very rectangles of
// pixels the desktop's surface fills, so grid, frames and outlines are
// pixel-exact on the canvas; only glyphs are the browser's.

#include <vector>

#include "marco/Superficie.h"
#include "nucleo/Dibujo.h"

namespace web {

class SuperficieLienzo : public marco::Superficie {
public:
    explicit SuperficieLienzo(Dibujo& destino) : dibujo(destino) {}

    void seleccionarPluma(marco::Color color, int ancho) override;
    void restaurarPluma() override;
    void moverA(int x, int y) override;
    void lineaA(int x, int y) override;
    void ponerPixel(int x, int y, marco::Color color) override;
    void rellenarRect(const marco::Rect& r, marco::Color color) override;
    void colorTexto(marco::Color color) override { tinta = color; }
    void colorFondoTexto(marco::Color color) override { fondo = color; }
    void texto(int x, int y, const std::string& s) override;
    void textoCentrado(const marco::Rect& r, const std::string& s) override;
    void seleccionarFuente(int alturaPixeles) override;
    void restaurarFuente() override;

private:
    struct Pluma {
        marco::Color color;
        int ancho;
    };
    Dibujo& dibujo;
    // The pens and fonts chosen over the first ones, which are never
    // dropped: most surfaces draw a cell or two and choose none, so they
    // make nothing on the heap.
    std::vector<Pluma> plumas;
    std::vector<int> fuentes;
    Pluma pluma() const { return plumas.empty() ? Pluma{marco::colores::negro, 1} : plumas.back(); }
    int fuente() const { return fuentes.empty() ? 0 : fuentes.back(); } // 0: the page's default font
    marco::Color tinta = marco::colores::negro;
    marco::Color fondo = marco::colores::blanco;
    int actualX = 0, actualY = 0;

    void rect(int x, int y, int ancho, int alto, marco::Color color);
    void lineaFina(int x0, int y0, int x1, int y1, marco::Color color);
};

} // namespace web
