// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface for pages (PDF, printer, SVG): the same drawing as the
// window's surface, with the work a page engine pays for every call done once.
// Cells and thin lines fill with the brush already set instead of saving and
// restoring the painter for each; a text is shaped once per font, device and
// string and then drawn as its glyphs, without the clip a label needs only
// when it does not fit its cell.

#include <QPainter>

#include <vector>

#include "marco/qt/SuperficieQt.h"

namespace impresion {

class SuperficieVectorial : public marco::SuperficieQt {
public:
    explicit SuperficieVectorial(QPainter& pintor);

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

public:
    struct Medido; // a text's box and glyphs

private:
    const Medido& medir(const std::string& s);
    void escribir(int x, int y, const Medido& m);

    QPainter& pintor;
    std::vector<Pluma> plumas{{marco::colores::negro, 1}};
    std::vector<int> alturas; // of the label fonts selected; none: the painter's own
    marco::Color tinta = marco::colores::negro;
    marco::Color fondo = marco::colores::blanco;
    int actualX = 0, actualY = 0;
};

} // namespace impresion
