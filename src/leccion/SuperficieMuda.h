// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface that draws nothing: live drawing of a run nobody watches.

#include <string>

#include "marco/Superficie.h"

namespace leccion {

class SuperficieMuda : public marco::Superficie {
public:
    void seleccionarPluma(marco::Color, int) override {}
    void restaurarPluma() override {}
    void moverA(int, int) override {}
    void lineaA(int, int) override {}
    void ponerPixel(int, int, marco::Color) override {}
    void rellenarRect(const marco::Rect&, marco::Color) override {}
    void colorTexto(marco::Color) override {}
    void colorFondoTexto(marco::Color) override {}
    void texto(int, int, const std::string&) override {}
    void textoCentrado(const marco::Rect&, const std::string&) override {}
    void seleccionarFuente(int) override {}
    void restaurarFuente() override {}
};

} // namespace leccion
