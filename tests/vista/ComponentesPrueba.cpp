// SPDX-License-Identifier: GPL-3.0-or-later
// Every labeling algorithm, with either adjacency, must split the object cells
// into exactly the connected components an independent flood fill finds.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dobles/Banco.h"
#include "documento/EtiquetasCeldas.h"

namespace {

struct Algoritmo {
    const char* nombre;
    int modo;
    int orden;
    int primeraEtiqueta; // smallest provisional label; 0: the run keeps no table
};

void PrintTo(const Algoritmo& a, std::ostream* os) { *os << a.nombre; }

// clang-format off
const Algoritmo algoritmos[] = {
    {"Secuencias", modoSecuencias, ids::secuencias, 1},
    {"ArbolesBinarios", modoArbolesBinarios, ids::arbolesBinarios, 2},
    {"MATs", modoMATs, ids::mats, 0},
    {"Cuaternario", modoCuaternario, ids::arbolesCuaternarios, 2},
};
// clang-format on

class Componentes : public ::testing::TestWithParam<Algoritmo> {
protected:
    // Labels the image the preparation leaves in the document with "Terminar",
    // with 4-adjacency and then with 8 on the same view, so that the second run
    // also shows that a run starts from a clean table and fresh labels. True
    // when both runs match the flood fill.
    template <typename Preparar>
    bool comprobar(const std::string& nombre, Preparar preparar)
    {
        const Algoritmo& algoritmo = GetParam();
        dobles::Banco b;
        preparar(b.doc);
        b.vista.ejecutar(ids::etiquetar);
        bool bien = true;
        for (const bool adyacencia4 : {true, false}) {
            if (!adyacencia4)
                b.vista.ejecutar(ids::adyacencia);
            EXPECT_EQ(b.doc.adyacencia4, adyacencia4 ? 1 : 0);
            b.vista.ejecutar(algoritmo.orden);
            b.terminarHastaElFinal();

            const dobles::Rejilla esperado = dobles::componentes(b.doc, adyacencia4);
            const EtiquetasCeldas obtenido = etiquetasPorCelda(b.doc, algoritmo.modo);
            // Every entry pairs two different provisional labels, the smaller first.
            std::string entradaMala;
            for (const auto& [p, s] : b.tabla())
                if (algoritmo.primeraEtiqueta == 0 || p < algoritmo.primeraEtiqueta || p >= s)
                    entradaMala = "(" + std::to_string(p) + ", " + std::to_string(s) + ")";
            const bool corrida = dobles::mismaParticion(obtenido, esperado) && entradaMala.empty()
                                 && b.ventana.guion.empty() && !b.ventana.guionAgotado && b.vista.enEjecucion() == 0;
            EXPECT_TRUE(corrida) << nombre << (adyacencia4 ? ", 4" : ", 8")
                                 << "-adyacencia: image, flood fill | labels\n"
                                 << dobles::ladoALado(dobles::textoImagen(b.doc),
                                                      dobles::ladoALado(dobles::textoRejilla(esperado),
                                                                        dobles::textoRejilla(obtenido)))
                                 << (entradaMala.empty() ? "" : "table entry " + entradaMala + "\n")
                                 << (b.ventana.guion.empty() ? "" : "the final hold never came\n")
                                 << (b.ventana.guionAgotado ? "the run waited after the final hold\n" : "");
            b.ventana.guion.clear();
            b.ventana.enVivo.limpiar();
            bien = bien && corrida;
        }
        return bien;
    }
};

TEST_P(Componentes, ImagenesEstructuradas)
{
    for (const char* nombre : {"tablero", "rayas", "espiral", "peine", "lleno", "vacio"})
        comprobar(nombre, [&](CVedDoc& doc) { dobles::prepararImagen(doc, dobles::imagenEstructurada(nombre)); });
}

TEST_P(Componentes, ImagenesAleatorias)
{
    for (double densidad : {0.1, 0.3, 0.45, 0.55, 0.65, 0.8, 0.95})
        for (unsigned semilla = 1; semilla <= 15; ++semilla) {
            const std::string nombre = "densidad " + std::to_string(densidad) + ", semilla " + std::to_string(semilla);
            // One failing image says enough; the rest would repeat it.
            if (!comprobar(nombre, [&](CVedDoc& doc) { dobles::prepararAleatoria(doc, semilla, densidad); }))
                return;
        }
}

// A document kept for one mode alone (as the console keeps each file it
// labels) builds only that mode's representation, and a run on it shows the
// same steps, table and labels as on a document with all of them.
TEST_P(Componentes, UnDocumentoDeUnSoloModoEtiquetaIgual)
{
    const Algoritmo& algoritmo = GetParam();
    for (const double densidad : {0.3, 0.6, 0.9})
        for (const bool adyacencia4 : {true, false}) {
            SCOPED_TRACE("densidad " + std::to_string(densidad) + (adyacencia4 ? ", 4" : ", 8"));
            dobles::Banco todo, uno;
            uno.doc.soloModo = algoritmo.modo;
            dobles::prepararAleatoria(todo.doc, 3, densidad);
            dobles::prepararAleatoria(uno.doc, 3, densidad);
            EXPECT_EQ(uno.doc.mats.numElementos() > 0, algoritmo.modo == modoMATs);
            // The others stay as a new document has them: one background leaf.
            EXPECT_EQ(uno.doc.cuaternario.valorRaiz() == -1, algoritmo.modo == modoCuaternario);
            EXPECT_EQ(uno.doc.arboles[0].valorRaiz() == -1, algoritmo.modo == modoArbolesBinarios);
            for (dobles::Banco* b : {&todo, &uno}) {
                b->elegir(algoritmo.orden, adyacencia4);
                b->ventana.pulsar(dobles::VentanaGuionada::Accion::paso, 20000);
                b->vista.ejecutar(ids::pasoSiguiente);
            }
            EXPECT_EQ(uno.ventana.pasos, todo.ventana.pasos);
            EXPECT_EQ(uno.tabla(), todo.tabla());
            EXPECT_EQ(etiquetasPorCelda(uno.doc, algoritmo.modo), etiquetasPorCelda(todo.doc, algoritmo.modo));
        }
}

INSTANTIATE_TEST_SUITE_P(TodosLosAlgoritmos, Componentes, ::testing::ValuesIn(algoritmos),
                         [](const ::testing::TestParamInfo<Algoritmo>& info) {
                             return std::string(info.param.nombre);
                         });

} // namespace
