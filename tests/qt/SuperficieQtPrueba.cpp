// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt drawing surface: lines, fills and text land on the pixels the view
// asks for, and pens and fonts come back as a stack.

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>

#include "Lienzo.h"
#include "dobles/Imprimir.h"

using lienzo::Puntos;
using marco::Color;
namespace colores = marco::colores;

namespace {

Puntos deLinea(int x0, int y0, int x1, int y1, int ancho, Color c = colores::negro)
{
    const QImage img = lienzo::pintar(60, 60, [&](marco::Superficie& s) {
        s.seleccionarPluma(c, ancho);
        s.moverA(x0, y0);
        s.lineaA(x1, y1);
    });
    return lienzo::deColor(img, c);
}

struct CasoLinea {
    const char* nombre;
    int x0, y0, x1, y1, ancho;
    Puntos esperados;
};

void PrintTo(const CasoLinea& c, std::ostream* os)
{
    *os << c.nombre << ": (" << c.x0 << ", " << c.y0 << ")-(" << c.x1 << ", " << c.y1 << "), ancho " << c.ancho;
}

class Lineas : public ::testing::TestWithParam<CasoLinea> {};

TEST_P(Lineas, CubrenExactamenteSusPixeles)
{
    const CasoLinea& c = GetParam();
    EXPECT_EQ(deLinea(c.x0, c.y0, c.x1, c.y1, c.ancho), c.esperados);
}

INSTANTIATE_TEST_SUITE_P(
    SuperficieQt, Lineas,
    ::testing::Values(
        // Thin lines stop one pixel short of their end point, whichever the direction.
        CasoLinea{"horizontal_derecha", 2, 5, 7, 5, 1, lienzo::rectangulo(2, 5, 6, 5)},
        CasoLinea{"horizontal_izquierda", 7, 5, 2, 5, 1, lienzo::rectangulo(3, 5, 7, 5)},
        CasoLinea{"vertical_abajo", 4, 1, 4, 6, 1, lienzo::rectangulo(4, 1, 4, 5)},
        CasoLinea{"vertical_arriba", 4, 6, 4, 1, 1, lienzo::rectangulo(4, 2, 4, 6)},
        CasoLinea{"diagonal", 0, 0, 4, 4, 1, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        CasoLinea{"diagonal_inversa", 10, 4, 6, 0, 1, {{10, 4}, {9, 3}, {8, 2}, {7, 1}}},
        CasoLinea{"ancho_cero_es_fino", 2, 5, 7, 5, 0, lienzo::rectangulo(2, 5, 6, 5)},
        CasoLinea{"punto_sin_longitud", 3, 3, 3, 3, 1, {}},
        // A width-3 pen is centred on the line and its round ends reach one pixel past both points.
        CasoLinea{"gruesa_horizontal", 10, 20, 30, 20, 3, lienzo::rectangulo(9, 19, 31, 21)},
        CasoLinea{"gruesa_vertical", 10, 20, 10, 40, 3, lienzo::rectangulo(9, 19, 11, 41)},
        CasoLinea{"gruesa_hacia_atras", 30, 20, 10, 20, 3, lienzo::rectangulo(9, 19, 31, 21)}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(SuperficieQt, LineaInclinadaDaUnPixelPorPasoSinElFinal)
{
    const int x0 = 25, y0 = 25;
    for (const auto& [xf, yf] : {std::pair{59, 38}, std::pair{5, 59}, std::pair{32, 0}, std::pair{0, 20}}) {
        const Puntos p = deLinea(x0, y0, xf, yf, 1);
        EXPECT_EQ(static_cast<int>(p.size()), std::max(std::abs(xf - x0), std::abs(yf - y0))) << xf << "," << yf;
        EXPECT_TRUE(p.count({x0, y0}));
        EXPECT_FALSE(p.count({xf, yf}));
        // No gaps: every pixel touches another one.
        for (const auto& [x, y] : p) {
            bool vecino = false;
            for (const auto& [u, v] : p)
                vecino = vecino || ((u != x || v != y) && std::abs(u - x) <= 1 && std::abs(v - y) <= 1);
            EXPECT_TRUE(vecino) << x << "," << y;
        }
    }
}

TEST(SuperficieQt, ContornoCerradoTieneSusCuatroEsquinas)
{
    const QImage img = lienzo::pintar(30, 30, [](marco::Superficie& s) {
        s.seleccionarPluma(colores::rojo, 1);
        s.moverA(5, 5);
        s.lineaA(15, 5);
        s.lineaA(15, 15);
        s.lineaA(5, 15);
        s.lineaA(5, 5);
    });
    Puntos borde;
    for (int k = 5; k <= 15; ++k)
        borde.insert({{k, 5}, {k, 15}, {5, k}, {15, k}});
    EXPECT_EQ(lienzo::deColor(img, colores::rojo), borde);
}

TEST(SuperficieQt, PlumasYFuentesSeApilan)
{
    const QImage img = lienzo::pintar(20, 20, [](marco::Superficie& s) {
        s.seleccionarPluma(colores::rojo, 1);
        s.seleccionarPluma(colores::azul, 3);
        s.restaurarPluma();
        s.moverA(0, 1);
        s.lineaA(10, 1); // red again, width 1
        s.restaurarPluma();
        s.moverA(0, 5);
        s.lineaA(10, 5);    // the initial black pen
        s.restaurarPluma(); // nothing left to restore: the initial pen stays
        s.moverA(0, 9);
        s.lineaA(10, 9);
    });
    EXPECT_EQ(lienzo::deColor(img, colores::rojo), lienzo::rectangulo(0, 1, 9, 1));
    Puntos negros = lienzo::rectangulo(0, 5, 9, 5);
    negros.merge(lienzo::rectangulo(0, 9, 9, 9));
    EXPECT_EQ(lienzo::deColor(img, colores::negro), negros);
    EXPECT_TRUE(lienzo::deColor(img, colores::azul).empty());

    QImage otra = lienzo::blanca(10, 10);
    QPainter p(&otra);
    const QFont antes = p.font();
    {
        marco::SuperficieQt s(p);
        s.seleccionarFuente(14);
        s.seleccionarFuente(9);
        EXPECT_EQ(p.font().pixelSize(), 9);
        s.restaurarFuente();
        EXPECT_EQ(p.font().pixelSize(), 14);
        s.restaurarFuente();
        EXPECT_EQ(p.font(), antes);
        s.restaurarFuente();
        EXPECT_EQ(p.font(), antes);
        s.seleccionarFuente(12);
    }
    // The painter is given back as the surface found it.
    EXPECT_EQ(p.font(), antes);
}

TEST(SuperficieQt, RellenoYPixelSinBordeDerechoNiInferior)
{
    const QImage img = lienzo::pintar(20, 20, [](marco::Superficie& s) {
        s.rellenarRect({2, 3, 6, 8}, colores::grisEtiqueta);
        s.rellenarRect({10, 10, 10, 15}, colores::grisEtiqueta); // empty
        s.rellenarRect({15, 15, 12, 12}, colores::grisEtiqueta); // inverted: nothing
        s.ponerPixel(17, 2, colores::verdeMAT);
    });
    EXPECT_EQ(lienzo::deColor(img, colores::grisEtiqueta), lienzo::rectangulo(2, 3, 5, 7));
    EXPECT_EQ(lienzo::deColor(img, colores::verdeMAT), (Puntos{{17, 2}}));
}

TEST(SuperficieQt, TextoDesdeSuEsquinaConFondoOpaco)
{
    QImage img = lienzo::blanca(120, 50);
    int ancho = 0, alto = 0;
    {
        marco::SuperficiePropia s(&img);
        s.colorFondoTexto(colores::grisEtiqueta);
        s.texto(10, 12, "Secuencia");
    }
    {
        QPainter p(&img);
        const QFontMetrics m = p.fontMetrics();
        ancho = m.horizontalAdvance(QStringLiteral("Secuencia"));
        alto = m.height();
    }
    const QRect caja(10, 12, ancho, alto);
    EXPECT_GT(lienzo::oscuros(img, caja), 10);
    // The background covers the character cells and nothing else.
    EXPECT_TRUE(lienzo::pintados(img, QRect(0, 0, 120, 50)).size() == static_cast<size_t>(ancho * alto));
    EXPECT_EQ(lienzo::en(img, 10, 12), colores::grisEtiqueta);
    EXPECT_TRUE(lienzo::pintados(img, QRect(0, 0, 10, 50)).empty());
    EXPECT_TRUE(lienzo::pintados(img, QRect(0, 0, 120, 12)).empty());
}

TEST(SuperficieQt, ColorDelTextoYUtf8)
{
    const QImage img = lienzo::pintar(150, 40, [](marco::Superficie& s) {
        s.colorTexto(colores::rojo);
        s.texto(5, 5, "Árbol binario");
    });
    int rojos = 0, otros = 0;
    for (const auto& [x, y] : lienzo::pintados(img, QRect(0, 0, 150, 40))) {
        const Color c = lienzo::en(img, x, y);
        (c.r > c.g + 60 && c.r > c.b + 60 ? rojos : otros) += (c.r + c.g + c.b < 3 * 200);
    }
    EXPECT_GT(rojos, 10);
    EXPECT_EQ(otros, 0);
    // "Á" is one wide letter, not two bytes' worth of replacement marks.
    QImage ascii = lienzo::pintar(150, 40, [](marco::Superficie& s) { s.texto(5, 5, "Arbol binario"); });
    QImage acento = lienzo::pintar(150, 40, [](marco::Superficie& s) { s.texto(5, 5, "Árbol binario"); });
    auto derecha = [](const QImage& i) {
        int m = 0;
        for (const auto& p : lienzo::pintados(i, QRect(0, 0, 150, 40)))
            m = std::max(m, p.first);
        return m;
    };
    EXPECT_EQ(derecha(ascii), derecha(acento));
}

TEST(SuperficieQt, TextoCentradoYRecortado)
{
    const marco::Rect celda{10, 10, 27, 27}; // a 17-pixel cell interior
    const QImage img = lienzo::pintar(40, 40, [&](marco::Superficie& s) {
        s.rellenarRect(celda, colores::grisEtiqueta);
        s.colorFondoTexto(colores::grisEtiqueta);
        s.seleccionarFuente(14);
        s.textoCentrado(celda, "7");
        s.textoCentrado({30, 30, 36, 36}, "12345"); // far too wide for its box
        s.restaurarFuente();
    });
    const Puntos tinta = [&] {
        Puntos p;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const Color c = lienzo::en(img, x, y);
                if (c.r + c.g + c.b < 3 * 110)
                    p.insert({x, y});
            }
        return p;
    }();
    ASSERT_FALSE(tinta.empty());
    double sx = 0, sy = 0;
    int n = 0;
    for (const auto& [x, y] : tinta)
        if (x < 28 && y < 28) {
            EXPECT_TRUE(x >= 10 && x < 27 && y >= 10 && y < 27) << x << "," << y;
            sx += x;
            sy += y;
            ++n;
        }
    ASSERT_GT(n, 5);
    EXPECT_NEAR(sx / n, 18.0, 2.5);
    EXPECT_NEAR(sy / n, 18.0, 2.5);
    // Clipped: the wide text leaves no mark outside its box.
    EXPECT_FALSE(lienzo::pintados(img, QRect(30, 30, 6, 6)).empty());
    for (const auto& [x, y] : lienzo::pintados(img, QRect(28, 28, 12, 12)))
        EXPECT_TRUE(x >= 30 && x < 36 && y >= 30 && y < 36) << x << "," << y;
}

TEST(SuperficieQt, FuenteDeEtiquetaSuavizadaPorAltura)
{
    const QFont f = marco::SuperficieQt::fuenteEtiqueta(13);
    EXPECT_EQ(f.pixelSize(), 13);
    EXPECT_EQ(f.styleHint(), QFont::SansSerif);
    EXPECT_TRUE(f.styleStrategy() & QFont::PreferAntialias);
    EXPECT_EQ(f.weight(), QFont::Normal);
    EXPECT_FALSE(f.italic() || f.underline() || f.strikeOut());

    // Antialiased: the glyph's edges hold shades between ink and paper.
    const QImage img = lienzo::pintar(30, 30, [](marco::Superficie& s) {
        s.seleccionarFuente(14);
        s.texto(5, 5, "8");
        s.restaurarFuente();
    });
    int medios = 0;
    for (const auto& [x, y] : lienzo::pintados(img, QRect(0, 0, 30, 30))) {
        const Color c = lienzo::en(img, x, y);
        medios += c.r > 40 && c.r < 215;
    }
    EXPECT_GT(medios, 3);
}

// Label text is copied from rendered boxes kept per text and height; the
// pixels must be the very ones that drawing it afresh gives. The reference is
// the plain QPainter drawing of the same text: background box, then the text
// at its baseline, clipped to the cell when centred.
QImage textoDirecto(const QImage& base, const QTransform& t, int altura, const std::string& texto,
                    const marco::Rect* celda, int x, int y, QColor fondo)
{
    QImage img = base;
    QPainter p(&img);
    p.setTransform(t);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setFont(marco::SuperficieQt::fuenteEtiqueta(altura));
    const QString q = QString::fromStdString(texto);
    const QFontMetrics m = p.fontMetrics();
    if (celda) {
        const int ancho = celda->derecha - celda->izquierda, alto = celda->abajo - celda->arriba;
        x = celda->izquierda + (ancho - m.horizontalAdvance(q)) / 2;
        y = celda->arriba + (alto - m.height()) / 2;
        p.setClipRect(QRect(celda->izquierda, celda->arriba, ancho, alto));
    }
    p.fillRect(QRect(x, y, m.horizontalAdvance(q), m.height()), fondo);
    p.setPen(Qt::black);
    p.drawText(x, y + m.ascent(), q);
    return img;
}

TEST(SuperficieQt, TextoDeEtiquetaGuardadoDaLosMismosPixeles)
{
    const std::string textos[] = {"1", "7", "9", "10", "42", "88", "99", "100", "123", "512", "999", "1000"};
    const int alturas[] = {9, 10, 12, 13, 14, 20};
    const marco::Rect celdas[] = {{11, 41, 28, 58}, {6, 26, 18, 38}, {-5, 2, 8, 15}, {30, 60, 47, 77}};
    struct Plano {
        const char* nombre;
        QTransform t;
        QImage::Format formato;
    };
    // clang-format off
    const Plano planos[] = {
        {"imagen", QTransform(), QImage::Format_RGB32},
        {"desplazada", QTransform::fromTranslate(3, -2), QImage::Format_RGB32},
        {"premultiplicada", QTransform(), QImage::Format_ARGB32_Premultiplied},
        {"escalada", QTransform::fromScale(2, 2), QImage::Format_RGB32}, // drawn afresh, as on a printer
    };
    // clang-format on
    // A base that is not uniform, so any pixel touched outside the box would show.
    QImage rayada(64, 80, QImage::Format_RGB32);
    for (int y = 0; y < rayada.height(); ++y)
        for (int x = 0; x < rayada.width(); ++x)
            rayada.setPixel(x, y, qRgb(40 * (x % 5), 255 - 30 * (y % 7), 120));

    for (const Plano& plano : planos)
        for (const int altura : alturas)
            for (const std::string& texto : textos)
                for (const marco::Rect& celda : celdas)
                    for (const bool centrado : {true, false})
                        for (const bool gris : {true, false}) {
                            SCOPED_TRACE(std::string(plano.nombre) + " altura " + std::to_string(altura) + " «" + texto
                                         + "» en " + std::to_string(celda.izquierda) + ","
                                         + std::to_string(celda.arriba) + (centrado ? " centrado" : "")
                                         + (gris ? " gris" : ""));
                            const QImage base = rayada.convertToFormat(plano.formato);
                            const marco::Color fondo = gris ? colores::grisEtiqueta : colores::blanco;
                            // Twice through the surface: the first draw goes straight to the
                            // picture, the second, once the event loop has been idle, copies.
                            for (int vez = 0; vez < 2; ++vez) {
                                if (vez == 1)
                                    QCoreApplication::processEvents();
                                QImage img = base;
                                {
                                    QPainter p(&img);
                                    p.setTransform(plano.t);
                                    marco::SuperficieQt s(p);
                                    s.colorFondoTexto(fondo);
                                    s.seleccionarFuente(altura);
                                    if (centrado)
                                        s.textoCentrado(celda, texto);
                                    else
                                        s.texto(celda.izquierda, celda.arriba, texto);
                                    s.restaurarFuente();
                                }
                                const QImage esperada = textoDirecto(base, plano.t, altura, texto,
                                                                     centrado ? &celda : nullptr, celda.izquierda,
                                                                     celda.arriba, marco::aQColor(fondo));
                                ASSERT_EQ(img, esperada) << "vez " << vez;
                            }
                        }
}

} // namespace
