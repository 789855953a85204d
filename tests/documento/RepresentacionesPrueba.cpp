// SPDX-License-Identifier: GPL-3.0-or-later
// Each representation against the pictures that show its edge cases.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "dobles/Imagenes.h"
#include "documento/Decodificar.h"

namespace {

using decodificar::texto;

const std::string vacia(32, '.');
const std::string llena(32, '#');
std::string alterna()
{
    std::string s;
    for (int i = 0; i < 32; ++i)
        s += i % 2 ? '#' : '.';
    return s;
}
std::string unoDeCada(int veces, const std::string& trozo)
{
    std::string s;
    while (veces--)
        s += trozo;
    return s;
}
// The tree of a row that alternates 0 1 0 1 ...: complete down to single cells.
std::string arbolAlterno(int lon)
{
    return lon == 2 ? "-1 0 1" : "-1 " + arbolAlterno(lon / 2) + " " + arbolAlterno(lon / 2);
}

struct CasoFila {
    const char* nombre;
    std::string fila; // row 5 of the image; the others are background
    std::string secuencia;
    std::string arbol; // preorder
};

void PrintTo(const CasoFila& c, std::ostream* os) { *os << c.nombre << ": \"" << c.fila << "\""; }

class PorFila : public testing::TestWithParam<CasoFila> {};

TEST_P(PorFila, SecuenciaYArbolDeLaFila)
{
    const CasoFila& caso = GetParam();
    CVedDoc doc;
    dobles::prepararImagen(doc, {"", "", "", "", "", caso.fila});
    EXPECT_EQ(texto(doc.secuencias[5]), caso.secuencia);
    EXPECT_EQ(texto(doc.arboles[5]), caso.arbol);

    // Re-encoding an unchanged row gives the same content.
    doc.construirSecuencia(5);
    doc.construirArbol(5, doc.arboles[5], 0, CVedDoc::tam - 1);
    EXPECT_EQ(texto(doc.secuencias[5]), caso.secuencia);
    EXPECT_EQ(texto(doc.arboles[5]), caso.arbol);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PorFila,
    testing::Values(CasoFila{"fondo", vacia, "0 32", "0"}, CasoFila{"objeto", llena, "1 32", "1"},
                    // clang-format off
        CasoFila{"tramo_corto", "..###", "0 2 3 27", "-1 -1 -1 -1 0 1 -1 -1 1 0 0 0 0"},
        CasoFila{"alterna", alterna(), "0" + unoDeCada(32, " 1"), arbolAlterno(32)},
        CasoFila{"empieza_con_objeto", "#", "1 1 31", "-1 -1 -1 -1 -1 1 0 0 0 0 0"},
        CasoFila{"ultima_celda", "...............................#", "0 31 1", "-1 0 -1 0 -1 0 -1 0 -1 0 1"},
        CasoFila{"dos_mitades", "################", "1 16 16", "-1 1 0"},
        CasoFila{"mitad_derecha_partida", "................########........", "0 16 8 8", "-1 0 -1 1 0"}),
    // clang-format on
    [](const auto& info) { return std::string(info.param.nombre); });

struct CasoImagen {
    const char* nombre;
    std::vector<std::string> dibujo;
    std::string cuaternario; // preorder, children top-left, top-right, bottom-left, bottom-right; "" not checked
    std::string mats;        // "*": only against the local maxima of the distance map
};

void PrintTo(const CasoImagen& c, std::ostream* os) { *os << c.nombre; }

class PorImagen : public testing::TestWithParam<CasoImagen> {};

TEST_P(PorImagen, CuaternarioYBloquesMAT)
{
    const CasoImagen& caso = GetParam();
    CVedDoc doc;
    dobles::prepararImagen(doc, caso.dibujo);
    if (!caso.cuaternario.empty()) {
        EXPECT_EQ(texto(doc.cuaternario), caso.cuaternario);
    }
    EXPECT_EQ(decodificar::comprobarCuaternario(doc.cuaternario, decodificar::imagenDe(doc)), "");
    const std::string esperados = decodificar::matsEsperados(decodificar::imagenDe(doc));
    if (caso.mats != "*") {
        EXPECT_EQ(texto(doc.mats), caso.mats);
    }
    EXPECT_EQ(texto(doc.mats), esperados);

    // Recomputing without a change yields the same list in the same order.
    vaciar(doc.mats);
    doc.calcularMATs();
    EXPECT_EQ(texto(doc.mats), esperados);
}

std::vector<std::string> mitadIzquierda() { return std::vector<std::string>(32, std::string(16, '#')); }
std::vector<std::string> abajoDerecha()
{
    std::vector<std::string> d(29, "");
    for (int i = 0; i < 3; ++i)
        d.push_back(std::string(29, '.') + "###");
    return d;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PorImagen,
    testing::Values(CasoImagen{"vacia", {}, "0", ""},
                    CasoImagen{"llena", dobles::imagenEstructurada("lleno"), "1",
                               "(15,15)r15 (15,16)r15 (16,15)r15 (16,16)r15"},
                    CasoImagen{"celda_en_el_origen", {"#"}, "-1 -1 -1 -1 -1 1" + unoDeCada(15, " 0"), "(0,0)r0"},
                    CasoImagen{"mitad_izquierda", mitadIzquierda(), "-1 1 0 1 0", "*"},
                    CasoImagen{"cuadrado_2x2", {"", "", "", "...##", "...##"}, "", "(3,3)r0 (3,4)r0 (4,3)r0 (4,4)r0"},
                    CasoImagen{"cuadrado_3x3_en_la_esquina", {"###", "###", "###"}, "", "(1,1)r1"},
                    CasoImagen{"cuadrado_3x3_en_medio",
                               {"", "", "", "", "", "", "", "", "", "", "....................###",
                                "....................###", "....................###"},
                               "",
                               "(11,21)r1"},
                    CasoImagen{"cuadrado_3x3_abajo_a_la_derecha", abajoDerecha(), "", "(30,30)r1"},
                    CasoImagen{"espiral", dobles::imagenEstructurada("espiral"), "", "*"},
                    CasoImagen{"cruz", {".#.", "###", ".#."}, "", "(0,1)r0 (1,0)r0 (1,1)r0 (1,2)r0 (2,1)r0"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Cuaternario, UnTableroDeCeldasDaUnArbolCompletoDe1024Hojas)
{
    CVedDoc doc;
    dobles::prepararImagen(doc, dobles::imagenEstructurada("tablero"));
    int hojas = 0, interiores = 0;
    std::vector<const ArbolCuaternario*> pendientes{&doc.cuaternario};
    while (!pendientes.empty()) {
        const ArbolCuaternario* a = pendientes.back();
        pendientes.pop_back();
        if (a->hijo(0).esVacio()) {
            ++hojas;
            continue;
        }
        ++interiores;
        for (int k = 0; k < 4; ++k)
            pendientes.push_back(&a->hijo(k));
    }
    EXPECT_EQ(hojas, 1024);
    EXPECT_EQ(interiores, 1 + 4 + 16 + 64 + 256);
    EXPECT_EQ(decodificar::comprobarCuaternario(doc.cuaternario, decodificar::imagenDe(doc)), "");
}

// A cell holding neither 0 nor 1 is a colour of its own for the quadtree, as
// every cell is: its square splits from its neighbours, and a square of that
// value alone is one leaf.
TEST(Cuaternario, UnaCeldaDeOtroValorEsUnaHojaDeEseValor)
{
    CVedDoc doc;
    dobles::prepararImagen(doc, {"##", "##"});
    doc.imagen[0][1] = 2;
    doc.construirCuaternario(doc.cuaternario, 0, 0, CVedDoc::tam);
    EXPECT_EQ(texto(doc.cuaternario), "-1 -1 -1 -1 -1 1 2 1 1" + unoDeCada(12, " 0"));
    for (int f = 0; f < 2; ++f)
        for (int c = 0; c < 2; ++c)
            doc.imagen[f][c] = 2;
    doc.construirCuaternario(doc.cuaternario, 0, 0, CVedDoc::tam);
    EXPECT_EQ(texto(doc.cuaternario), "-1 -1 -1 -1 2" + unoDeCada(12, " 0"));
}

TEST(MATs, Minimo5CompararConSigno)
{
    CVedDoc doc;
    EXPECT_EQ(doc.minimo5(3, 1, 2, 5, 4), 1);
    EXPECT_EQ(doc.minimo5(9, 9, 9, 9, -3), -3);
    EXPECT_EQ(doc.minimo5(7, 8, 255, 7, 9), 7);
    EXPECT_EQ(doc.minimo5(-1, 0, 1, 2, 3), -1);
}

// A row's tree built the long way: each half into a temporary, then joined.
ArbolBinario arbolDeReferencia(const CVedDoc& doc, int fila, int ini, int fin)
{
    int k = ini;
    while (k < fin && doc.imagen[fila][k] == doc.imagen[fila][k + 1])
        ++k;
    if (k == fin)
        return ArbolBinario(static_cast<int>(doc.imagen[fila][ini]));
    const int medio = ini + (fin - ini - 1) / 2;
    const ArbolBinario izquierdo = arbolDeReferencia(doc, fila, ini, medio);
    const ArbolBinario derecho = arbolDeReferencia(doc, fila, medio + 1, fin);
    return ArbolBinario(izquierdo, -1, derecho);
}

// Every node, inner or leaf, with its two subtrees ("·" empty).
std::string forma(const ArbolBinario& a)
{
    if (a.esVacio())
        return "·";
    return "(" + std::to_string(a.valorRaiz()) + " " + forma(a.hijoIzq()) + " " + forma(a.hijoDer()) + ")";
}

// Rows of 0s and 1s, and rows with other cell values (a file cannot bring
// them, but the grid can hold them; -1 aside, which reads as an inner node),
// over the whole row and over pieces of it: the same tree as built the long way.
TEST(ArbolFila, ComoConstruidoPorMitadesEnTemporales)
{
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> celda01(0, 1), otra(2, 127), columna(0, CVedDoc::tam - 1);
    std::bernoulli_distribution rara(0.1);
    CVedDoc doc;
    for (int prueba = 0; prueba < 300; ++prueba) {
        const bool soloCerosYUnos = prueba % 2 == 0;
        for (int c = 0; c < CVedDoc::tam; ++c)
            doc.imagen[3][c] = static_cast<signed char>(!soloCerosYUnos && rara(gen)
                                                            ? (celda01(gen) ? otra(gen) : -otra(gen))
                                                        : prueba % 5 == 0 ? (c / 4) % 2
                                                                          : celda01(gen));
        int ini = 0, fin = CVedDoc::tam - 1;
        if (prueba % 3 == 1) {
            ini = columna(gen);
            fin = std::uniform_int_distribution<int>(ini, CVedDoc::tam - 1)(gen);
        }
        SCOPED_TRACE("prueba " + std::to_string(prueba) + ", celdas " + std::to_string(ini) + " a "
                     + std::to_string(fin));
        ArbolBinario arbol(ArbolBinario(5), -1, ArbolBinario(6)); // replaced whole
        doc.construirArbol(3, arbol, ini, fin);
        EXPECT_EQ(forma(arbol), forma(arbolDeReferencia(doc, 3, ini, fin)));
    }
}

} // namespace
