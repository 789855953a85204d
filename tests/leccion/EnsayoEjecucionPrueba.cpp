// SPDX-License-Identifier: GPL-3.0-or-later
// The dry run: the steps it knows beforehand are those the real run shows,
// for every labeling and both adjacencies, and it leaves the document alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dobles/Banco.h"
#include "documento/EtiquetasCeldas.h"
#include "leccion/EnsayoEjecucion.h"
#include "vista/PreguntasPasos.h"

namespace {

// Two rows that meet from below, a diagonal touch and a block of four.
const std::vector<std::string> imagen = {"#.#..#.##", "###.#..##", "........."};

TEST(EnsayoEjecucion, SabeCadaPasoQueLaEjecucionMuestra)
{
    for (const int orden : {ids::secuencias, ids::arbolesBinarios, ids::mats, ids::arbolesCuaternarios}) {
        for (const bool adyacencia4 : {true, false}) {
            SCOPED_TRACE(std::to_string(orden) + (adyacencia4 ? ", 4" : ", 8"));
            dobles::Banco b;
            b.elegir(imagen, orden, adyacencia4);
            const std::vector<EventoPaso> ensayo = leccion::ensayarEjecucion(b.doc);
            // The document's labels are not touched: nothing is labelled yet.
            for (const auto& fila : etiquetasPorCelda(b.doc, b.doc.modo))
                for (const int e : fila)
                    ASSERT_EQ(e, 0);

            b.ventana.pulsar(dobles::VentanaGuionada::Accion::paso, 200);
            b.vista.ejecutar(ids::pasoSiguiente);
            ASSERT_EQ(ensayo.size(), b.ventana.eventos.size());
            bool conPregunta = false;
            for (std::size_t i = 0; i < ensayo.size(); ++i) {
                EXPECT_EQ(ensayo[i].numero, b.ventana.eventos[i].numero);
                EXPECT_EQ(descripcion::describir(ensayo[i]), b.ventana.pasos[i]) << "paso " << i + 1;
                conPregunta = conPregunta || preguntas::preguntaDe(ensayo[i]).has_value();
            }
            // Every labeling can be asked about.
            EXPECT_TRUE(conPregunta);
        }
    }
}

TEST(EnsayoEjecucion, SinRepresentacionNoHayPasos)
{
    dobles::Banco b;
    dobles::prepararImagen(b.doc, imagen);
    EXPECT_TRUE(leccion::ensayarEjecucion(b.doc).empty());
    b.vista.ejecutar(ids::etiquetar);
    EXPECT_TRUE(leccion::ensayarEjecucion(b.doc).empty());
}

} // namespace
