// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson without a window: the count of steps and where "Ir al paso"
// lands, and the questions as a student meets them: answered right or wrong,
// skipped, withdrawn by going back, and the tally they leave.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dobles/Banco.h"
#include "leccion/Leccion.h"
#include "leccion/Reproduccion.h"

namespace {

// Three runs, one label each: steps 1, 2 and 3 ask for labels 1, 2 and 3; step 4 is the final hold.
const std::vector<std::string> tresTramos = {".#", "", "...#", "", ".....#"};

leccion::Leccion preparada()
{
    dobles::Banco b;
    b.elegir(tresTramos, ids::secuencias);
    leccion::Leccion l;
    l.preparar(b.doc);
    return l;
}

TEST(Leccion, CuentaLosPasosYLimitaElDestino)
{
    const leccion::Leccion l = preparada();
    EXPECT_EQ(l.total(), 4);
    ASSERT_NE(l.paso(4), nullptr);
    EXPECT_EQ(l.paso(5), nullptr) << "the end of the run is no step on screen";
    ASSERT_NE(l.fin(), nullptr);
    EXPECT_FALSE(leccion::esEsperaFinal(*l.fin())) << "the end of the run comes after the final hold";
    EXPECT_TRUE(leccion::esEsperaFinal(*l.paso(4)));
    EXPECT_EQ(leccion::Leccion().fin(), nullptr);
    EXPECT_EQ(l.limitar(0), 1);
    EXPECT_EQ(l.limitar(3), 3);
    EXPECT_EQ(l.limitar(99), 4);
    EXPECT_EQ(leccion::Leccion().total(), 0);
    EXPECT_EQ(leccion::Leccion().limitar(3), 0);
    // After "Terminar" the final hold comes with fewer waits, and is still step M.
    EventoPaso final = *l.paso(4);
    final.numero = 1;
    EXPECT_EQ(l.numeroDe(final), 4);
    EXPECT_FALSE(l.puedeRetroceder(1));
    EXPECT_TRUE(l.puedeRetroceder(2));
    EXPECT_TRUE(l.puedeElegirPaso());
}

// The answer as it is typed: five digits at most, one taken back, none
// without a question.
TEST(Leccion, LaRespuestaEscrita)
{
    leccion::Leccion l = preparada();
    EXPECT_FALSE(l.escribir(1)) << "no question waits";
    ASSERT_TRUE(l.preguntar(1));
    for (const int d : {1, 2, 3, 4, 5, 6})
        l.escribir(d);
    EXPECT_EQ(l.escrito(), "12345");
    l.borrarDigito();
    EXPECT_EQ(l.escrito(), "1234");
    l.retirar();
    EXPECT_EQ(l.escrito(), "") << "a question withdrawn takes its answer along";
}

// Jumps through a run: two runs that meet from below give labels at steps
// 1 and 2 and record their equivalence at step 3.
TEST(Leccion, SaltosALaSiguienteEtiquetaNuevaYEquivalencia)
{
    dobles::Banco b;
    b.elegir({"#.#", "###"}, ids::secuencias);
    leccion::Leccion l;
    l.preparar(b.doc);
    ASSERT_EQ(l.total(), 4);
    using leccion::Salto;
    struct Caso {
        int desde;
        Salto salto;
        bool adelante;
        int llega;
    };
    // clang-format off
    const Caso casos[] = {
        {0, Salto::etiquetaNueva, true, 1}, {1, Salto::etiquetaNueva, true, 2}, {2, Salto::etiquetaNueva, true, 0},
        {4, Salto::etiquetaNueva, false, 2}, {1, Salto::etiquetaNueva, false, 0},
        {1, Salto::equivalencia, true, 3},  {3, Salto::equivalencia, true, 0}, {4, Salto::equivalencia, false, 3},
    };
    // clang-format on
    for (const Caso& c : casos)
        EXPECT_EQ(l.saltar(c.desde, c.salto, c.adelante), c.llega)
            << "desde " << c.desde << (c.salto == Salto::equivalencia ? ", equivalencia" : ", etiqueta nueva");
}

// Jumps by row, by the block the run goes through and by leaf side: forward
// to the first step of the next one, back to the first step of the one
// before; the final hold is the last stop.
TEST(Leccion, SaltosPorFilaBloqueYLadoDeHoja)
{
    struct Caso {
        int desde;
        bool adelante;
        int llega;
    };
    struct Ejecucion {
        std::vector<std::string> imagen;
        int orden;
        int total;
        std::vector<Caso> casos;
    };
    const std::vector<std::string> filas = {"#.#", "###", "...", ".##"};
    // clang-format off
    const Ejecucion ejecuciones[] = {
        // Rows 0 (steps 1, 2), 1 (3), 3 (4), then the final hold (5).
        {filas, ids::secuencias, 5,
         {{0, true, 1}, {1, true, 3}, {2, true, 3}, {3, true, 4}, {4, true, 5}, {5, true, 0},
          {5, false, 4}, {4, false, 3}, {3, false, 1}, {2, false, 0}, {1, false, 0}}},
        // Rows 0 (1, 2), 1 (3, 4), 3 (5, 6: the first of them records row 1's pair first).
        {filas, ids::arbolesBinarios, 7, {{1, true, 3}, {3, true, 5}, {6, true, 7}, {7, false, 5}, {5, false, 3}}},
        // Blocks 0 (steps 1-4: its label, its neighbour, their fillings), 1 (5-8),
        // 2 (9, 10), 3 (11-14), 5 (15-18), then the final hold (19).
        {filas, ids::mats, 19,
         {{1, true, 5}, {4, true, 5}, {5, true, 9}, {10, true, 11}, {12, true, 15}, {18, true, 19},
          {19, false, 15}, {16, false, 11}, {11, false, 9}, {6, false, 1}, {3, false, 0}}},
        // Leaves of side 2 (step 1), of side 1 (2-6), then the final hold (7).
        {{"##.#", "##..", "...#", "..##"}, ids::arbolesCuaternarios, 7,
         {{0, true, 1}, {1, true, 2}, {2, true, 7}, {4, true, 7}, {7, false, 2}, {5, false, 1}, {1, false, 0}}},
    };
    // clang-format on
    for (const Ejecucion& e : ejecuciones) {
        dobles::Banco b;
        b.elegir(e.imagen, e.orden);
        leccion::Leccion l;
        l.preparar(b.doc);
        ASSERT_EQ(l.total(), e.total) << "orden " << e.orden;
        for (const Caso& c : e.casos)
            EXPECT_EQ(l.saltar(c.desde, leccion::Salto::fila, c.adelante), c.llega)
                << "orden " << e.orden << ", desde " << c.desde << (c.adelante ? " adelante" : " atrás");
    }
}

TEST(Leccion, PreguntasRespuestasYRecuento)
{
    // One move of the student: ask before a step, then answer (a number), skip ('s') or go back ('a').
    struct Jugada {
        int paso;
        char que; // 'r' answer `respuesta`, 's' skip, 'a' withdraw
        int respuesta = 0;
    };
    struct Caso {
        const char* nombre;
        std::vector<Jugada> jugadas;
        int aciertos;
        int respondidas;
        std::string recuento;
        std::vector<int> sinPregunta; // steps not asked again
    };
    // clang-format off
    const Caso casos[] = {
        {"todas bien", {{1, 'r', 1}, {2, 'r', 2}, {3, 'r', 3}}, 3, 3, "Aciertos: 3 de 3.", {1, 2, 3}},
        {"una mal", {{1, 'r', 1}, {2, 'r', 9}, {3, 'r', 3}}, 2, 3, "Aciertos: 2 de 3.", {1, 2, 3}},
        {"una saltada", {{1, 'r', 1}, {2, 's'}, {3, 'r', 7}}, 1, 2, "Aciertos: 1 de 2.", {1, 2, 3}},
        {"atrás la retira", {{1, 'r', 1}, {2, 'a'}, {2, 'r', 2}}, 2, 2, "Aciertos: 2 de 2.", {1, 2}},
        {"ninguna", {{1, 's'}}, 0, 0, "", {1}},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        leccion::Leccion l = preparada();
        for (const Jugada& j : c.jugadas) {
            ASSERT_TRUE(l.preguntar(j.paso)) << "paso " << j.paso;
            ASSERT_NE(l.pendiente(), nullptr);
            EXPECT_EQ(l.pasoPendiente(), j.paso);
            if (j.que == 'r') {
                EXPECT_EQ(l.responderEscrito(), "") << "nothing typed yet";
                for (const char d : std::to_string(j.respuesta))
                    ASSERT_TRUE(l.escribir(d - '0'));
                const std::string v = l.responderEscrito();
                EXPECT_EQ(v == "Correcto.", j.respuesta == j.paso) << v;
                // Told once, with the step it was asked for.
                EXPECT_EQ(l.tomarVeredicto(j.paso + 1), "");
                EXPECT_EQ(l.tomarVeredicto(j.paso), v);
                EXPECT_EQ(l.tomarVeredicto(j.paso), "");
            } else if (j.que == 's') {
                l.saltar();
            } else {
                l.retirar();
            }
            EXPECT_EQ(l.pendiente(), nullptr);
        }
        EXPECT_EQ(l.aciertos(), c.aciertos);
        EXPECT_EQ(l.respondidas(), c.respondidas);
        EXPECT_EQ(l.recuento(), c.recuento);
        for (const int p : c.sinPregunta)
            EXPECT_FALSE(l.preguntar(p)) << "paso " << p;
        EXPECT_FALSE(l.preguntar(4)) << "the final hold gives no label";
        l.preparar(std::vector<EventoPaso>{});
        EXPECT_EQ(l.respondidas(), 0) << "a new run starts over";
    }
}

// Playing: a tick presses unless a question waits; the final hold and a run
// that cannot go on stop it; a step command of the user's own stops it, one
// of playing's own (or an answer given while playing) does not.
TEST(Reproduccion, LatidosYOrdenesQueLaParan)
{
    using leccion::Latido;
    struct Caso {
        const char* nombre;
        bool pregunta, siguiente, enEsperaFinal;
        Latido latido;
        bool sigue;
    };
    // clang-format off
    const Caso latidos[] = {
        {"un paso", false, true, false, Latido::pulsar, true},
        {"una pregunta espera", true, true, false, Latido::esperar, true},
        {"espera final", false, true, true, Latido::parar, false},
        {"sin paso siguiente", false, false, false, Latido::parar, false},
    };
    // clang-format on
    for (const Caso& c : latidos) {
        SCOPED_TRACE(c.nombre);
        leccion::Reproduccion r;
        r.empezar();
        EXPECT_EQ(r.latido(c.pregunta, c.siguiente, c.enEsperaFinal), c.latido);
        EXPECT_EQ(r.activa(), c.sigue);
    }
    struct Orden {
        int id;
        bool propia;
        bool para;
    };
    // clang-format off
    const Orden ordenes[] = {
        {ids::pasoSiguiente, false, true}, {ids::pasoSiguiente, true, false}, {ids::terminar, false, true},
        {ids::pasoAnterior, false, true},  {ids::irAlPaso, false, true},      {ids::interrumpir, false, true},
        {ids::velocidadRapida, false, false}, {ids::imprimir, false, false},
    };
    // clang-format on
    for (const Orden& o : ordenes) {
        SCOPED_TRACE(std::to_string(o.id) + (o.propia ? " propia" : ""));
        leccion::Reproduccion r;
        r.empezar();
        EXPECT_EQ(r.antesDeOrden(o.id, o.propia), o.para);
        EXPECT_EQ(r.activa(), !o.para);
    }
    leccion::Reproduccion parada;
    EXPECT_EQ(parada.latido(false, true, false), Latido::parar) << "a clock left running presses nothing";
}

} // namespace
