// SPDX-License-Identifier: GPL-3.0-or-later
// The four editing panels: texts and their places, leaf discs, both tree
// diagrams and the MAT list.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dobles/Banco.h"
#include "dobles/Imprimir.h"

namespace {

using dobles::Llamada;
using dobles::SuperficieGrabadora;
using dobles::TipoLlamada;
using Segmento = std::array<int, 4>;

constexpr marco::Tamano grande = dobles::pantallaGrande;
constexpr marco::Tamano pequena{1024, 600};

// A rebuilt picture, empty by default.
struct Banco : dobles::Banco {
    explicit Banco(marco::Tamano pantalla = grande, const std::vector<std::string>& imagen = {})
        : dobles::Banco(pantalla, imagen)
    {
    }
};

// The leaf mark: 'O' rim, 'I' inside, '.' untouched; rows dy = -3..+3, columns dx = -3..+3.
// clang-format off
const char* const disco[7] = {
    "..OOO..",
    ".OIIIO.",
    "OIIIIIO",
    "OIIIIIO",
    "OIIIIIO",
    ".OIIIO.",
    "..OOO..",
};
// clang-format on

// Checks that the pixels from `desde` on start with one leaf mark at (x, y), rim first.
void esperarHoja(const std::vector<Llamada>& pixeles, size_t desde, int x, int y, int valor)
{
    ASSERT_GE(pixeles.size(), desde + 37);
    const marco::Color dentro = valor == 1 ? marco::colores::negro : marco::colores::blanco;
    std::vector<std::string> visto(7, std::string(7, '.'));
    for (size_t i = desde; i < desde + 37; ++i) {
        const Llamada& p = pixeles[i];
        const int dx = p.x - x, dy = p.y - y;
        ASSERT_TRUE(dx >= -3 && dx <= 3 && dy >= -3 && dy <= 3) << p.x << "," << p.y;
        const bool borde = i < desde + 16;
        EXPECT_EQ(p.color, borde ? marco::colores::negro : dentro) << p.x << "," << p.y;
        visto[dy + 3][dx + 3] = borde ? 'O' : 'I';
    }
    for (int f = 0; f < 7; ++f)
        EXPECT_EQ(visto[f], disco[f]) << "dy = " << f - 3;
}

std::vector<Segmento> lineas(const SuperficieGrabadora& s)
{
    std::vector<Segmento> r;
    for (const Llamada& l : s.de(TipoLlamada::linea))
        if (l.color == marco::colores::negro && l.ancho == 1)
            r.push_back({l.x0, l.y0, l.x, l.y});
    return r;
}

TEST(PanelesEdicion, HojaEsUnDiscoDeSieteConElBordePrimero)
{
    for (const int valor : {0, 1}) {
        SCOPED_TRACE(valor);
        Banco b;
        SuperficieGrabadora s;
        b.vista.dibujarHoja(s, valor, 100, 200);
        const auto px = s.de(TipoLlamada::pixel);
        EXPECT_EQ(px.size(), 37u);
        esperarHoja(px, 0, 100, 200, valor);
    }
}

TEST(PanelesEdicion, ImagenVaciaEnAmbasDisposiciones)
{
    struct Caso {
        const char* nombre;
        marco::Tamano pantalla;
        std::vector<std::array<int, 2>> lugares; // Secuencia, its text, Árbol binario, Árbol cuaternario, MATs
        std::array<int, 2> raizBinario, raizCuaternario;
    };
    // clang-format off
    const Caso casos[] = {
        {"grande", grande, {{453, 40}, {463, 60}, {453, 90}, {10, 444}, {453, 205}}, {674, 110}, {455, 464}},
        {"pequena", pequena, {{335, 25}, {345, 45}, {335, 70}, {5, 333}, {335, 145}}, {525, 85}, {387, 353}},
    };
    // clang-format on
    const std::vector<std::string> textos = {"Secuencia", "( 0 : 32  )", "Árbol binario", "Árbol cuaternario", "MATs"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b(c.pantalla);
        const SuperficieGrabadora s = b.repintar();
        const auto t = s.textos();
        ASSERT_EQ(t.size(), textos.size());
        for (size_t i = 0; i < t.size(); ++i) {
            EXPECT_EQ(t[i].cadena, textos[i]);
            EXPECT_EQ((std::array<int, 2>{t[i].x, t[i].y}), c.lugares[i]) << textos[i];
            EXPECT_EQ(t[i].color, marco::colores::negro);
            EXPECT_EQ(t[i].fondo, marco::colores::blanco);
            EXPECT_EQ(t[i].ancho, 0); // default font
        }
        // One white disc for each tree and no branch line.
        const auto px = s.de(TipoLlamada::pixel);
        ASSERT_EQ(px.size(), 74u);
        esperarHoja(px, 0, c.raizBinario[0], c.raizBinario[1], 0);
        esperarHoja(px, 37, c.raizCuaternario[0], c.raizCuaternario[1], 0);
        EXPECT_TRUE(lineas(s).empty());
    }
}

TEST(PanelesEdicion, FilaMitadYMitad)
{
    struct Caso {
        const char* nombre;
        marco::Tamano pantalla;
        int x, y, q, paso;
    };
    // clang-format off
    const Caso casos[] = {
        {"grande", grande, 674, 110, 110, 15},
        {"pequena", pequena, 525, 85, 94, 9},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b(c.pantalla, {"", "", "################"});
        AccesoVista::filaElegida(b.vista) = 2;
        const SuperficieGrabadora s = b.repintar();
        EXPECT_EQ(s.textos()[1].cadena, "( 1 : 16 16  )");

        const auto l = lineas(s);
        ASSERT_GE(l.size(), 2u);
        EXPECT_EQ(l[0], (Segmento{c.x, c.y, c.x + c.q, c.y + c.paso}));
        EXPECT_EQ(l[1], (Segmento{c.x, c.y, c.x - c.q, c.y + c.paso}));
        const auto px = s.de(TipoLlamada::pixel);
        esperarHoja(px, 0, c.x - c.q, c.y + c.paso, 1);
        esperarHoja(px, 37, c.x + c.q, c.y + c.paso, 0);
    }
}

TEST(PanelesEdicion, ArbolBinarioBajaTodosSusNiveles)
{
    // Cell 0 alone: five inner levels, leaves down to 5 steps below the root.
    Banco b(grande, {"#"});
    const SuperficieGrabadora s = b.repintar();
    const auto l = lineas(s);
    ASSERT_GE(l.size(), 10u);
    // Left-most path: x - 110, - 55, - 27, - 13, - 6 with steps of 15.
    const std::vector<std::array<int, 2>> camino = {{674, 110}, {564, 125}, {509, 140},
                                                    {482, 155}, {469, 170}, {463, 185}};
    for (size_t k = 0; k + 1 < camino.size(); ++k)
        EXPECT_EQ(l[2 * k + 1], (Segmento{camino[k][0], camino[k][1], camino[k + 1][0], camino[k + 1][1]}));
    const auto px = s.de(TipoLlamada::pixel);
    esperarHoja(px, 0, 463, 185, 1); // the deepest left leaf is the object cell
    esperarHoja(px, 37, 475, 185, 0);
}

TEST(PanelesEdicion, CuaternarioCortadoEnProfundidadTresConFlecha)
{
    Banco b(grande, {"#"});
    const SuperficieGrabadora s = b.repintar();
    // Quadtree lines come after the 10 branch lines of the row-0 tree.
    auto l = lineas(s);
    ASSERT_EQ(l.size(), 10u + 3 * 4 + 3);
    l.erase(l.begin(), l.begin() + 10);
    // Root (455, 464), width 889, step 45: e = 111, 27, 6 on the way down the NW side.
    // clang-format off
    const std::vector<Segmento> esperadas = {
        {455, 464, 122, 509}, {455, 464, 344, 509}, {455, 464, 566, 509}, {455, 464, 788, 509},
        {122, 509, 41, 554},  {122, 509, 95, 554},  {122, 509, 149, 554}, {122, 509, 203, 554},
        {41, 554, 23, 599},   {41, 554, 35, 599},   {41, 554, 47, 599},   {41, 554, 59, 599},
        {22, 604, 22, 614},   {23, 604, 23, 614},   {24, 604, 24, 614},
    };
    // clang-format on
    EXPECT_EQ(l, esperadas);

    // The arrow head, right after its three strokes; nothing below depth 3.
    const auto px = s.de(TipoLlamada::pixel);
    std::vector<std::array<int, 2>> punta;
    int yMax = 0;
    for (const Llamada& p : px) {
        yMax = std::max(yMax, p.y);
        if (p.y >= 614 && p.x >= 20 && p.x <= 26) {
            EXPECT_EQ(p.color, marco::colores::negro);
            punta.push_back({p.x, p.y});
        }
    }
    std::vector<std::array<int, 2>> esperada;
    for (int fila = 0; fila < 4; ++fila)
        for (int dx = -(3 - fila); dx <= 3 - fila; ++dx)
            esperada.push_back({23 + dx, 614 + fila});
    EXPECT_EQ(punta, esperada);
    EXPECT_EQ(yMax, 617);
}

TEST(PanelesEdicion, EntradaMAT)
{
    Banco b(grande, {"", "", "", "............#"});
    ASSERT_EQ(b.doc.mats.numElementos(), 1);
    const auto t = b.repintar().textos();
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[4].cadena, "MATs");
    EXPECT_EQ(t[5].cadena, "[(03, 12) 00]  ");
    EXPECT_EQ(t[5].x, 453);
    EXPECT_EQ(t[5].y, 225);
}

TEST(PanelesEdicion, ListaMATLimitadaALineasDeEntradas)
{
    struct Caso {
        marco::Tamano pantalla;
        int bloques;
        int lineas;         // lines of entries drawn
        int entradasUltima; // entries on the last of them
        int yPuntos;        // y of ". . .", 0: none
    };
    // clang-format off
    const Caso casos[] = {
        {grande, 7, 2, 1, 0},   {grande, 60, 10, 6, 0}, {grande, 61, 10, 6, 425},
        {pequena, 40, 8, 5, 0}, {pequena, 41, 8, 5, 325},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.bloques) + (c.pantalla.alto >= 768 ? " grande" : " pequena"));
        Banco b(c.pantalla);
        for (int i = 0; i < c.bloques; ++i)
            b.doc.mats.insertar(BloqueMAT{i / 32, i % 32, 0});
        const auto t = b.repintar().textos();
        const int xT = c.pantalla.alto >= 768 ? 453 : 335;
        const int yM = c.pantalla.alto >= 768 ? 205 : 145;
        ASSERT_EQ(t.size(), 5u + c.lineas + (c.yPuntos ? 1 : 0));
        for (int l = 1; l <= c.lineas; ++l) {
            const Llamada& linea = t[4 + l];
            EXPECT_EQ(linea.x, xT);
            EXPECT_EQ(linea.y, yM + 20 * l);
            const size_t entradas = l == c.lineas ? c.entradasUltima : (c.pantalla.alto >= 768 ? 6 : 5);
            EXPECT_EQ(linea.cadena.size(), 15 * entradas);
        }
        EXPECT_EQ(t[5].cadena.substr(0, 30), "[(00, 00) 00]  [(00, 01) 00]  ");
        if (c.yPuntos) {
            EXPECT_EQ(t.back().cadena, ". . .");
            EXPECT_EQ(t.back().x, xT);
            EXPECT_EQ(t.back().y, c.yPuntos);
        } else {
            EXPECT_NE(t.back().cadena, ". . .");
        }
    }
}

} // namespace
