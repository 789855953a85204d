// SPDX-License-Identifier: GPL-3.0-or-later
// The procedure beside the picture: the lines each step of a small run
// lights, per algorithm, and on larger pictures that every step lights a line
// the listing has, always the same ones for the same kind of fact.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "dobles/Banco.h"
#include "leccion/Leccion.h"
#include "leccion/Pseudocodigo.h"

namespace {

std::vector<std::vector<int>> lineasDeLaEjecucion(const std::vector<std::string>& imagen, int orden, int modo,
                                                  bool adyacencia4 = true)
{
    dobles::Banco b;
    b.elegir(imagen, orden, adyacencia4);
    leccion::Leccion l;
    l.preparar(b.doc);
    std::vector<std::vector<int>> lineas;
    for (int k = 1; k <= l.total(); ++k)
        lineas.push_back(leccion::lineasEncendidas(modo, *l.paso(k)));
    return lineas;
}

std::set<int> numerosDelListado(int modo)
{
    std::set<int> n;
    for (const leccion::ParteCodigo& p : leccion::pseudocodigo(modo))
        for (const leccion::LineaCodigo& l : p.lineas)
            n.insert(l.numero);
    return n;
}

// A U: two strokes that get labels of their own and meet on the bottom row.
const std::vector<std::string> u = {"#.#", "###"};

TEST(Pseudocodigo, LineasDeCadaPasoDeUnaU)
{
    struct Caso {
        const char* nombre;
        int orden;
        int modo;
        std::vector<std::vector<int>> lineas; // step by step, the final hold included
    };
    // clang-format off
    const Caso casos[] = {
        {"secuencias", ids::secuencias, modoSecuencias, {
            {3, 11, 12, 13},                                  // (0,0) new label 1
            {3, 11, 12, 13},                                  // (0,2) new label 2
            {3, 6, 7, 8, 9, 10},                              // row 1 takes 1, records (1, 2)
            {14, 15, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28}, // resolution and final labels
        }},
        {"arboles", ids::arbolesBinarios, modoArbolesBinarios, {
            {5, 6, 9, 10},                                    // (0,0) new label 2 in row 0
            {5, 6, 9, 10},                                    // (0,2) new label 3
            {5, 6, 9, 10, 12, 13, 16},                        // row 1's left leaf: background above first, then 2
            {14, 15},                                         // (1,2) takes 4 from its left
            {12, 13, 16, 17, 18, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}, // (3, 4), then the resolution
        }},
        {"mats", ids::mats, modoMATs, {
            {3, 4}, {14}, {6, 8, 9}, {14}, {3, 4}, {14}, {6, 8, 9}, {14}, {6, 8, 9}, {14},
            {6, 10, 11, 12}, {14}, {6, 10, 11, 12}, {14},     // blocks 3 and 4 touch: 2 becomes 1
            {15},
        }},
        {"cuaternario", ids::arbolesCuaternarios, modoCuaternario, {
            {6, 7},                                           // (0,0) new label 2
            {8, 9, 11, 12}, {8, 9, 11, 12}, {8, 9, 11, 12},   // south, east, east take 2
            {6, 7},                                           // (0,2) new label 3
            {8, 9, 11, 13, 14},                               // its south neighbour carries 2: (2, 3)
            {15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29},
        }},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(lineasDeLaEjecucion(u, c.orden, c.modo), c.lineas);
    }
}

// Every step lights at least one line of its listing, and a kind of fact
// always the same lines, on pictures that reach every branch.
TEST(Pseudocodigo, CadaPasoEnciendeLineasDelListado)
{
    const std::pair<int, int> algoritmos[] = {{ids::secuencias, modoSecuencias},
                                              {ids::arbolesBinarios, modoArbolesBinarios},
                                              {ids::mats, modoMATs},
                                              {ids::arbolesCuaternarios, modoCuaternario}};
    const std::vector<std::string> imagenes[] = {u, dobles::imagenEstructurada("tablero"),
                                                 dobles::imagenEstructurada("espiral"), dobles::imagenEscalera(),
                                                 dobles::imagenEstructurada("vacio")};
    for (const auto& [orden, modo] : algoritmos) {
        const std::set<int> listado = numerosDelListado(modo);
        ASSERT_GE(listado.size(), 10U);
        for (const leccion::ParteCodigo& p : leccion::pseudocodigo(modo)) {
            EXPECT_GE(p.lineas.size(), 10U) << p.titulo;
            EXPECT_LE(p.lineas.size(), 25U) << p.titulo;
        }
        for (const auto& imagen : imagenes)
            for (const bool a4 : {true, false}) {
                dobles::Banco b;
                b.elegir(imagen, orden, a4);
                leccion::Leccion l;
                l.preparar(b.doc);
                for (int k = 1; k <= l.total(); ++k) {
                    const EventoPaso& e = *l.paso(k);
                    const std::vector<int> lineas = leccion::lineasEncendidas(modo, e);
                    EXPECT_FALSE(lineas.empty()) << "modo " << modo << ", paso " << k;
                    for (const int n : lineas)
                        EXPECT_TRUE(listado.count(n)) << n;
                    for (const HechoPaso& h : e.hechos)
                        for (const int n : leccion::lineasDe(modo, h.tipo))
                            EXPECT_TRUE(std::count(lineas.begin(), lineas.end(), n)) << "modo " << modo;
                }
            }
    }
    EXPECT_TRUE(leccion::pseudocodigo(0).empty());
    EventoPaso sinRun;
    EXPECT_TRUE(leccion::lineasEncendidas(modoSecuencias, sinRun).empty()) << "before a run nothing is lit";
}

TEST(Pseudocodigo, TextoDeLasLineas)
{
    EXPECT_EQ(leccion::textoLineas({}), "");
    EXPECT_EQ(leccion::textoLineas({3}), "[línea 3]");
    EXPECT_EQ(leccion::textoLineas({4, 7}), "[líneas 4, 7]");
    const std::string texto = leccion::textoPseudocodigo(modoMATs);
    EXPECT_EQ(texto.rfind("Etiquetado por MATs\n 1  ", 0), 0U) << texto;
}

} // namespace
