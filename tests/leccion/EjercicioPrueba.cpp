// SPDX-License-Identifier: GPL-3.0-or-later
// Marking an exercise against the algorithm's own run, for every labeling: the
// answer is the run's, and each kind of slip is found and dated to its step.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dobles/Banco.h"
#include "documento/EtiquetasCeldas.h"
#include "leccion/Ejercicio.h"

namespace {

// A U (two strokes met at the bottom, so the table gets an entry) and a lone cell.
const std::vector<std::string> imagen = {"#.#...#", "#.#....", "###....", "......."};

leccion::Intento copiaDe(const leccion::Solucion& s)
{
    leccion::Intento i(s.piezas.size());
    i.provisionales = s.provisionales;
    i.pares = s.pares;
    i.finales = s.finales;
    return i;
}

TEST(Ejercicio, LaSolucionEsLaDeLaEjecucion)
{
    for (const int orden : {ids::secuencias, ids::arbolesBinarios, ids::mats, ids::arbolesCuaternarios}) {
        for (const bool adyacencia4 : {true, false}) {
            SCOPED_TRACE(std::to_string(orden) + (adyacencia4 ? ", 4" : ", 8"));
            dobles::Banco b;
            b.elegir(imagen, orden, adyacencia4);
            const leccion::Solucion s = leccion::resolverEjercicio(b.doc);
            ASSERT_FALSE(s.piezas.empty());
            EXPECT_EQ(s.componentes, 2);
            b.terminarHastaElFinal();
            // Every cell of the object lies in a piece, whose final label is the run's.
            const EtiquetasCeldas celdas = etiquetasPorCelda(b.doc, b.doc.modo);
            for (int f = 0; f < CVedDoc::tam; ++f)
                for (int c = 0; c < CVedDoc::tam; ++c) {
                    const int k = leccion::piezaEnCelda(s, f, c);
                    ASSERT_EQ(k >= 0, b.doc.imagen[f][c] != 0) << f << ", " << c;
                    if (k >= 0) {
                        EXPECT_EQ(s.finales[k], celdas[f][c]) << f << ", " << c;
                    }
                }
            for (std::size_t k = 0; k < s.piezas.size(); ++k) {
                EXPECT_GT(s.provisionales[k], 0);
                EXPECT_GT(s.pasoPieza[k], 0);
            }
            EXPECT_EQ(s.usaTabla(), !s.pares.empty());
        }
    }
}

TEST(Ejercicio, NumeraComoElAlgoritmo)
{
    dobles::Banco b;
    b.elegir(imagen, ids::secuencias);
    const leccion::Solucion s = leccion::resolverEjercicio(b.doc);
    // Runs in scan order: (0,0) (0,2) (0,6) (1,0) (1,2) (2,0..2).
    EXPECT_EQ(s.provisionales, (std::vector<int>{1, 2, 3, 1, 2, 1}));
    ASSERT_EQ(s.pares.size(), 1U);
    EXPECT_EQ(leccion::textoPar(s.pares[0]), "(1, 2)");
    EXPECT_EQ(s.finales, (std::vector<int>{1, 1, 3, 1, 1, 1}));

    b.elegir(imagen, ids::arbolesCuaternarios);
    EXPECT_EQ(leccion::resolverEjercicio(b.doc).provisionales.front(), 2); // quadtree labels start at 2
}

struct Caso {
    const char* nombre;
    std::function<void(const leccion::Solucion&, leccion::Intento&)> cambiar;
    bool conTabla; // only where the run keeps a table
};

TEST(Ejercicio, ComprobarEncuentraCadaFallo)
{
    const std::vector<Caso> casos = {
        {"todo bien", [](const leccion::Solucion&, leccion::Intento&) {}, false},
        {"una etiqueta mal",
         [](const leccion::Solucion& s, leccion::Intento& i) { i.provisionales[1] = s.provisionales[1] + 40; }, false},
        {"una etiqueta sin dar", [](const leccion::Solucion&, leccion::Intento& i) { i.provisionales[2] = 0; }, false},
        {"falta un par", [](const leccion::Solucion&, leccion::Intento& i) { i.pares.clear(); }, true},
        {"sobra un par", [](const leccion::Solucion&, leccion::Intento& i) { i.pares.push_back(Par(7, 2)); }, false},
        {"pares en otro orden y repetidos",
         [](const leccion::Solucion&, leccion::Intento& i) {
             std::vector<Par> al_reves;
             for (auto it = i.pares.rbegin(); it != i.pares.rend(); ++it)
                 al_reves.push_back(Par(it->segundo, it->primero));
             al_reves.insert(al_reves.end(), i.pares.begin(), i.pares.end());
             i.pares = al_reves;
         },
         false},
        {"finales mal", [](const leccion::Solucion& s, leccion::Intento& i) { i.finales[0] = s.finales[0] + 1; },
         false},
    };
    for (const int orden : {ids::secuencias, ids::arbolesBinarios, ids::mats, ids::arbolesCuaternarios}) {
        dobles::Banco b;
        b.elegir(imagen, orden, true);
        const leccion::Solucion s = leccion::resolverEjercicio(b.doc);
        const int n = static_cast<int>(s.piezas.size());
        for (const Caso& caso : casos) {
            if (caso.conTabla && !s.usaTabla())
                continue;
            SCOPED_TRACE(std::to_string(orden) + ": " + caso.nombre);
            leccion::Intento intento = copiaDe(s);
            caso.cambiar(s, intento);
            const leccion::Correccion c = leccion::comprobar(s, intento);
            const std::string nombre = caso.nombre;
            const std::string tabla = std::to_string(c.paresEsperados) + " de " + std::to_string(c.paresEsperados);
            if (nombre == "todo bien" || nombre == "pares en otro orden y repetidos") {
                EXPECT_TRUE(c.todoBien);
                EXPECT_EQ(c.primerPasoMal, 0);
                EXPECT_EQ(c.resumen, "Etiquetas provisionales: " + std::to_string(n) + " de " + std::to_string(n)
                                         + "; equivalencias: " + tabla + "; etiquetas finales: correctas");
            } else if (nombre == "una etiqueta mal" || nombre == "una etiqueta sin dar") {
                const int k = nombre == "una etiqueta mal" ? 1 : 2;
                EXPECT_FALSE(c.todoBien);
                EXPECT_EQ(c.provisionales[k], nombre == "una etiqueta mal" ? leccion::Nota::mal : leccion::Nota::falta);
                EXPECT_EQ(c.provisionalesBien, n - 1);
                EXPECT_EQ(c.primerPasoMal, s.pasoPieza[k]);
                EXPECT_NE(c.resumen.find(std::to_string(n - 1) + " de " + std::to_string(n)), std::string::npos);
            } else if (nombre == "falta un par") {
                EXPECT_EQ(leccion::textoPar(c.faltan.at(0)), leccion::textoPar(s.pares[0]));
                EXPECT_EQ(c.paresBien, 0);
                EXPECT_EQ(c.primerPasoMal, s.pasoPar[0]);
                EXPECT_NE(c.resumen.find("equivalencias: 0 de " + std::to_string(c.paresEsperados) + ", falta"
                                         + (c.faltan.size() > 1 ? "n " : " ") + leccion::textoPar(s.pares[0])),
                          std::string::npos);
            } else if (nombre == "sobra un par") {
                EXPECT_EQ(leccion::textoPar(c.sobran.at(0)), "(2, 7)");
                EXPECT_EQ(c.primerPasoMal, s.pasoFinal);
                EXPECT_NE(c.resumen.find(tabla + ", sobra (2, 7); etiquetas finales: correctas"), std::string::npos);
            } else {
                EXPECT_EQ(c.finales[0], leccion::Nota::mal);
                EXPECT_EQ(c.provisionalesBien, n);
                EXPECT_EQ(c.primerPasoMal, s.pasoFinal);
                EXPECT_NE(c.resumen.find("etiquetas finales: " + std::to_string(n - 1) + " de " + std::to_string(n)),
                          std::string::npos);
            }
        }
    }
}

TEST(Ejercicio, LoEscritoMalSeExplica)
{
    std::string error;
    for (const char* malo : {"", "  ", "0", "-3", "2.5", "1000", "abc", "12a"}) {
        error.clear();
        EXPECT_FALSE(leccion::leerEtiqueta(malo, error)) << malo;
        EXPECT_FALSE(error.empty()) << malo;
    }
    EXPECT_EQ(leccion::leerEtiqueta(" 007 ", error), 7);
    EXPECT_EQ(leccion::leerEtiqueta("999", error), 999);

    leccion::Intento intento(3);
    intento.provisionales = {2, 5, 0};
    const auto par = leccion::leerPar("(5, 2)", intento, error);
    ASSERT_TRUE(par);
    EXPECT_EQ(leccion::textoPar(*par), "(2, 5)");
    for (const char* malo : {"5", "2 5 7", "2 2", "2 7", "0 2", "2 x"}) {
        error.clear();
        EXPECT_FALSE(leccion::leerPar(malo, intento, error)) << malo;
        EXPECT_FALSE(error.empty()) << malo;
    }
    leccion::leerPar("2 7", intento, error);
    EXPECT_EQ(error, "Ninguna pieza tiene la etiqueta 7: dé antes esa etiqueta provisional.");
}

TEST(Ejercicio, ElInformeLlevaCadaDiferencia)
{
    dobles::Banco b;
    b.elegir(imagen, ids::secuencias, false);
    const leccion::Solucion s = leccion::resolverEjercicio(b.doc);
    leccion::Intento intento = copiaDe(s);
    intento.provisionales[0] = 9;
    intento.pares = {Par(2, 3)};
    const leccion::Correccion c = leccion::comprobar(s, intento);
    const std::string t = leccion::informeCorreccion(s, intento, c, "u.ved", "2026-12-25 18:00");
    for (const char* parte :
         {"Imagen: u.ved", "Algoritmo: secuencias", "Adyacencia: 8", "Fecha: 2026-12-25 18:00", c.resumen.c_str(),
          "fila 0, columna 0: escrita 9, correcta 1", "Faltan: (1, 2)", "Sobran: (2, 3)", "el orden no se puntúa"})
        EXPECT_NE(t.find(parte), std::string::npos) << parte << "\n" << t;
}

} // namespace
