// SPDX-License-Identifier: GPL-3.0-or-later
// The page surface gathers what it draws by colour and draws it later: the
// picture it leaves must be the one the window's surface draws call by call.

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <functional>

#include "aplicacion/SuperficieVectorial.h"
#include "marco/qt/SuperficieQt.h"

namespace {

using marco::Superficie;
constexpr marco::Color rojo{255, 0, 0}, azul{0, 0, 255}, verde{0, 160, 0}, gris{200, 200, 200};

QImage dibujo(bool deHoja, const std::function<void(Superficie&)>& dibujar)
{
    QImage imagen(80, 50, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    if (deHoja) {
        impresion::SuperficieVectorial s(p);
        dibujar(s);
    } else {
        marco::SuperficieQt s(p);
        dibujar(s);
    }
    return imagen;
}

TEST(SuperficieVectorial, LoReunidoQuedaComoDibujadoUnoAUno)
{
    struct Caso {
        const char* nombre;
        std::function<void(Superficie&)> dibujar;
    };
    const Caso casos[] = {
        // The last red lies on the blue, which lies on the first red: it cannot join it.
        {"encima_de_otro_color",
         [](Superficie& s) {
             s.rellenarRect({0, 0, 20, 20}, rojo);
             s.rellenarRect({10, 10, 30, 30}, azul);
             s.rellenarRect({15, 15, 40, 25}, rojo);
             s.rellenarRect({50, 0, 60, 10}, azul);
         }},
        // Touching edges only, and far away: free to join their colour.
        {"contiguos_y_lejanos",
         [](Superficie& s) {
             for (int k = 0; k < 8; ++k)
                 s.rellenarRect({k * 10, 0, k * 10 + 10, 10}, k % 2 ? azul : rojo);
             s.rellenarRect({0, 40, 80, 50}, rojo);
         }},
        {"lineas_y_puntos",
         [](Superficie& s) {
             s.rellenarRect({20, 0, 40, 50}, gris);
             s.seleccionarPluma(verde, 1);
             marco::linea(s, 0, 0, 79, 49);
             marco::linea(s, 70, 5, 5, 30);
             marco::linea(s, 5, 45, 75, 45);
             s.restaurarPluma();
             s.ponerPixel(30, 18, rojo);
             s.rellenarRect({28, 20, 34, 40}, azul);
             marco::linea(s, 30, 49, 30, 2);
         }},
        {"pluma_gruesa",
         [](Superficie& s) {
             s.rellenarRect({0, 0, 80, 50}, gris);
             s.seleccionarPluma(azul, 3);
             marco::linea(s, 5, 5, 60, 40);
             marco::linea(s, 10, 45, 70, 45);
             s.restaurarPluma();
             s.rellenarRect({30, 20, 40, 30}, rojo);
         }},
        // A text on its background; a cell drawn later over part of it stays on top.
        {"textos",
         [](Superficie& s) {
             s.rellenarRect({0, 0, 80, 50}, gris);
             s.seleccionarFuente(14);
             s.colorTexto(marco::colores::negro);
             s.colorFondoTexto(marco::colores::blanco);
             s.texto(2, 2, "128");
             s.rellenarRect({0, 0, 8, 50}, rojo);
             s.colorFondoTexto(gris);
             s.textoCentrado({40, 20, 80, 50}, "7");
             s.textoCentrado({60, 0, 66, 10}, "1000");
             s.texto(44, 24, "7");
             s.restaurarFuente();
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_TRUE(dibujo(true, caso.dibujar) == dibujo(false, caso.dibujar));
    }
}

} // namespace
