// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures for the tests: drawing into a white QImage through the Qt surface,
// and questions about its pixels by position and colour (never by glyph shape).

#include <QImage>
#include <QRect>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "dobles/Imprimir.h"
#include "dobles/VentanaGuionada.h"
#include "marco/Superficie.h"
#include "marco/qt/SuperficiePropia.h"

namespace lienzo {

using Puntos = std::set<std::pair<int, int>>; // (x, y)

inline QImage blanca(int ancho, int alto)
{
    QImage img(ancho, alto, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

inline QImage pintar(int ancho, int alto, const std::function<void(marco::Superficie&)>& dibujo)
{
    QImage img = blanca(ancho, alto);
    {
        marco::SuperficiePropia s(&img);
        dibujo(s);
    }
    return img;
}

inline marco::Color en(const QImage& img, int x, int y)
{
    const QRgb p = img.pixel(x, y);
    return {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
            static_cast<std::uint8_t>(qBlue(p))};
}

inline std::string texto(marco::Color c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// Every pixel of exactly this colour.
inline Puntos deColor(const QImage& img, marco::Color c)
{
    Puntos p;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (en(img, x, y) == c)
                p.insert({x, y});
    return p;
}

// Every pixel that is not white.
inline Puntos pintados(const QImage& img, const QRect& zona)
{
    Puntos p;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            if (!(en(img, x, y) == marco::colores::blanco))
                p.insert({x, y});
    return p;
}

inline Puntos rectangulo(int x0, int y0, int x1, int y1) // inclusive corners
{
    Puntos p;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            p.insert({x, y});
    return p;
}

// Ink of text: pixels much darker than a mid grey, in any hue.
inline int oscuros(const QImage& img, const QRect& zona)
{
    int n = 0;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x) {
            const marco::Color c = en(img, x, y);
            if (c.r + c.g + c.b < 3 * 110)
                ++n;
        }
    return n;
}

// A scripted window whose window surface paints into `imagen`, and whose
// pending repaints are drawn there too, white first, as the canvas does.
class VentanaLienzo : public dobles::VentanaGuionada {
public:
    using dobles::VentanaGuionada::VentanaGuionada;

    void preparar(marco::Tamano extension) { imagen = blanca(extension.ancho, extension.alto); }
    std::unique_ptr<marco::Superficie> superficieVentana() override
    {
        return std::make_unique<marco::SuperficiePropia>(&imagen);
    }
    void procesarSiguienteMensaje() override
    {
        repintarEnImagen();
        dobles::VentanaGuionada::procesarSiguienteMensaje();
    }
    void repintarEnImagen()
    {
        if (!repintePendiente || !vista)
            return;
        repintePendiente = false;
        imagen.fill(Qt::white);
        marco::SuperficiePropia s(&imagen);
        vista->dibujar(s);
    }

    QImage imagen;
};

} // namespace lienzo
