// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise over the picture: the student's labels drawn as a run draws
// them, the pairs in the picture's own table, the frames, and which cell a
// click lands in.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

#include "dobles/Banco.h"
#include "dobles/CeldasDibujadas.h"
#include "vista/DibujoEjercicio.h"

namespace {

using dobles::TipoLlamada;

struct Banco : dobles::Banco {
    Banco() : dobles::Banco(dobles::pantallaGrande, {"#.#", "###"}) { elegir(ids::secuencias); }
    std::string celdas(const dobles::SuperficieGrabadora& s) const
    {
        return dobles::textoCeldas(dobles::celdasDibujadas(s.etiquetas(), vista.metricas().margenX,
                                                           vista.metricas().margenY, vista.metricas().tamCelda));
    }
    // Fills of `color`, each as its rectangle.
    static std::vector<marco::Rect> rellenos(const dobles::SuperficieGrabadora& s, marco::Color color)
    {
        std::vector<marco::Rect> r;
        for (const dobles::Llamada& l : s.de(TipoLlamada::rellenar))
            if (l.color == color)
                r.push_back(l.rect);
        return r;
    }
};

// The U of three runs: (0,0), (0,2) and (1,0..2).
dibujoEjercicio::Dibujo u()
{
    dibujoEjercicio::Dibujo d;
    d.piezas = {{0, 0, 1, 1}, {0, 2, 1, 1}, {1, 0, 1, 3}};
    d.etiquetas = {1, 0, 1};
    d.pares = {Par(1, 2)};
    return d;
}

TEST(DibujoEjercicio, LasEtiquetasYLaTablaDelAlumnoSobreLaImagenFueraDeUnaEjecucion)
{
    Banco b;
    dibujoEjercicio::Dibujo d = u();
    b.vista.ponerCapa([&](marco::Superficie& s) { dibujoEjercicio::dibujar(s, b.vista, d); });
    // Every cell of a labelled piece, then the table's entry at its place beside the grid.
    EXPECT_EQ(b.celdas(b.repintar()), "0,0=1 1,0=1 1,1=1 1,2=1 1,34=1 1,35=2");

    // The first pass shows faint under the final labels still to give; what
    // is typed shows in the chosen piece.
    d.etiquetas = {0, 0, 0};
    d.tenues = {1, 2, 0};
    d.seleccion = 2;
    d.escrito = "12";
    const dobles::SuperficieGrabadora s = b.repintar();
    EXPECT_EQ(b.celdas(s), "0,0=1 0,2=2 1,0=12 1,1=12 1,2=12 1,34=1 1,35=2");
    EXPECT_EQ(Banco::rellenos(s, dibujoEjercicio::fondoTenue).size(), 2U);
    EXPECT_EQ(Banco::rellenos(s, dibujoEjercicio::fondoEscrito).size(), 3U);

    // A run on screen draws its own labels and table; the exercise waits.
    AccesoVista::ejecutando(b.vista) = 1;
    EXPECT_TRUE(Banco::rellenos(b.repintar(), dibujoEjercicio::colorPieza).empty());
    AccesoVista::ejecutando(b.vista) = 0;
    b.vista.ponerCapa({});
    EXPECT_EQ(b.celdas(b.repintar()), "");
}

TEST(DibujoEjercicio, MarcosDePiezaDeErrorYDeEleccion)
{
    Banco b;
    dibujoEjercicio::Dibujo d = u();
    d.conTabla = false;
    d.mal = {false, false, true};
    d.seleccion = 0;
    dobles::SuperficieGrabadora s;
    dibujoEjercicio::dibujar(s, b.vista, d);
    // Grid lines of the large layout at x 10 + 18 c, y 40 + 18 f.
    const auto cubre = [](const std::vector<marco::Rect>& rs, int x, int y) {
        for (const marco::Rect& r : rs)
            if (x >= r.izquierda && x < r.derecha && y >= r.arriba && y < r.abajo)
                return true;
        return false;
    };
    const auto pieza = Banco::rellenos(s, dibujoEjercicio::colorPieza);
    EXPECT_EQ(pieza.size(), 12U) << "four sides of each of three pieces";
    EXPECT_TRUE(cubre(pieza, 12, 60)) << "inside the bottom run, clear of the grid line";
    EXPECT_FALSE(cubre(pieza, 10, 60));
    const auto mal = Banco::rellenos(s, dibujoEjercicio::colorMal);
    EXPECT_TRUE(cubre(mal, 11, 60) && cubre(mal, 12, 60) && cubre(mal, 63, 60));
    EXPECT_FALSE(cubre(mal, 11, 42)) << "the top-left run is right";
    const auto eleccion = Banco::rellenos(s, dibujoEjercicio::colorSeleccion);
    EXPECT_TRUE(cubre(eleccion, 9, 49) && cubre(eleccion, 10, 49) && cubre(eleccion, 11, 49));
    EXPECT_TRUE(cubre(eleccion, 28, 49)) << "over the grid line on the right";
    EXPECT_FALSE(cubre(eleccion, 19, 49)) << "not in the middle of the cell";
    EXPECT_TRUE(s.de(TipoLlamada::texto).empty()) << "no table: no heading";
}

TEST(DibujoEjercicio, LaCeldaBajoUnPunto)
{
    Banco b;
    struct Caso {
        int x, y;
        std::optional<std::pair<int, int>> celda;
    };
    const Caso casos[] = {
        {11, 41, std::pair{0, 0}}, {10, 40, std::pair{0, 0}}, {28, 41, std::pair{0, 1}}, {585, 615, std::pair{31, 31}},
        {586, 615, std::nullopt},  {9, 50, std::nullopt},     {50, 39, std::nullopt},    {620, 60, std::nullopt},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(dibujoEjercicio::celdaEnPunto(b.vista, c.x, c.y), c.celda) << c.x << ", " << c.y;
}

} // namespace
