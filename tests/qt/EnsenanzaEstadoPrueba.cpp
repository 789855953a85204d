// SPDX-License-Identifier: GPL-3.0-or-later
// The run as it is taught, in the real window driven by keys: where the run is
// told, status texts that do not outlive their moment, the examples and hints
// during a run, the keys with the focus on a panel, and playing with questions.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSettings>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

#include <string>
#include <vector>

#include "EnsenanzaGuion.h"
#include "ExportarRaster.h"
#include "ProgramaGuion.h"
#include "aplicacion/ComandosImagen.h"
#include "aplicacion/ControlEnsenanza.h"
#include "aplicacion/Imprimir.h"
#include "aplicacion/PanelComponentes.h"
#include "dobles/Imagenes.h"
#include "leccion/EnsayoEjecucion.h"
#include "marco/qt/ImagenVista.h"
#include "recursos.h"

using namespace programa;

namespace {

// Where the user is: the pane, the title, the "4/8" button, the menu of the
// run and the hints where a student gets stuck.
TEST_F(Ensenanza, DondeEstaElUsuario)
{
    dobles::prepararImagen(doc(), formas);
    EXPECT_EQ(panel(), QStringLiteral("Fila 0"));
    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, selector(8));
    EXPECT_EQ(panel(), QStringLiteral("Fila 8"));

    ctrl(Qt::Key_L);
    EXPECT_EQ(panel(), QStringLiteral("4-adyacencia"));
    EXPECT_FALSE(accion("accionAdyacencia")->isChecked());
    ctrl(Qt::Key_J);
    EXPECT_TRUE(accion("accionAdyacencia")->isChecked());
    // A press on the grid outside editing tells how to draw.
    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(4, 4));
    EXPECT_EQ(mensaje(), QStringLiteral("Para dibujar, pulse «Editar imagen»."));
    EXPECT_EQ(doc().imagen[4][4], 0);

    ctrl(Qt::Key_3);
    EXPECT_EQ(marco().windowTitle(), QStringLiteral("Sin título[*] - Ved — MATs, 8-adyacencia"));
    EXPECT_EQ(panel(), QStringLiteral("MATs · 8-adyacencia"));

    // The menu of the run: the toolbar's own commands, then the new ones.
    const auto* menu = marco().findChild<QMenu*>(QStringLiteral("menuEtiquetado"));
    ASSERT_NE(menu, nullptr);
    QStringList nombres;
    for (QAction* a : menu->actions())
        nombres << (a->isSeparator() ? QStringLiteral("-") : a->menu() ? a->menu()->objectName() : a->objectName());
    EXPECT_EQ(nombres.join(QLatin1Char(' ')).toStdString(),
              "accionEditar accionEtiquetar - accionSecuencias accionArbolesBinarios accionMATs "
              "accionArbolesCuaternarios - accionAdyacencia - accionPasoSiguiente accionPasoAnterior accionReiniciar "
              "accionIrAlPaso menuSaltos accionTerminar - accionReproducir menuVelocidad - accionInterrumpir - "
              "accionModoPregunta - "
              "accionModoEjercicio");
    EXPECT_EQ(accion("accionMATs")->text(),
              QStringLiteral("Etiquetado de componentes conexas a partir de &MATs\tCtrl+3"));
    for (QAction* a : menu->actions())
        EXPECT_TRUE(a->isSeparator() || a->menu() || a->text().contains(QLatin1Char('\t')))
            << a->objectName().toStdString() << " shows its key";
    // Every item of the run's menus and of the examples is reached by a letter of its own.
    for (const char* nombre : {"menuEtiquetado", "menuVelocidad", "menuSaltos", "menuEjemplos"}) {
        SCOPED_TRACE(nombre);
        const auto* m = marco().findChild<QMenu*>(QString::fromLatin1(nombre));
        ASSERT_NE(m, nullptr);
        QString letras;
        for (QAction* a : m->actions()) {
            if (a->isSeparator())
                continue;
            const QString texto = a->text().remove(QStringLiteral("&&"));
            const qsizetype i = texto.indexOf(QLatin1Char('&'));
            ASSERT_TRUE(i >= 0 && i + 1 < texto.size()) << texto.toStdString();
            const QChar letra = texto[i + 1].toLower();
            EXPECT_FALSE(letras.contains(letra)) << texto.toStdString();
            letras += letra;
        }
    }
}

// A status text belongs to its moment: an example's note goes with a new, a
// cleared or an inverted image (not with the choice of an algorithm), and the
// word on an interrupted run with the next choice.
TEST_F(Ensenanza, UnTextoDeEstadoNoSobreviveASuMomento)
{
    const QString nota = QStringLiteral("Etiquetado interrumpido: elija un algoritmo para empezar otra vez.");
    struct Caso {
        const char* nombre;
        std::function<void()> antes; // leaves a text on the bar
        QString texto;
        std::function<void()> despues;
    };
    const auto ejemplo = [&] { pulsar("accionEjemploEspiral"); };
    const auto interrumpido = [&] {
        pulsar("accionEtiquetar");
        pulsar("accionSecuencias");
        guion([&] { tecla(Qt::Key_Right); }, {[&] { tecla(Qt::Key_Escape); }});
    };
    const QString deEjemplo = QString();
    const Caso casos[] = {
        {"nuevo", ejemplo, deEjemplo, [&] { ctrl(Qt::Key_N); }},
        {"borrar", ejemplo, deEjemplo, [&] { pulsar("accionBorrarImagen"); }},
        {"invertir", ejemplo, deEjemplo, [&] { pulsar("accionInvertirImagen"); }},
        {"editar tras interrumpir", interrumpido, nota, [&] { ctrl(Qt::Key_E); }},
        {"otro algoritmo tras interrumpir", interrumpido, nota, [&] { ctrl(Qt::Key_2); }},
    };
    pulsar("accionEjemploEspiral");
    const QString notaEspiral = mensaje();
    ctrl(Qt::Key_L);
    ctrl(Qt::Key_3);
    EXPECT_EQ(mensaje(), notaEspiral) << "the note still speaks of the image";
    tecla(Qt::Key_Escape);
    ctrl(Qt::Key_E);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        dialogos.respuestas.push_back(marco::Respuesta::no);
        c.antes();
        EXPECT_NE(mensaje(), QStringLiteral("Preparado"));
        if (!c.texto.isEmpty()) {
            EXPECT_EQ(mensaje(), c.texto);
        }
        c.despues();
        EXPECT_EQ(mensaje(), QStringLiteral("Preparado"));
        if (vista().habilitado(ids::editar))
            ctrl(Qt::Key_E);
        dialogos.respuestas.clear();
    }
}

// During a run the examples' submenu is off as a whole, and a press on the
// grid tells how to get back to drawing.
TEST_F(Ensenanza, DuranteLaEjecucionLosEjemplosYLaPistaDeDibujar)
{
    dobles::prepararImagen(doc(), formas);
    const auto* ejemplos = marco().findChild<QMenu*>(QStringLiteral("menuEjemplos"));
    ASSERT_NE(ejemplos, nullptr);
    EXPECT_TRUE(ejemplos->isEnabled());
    ctrl(Qt::Key_L);
    ctrl(Qt::Key_1);
    EXPECT_FALSE(ejemplos->isEnabled());
    guion([&] { tecla(Qt::Key_Right); },
          {[&] {
               EXPECT_FALSE(ejemplos->isEnabled());
               QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(4, 4));
               EXPECT_EQ(mensaje(), QStringLiteral("Pulse Esc para interrumpir el etiquetado y volver a editar."));
               tecla(Qt::Key_End);
           },
           [&] { tecla(Qt::Key_Right); }});
    EXPECT_TRUE(ejemplos->isEnabled());
}

// The run's keys reach the run wherever the focus is in the window, here the
// components panel's table after a click on one of its rows.
TEST_F(Ensenanza, LasTeclasDeLaEjecucionConElFocoEnElPanel)
{
    dobles::prepararImagen(doc(), formas);
    pulsar("accionComponentes");
    QTableWidget* tabla = marco().comandosImagen().panelComponentes().tabla();
    ctrl(Qt::Key_L);
    ctrl(Qt::Key_1);
    guion([&] { tecla(Qt::Key_End); }, {[&] {
                                            ASSERT_GT(tabla->rowCount(), 0);
                                            const QRect fila = tabla->visualItemRect(tabla->item(0, 0));
                                            QTest::mouseClick(tabla->viewport(), Qt::LeftButton, {}, fila.center());
                                            tabla->setFocus();
                                        },
                                        [&] {
                                            ASSERT_EQ(QApplication::focusWidget(), tabla);
                                            QTest::keyClick(tabla, Qt::Key_Right);
                                        }});
    EXPECT_FALSE(vista().enEjecucion()) << "→ in the table ended the final hold";
}

// Playing goes on through the questions: an answer, right or skipped, lets the
// run play on by itself.
TEST_F(Ensenanza, LaReproduccionSigueTrasCadaRespuesta)
{
    dobles::prepararImagen(doc(), {".#", "", "...#", "", ".....#"});
    pulsar("accionModoPregunta");
    pulsar("accionVelocidadRapida");
    ctrl(Qt::Key_L);
    ctrl(Qt::Key_1);
    int respondidas = 0;
    bool respondiendo = false;
    QElapsedTimer reloj;
    reloj.start();
    QTimer sondeo;
    sondeo.setInterval(5);
    QObject::connect(&sondeo, &QTimer::timeout, [&] {
        if (reloj.elapsed() > 20000) {
            ADD_FAILURE() << "la reproducción no llega al final";
            vista().abandonar();
            sondeo.stop();
        } else if (ensenanza().preguntando() && !respondiendo) {
            EXPECT_TRUE(ensenanza().reproduciendo()) << "question " << respondidas;
            respondiendo = true;
            // From a turn of its own: the answer that starts the run stays inside it.
            QTimer::singleShot(0, [&] {
                respondiendo = false;
                const bool saltar = respondidas++ == 1;
                tecla(saltar ? Qt::Key_Escape : Qt::Key_1);
                if (!saltar)
                    tecla(Qt::Key_Return);
            });
        } else if (!ensenanza().preguntando() && !respondiendo && respondidas > 0 && vista().enEjecucion()
                   && !vista().enResultadoFinal()) {
            EXPECT_TRUE(ensenanza().reproduciendo()) << "after the answer " << respondidas;
        } else if (vista().enResultadoFinal() && marco().ventana().esperasEnCurso() > 0) {
            sondeo.stop();
            EXPECT_FALSE(ensenanza().reproduciendo());
            EXPECT_TRUE(mensaje().contains(QStringLiteral("Aciertos: 1 de 2."))) << mensaje().toStdString();
            pulsar("accionPasoSiguiente");
        }
    });
    sondeo.start();
    tecla(Qt::Key_P);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sondeo.isActive() && !vista().enEjecucion(); }, 25000));
    EXPECT_EQ(respondidas, 3);
}

// A run started by playing is still the user's: their own press of → stops playing.
TEST_F(Ensenanza, UnaTeclaDelUsuarioDetieneLaReproduccion)
{
    dobles::prepararImagen(doc(), formas);
    pulsar("accionVelocidadRapida");
    ctrl(Qt::Key_L);
    ctrl(Qt::Key_1);
    bool tomada = false;
    QTimer sondeo;
    sondeo.setInterval(5);
    QObject::connect(&sondeo, &QTimer::timeout, [&] {
        if (marco().ventana().esperasEnCurso() == 0 || ensenanza().pasoActual() < 2)
            return;
        sondeo.stop();
        ASSERT_TRUE(ensenanza().reproduciendo());
        tecla(Qt::Key_Right);
        tomada = !ensenanza().reproduciendo();
        QTimer::singleShot(0, [&] { tecla(Qt::Key_Escape); });
    });
    sondeo.start();
    tecla(Qt::Key_P);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !vista().enEjecucion() && !sondeo.isActive(); }, 20000));
    EXPECT_TRUE(tomada);
}

} // namespace
