// SPDX-License-Identifier: GPL-3.0-or-later
// Moving through a long run in the real window: the coarse steps' keys and
// the slider land where the lesson says, the slider's marks are its new
// labels and equivalences, and a waiting question outlines its element.

#include <QSlider>

#include <optional>

#include <functional>
#include <string>
#include <vector>

#include "ProgramaGuion.h"
#include "aplicacion/ContornoPregunta.h"
#include "aplicacion/ControlEnsenanza.h"
#include "aplicacion/DeslizadorPasos.h"
#include "dobles/Imagenes.h"
#include "leccion/Leccion.h"
#include "vista/HechoPaso.h"

using namespace programa;

namespace {

const std::vector<std::string> formas = {"#.#..#.##", "###.#..##", ".......#.", "#.#......"};

class Saltos : public Programa {
protected:
    ControlEnsenanza& ensenanza() const { return marco().ensenanza(); }
    void tecla(Qt::Key k, Qt::KeyboardModifiers m = {}) const { QTest::keyClick(&lienzo(), k, m); }
    void ctrl(Qt::Key k) const { QTest::keyClick(&marco(), k, Qt::ControlModifier); }
    ensenanza::DeslizadorPasos& deslizador() const
    {
        return *marco().findChild<ensenanza::DeslizadorPasos*>(QStringLiteral("barraPasos"));
    }
    ensenanza::ContornoPregunta& contorno() const
    {
        return *lienzo().findChild<ensenanza::ContornoPregunta*>(QStringLiteral("contornoPregunta"));
    }
};

std::vector<int> cadena(const leccion::Leccion& l, leccion::Salto s)
{
    std::vector<int> r;
    for (int n = l.saltar(0, s); n != 0; n = l.saltar(n, s))
        r.push_back(n);
    return r;
}

// In every labeling: each key forward and back, and the slider dragged, land
// on the step the lesson gives from where the run stood.
TEST_F(Saltos, TeclasYDeslizadorLleganAlPasoDeLaLeccion)
{
    using leccion::Salto;
    struct Movida {
        const char* nombre;
        std::function<void()> hacer;
        std::function<int(const leccion::Leccion&, int)> destino;
    };
    const auto salto = [](Salto s, bool adelante) {
        return [s, adelante](const leccion::Leccion& l, int actual) {
            const int n = l.saltar(actual, s, adelante);
            return n == 0 ? actual : n; // nowhere to go: the run stays
        };
    };
    const auto deslizar = [&](int paso) { deslizador().regla().setValue(paso); };
    for (const Qt::Key algoritmo : {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4}) {
        SCOPED_TRACE(algoritmo - Qt::Key_0);
        dobles::prepararImagen(doc(), formas);
        ctrl(Qt::Key_L);
        ctrl(algoritmo);
        // The jump by rows says what it jumps by.
        const QString fila = accion("accionFilaSiguiente")->text();
        EXPECT_TRUE(fila.startsWith(algoritmo == Qt::Key_3   ? QStringLiteral("&Bloque siguiente")
                                    : algoritmo == Qt::Key_4 ? QStringLiteral("Siguiente &hoja de otro lado")
                                                             : QStringLiteral("&Fila siguiente")))
            << fila.toStdString();
        leccion::Leccion modelo;
        modelo.preparar(doc());
        const int total = modelo.total();
        ASSERT_GT(total, 6);
        const std::vector<Movida> movidas = {
            {"E", [&] { tecla(Qt::Key_E); }, salto(Salto::etiquetaNueva, true)},
            {"E", [&] { tecla(Qt::Key_E); }, salto(Salto::etiquetaNueva, true)},
            {"Q", [&] { tecla(Qt::Key_Q); }, salto(Salto::equivalencia, true)},
            {"F", [&] { tecla(Qt::Key_F); }, salto(Salto::fila, true)},
            {"F", [&] { tecla(Qt::Key_F); }, salto(Salto::fila, true)},
            {"Mayús+F", [&] { tecla(Qt::Key_F, Qt::ShiftModifier); }, salto(Salto::fila, false)},
            {"Mayús+E", [&] { tecla(Qt::Key_E, Qt::ShiftModifier); }, salto(Salto::etiquetaNueva, false)},
            {"deslizador al final", [&] { deslizar(total); }, [=](const leccion::Leccion&, int) { return total; }},
            {"Mayús+Q", [&] { tecla(Qt::Key_Q, Qt::ShiftModifier); }, salto(Salto::equivalencia, false)},
            {"deslizador a 3", [&] { deslizar(3); }, [](const leccion::Leccion&, int) { return 3; }},
        };
        // Each wait checks where the run stands, then makes moves until one
        // goes elsewhere (a move with nowhere to go leaves the run waiting).
        int esperado = 1;
        std::size_t i = 0;
        const auto comprobarYMover = [&] {
            EXPECT_EQ(ensenanza().pasoActual(), esperado) << "tras " << (i ? movidas[i - 1].nombre : "empezar");
            EXPECT_TRUE(deslizador().isEnabled());
            EXPECT_EQ(deslizador().regla().value(), esperado);
            while (i < movidas.size()) {
                const Movida& m = movidas[i++];
                const int antes = esperado;
                esperado = m.destino(modelo, antes);
                m.hacer();
                if (esperado != antes)
                    return;
                EXPECT_EQ(ensenanza().pasoActual(), antes) << m.nombre << " sin destino";
            }
            tecla(Qt::Key_End);
        };
        std::size_t esperas = 2; // the first step and the final hold
        for (int k = 0, a = 1; k < static_cast<int>(movidas.size()); ++k) {
            const int d = movidas[static_cast<std::size_t>(k)].destino(modelo, a);
            esperas += d != a;
            a = d;
        }
        std::vector<std::function<void()>> pasos(esperas - 1, comprobarYMover);
        pasos.push_back([&] {
            EXPECT_EQ(ensenanza().pasoActual(), total);
            EXPECT_EQ(deslizador().regla().marcasEtiqueta(), cadena(modelo, Salto::etiquetaNueva));
            EXPECT_EQ(deslizador().regla().marcasEquivalencia(), cadena(modelo, Salto::equivalencia));
            if (algoritmo != Qt::Key_3) { // MATs merge labels instead
                EXPECT_FALSE(deslizador().regla().marcasEquivalencia().empty());
            }
            tecla(Qt::Key_Right);
        });
        guion([&] { tecla(Qt::Key_Right); }, pasos);
        EXPECT_FALSE(vista().enEjecucion());
        EXPECT_FALSE(deslizador().isEnabled()) << "only a waiting run is moved through";
    }
}

// The cells outlined for each kind of piece, clipped to the grid.
TEST(ContornoPregunta, CeldasDeCadaPieza)
{
    struct Caso {
        HechoPaso hecho;
        int modo;
        std::optional<ensenanza::Celdas> celdas;
    };
    // clang-format off
    const Caso casos[] = {
        {{.tipo = TipoHecho::tramoEtiquetaNueva, .fila = 5, .columna = 3, .ultimaColumna = 7}, modoSecuencias, {{5, 3, 5, 7}}},
        {{.tipo = TipoHecho::hojaEtiquetaNueva, .fila = 2, .columna = 4, .ultimaColumna = 4}, modoArbolesBinarios, {{2, 4, 2, 4}}},
        {{.tipo = TipoHecho::bloqueEtiquetaNueva, .fila = 0, .columna = 31, .radio = 2}, modoMATs, {{0, 29, 2, 31}}},
        {{.tipo = TipoHecho::hojaCuaternarioNueva, .fila = 8, .columna = 16, .lado = 8}, modoCuaternario, {{8, 16, 15, 23}}},
        {{.tipo = TipoHecho::equivalencia, .fila = 1, .columna = 0, .ultimaColumna = 2}, modoSecuencias, {{1, 0, 1, 2}}},
        {{.tipo = TipoHecho::tramoEtiquetaNueva}, modoEdicion, std::nullopt},
    };
    // clang-format on
    for (const Caso& c : casos)
        EXPECT_EQ(ensenanza::celdasDe(c.hecho, c.modo), c.celdas) << static_cast<int>(c.hecho.tipo);
}

// While the question waits its run is outlined over the picture, which itself
// stays as it was; the answer takes the outline away.
TEST_F(Saltos, LaPreguntaSenalaSuTramo)
{
    dobles::prepararImagen(doc(), {"", "", "...###"});
    pulsar("accionModoPregunta");
    ctrl(Qt::Key_L);
    ctrl(Qt::Key_1);
    tecla(Qt::Key_Right);
    ASSERT_TRUE(ensenanza().preguntando());
    ASSERT_TRUE(contorno().isVisible());
    EXPECT_EQ(contorno().celdas(), (ensenanza::Celdas{2, 3, 2, 5}));
    lienzo().repaint();
    const QImage pantalla = lienzo().grab().toImage();
    const QImage dibujo = lienzo().imagen();
    // Just outside the run's first cell, on the grid line left of it.
    const marco::Rect celda = vista().rectCelda(2, 3);
    const QPoint borde = lienzo().aWidget(QPointF(celda.izquierda - 2, (celda.arriba + celda.abajo) / 2.0)).toPoint();
    const QColor azul(0, 90, 230);
    EXPECT_EQ(pantalla.pixelColor(borde * pantalla.devicePixelRatio()), azul);
    EXPECT_NE(dibujo.pixelColor(borde * dibujo.devicePixelRatio()), azul) << "the picture itself is not touched";

    tecla(Qt::Key_1);
    guion([&] { tecla(Qt::Key_Return); }, {
                                              [&] {
                                                  EXPECT_FALSE(ensenanza().preguntando());
                                                  EXPECT_FALSE(contorno().isVisible());
                                                  tecla(Qt::Key_End);
                                              },
                                              [&] { tecla(Qt::Key_Right); },
                                          });
    EXPECT_FALSE(contorno().isVisible());
}

} // namespace
