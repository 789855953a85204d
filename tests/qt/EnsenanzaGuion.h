// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run as it is taught, in the real window driven by keys: the window and
// the images its tests share.

#include <QLabel>
#include <QTest>

#include <string>
#include <vector>

#include "ProgramaGuion.h"
#include "aplicacion/ControlEnsenanza.h"

namespace programa {

// Runs that meet from below, a diagonal touch and a block: every labeling pauses
// at least eight times and records an equivalence.
inline const std::vector<std::string> formas = {"#.#..#.##", "###.#..##", ".......#.", "#.#......"};

struct Algoritmo {
    const char* nombre;
    Qt::Key tecla; // with Ctrl
    const char* titulo;
};
// clang-format off
inline const Algoritmo algoritmos[] = {
    {"secuencias", Qt::Key_1, "secuencias"},
    {"árboles binarios", Qt::Key_2, "árboles binarios"},
    {"MATs", Qt::Key_3, "MATs"},
    {"árboles cuaternarios", Qt::Key_4, "árboles cuaternarios"},
};
// clang-format on

class Ensenanza : public Programa {
protected:
    ControlEnsenanza& ensenanza() const { return marco().ensenanza(); }
    void tecla(Qt::Key k) const { QTest::keyClick(&lienzo(), k); }
    void ctrl(Qt::Key k) const { QTest::keyClick(&marco(), k, Qt::ControlModifier); }
    QString panel() const { return marco().findChild<QLabel*>(QStringLiteral("panelEjecucion"))->text(); }
    QString mensaje() const { return marco().panelMensaje().textoMostrado(); }
    std::string donde() const { return "paso " + std::to_string(ensenanza().pasoActual()); }
    // The run waiting now shows step `paso` of `total`, and the pane says so.
    void enPaso(int paso, int total) const
    {
        EXPECT_EQ(ensenanza().pasoActual(), paso);
        EXPECT_EQ(ensenanza().totalPasos(), total);
        EXPECT_TRUE(panel().endsWith(QStringLiteral("Paso %1 de %2").arg(paso).arg(total))) << panel().toStdString();
    }
};

} // namespace programa
