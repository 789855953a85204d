// SPDX-License-Identifier: GPL-3.0-or-later
// The describer: every kind of fact in its exact sentence, how the facts of
// one pause are joined, and the final summary, whole or shortened to fit.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documento/VedDoc.h"
#include "vista/DescripcionPasos.h"

namespace {

EventoPaso evento(std::vector<HechoPaso> hechos, int modo = modoSecuencias, std::vector<int> finales = {})
{
    return {.numero = 1, .modo = modo, .hechos = std::move(hechos), .etiquetasFinales = std::move(finales)};
}

TEST(DescripcionPasos, UnaFrasePorTipoDeHecho)
{
    struct Caso {
        const char* nombre;
        HechoPaso hecho;
        const char* frase;
    };
    // clang-format off
    const Caso casos[] = {
        {"tramo nuevo",
         {.tipo = TipoHecho::tramoEtiquetaNueva, .fila = 3, .columna = 4, .ultimaColumna = 4, .etiqueta = 2},
         "Fila 3, columna 4: el tramo recibe la etiqueta nueva 2."},
        {"tramo de arriba",
         {.tipo = TipoHecho::tramoEtiquetaDeArriba, .fila = 1, .columna = 0, .ultimaColumna = 2, .etiqueta = 1},
         "Fila 1, columnas 0 a 2: el tramo toma la etiqueta 1 de la fila de arriba."},
        {"hoja nueva",
         {.tipo = TipoHecho::hojaEtiquetaNueva, .fila = 0, .columna = 0, .ultimaColumna = 3, .etiqueta = 2},
         "Fila 0, columnas 0 a 3: la hoja recibe la etiqueta nueva 2."},
        {"hoja de arriba",
         {.tipo = TipoHecho::hojaEtiquetaDeArriba, .fila = 2, .columna = 16, .ultimaColumna = 31, .etiqueta = 5},
         "Fila 2, columnas 16 a 31: la hoja toma la etiqueta 5 de la fila de arriba."},
        {"hoja de la izquierda",
         {.tipo = TipoHecho::hojaEtiquetaDeIzquierda, .fila = 0, .columna = 6, .ultimaColumna = 6, .etiqueta = 2},
         "Fila 0, columna 6: la hoja toma la etiqueta 2 de su izquierda."},
        {"bloque nuevo",
         {.tipo = TipoHecho::bloqueEtiquetaNueva, .fila = 1, .columna = 2, .bloque = 0, .radio = 1, .etiqueta = 1},
         "Bloque 0 (centro en fila 1, columna 2, radio 1): recibe la etiqueta nueva 1."},
        {"bloque del vecino",
         {.tipo = TipoHecho::bloqueEtiquetaDeVecino,
          .fila = 1,
          .columna = 0,
          .bloque = 2,
          .etiqueta = 1,
          .contacto = Par(0, 2)},
         "Bloque 2 (centro en fila 1, columna 0, radio 0): toca el bloque 0 y toma su etiqueta 1."},
        {"bloques fundidos",
         {.tipo = TipoHecho::bloqueFusion,
          .fila = 0,
          .columna = 2,
          .bloque = 1,
          .etiqueta = 1,
          .otraEtiqueta = 2,
          .contacto = Par(3, 4)},
         "Bloque 1 (centro en fila 0, columna 2, radio 0): los bloques 3 y 4 se tocan y la etiqueta 2 pasa a 1."},
        {"bloque relleno",
         {.tipo = TipoHecho::bloqueRelleno, .bloque = 7, .etiqueta = 3},
         "Bloque 7 relleno con la etiqueta 3."},
        {"hoja del cuaternario nueva",
         {.tipo = TipoHecho::hojaCuaternarioNueva, .fila = 8, .columna = 0, .lado = 2, .etiqueta = 4},
         "Hoja (fila 8, columna 0, lado 2): recibe la etiqueta nueva 4."},
        {"vecina que toma",
         {.tipo = TipoHecho::vecinaTomaEtiqueta,
          .fila = 1,
          .columna = 1,
          .lado = 1,
          .vecindad = Vecindad::sureste,
          .etiqueta = 2},
         "Vecina al sureste (fila 1, columna 1, lado 1): toma la etiqueta 2."},
        {"vecina que lleva",
         {.tipo = TipoHecho::vecinaLlevaEtiqueta,
          .fila = 0,
          .columna = 4,
          .lado = 4,
          .vecindad = Vecindad::este,
          .etiqueta = 3,
          .otraEtiqueta = 2},
         "Vecina al este (fila 0, columna 4, lado 4): lleva la etiqueta 2."},
        {"equivalencia", {.tipo = TipoHecho::equivalencia, .equivalencia = Par(2, 3)}, "Equivalencia anotada: (2, 3)."},
        {"fin", {.tipo = TipoHecho::finEtiquetado}, "Fin del etiquetado: la imagen vuelve a mostrarse sin etiquetas."},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(descripcion::describir(evento({c.hecho})), c.frase);
    }
    EXPECT_EQ(descripcion::describir(evento({})), "Sin cambios en la imagen.");
}

// The sentences of one pause follow each other with a space; the entries one
// piece found looking one way make one sentence, another search another.
TEST(DescripcionPasos, HechosDeUnaPausaJuntos)
{
    const HechoPaso hoja{
        .tipo = TipoHecho::hojaEtiquetaNueva, .fila = 1, .columna = 0, .ultimaColumna = 15, .etiqueta = 3};
    auto entrada = [&](Vecindad v, int a, int b) {
        HechoPaso e = hoja;
        e.tipo = TipoHecho::equivalencia;
        e.vecindad = v;
        e.equivalencia = Par(a, b);
        return e;
    };
    HechoPaso otra = entrada(Vecindad::arriba, 2, 4);
    otra.columna = 16;
    otra.ultimaColumna = 31;
    const EventoPaso e = evento({hoja,
                                 entrada(Vecindad::arriba, 2, 3),
                                 entrada(Vecindad::arriba, 2, 3),
                                 entrada(Vecindad::este, 3, 4),
                                 otra,
                                 {.tipo = TipoHecho::resumenFinal}},
                                modoArbolesBinarios, {2});
    EXPECT_EQ(descripcion::describir(e), "Fila 1, columnas 0 a 15: la hoja recibe la etiqueta nueva 3. "
                                         "Equivalencias anotadas: (2, 3), (2, 3). Equivalencia anotada: (3, 4). "
                                         "Equivalencia anotada: (2, 4). "
                                         "Resolución de equivalencias: 1 componente; etiqueta final 2.");
}

// The count first, then every label; the MAT run has nothing to resolve.
TEST(DescripcionPasos, ResumenFinal)
{
    struct Caso {
        int modo;
        std::vector<int> finales;
        const char* frase;
    };
    // clang-format off
    const Caso casos[] = {
        {modoSecuencias, {}, "Resolución de equivalencias: no hay componentes."},
        {modoArbolesBinarios, {2}, "Resolución de equivalencias: 1 componente; etiqueta final 2."},
        {modoCuaternario, {2, 4}, "Resolución de equivalencias: 2 componentes; etiquetas finales 2 y 4."},
        {modoSecuencias,
         {1, 2, 4, 5, 7},
         "Resolución de equivalencias: 5 componentes; etiquetas finales 1, 2, 4, 5 y 7."},
        {modoMATs, {}, "Etiquetado terminado: no hay componentes."},
        {modoMATs, {1, 3}, "Etiquetado terminado: 2 componentes; etiquetas finales 1 y 3."},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.frase);
        EXPECT_EQ(descripcion::describir(evento({{.tipo = TipoHecho::resumenFinal}}, c.modo, c.finales)), c.frase);
    }
}

// Where the text must fit, the list gives way from its end and the count stays.
TEST(DescripcionPasos, ResumenQueNoCabe)
{
    std::vector<int> finales;
    for (int e = 1; e <= 89; ++e)
        finales.push_back(e);
    const EventoPaso e = evento({{.tipo = TipoHecho::resumenFinal}}, modoSecuencias, finales);
    auto hasta = [](std::size_t largo) { return [largo](const std::string& t) { return t.size() <= largo; }; };

    const std::string completo = descripcion::describir(e);
    EXPECT_EQ(descripcion::describir(e, hasta(completo.size())), completo);
    const std::string dos = "Resolución de equivalencias: 89 componentes; etiquetas finales 1, 2, …";
    EXPECT_EQ(descripcion::describir(e, hasta(dos.size() + 1)), dos);
    EXPECT_EQ(descripcion::describir(e, hasta(10)), "Resolución de equivalencias: 89 componentes; etiquetas finales …");

    // Nothing else of the text is shortened.
    const EventoPaso paso = evento({{.tipo = TipoHecho::bloqueRelleno, .bloque = 7, .etiqueta = 3}});
    EXPECT_EQ(descripcion::describir(paso, hasta(5)), "Bloque 7 relleno con la etiqueta 3.");
}

} // namespace
