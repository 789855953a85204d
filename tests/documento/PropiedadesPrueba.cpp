// SPDX-License-Identifier: GPL-3.0-or-later
// Seeded random images of several densities: every representation must give
// the image back exactly, and rebuilding only the edited rows must end where a
// rebuild from scratch ends.

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>

#include "dobles/Imagenes.h"
#include "documento/Decodificar.h"

namespace {

using namespace decodificar;

void comprobarTodo(const CVedDoc& doc)
{
    const Imagen im = imagenDe(doc);
    for (int f = 0; f < CVedDoc::tam; ++f) {
        EXPECT_EQ(comprobarSecuencia(doc.secuencias[f], im[f]), "") << "fila " << f;
        EXPECT_EQ(comprobarArbol(doc.arboles[f], im[f]), "") << "fila " << f;
    }
    EXPECT_EQ(comprobarCuaternario(doc.cuaternario, im), "");

    // Every block lies inside the object, and together they cover it exactly.
    Imagen cubierta{};
    for (int i = 0; i < doc.mats.numElementos(); ++i) {
        const BloqueMAT& b = doc.mats[i];
        for (int f = b.fila - b.radio; f <= b.fila + b.radio; ++f)
            for (int c = b.columna - b.radio; c <= b.columna + b.radio; ++c) {
                ASSERT_TRUE(f >= 0 && f < CVedDoc::tam && c >= 0 && c < CVedDoc::tam)
                    << "bloque " << i << " sale de la imagen";
                EXPECT_EQ(im[f][c], 1) << "el bloque " << i << " cubre el fondo en (" << f << ", " << c << ")";
                cubierta[f][c] = 1;
            }
    }
    EXPECT_EQ(cubierta, im) << "la unión de los bloques no es el objeto";
    EXPECT_EQ(texto(doc.mats), matsEsperados(im));
}

class Aleatorias : public testing::TestWithParam<double> {};

TEST_P(Aleatorias, LasRepresentacionesDevuelvenLaImagen)
{
    for (unsigned semilla = 1; semilla <= 20; ++semilla) {
        SCOPED_TRACE("semilla " + std::to_string(semilla));
        CVedDoc doc;
        dobles::prepararAleatoria(doc, semilla, GetParam());
        comprobarTodo(doc);
        if (testing::Test::HasFailure()) {
            ADD_FAILURE() << "\n" << dobles::textoImagen(doc);
            return;
        }
    }
}

TEST_P(Aleatorias, ReconstruirLasFilasEditadasEquivaleAReconstruirDesdeCero)
{
    std::mt19937 gen(1234);
    std::uniform_int_distribution<int> celda(0, CVedDoc::tam - 1), veces(1, 40), valor(0, 1);
    CVedDoc doc;
    dobles::prepararAleatoria(doc, 99, GetParam());
    for (int ronda = 0; ronda < 25; ++ronda) {
        SCOPED_TRACE("ronda " + std::to_string(ronda));
        // A stroke: cells written as the view writes them, then the release.
        for (int n = veces(gen); n > 0; --n) {
            const int f = celda(gen), c = celda(gen);
            doc.imagen[f][c] = static_cast<signed char>(valor(gen));
            doc.filasModificadas[f] = 1;
        }
        doc.actualizarRepresentaciones();

        CVedDoc nuevo;
        dobles::prepararImagen(nuevo, {});
        nuevo.imagen = doc.imagen;
        nuevo.filasModificadas.fill(1);
        nuevo.actualizarRepresentaciones();
        for (int f = 0; f < CVedDoc::tam; ++f) {
            ASSERT_EQ(texto(doc.secuencias[f]), texto(nuevo.secuencias[f])) << "fila " << f;
            ASSERT_EQ(texto(doc.arboles[f]), texto(nuevo.arboles[f])) << "fila " << f;
        }
        ASSERT_EQ(texto(doc.cuaternario), texto(nuevo.cuaternario));
        ASSERT_EQ(texto(doc.mats), texto(nuevo.mats));
        comprobarTodo(doc);
    }
}

INSTANTIATE_TEST_SUITE_P(Densidades, Aleatorias, testing::Values(0.05, 0.3, 0.5, 0.7, 0.95),
                         [](const auto& info) { return "d" + std::to_string(static_cast<int>(info.param * 100)); });

TEST(Estructuradas, LasRepresentacionesDevuelvenLaImagen)
{
    for (const char* nombre : {"tablero", "rayas", "espiral", "peine", "lleno", "vacio"}) {
        SCOPED_TRACE(nombre);
        CVedDoc doc;
        dobles::prepararImagen(doc, dobles::imagenEstructurada(nombre));
        comprobarTodo(doc);
    }
}

// A misspelt picture name fails the test instead of passing for the empty image.
TEST(Estructuradas, UnNombreDesconocidoFalla)
{
    EXPECT_THROW(dobles::imagenEstructurada("tableros"), std::invalid_argument);
    EXPECT_THROW(dobles::imagenEstructurada(""), std::invalid_argument);
}

} // namespace
