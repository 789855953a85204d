// SPDX-License-Identifier: GPL-3.0-or-later
// The editing history: undo and redo walk its states, a new step drops the
// redo states, and the saved state is known wherever the walk goes.

#include <gtest/gtest.h>

#include "dobles/Imagenes.h"
#include "documento/Historial.h"

namespace {

Celdas con(int fila, int columna)
{
    Celdas c{};
    c[fila][columna] = 1;
    return c;
}

TEST(Historial, DeshacerYRehacerRecorrenLosPasosYSabenDondeEstaLoGuardado)
{
    Historial h;
    h.reiniciar(Celdas{});
    EXPECT_FALSE(h.puedeDeshacer());
    EXPECT_FALSE(h.puedeRehacer());
    EXPECT_TRUE(h.enEstadoGuardado());
    EXPECT_FALSE(h.anotar(Celdas{})) << "no change, no step";

    EXPECT_TRUE(h.anotar(con(1, 1)));
    EXPECT_TRUE(h.anotar(con(2, 2)));
    EXPECT_FALSE(h.enEstadoGuardado());
    h.marcarGuardado();
    EXPECT_EQ(dobles::textoCeldas(h.deshacer()), dobles::textoCeldas(con(1, 1)));
    EXPECT_FALSE(h.enEstadoGuardado());
    EXPECT_EQ(dobles::textoCeldas(h.deshacer()), dobles::textoCeldas(Celdas{}));
    EXPECT_FALSE(h.puedeDeshacer());
    EXPECT_EQ(dobles::textoCeldas(h.rehacer()), dobles::textoCeldas(con(1, 1)));
    EXPECT_EQ(dobles::textoCeldas(h.rehacer()), dobles::textoCeldas(con(2, 2)));
    EXPECT_TRUE(h.enEstadoGuardado()) << "back where the file is";
    EXPECT_FALSE(h.puedeRehacer());

    // A new step after an undo drops what redo would have brought back, the saved state with it.
    h.deshacer();
    EXPECT_TRUE(h.anotar(con(3, 3)));
    EXPECT_FALSE(h.puedeRehacer());
    EXPECT_EQ(dobles::textoCeldas(h.imagenActual()), dobles::textoCeldas(con(3, 3)));
    h.deshacer();
    h.rehacer();
    EXPECT_FALSE(h.enEstadoGuardado());

    h.reiniciar(con(4, 4));
    EXPECT_FALSE(h.puedeDeshacer());
    EXPECT_TRUE(h.enEstadoGuardado());
}

TEST(Historial, LosPasosMasViejosSeOlvidanYConEllosLoGuardado)
{
    Historial h;
    h.reiniciar(Celdas{});
    for (std::size_t i = 0; i < Historial::maximoPasos + 10; ++i)
        h.anotar(con(static_cast<int>(i / 32 % 32), static_cast<int>(i % 32)));
    int atras = 0;
    while (h.puedeDeshacer()) {
        h.deshacer();
        ++atras;
    }
    EXPECT_EQ(atras, static_cast<int>(Historial::maximoPasos));
    EXPECT_FALSE(h.enEstadoGuardado()) << "the saved empty image is no longer there";
    EXPECT_EQ(dobles::textoCeldas(h.imagenActual()), dobles::textoCeldas(con(0, 9)))
        << "the oldest step kept is the tenth";
}

} // namespace
