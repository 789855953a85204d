// SPDX-License-Identifier: GPL-3.0-or-later
// The questions of "Modo pregunta": which fact of a step is asked about, its
// wording, the answers taken as right, the verdict and the tally.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "vista/PreguntasPasos.h"

namespace {

HechoPaso equivalencia(HechoPaso lugar, int a, int b)
{
    lugar.tipo = TipoHecho::equivalencia;
    lugar.equivalencia = Par(a, b);
    return lugar;
}

TEST(PreguntasPasos, UnaPreguntaPorPasoConSuRespuesta)
{
    const HechoPaso tramo{
        .tipo = TipoHecho::tramoEtiquetaNueva, .fila = 5, .columna = 3, .ultimaColumna = 7, .etiqueta = 3};
    HechoPaso deArriba = tramo;
    deArriba.tipo = TipoHecho::tramoEtiquetaDeArriba;
    deArriba.etiqueta = 1;
    const HechoPaso izquierda{
        .tipo = TipoHecho::hojaEtiquetaDeIzquierda, .fila = 2, .columna = 4, .ultimaColumna = 4, .etiqueta = 6};
    const HechoPaso fusion{.tipo = TipoHecho::bloqueFusion,
                           .fila = 4,
                           .columna = 4,
                           .bloque = 7,
                           .radio = 1,
                           .etiqueta = 2,
                           .otraEtiqueta = 5,
                           .contacto = Par(3, 7)};
    const HechoPaso toma{.tipo = TipoHecho::vecinaTomaEtiqueta,
                         .fila = 8,
                         .columna = 0,
                         .lado = 8,
                         .vecindad = Vecindad::sur,
                         .etiqueta = 2};
    const HechoPaso lleva{.tipo = TipoHecho::vecinaLlevaEtiqueta,
                          .fila = 0,
                          .columna = 8,
                          .lado = 8,
                          .vecindad = Vecindad::este,
                          .etiqueta = 2,
                          .otraEtiqueta = 4};
    const HechoPaso relleno{.tipo = TipoHecho::bloqueRelleno, .bloque = 1, .etiqueta = 1};

    struct Caso {
        const char* nombre;
        std::vector<HechoPaso> hechos;
        std::string texto; // empty: no question
        std::vector<int> aceptadas;
        std::string fallo; // the verdict of a wrong answer
    };
    // clang-format off
    const Caso casos[] = {
        {"tramo con etiqueta nueva",
         {tramo},
         "¿Qué etiqueta recibe el tramo de la fila 5, columnas 3 a 7?",
         {3},
         "No: recibe la 3, porque no toca ningún tramo de la fila de arriba y la siguiente etiqueta nueva es la 3."},
        // The label comes first, whatever the step also records.
        {"tramo de arriba con equivalencias",
         {deArriba, equivalencia(deArriba, 1, 2)},
         "¿Qué etiqueta recibe el tramo de la fila 5, columnas 3 a 7?",
         {1},
         "No: recibe la 1, porque el primer tramo que toca en la fila de arriba lleva la 1."},
        {"hoja por su izquierda",
         {izquierda},
         "¿Qué etiqueta toma la hoja de la fila 2, columna 4?",
         {6},
         "No: toma la 6, porque la hoja de su izquierda lleva la 6."},
        {"bloques que se juntan",
         {fusion},
         "Los bloques 3 y 7 se tocan: ¿qué etiqueta pasa a llevar el bloque 7, que llevaba la 5?",
         {2},
         "No: pasa a llevar la 2, porque al juntarse las etiquetas 2 y 5 queda la menor."},
        {"vecina que toma la etiqueta",
         {toma},
         "¿Qué etiqueta toma la vecina al sur (fila 8, columna 0, lado 8)?",
         {2},
         "No: toma la 2, porque es la vecina al sur de una hoja que lleva la 2."},
        // Only equivalences: the label seen on what was met is given; any label
        // recorded beside it is right.
        {"solo equivalencias",
         {lleva, equivalencia(lleva, 2, 4), equivalencia(lleva, 4, 6)},
         "La vecina al este (fila 0, columna 8, lado 8): ¿qué etiqueta se anota como equivalente a la 4?",
         {2, 6},
         "No: se anota la 2, porque ahí se tocan piezas con la 4 y con la 2, que son de la misma componente."},
        {"relleno de un bloque", {relleno}, "", {}, ""},
        {"sin cambios", {}, "", {}, ""},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EventoPaso evento;
        evento.hechos = c.hechos;
        const std::optional<preguntas::Pregunta> p = preguntas::preguntaDe(evento);
        if (c.texto.empty()) {
            EXPECT_FALSE(p.has_value());
            continue;
        }
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->texto, c.texto);
        EXPECT_EQ(p->aceptadas, c.aceptadas);
        for (int r : c.aceptadas)
            EXPECT_EQ(preguntas::veredicto(*p, r), "Correcto.");
        EXPECT_EQ(preguntas::veredicto(*p, 99), c.fallo);
    }
}

TEST(PreguntasPasos, Recuento)
{
    EXPECT_EQ(preguntas::recuento(7, 9), "Aciertos: 7 de 9.");
    EXPECT_EQ(preguntas::recuento(0, 1), "Aciertos: 0 de 1.");
}

} // namespace
