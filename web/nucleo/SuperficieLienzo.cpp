// SPDX-License-Identifier: GPL-3.0-or-later
#include "nucleo/SuperficieLienzo.h"

#include <algorithm>
#include <cstdlib>

#include "marco/LineaFina.h"

namespace web {

namespace {

std::int32_t rgb(marco::Color c) { return (c.r << 16) | (c.g << 8) | c.b; }

} // namespace

void SuperficieLienzo::seleccionarPluma(marco::Color color, int ancho) { plumas.push_back({color, ancho}); }

void SuperficieLienzo::restaurarPluma()
{
    if (!plumas.empty())
        plumas.pop_back();
}

void SuperficieLienzo::moverA(int x, int y)
{
    actualX = x;
    actualY = y;
}

void SuperficieLienzo::rect(int x, int y, int ancho, int alto, marco::Color color)
{
    if (ancho <= 0 || alto <= 0)
        return;
    dibujo.rect(x, y, ancho, alto, rgb(color));
}

void SuperficieLienzo::lineaA(int x, int y)
{
    const Pluma p = pluma();
    const int x0 = actualX, y0 = actualY;
    actualX = x;
    actualY = y;
    if (x0 == x && y0 == y)
        return;
    if (p.ancho <= 1) {
        lineaFina(x0, y0, x, y, p.color);
        return;
    }
    if (x0 == x || y0 == y) {
        // A wide pen is centred on the line with round ends: along an axis, a
        // rectangle reaching half the width beyond both ends.
        const int h = p.ancho / 2;
        const int izq = std::min(x0, x) - h, der = std::max(x0, x) - h + p.ancho;
        const int arriba = std::min(y0, y) - h, abajo = std::max(y0, y) - h + p.ancho;
        rect(izq, arriba, der - izq, abajo - arriba, p.color);
        return;
    }
    dibujo.lineaGruesa(x0, y0, x, y, p.ancho, rgb(p.color));
}

// The desktop's own pixels: each run of the line is one rectangle.
void SuperficieLienzo::lineaFina(int x0, int y0, int x1, int y1, marco::Color c)
{
    marco::tramosLineaFina(x0, y0, x1, y1, [&](int x, int y, int ancho, int alto) { rect(x, y, ancho, alto, c); });
}

void SuperficieLienzo::ponerPixel(int x, int y, marco::Color color) { rect(x, y, 1, 1, color); }

void SuperficieLienzo::rellenarRect(const marco::Rect& r, marco::Color color)
{
    rect(r.izquierda, r.arriba, r.derecha - r.izquierda, r.abajo - r.arriba, color);
}

void SuperficieLienzo::texto(int x, int y, const std::string& s)
{
    dibujo.escribir(x, y, fuente(), rgb(tinta), rgb(fondo), s);
}

void SuperficieLienzo::textoCentrado(const marco::Rect& r, const std::string& s)
{
    if (r.derecha <= r.izquierda || r.abajo <= r.arriba)
        return;
    dibujo.escribirCentrado(r.izquierda, r.arriba, r.derecha, r.abajo, fuente(), rgb(tinta), rgb(fondo), s);
}

void SuperficieLienzo::seleccionarFuente(int alturaPixeles) { fuentes.push_back(std::max(1, alturaPixeles)); }

void SuperficieLienzo::restaurarFuente()
{
    if (!fuentes.empty())
        fuentes.pop_back();
}

} // namespace web
