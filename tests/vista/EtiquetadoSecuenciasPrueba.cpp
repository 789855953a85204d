// SPDX-License-Identifier: GPL-3.0-or-later
// Labeling by run sequences: numbering, search ranges of both adjacencies,
// equivalences per overlapping column, pauses, and what each press draws.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dobles/Banco.h"
#include "dobles/CeldasDibujadas.h"
#include "documento/EtiquetasCeldas.h"

namespace {

using Accion = dobles::VentanaGuionada::Accion;

// The picture with run sequences chosen, the run not started.
struct Banco : dobles::Banco {
    Banco(const std::vector<std::string>& imagen, bool adyacencia4) { elegir(imagen, ids::secuencias, adyacencia4); }
    std::string textoTabla() const
    {
        std::string s;
        for (const auto& [a, b] : tabla())
            s += "(" + std::to_string(a) + "," + std::to_string(b) + ")";
        return s;
    }
    std::vector<dobles::CeldaDibujada> vivas() const
    {
        return dobles::celdasDibujadas(ventana.enVivo.etiquetas(), vista.metricas().margenX, vista.metricas().margenY,
                                       vista.metricas().tamCelda);
    }
    // Labels drawn on the image, and entries drawn in the panel, in drawing order.
    std::pair<std::string, std::string> dibujado() const
    {
        std::vector<dobles::CeldaDibujada> imagen, panel;
        for (const auto& c : vivas())
            (c.columna < CVedDoc::tam ? imagen : panel).push_back(c);
        return {dobles::textoCeldas(imagen), dobles::textoCeldas(panel)};
    }
};

TEST(EtiquetadoSecuencias, EtiquetasProvisionalesYEquivalencias)
{
    struct Caso {
        const char* nombre;
        std::vector<std::string> imagen;
        bool adyacencia4;
        std::vector<std::vector<int>> etiquetasFila; // etiqSecuencias of the first rows, final
        std::string tabla;
        std::string panel; // live: the run's label first
    };
    // clang-format off
    const Caso casos[] = {
        {"fila 0 numerada de izquierda a derecha", {"#.##.#"}, true, {{1, 0, 2, 0, 3, 0}}, "", ""},
        {"diagonal con 4-adyacencia", {"#.", ".#"}, true, {{1, 0}, {0, 2, 0}}, "", ""},
        {"diagonal con 8-adyacencia", {"#.", ".#"}, false, {{1, 0}, {0, 1, 0}}, "", ""},
        {"bajo dos secuencias, una columna cada una", {"#.#", "###"}, true, {{1, 0, 1, 0}, {1, 0}}, "(1,2)",
         "1,34=1 1,35=2"},
        {"una entrada por columna solapada", {"##.##", "#####"}, true, {{1, 0, 1, 0}, {1, 0}}, "(1,2)(1,2)",
         "1,34=1 1,35=2 1,37=1 1,38=2"},
        {"8-adyacencia ensancha el rango", {"##..##", ".####."}, false, {{1, 0, 1, 0}, {0, 1, 0}}, "(1,2)(1,2)",
         "1,34=1 1,35=2 1,37=1 1,38=2"},
        {"4-adyacencia no mira la diagonal", {"##..##", ".####."}, true, {{1, 0, 1, 0}, {0, 1, 0}}, "(1,2)",
         "1,34=1 1,35=2"},
        {"U: dos trazos unidos abajo", {"#..#", "#..#", "####"}, true, {{1, 0, 1, 0}, {1, 0, 1, 0}, {1, 0}},
         "(1,2)", "1,34=1 1,35=2"},
        {"la mayor de la fila de arriba a la izquierda", {"..#", "#.#", "###"}, true,
         {{0, 1, 0}, {1, 0, 1, 0}, {1, 0}}, "(1,2)", "1,34=2 1,35=1"},
        {"tres etiquetas encadenadas", {"#.#.#", "#####"}, false, {{1, 0, 1, 0, 1, 0}, {1, 0}}, "(1,2)(1,3)",
         "1,34=1 1,35=2 1,37=1 1,38=3"},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b(c.imagen, c.adyacencia4);
        b.ventana.pulsar(Accion::terminar);
        b.ventana.pulsar(Accion::paso);
        b.vista.ejecutar(ids::pasoSiguiente);
        EXPECT_FALSE(b.ventana.guionAgotado);
        for (std::size_t f = 0; f < c.etiquetasFila.size(); ++f) {
            std::vector<int> fila;
            for (int j = 0; j < b.doc.etiqSecuencias[f].numElementos(); ++j)
                fila.push_back(b.doc.etiqSecuencias[f][j]);
            EXPECT_EQ(fila, c.etiquetasFila[f]) << "fila " << f;
        }
        EXPECT_EQ(b.textoTabla(), c.tabla);
        EXPECT_EQ(b.dibujado().second, c.panel);
        EXPECT_TRUE(dobles::mismaParticion(etiquetasPorCelda(b.doc, modoSecuencias),
                                           dobles::componentes(b.doc, c.adyacencia4)));
    }
}

// Each press shows one run; one press draws the final labels, one ends the hold.
TEST(EtiquetadoSecuencias, LoQueMuestraCadaPulsacion)
{
    Banco b({"#.#", "###"}, true);
    std::vector<std::pair<std::string, std::string>> visto;
    auto mirar = [&] {
        visto.push_back(b.dibujado());
        b.ventana.enVivo.limpiar();
    };
    for (int k = 0; k < 4; ++k) {
        b.ventana.alPulsar(mirar);
        b.ventana.pulsar(Accion::paso);
    }
    b.vista.ejecutar(ids::pasoSiguiente);
    mirar();
    // clang-format off
    const std::vector<std::pair<std::string, std::string>> esperado = {
        {"0,0=1", ""},                       // the starting press shows the first run
        {"0,2=2", ""},
        {"1,0=1 1,1=1 1,2=1", "1,34=1 1,35=2"},
        {"0,0=1 0,2=1 1,0=1 1,1=1 1,2=1", ""}, // final labels
        {"", ""},                              // the press that ends the hold draws nothing live
    };
    // clang-format on
    EXPECT_EQ(visto, esperado);
    EXPECT_EQ(b.ventana.mensajesProcesados, 8);
    EXPECT_TRUE(b.ventana.guion.empty());
    EXPECT_FALSE(b.ventana.guionAgotado);
    EXPECT_EQ(b.ventana.repintePendiente, true); // redraw of all views after the hold
    // clang-format off
    const std::vector<std::string> pasos = {
        "Fila 0, columna 0: el tramo recibe la etiqueta nueva 1.",
        "Fila 0, columna 2: el tramo recibe la etiqueta nueva 2.",
        "Fila 1, columnas 0 a 2: el tramo toma la etiqueta 1 de la fila de arriba. Equivalencia anotada: (1, 2).",
        "Resolución de equivalencias: 1 componente; etiqueta final 1.",
        "Fin del etiquetado: la imagen vuelve a mostrarse sin etiquetas.",
        "",
    };
    // clang-format on
    EXPECT_EQ(b.ventana.pasos, pasos);
}

TEST(EtiquetadoSecuencias, ImagenVaciaSoloEsperaAlFinal)
{
    Banco b({}, true);
    AccesoVista::equivalencias(b.vista).insertar(Par(1, 2)); // left over from an earlier run
    b.ventana.pulsar(Accion::paso);
    b.vista.ejecutar(ids::pasoSiguiente);
    EXPECT_EQ(b.ventana.mensajesProcesados, 1);
    EXPECT_TRUE(b.ventana.enVivo.etiquetas().empty());
    const auto textos = b.ventana.enVivo.textos();
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(textos[0].cadena, "Equivalencias");
    EXPECT_EQ(b.vista.tablaEquivalencias().numElementos(), 0);
    for (int f = 0; f < CVedDoc::tam; ++f)
        EXPECT_EQ(b.doc.etiqSecuencias[f].numElementos(), 1) << f; // one background run per row
}

TEST(EtiquetadoSecuencias, TableroDe512Etiquetas)
{
    Banco b(dobles::imagenEstructurada("tablero"), true);
    b.ventana.pulsar(Accion::paso);
    b.vista.ejecutar(ids::terminar);
    EXPECT_EQ(b.ventana.mensajesProcesados, 1);
    EXPECT_EQ(b.vista.tablaEquivalencias().numElementos(), 0);
    const EtiquetasCeldas e = etiquetasPorCelda(b.doc, modoSecuencias);
    int siguiente = 1;
    for (int f = 0; f < CVedDoc::tam; ++f)
        for (int c = 0; c < CVedDoc::tam; ++c)
            if ((f + c) % 2 == 0) {
                ASSERT_EQ(e[f][c], siguiente++) << f << "," << c;
            }
    const auto vivas = b.ventana.enVivo.etiquetas();
    ASSERT_EQ(vivas.size(), 1024u); // each cell as provisional and as final label
    EXPECT_EQ(vivas[511].texto, "512");
    EXPECT_EQ(vivas[511].alturaFuente, 8);
    EXPECT_EQ(vivas.back().texto, "512");
}

} // namespace
