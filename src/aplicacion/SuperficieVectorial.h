// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface for pages (PDF, printer, SVG): the same drawing as the
// window's surface, with the work a page engine pays for every call done once.
// Cells, thin lines and texts are gathered by colour and drawn together, one
// fill of many rectangles and one run of many glyphs per colour, instead of
// one painter call (and one change of colour) each: a page of a long run
// writes a fraction of the operators. Nothing moves before what it covers or
// what covers it, so the page looks the same as drawn call by call. A text
// is shaped once per font, device and string and then drawn as its glyphs,
// without the clip a label needs only when it does not fit its cell.

#include <QPainter>

#include <memory>
#include <vector>

#include "marco/qt/SuperficieQt.h"

namespace impresion {

class SuperficieVectorial : public marco::SuperficieQt {
public:
    explicit SuperficieVectorial(QPainter& pintor);
    ~SuperficieVectorial() override; // draws what is still gathered

    void seleccionarPluma(marco::Color color, int ancho) override;
    void restaurarPluma() override;
    void moverA(int x, int y) override;
    void lineaA(int x, int y) override;
    void ponerPixel(int x, int y, marco::Color color) override;
    void rellenarRect(const marco::Rect& r, marco::Color color) override;
    void colorTexto(marco::Color color) override;
    void colorFondoTexto(marco::Color color) override;
    void texto(int x, int y, const std::string& s) override;
    void textoCentrado(const marco::Rect& r, const std::string& s) override;
    void seleccionarFuente(int alturaPixeles) override;
    void restaurarFuente() override;

private:
    struct Pluma {
        marco::Color color;
        int ancho;
    };
    void rellenar(const QRect& r, marco::Color color);
    // What was gathered, drawn in order; before anything drawn straight away.
    void vaciar();

public:
    struct Medido; // a text's box and glyphs

private:
    const Medido& medir(const std::string& s);
    void escribir(int x, int y, const Medido& m);
    void escribirAhora(int x, int y, const Medido& m);

    struct Lotes;
    std::unique_ptr<Lotes> lotes;

    QPainter& pintor;
    std::vector<Pluma> plumas{{marco::colores::negro, 1}};
    std::vector<int> alturas; // of the label fonts selected; none: the painter's own
    marco::Color tinta = marco::colores::negro;
    marco::Color fondo = marco::colores::blanco;
    int actualX = 0, actualY = 0;
};

} // namespace impresion
