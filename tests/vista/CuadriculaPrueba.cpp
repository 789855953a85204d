// SPDX-License-Identifier: GPL-3.0-or-later
// Grid drawing, cell painting, row selection and the mouse handlers.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "dobles/Banco.h"
#include "dobles/Imprimir.h"

namespace {

using dobles::Llamada;
using dobles::SuperficieGrabadora;
using dobles::TipoLlamada;
using Segmento = std::array<int, 4>; // x0, y0, x1, y1

constexpr marco::Tamano grande = dobles::pantallaGrande;
constexpr marco::Tamano pequena{1000, 700};

// A new empty document by default: every test here starts from a rebuilt picture.
struct Banco : dobles::Banco {
    explicit Banco(marco::Tamano pantalla = grande, const std::vector<std::string>& imagen = {})
        : dobles::Banco(pantalla, imagen)
    {
    }
};

std::vector<Segmento> lineas(const SuperficieGrabadora& s, marco::Color color, int ancho)
{
    std::vector<Segmento> r;
    for (const Llamada& l : s.de(TipoLlamada::linea))
        if (l.color == color && l.ancho == ancho)
            r.push_back({l.x0, l.y0, l.x, l.y});
    return r;
}

std::vector<Llamada> rellenos(const SuperficieGrabadora& s, marco::Color color)
{
    std::vector<Llamada> r;
    for (const Llamada& l : s.de(TipoLlamada::rellenar))
        if (l.color == color)
            r.push_back(l);
    return r;
}

std::vector<int> secuencia(const CVedDoc& doc, int fila)
{
    std::vector<int> r;
    for (int i = 0; i < doc.secuencias[fila].numElementos(); ++i)
        r.push_back(doc.secuencias[fila][i]);
    return r;
}

bool algunaFilaMarcada(const CVedDoc& doc)
{
    for (const int m : doc.filasModificadas)
        if (m != 0)
            return true;
    return false;
}

TEST(Cuadricula, LineasRojasExactasEnAmbasDisposiciones)
{
    struct Caso {
        const char* nombre;
        marco::Tamano pantalla;
        int modo;
        int x0, y0, paso, xFin, yFin; // grid from the layout table
        int xSel, anchoSel;           // 0: no selector column
        int fila;                     // selected row
        std::vector<Segmento> recuadro;
    };
    // clang-format off
    const std::vector<Caso> casos = {
        {"grande, edicion", grande, modoEdicion, 10, 40, 12, 394, 424, 404, 20, 5,
         {{10, 100, 394, 100}, {10, 112, 394, 112}, {10, 100, 10, 112}, {394, 100, 394, 112}}},
        {"pequena, edicion", pequena, modoEdicion, 5, 25, 9, 293, 313, 303, 15, 31,
         {{5, 304, 293, 304}, {5, 313, 293, 313}, {5, 304, 5, 313}, {293, 304, 293, 313}}},
        {"grande, etiquetado", grande, modoEtiquetado, 10, 40, 18, 586, 616, 0, 0, 5, {}},
        {"pequena, cuaternario", pequena, modoCuaternario, 5, 25, 13, 421, 441, 0, 0, 5, {}},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b(c.pantalla);
        b.doc.modo = c.modo;
        AccesoVista::filaElegida(b.vista) = c.fila;
        SuperficieGrabadora s;
        b.vista.dibujar(s);

        std::vector<Segmento> esperadas;
        for (int x = c.x0; x <= c.xFin; x += c.paso)
            esperadas.push_back({x, c.y0, x, c.yFin});
        if (c.xSel) {
            esperadas.push_back({c.xSel, c.y0, c.xSel, c.yFin});
            esperadas.push_back({c.xSel + c.anchoSel, c.y0, c.xSel + c.anchoSel, c.yFin});
        }
        for (int y = c.y0; y <= c.yFin; y += c.paso) {
            esperadas.push_back({c.x0, y, c.xFin, y});
            if (c.xSel)
                esperadas.push_back({c.xSel, y, c.xSel + c.anchoSel, y});
        }
        EXPECT_EQ(esperadas.size(), c.xSel ? 101u : 66u);
        EXPECT_EQ(lineas(s, marco::colores::rojo, 1), esperadas);
        EXPECT_EQ(lineas(s, marco::colores::azul, 3), c.recuadro);
        if (c.xSel) {
            EXPECT_EQ(b.vista.metricas().xSelector, c.xSel);
        }
    }
}

TEST(Cuadricula, CeldasNegrasPorColumnasYCeldaDelSelector)
{
    // (0, 4) lies in a later column than (5, 3): columns are filled one after another.
    std::vector<std::string> img(32, std::string(32, '.'));
    img[0][4] = '#';
    img[5][3] = '#';
    img[31][31] = '#';
    img[0][0] = '#';
    {
        Banco b(grande, img);
        AccesoVista::filaElegida(b.vista) = 5;
        SuperficieGrabadora s;
        b.vista.dibujar(s);
        const auto negras = rellenos(s, marco::colores::negro);
        ASSERT_EQ(negras.size(), 4u);
        EXPECT_EQ(negras[0].rect, (marco::Rect{11, 41, 22, 52}));
        EXPECT_EQ(negras[1].rect, (marco::Rect{47, 101, 58, 112}));
        EXPECT_EQ(negras[2].rect, (marco::Rect{59, 41, 70, 52}));
        EXPECT_EQ(negras[3].rect, (marco::Rect{383, 413, 394, 424}));
        const auto azules = rellenos(s, marco::colores::azul);
        ASSERT_EQ(azules.size(), 1u);
        EXPECT_EQ(azules[0].rect, (marco::Rect{405, 101, 424, 112}));
    }
    {
        Banco b(pequena, img);
        AccesoVista::filaElegida(b.vista) = 31;
        SuperficieGrabadora s;
        b.vista.dibujar(s);
        const auto negras = rellenos(s, marco::colores::negro);
        ASSERT_EQ(negras.size(), 4u);
        EXPECT_EQ(negras[3].rect, (marco::Rect{285, 305, 293, 313}));
        const auto azules = rellenos(s, marco::colores::azul);
        ASSERT_EQ(azules.size(), 1u);
        EXPECT_EQ(azules[0].rect, (marco::Rect{304, 305, 318, 313}));
    }
    {
        Banco b(grande, img);
        b.doc.modo = modoSecuencias;
        SuperficieGrabadora s;
        b.vista.dibujar(s);
        const auto negras = rellenos(s, marco::colores::negro);
        ASSERT_EQ(negras.size(), 4u);
        EXPECT_EQ(negras[1].rect, (marco::Rect{65, 131, 82, 148}));
        EXPECT_TRUE(rellenos(s, marco::colores::azul).empty());
    }
}

TEST(Cuadricula, PintarCeldaSoloEnInterioresDeCelda)
{
    struct Caso {
        const char* nombre;
        marco::Tamano pantalla;
        int x, y;
        int fila, columna; // -1: the point is not in a cell
    };
    // clang-format off
    const Caso casos[] = {
        {"primer pixel interior", grande, 11, 41, 0, 0},
        {"ultimo pixel interior", grande, 21, 51, 0, 0},
        {"ultima celda", grande, 393, 423, 31, 31},
        {"linea vertical", grande, 22, 46, -1, -1},
        {"linea horizontal", grande, 16, 52, -1, -1},
        {"borde izquierdo", grande, 10, 46, -1, -1},
        {"borde superior", grande, 16, 40, -1, -1},
        {"borde derecho", grande, 394, 46, -1, -1},
        {"borde inferior", grande, 16, 424, -1, -1},
        {"fuera, izquierda", grande, 5, 46, -1, -1},
        {"fuera, negativo", grande, -3, -7, -1, -1},
        {"hueco hasta el selector", grande, 400, 46, -1, -1},
        {"columna del selector", grande, 410, 46, -1, -1},
        {"pequena, primera celda", pequena, 6, 26, 0, 0},
        {"pequena, linea", pequena, 14, 30, -1, -1},
        {"pequena, ultima celda", pequena, 292, 312, 31, 31},
        {"pequena, borde derecho", pequena, 293, 30, -1, -1},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b(c.pantalla);
        b.vista.pintarCelda(c.x, c.y, marco::colores::negro, CVedDoc::tam);
        const auto vivo = b.ventana.enVivo.de(TipoLlamada::rellenar);
        if (c.fila < 0) {
            EXPECT_TRUE(b.ventana.enVivo.llamadas.empty());
            EXPECT_EQ(dobles::textoImagen(b.doc), dobles::textoImagen(CVedDoc{}));
            EXPECT_FALSE(algunaFilaMarcada(b.doc));
            EXPECT_FALSE(b.doc.estaModificado());
            continue;
        }
        ASSERT_EQ(vivo.size(), 1u);
        EXPECT_EQ(vivo[0].rect, b.vista.rectCelda(c.fila, c.columna));
        EXPECT_EQ(vivo[0].color, marco::colores::negro);
        EXPECT_EQ(b.doc.imagen[c.fila][c.columna], 1);
        EXPECT_EQ(b.doc.filasModificadas[c.fila], 1);
        EXPECT_TRUE(b.doc.estaModificado());
    }
}

TEST(Cuadricula, ElegirFilaEnLaColumnaDelSelector)
{
    struct Caso {
        const char* nombre;
        marco::Tamano pantalla;
        int x, y;
        int fila; // -1: not in the selector column
    };
    // clang-format off
    const Caso casos[] = {
        {"borde izquierdo incluido", grande, 404, 41, 0},
        {"borde derecho incluido", grande, 424, 41, 0},
        {"linea horizontal: fila de abajo", grande, 414, 52, 1},
        {"ultima fila", grande, 414, 423, 31},
        {"izquierda del selector", grande, 403, 41, -1},
        {"derecha del selector", grande, 425, 41, -1},
        {"borde superior", grande, 414, 40, -1},
        {"debajo de la ultima fila", grande, 414, 424, -1},
        {"dentro de la cuadricula", grande, 16, 46, -1},
        {"pequena, primera fila", pequena, 303, 26, 0},
        {"pequena, linea", pequena, 310, 34, 1},
        {"pequena, ultima fila", pequena, 318, 312, 31},
        {"pequena, fuera", pequena, 319, 26, -1},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b(c.pantalla);
        AccesoVista::filaElegida(b.vista) = 3;
        AccesoVista::pintando(b.vista) = 1;
        b.vista.elegirFila(c.x, c.y, CVedDoc::tam);
        if (c.fila < 0) {
            EXPECT_EQ(b.vista.filaSeleccionada(), 3);
            EXPECT_EQ(AccesoVista::pintando(b.vista), 1);
            EXPECT_TRUE(b.ventana.enVivo.llamadas.empty());
            continue;
        }
        EXPECT_EQ(b.vista.filaSeleccionada(), c.fila);
        EXPECT_EQ(AccesoVista::pintando(b.vista), 0);
        const int t = b.vista.metricas().tamCelda, x = b.vista.metricas().xSelector,
                  w = b.vista.metricas().anchoSelector, my = b.vista.metricas().margenY;
        const auto vivo = b.ventana.enVivo.de(TipoLlamada::rellenar);
        ASSERT_EQ(vivo.size(), 2u);
        EXPECT_EQ(vivo[0].color, marco::colores::blanco);
        EXPECT_EQ(vivo[0].rect, (marco::Rect{x + 1, my + 3 * t + 1, x + w, my + 4 * t}));
        EXPECT_EQ(vivo[1].color, marco::colores::azul);
        EXPECT_EQ(vivo[1].rect, (marco::Rect{x + 1, my + c.fila * t + 1, x + w, my + (c.fila + 1) * t}));
        EXPECT_TRUE(b.doc.imagen == CVedDoc{}.imagen);
    }
    // The exact rectangles once, in numbers: row 3 cleared, row 1 chosen.
    Banco b(grande);
    AccesoVista::filaElegida(b.vista) = 3;
    b.vista.elegirFila(414, 52, CVedDoc::tam);
    const auto vivo = b.ventana.enVivo.de(TipoLlamada::rellenar);
    ASSERT_EQ(vivo.size(), 2u);
    EXPECT_EQ(vivo[0].rect, (marco::Rect{405, 77, 424, 88}));
    EXPECT_EQ(vivo[1].rect, (marco::Rect{405, 53, 424, 64}));
}

TEST(Cuadricula, ArrastrarPintaYBorraYSoltarReconstruye)
{
    Banco b;
    b.vista.ratonPulsado(marco::Boton::izquierdo, 16, 46); // (0, 0)
    EXPECT_EQ(AccesoVista::pintando(b.vista), 1);
    b.vista.ratonMovido(28, 46); // (0, 1)
    b.vista.ratonMovido(34, 46); // on a line: nothing
    b.vista.ratonMovido(40, 70); // (2, 2), through (1, 2)
    EXPECT_EQ(b.ventana.enVivo.de(TipoLlamada::rellenar).size(), 4u);
    EXPECT_EQ(b.ventana.invalidaciones, 0); // nothing rebuilt while the button is held
    EXPECT_EQ(secuencia(b.doc, 0), (std::vector<int>{0, 32}));

    b.vista.ratonSoltado(marco::Boton::izquierdo, -50, -50); // released outside the window
    EXPECT_EQ(AccesoVista::pintando(b.vista), 0);
    EXPECT_EQ(b.ventana.invalidaciones, 1);
    EXPECT_EQ(secuencia(b.doc, 0), (std::vector<int>{1, 2, 30}));
    EXPECT_EQ(secuencia(b.doc, 2), (std::vector<int>{0, 2, 1, 29}));
    EXPECT_FALSE(algunaFilaMarcada(b.doc));
    b.vista.ratonMovido(52, 70); // no button held: nothing
    EXPECT_EQ(b.doc.imagen[2][3], 0);

    b.vista.ratonPulsado(marco::Boton::derecho, 28, 46);
    EXPECT_EQ(AccesoVista::borrando(b.vista), 1);
    b.vista.ratonMovido(16, 46);
    b.vista.ratonSoltado(marco::Boton::derecho, 16, 46);
    EXPECT_EQ(AccesoVista::borrando(b.vista), 0);
    EXPECT_EQ(secuencia(b.doc, 0), (std::vector<int>{0, 32}));
    EXPECT_EQ(b.doc.imagen[2][2], 1);
    const auto vivo = b.ventana.enVivo.de(TipoLlamada::rellenar);
    EXPECT_EQ(vivo.back().color, marco::colores::blanco);

    // A release rebuilds even when nothing was edited.
    b.vista.ratonPulsado(marco::Boton::izquierdo, 5, 5);
    b.vista.ratonSoltado(marco::Boton::izquierdo, 5, 5);
    EXPECT_EQ(b.ventana.invalidaciones, 3);
}

// A fast drag reports few positions: every cell on the segment between two of
// them is painted (or erased) once, at once, with its row marked; cells beyond
// the grid are skipped.
TEST(Cuadricula, UnTrazoRapidoNoDejaHuecos)
{
    struct Caso {
        const char* nombre;
        marco::Boton boton;
        std::vector<std::pair<int, int>> puntos; // (fila, columna): the press, then each move
        std::vector<std::string> antes, despues;
        std::size_t rellenos;   // cells filled on the window
        std::vector<int> filas; // rows marked modified
    };
    const Caso casos[] = {
        {"13 celdas en 3 movimientos",
         marco::Boton::izquierdo,
         {{1, 0}, {1, 5}, {1, 9}, {1, 12}},
         {},
         {"", "#############"},
         13,
         {1}},
        {"diagonal y pendiente",
         marco::Boton::izquierdo,
         {{0, 0}, {4, 4}, {0, 6}},
         {},
         {"#.....#", ".#....#", "..#..#", "...#.#", "....#"},
         9,
         {0, 1, 2, 3, 4}},
        {"borrar de un trazo",
         marco::Boton::derecho,
         {{2, 1}, {2, 7}},
         {"", "", "#########"},
         {"", "", "#.......#"},
         7,
         {2}},
        {"sale de la rejilla y vuelve",
         marco::Boton::izquierdo,
         {{0, 29}, {0, 35}, {3, 31}},
         {},
         {".............................###", "", "", "...............................#"},
         4,
         {0, 3}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b(grande, c.antes);
        // Cell centres of the large editing layout.
        const auto x = [](std::pair<int, int> p) { return 10 + 12 * p.second + 6; };
        const auto y = [](std::pair<int, int> p) { return 40 + 12 * p.first + 6; };
        b.vista.ratonPulsado(c.boton, x(c.puntos.front()), y(c.puntos.front()));
        for (std::size_t i = 1; i < c.puntos.size(); ++i)
            b.vista.ratonMovido(x(c.puntos[i]), y(c.puntos[i]));

        CVedDoc esperado;
        dobles::dibujarImagen(esperado, c.despues);
        EXPECT_EQ(dobles::textoImagen(b.doc), dobles::textoImagen(esperado))
            << dobles::ladoALado(dobles::textoImagen(b.doc), dobles::textoImagen(esperado));
        EXPECT_EQ(b.ventana.enVivo.de(TipoLlamada::rellenar).size(), c.rellenos);
        std::vector<int> marcadas;
        for (int f = 0; f < CVedDoc::tam; ++f)
            if (b.doc.filasModificadas[f] != 0)
                marcadas.push_back(f);
        EXPECT_EQ(marcadas, c.filas);
    }
}

TEST(Cuadricula, OtroBotonCambiaDeArrastre)
{
    Banco b;
    b.vista.ratonPulsado(marco::Boton::izquierdo, 16, 46);
    b.vista.ratonPulsado(marco::Boton::derecho, 28, 46);
    EXPECT_EQ(AccesoVista::pintando(b.vista), 0);
    EXPECT_EQ(AccesoVista::borrando(b.vista), 1);
    b.vista.ratonMovido(16, 46);
    EXPECT_EQ(b.doc.imagen[0][0], 0);
    // The first button's release ends nothing, but rebuilds.
    b.vista.ratonSoltado(marco::Boton::izquierdo, 16, 46);
    EXPECT_EQ(AccesoVista::borrando(b.vista), 1);
    EXPECT_EQ(b.ventana.invalidaciones, 1);
    b.vista.ratonPulsado(marco::Boton::izquierdo, 16, 46);
    EXPECT_EQ(AccesoVista::pintando(b.vista), 1);
    EXPECT_EQ(AccesoVista::borrando(b.vista), 0);
}

TEST(Cuadricula, PulsarEnElSelector)
{
    std::vector<std::string> img(6, "");
    img[5] = "..#";
    Banco b(grande, img);

    // Right button: selects nothing, draws nothing.
    b.vista.ratonPulsado(marco::Boton::derecho, 414, 100);
    EXPECT_EQ(b.vista.filaSeleccionada(), 0);
    EXPECT_TRUE(b.ventana.enVivo.llamadas.empty());
    b.vista.ratonSoltado(marco::Boton::derecho, 414, 100);

    // Left button: selects row 5 at once and starts no painting.
    b.vista.ratonPulsado(marco::Boton::izquierdo, 414, 100);
    EXPECT_EQ(b.vista.filaSeleccionada(), 5);
    EXPECT_EQ(AccesoVista::pintando(b.vista), 0);
    b.vista.ratonMovido(16, 46);
    EXPECT_EQ(b.doc.imagen[0][0], 0);
    EXPECT_FALSE(b.doc.estaModificado());
    EXPECT_EQ(b.ventana.enVivo.de(TipoLlamada::rellenar).size(), 2u);
    b.vista.ratonSoltado(marco::Boton::izquierdo, 16, 46);
    EXPECT_EQ(b.ventana.invalidaciones, 2);

    // The repaint that follows frames the new row and shows its sequence.
    b.ventana.repintarSiHaceFalta();
    const SuperficieGrabadora& s = b.ventana.repintado;
    EXPECT_EQ(lineas(s, marco::colores::azul, 3).front(), (Segmento{10, 100, 394, 100}));
    const auto t = s.textos();
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[1].cadena, "( 0 : 2 1 29  )");
}

TEST(Cuadricula, PintarUnaCeldaYaNegraLaMarcaIgual)
{
    Banco b(grande, {"", "", "..#"});
    ASSERT_FALSE(b.doc.estaModificado());
    ASSERT_FALSE(algunaFilaMarcada(b.doc));
    b.vista.ratonPulsado(marco::Boton::izquierdo, 40, 70); // cell (2, 2)
    EXPECT_EQ(b.doc.imagen[2][2], 1);
    EXPECT_EQ(b.doc.filasModificadas[2], 1);
    EXPECT_TRUE(b.doc.estaModificado());
    EXPECT_EQ(b.ventana.enVivo.de(TipoLlamada::rellenar).size(), 1u);
}

TEST(Cuadricula, SinEdicionFueraDelModoEditar)
{
    for (const int modo : {modoEtiquetado, modoSecuencias, modoArbolesBinarios, modoMATs, modoCuaternario}) {
        SCOPED_TRACE("modo " + std::to_string(modo));
        Banco b(grande, {"#"});
        b.doc.modo = modo;
        const std::string antes = dobles::textoImagen(b.doc);
        b.vista.ratonPulsado(marco::Boton::izquierdo, 28, 46);
        b.vista.ratonMovido(40, 46);
        b.vista.ratonSoltado(marco::Boton::izquierdo, 40, 46);
        b.vista.ratonPulsado(marco::Boton::derecho, 16, 46);
        b.vista.ratonMovido(16, 46);
        b.vista.ratonSoltado(marco::Boton::derecho, 16, 46);
        b.vista.ratonPulsado(marco::Boton::izquierdo, 414, 100);
        EXPECT_EQ(dobles::textoImagen(b.doc), antes);
        EXPECT_FALSE(algunaFilaMarcada(b.doc));
        EXPECT_FALSE(b.doc.estaModificado());
        EXPECT_EQ(AccesoVista::pintando(b.vista), 0);
        EXPECT_EQ(AccesoVista::borrando(b.vista), 0);
        EXPECT_EQ(b.vista.filaSeleccionada(), 0);
        EXPECT_TRUE(b.ventana.enVivo.llamadas.empty());
        EXPECT_EQ(b.ventana.invalidaciones, 0);
    }
}

} // namespace
