// SPDX-License-Identifier: GPL-3.0-or-later
// The run as it is taught, in the real window driven by keys: every key of a
// run in every labeling, stepping back against stepping forward, playing,
// questions, interrupting, and printing during a run.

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

// Every key of a run, in a run of every labeling; outside the wait the
// image commands' keys choose the run, and Esc leaves it with no labels.
TEST_F(Ensenanza, CadaTeclaEnCadaAlgoritmo)
{
    dobles::prepararImagen(doc(), formas);
    ensenanza().pedirPaso = [](QWidget*, int, int) { return std::optional<int>(3); };
    for (const Algoritmo& a : algoritmos) {
        SCOPED_TRACE(a.nombre);
        ctrl(Qt::Key_L);
        ctrl(a.tecla);
        const int total = static_cast<int>(leccion::ensayarEjecucion(doc()).size()) - 1;
        ASSERT_GE(total, 8);
        struct Paso {
            Qt::Key tecla;
            int paso; // where it leads; 0: the last step
        };
        // clang-format off
        const Paso pasos[] = {
            {Qt::Key_Space, 2},  {Qt::Key_Return, 3}, {Qt::Key_PageDown, 4}, {Qt::Key_Right, 5}, {Qt::Key_Left, 4},
            {Qt::Key_PageUp, 3}, {Qt::Key_Home, 1},   {Qt::Key_I, 3},        {Qt::Key_End, 0},   {Qt::Key_Escape, -1},
        };
        // clang-format on
        std::vector<std::function<void()>> guionado;
        int esperado = 1; // the start key shows the first step
        for (const Paso& p : pasos) {
            guionado.push_back([&, p, esperado] {
                enPaso(esperado, total);
                tecla(p.tecla);
            });
            esperado = p.paso == 0 ? total : p.paso;
        }
        guion([&] { tecla(Qt::Key_Right); }, guionado);

        // Esc at the final hold: back to the choice of algorithm, no labels shown.
        EXPECT_EQ(doc().modo, modoEtiquetado);
        comprobarHabilitadas(etiquetadoElegido, "interrumpido");
        EXPECT_EQ(colorCelda(0, 0), QColor(0, 0, 0));
        // The title tells the state the pane tells.
        EXPECT_EQ(marco().windowTitle(), QStringLiteral("Sin título[*] - Ved — 4-adyacencia"));
        EXPECT_EQ(panel(), QStringLiteral("4-adyacencia"));
    }
    ctrl(Qt::Key_E);
    EXPECT_EQ(doc().modo, modoEdicion);
    comprobarHabilitadas(enEdicion, "editando");
}

// For every labeling and both adjacencies: each step reached going back (a
// replay from the start) shows the picture, the step told and the pane of the
// same step reached going forward.
TEST_F(Ensenanza, AtrasEsComoAdelante)
{
    dobles::prepararImagen(doc(), formas);
    ctrl(Qt::Key_L);
    for (const bool ocho : {false, true}) {
        if ((doc().adyacencia4 == 0) != ocho)
            ctrl(Qt::Key_J);
        for (const Algoritmo& a : algoritmos) {
            SCOPED_TRACE(std::string(a.nombre) + (ocho ? ", 8" : ", 4"));
            ctrl(a.tecla);
            const int total = static_cast<int>(leccion::ensayarEjecucion(doc()).size()) - 1;
            struct Visto {
                QImage imagen;
                QString mensaje;
                QString panel;
            };
            std::vector<Visto> adelante(static_cast<std::size_t>(total) + 1);
            const auto mirar = [&] { return Visto{imagenVentana(), mensaje(), panel()}; };
            std::vector<std::function<void()>> guionado;
            for (int k = 1; k <= total; ++k)
                guionado.push_back([&, k] {
                    ASSERT_EQ(ensenanza().pasoActual(), k);
                    adelante[static_cast<std::size_t>(k)] = mirar();
                    tecla(k < total ? Qt::Key_Right : Qt::Key_Left);
                });
            for (int k = total - 1; k >= 1; --k)
                guionado.push_back([&, k] {
                    ASSERT_EQ(ensenanza().pasoActual(), k);
                    const Visto v = mirar();
                    const Visto& f = adelante[static_cast<std::size_t>(k)];
                    EXPECT_TRUE(v.imagen == f.imagen) << "paso " << k;
                    EXPECT_EQ(v.mensaje.toStdString(), f.mensaje.toStdString()) << "paso " << k;
                    EXPECT_EQ(v.panel, f.panel) << "paso " << k;
                    tecla(k > 1 ? Qt::Key_Left : Qt::Key_End);
                });
            guionado.push_back([&] {
                enPaso(total, total);
                tecla(Qt::Key_Right);
            });
            guion([&] { tecla(Qt::Key_Right); }, guionado);
            comprobarHabilitadas(ejecucionTerminada, "terminada");
        }
    }
}

// "Ir al paso" forward from the first step, to every later one: the
// run-through to it shows the picture stepping there shows, even where the
// step itself repaints nothing and only the ones passed did.
TEST_F(Ensenanza, IrAlPasoAdelanteEsComoAdelante)
{
    dobles::prepararImagen(doc(), formas);
    ctrl(Qt::Key_L);
    for (const Algoritmo& a : algoritmos) {
        SCOPED_TRACE(a.nombre);
        ctrl(a.tecla);
        const int total = static_cast<int>(leccion::ensayarEjecucion(doc()).size()) - 1;
        int destino = 2;
        ensenanza().pedirPaso = [&destino](QWidget*, int, int) { return std::optional<int>(destino); };
        std::vector<QImage> adelante(static_cast<std::size_t>(total) + 1);
        std::vector<std::function<void()>> guionado;
        for (int k = 1; k <= total; ++k)
            guionado.push_back([&, k] {
                adelante[static_cast<std::size_t>(k)] = imagenVentana();
                tecla(k < total ? Qt::Key_Right : Qt::Key_Home);
            });
        for (int k = 2; k <= total; ++k) {
            guionado.push_back([&, k] {
                ASSERT_EQ(ensenanza().pasoActual(), 1);
                destino = k;
                tecla(Qt::Key_I);
            });
            guionado.push_back([&, k] {
                ASSERT_EQ(ensenanza().pasoActual(), k);
                EXPECT_TRUE(imagenVentana() == adelante[static_cast<std::size_t>(k)]) << "paso " << k;
                tecla(k < total ? Qt::Key_Home : Qt::Key_Right);
            });
        }
        guion([&] { tecla(Qt::Key_Right); }, guionado);
    }
}

// Playing steps by itself at the chosen speed, can be paused and resumed, and
// stops at the final hold; the speed is remembered.
TEST_F(Ensenanza, ReproducirHastaLaEsperaFinal)
{
    dobles::prepararImagen(doc(), formas);
    pulsar("accionEtiquetar");
    pulsar("accionSecuencias");
    pulsar("accionVelocidadRapida");
    const int total = static_cast<int>(leccion::ensayarEjecucion(doc()).size()) - 1;

    std::vector<int> vistos; // steps seen while playing
    int pausadoEn = 0;
    bool finalVisto = false;
    QElapsedTimer reloj;
    reloj.start();
    QTimer sondeo;
    sondeo.setInterval(5);
    QObject::connect(&sondeo, &QTimer::timeout, [&] {
        if (marco().ventana().esperasEnCurso() == 0)
            return;
        const int paso = ensenanza().pasoActual();
        if (vistos.empty() || vistos.back() != paso)
            vistos.push_back(paso);
        if (reloj.elapsed() > 20000) {
            ADD_FAILURE() << "la reproducción no llega al final";
            vista().abandonar();
        } else if (paso == 3 && pausadoEn == 0) {
            tecla(Qt::Key_P); // pause
            EXPECT_FALSE(ensenanza().reproduciendo());
            pausadoEn = reloj.elapsed();
        } else if (pausadoEn > 0 && !ensenanza().reproduciendo() && paso == 3 && reloj.elapsed() - pausadoEn > 300) {
            pulsar("accionReproducir"); // on again, from the menu
        } else if (paso == total && vista().enResultadoFinal() && !finalVisto) {
            finalVisto = true;
            // It stopped by itself: the final hold waits for the user.
            EXPECT_FALSE(ensenanza().reproduciendo());
            EXPECT_TRUE(
                mensaje().endsWith(QStringLiteral("Pulse «Paso siguiente» para volver a la imagen sin etiquetas.")))
                << mensaje().toStdString();
            QTimer::singleShot(300, [&] {
                EXPECT_EQ(ensenanza().pasoActual(), total);
                pulsar("accionPasoSiguiente");
            });
        }
    });
    sondeo.start();
    tecla(Qt::Key_P); // the run starts at the next turn of the loop
    EXPECT_TRUE(QTest::qWaitFor([&] { return finalVisto && !vista().enEjecucion(); }, 25000));
    sondeo.stop();

    std::vector<int> todos;
    for (int k = 1; k <= total; ++k)
        todos.push_back(k);
    EXPECT_EQ(vistos, todos);
    EXPECT_TRUE(finalVisto);
    EXPECT_GT(pausadoEn, 0);
    comprobarHabilitadas(ejecucionTerminada, "terminada");
    EXPECT_EQ(ajustes->value(QStringLiteral("Etiquetado/Velocidad")).toString(), QStringLiteral("rapida"));
    arrancar();
    EXPECT_EQ(ensenanza().velocidad(), ControlEnsenanza::Velocidad::rapida);
    EXPECT_TRUE(accion("accionVelocidadRapida")->isChecked());
}

// Before each label the student is asked; a right answer, a wrong one with its
// reason, a skipped one, and the tally at the end. The mode is remembered.
TEST_F(Ensenanza, PreguntaAcertadaFalladaYSaltada)
{
    dobles::prepararImagen(doc(), {".#", "", "...#", "", ".....#"});
    pulsar("accionModoPregunta");
    ctrl(Qt::Key_L);
    ctrl(Qt::Key_1);

    // The start key asks before the first step, which waits for the answer.
    tecla(Qt::Key_Right);
    EXPECT_FALSE(vista().enEjecucion());
    EXPECT_TRUE(ensenanza().preguntando());
    EXPECT_TRUE(mensaje().startsWith(QStringLiteral("¿Qué etiqueta recibe el tramo de la fila 0, columna 1?")))
        << mensaje().toStdString();
    tecla(Qt::Key_Return); // nothing typed: asked again
    EXPECT_TRUE(ensenanza().preguntando());
    tecla(Qt::Key_1);
    EXPECT_TRUE(mensaje().endsWith(QStringLiteral("Respuesta: 1"))) << mensaje().toStdString();

    guion([&] { tecla(Qt::Key_Return); },
          {
              [&] {
                  enPaso(1, 4);
                  EXPECT_EQ(mensaje(),
                            QStringLiteral("Correcto. Fila 0, columna 1: el tramo recibe la etiqueta nueva 1."));
                  tecla(Qt::Key_Right);
                  EXPECT_TRUE(
                      mensaje().startsWith(QStringLiteral("¿Qué etiqueta recibe el tramo de la fila 2, columna 3?")));
                  tecla(Qt::Key_7);
                  tecla(Qt::Key_Backspace);
                  tecla(Qt::Key_9);
                  tecla(Qt::Key_Enter);
              },
              [&] {
                  enPaso(2, 4);
                  EXPECT_EQ(mensaje(),
                            QStringLiteral("No: recibe la 2, porque no toca ningún tramo de la fila de arriba y "
                                           "la siguiente etiqueta nueva es la 2. Fila 2, columna 3: el tramo "
                                           "recibe la etiqueta nueva 2."));
                  tecla(Qt::Key_Right);
                  EXPECT_TRUE(ensenanza().preguntando());
                  tecla(Qt::Key_Escape); // skipped: the step runs, not counted
              },
              [&] {
                  enPaso(3, 4);
                  EXPECT_EQ(mensaje(), QStringLiteral("Fila 4, columna 5: el tramo recibe la etiqueta nueva 3."));
                  tecla(Qt::Key_Right); // the final hold gives no label: nothing asked
              },
              [&] {
                  enPaso(4, 4);
                  EXPECT_TRUE(mensaje().endsWith(QStringLiteral(
                      "Aciertos: 1 de 2. Pulse «Paso siguiente» para volver a la imagen sin etiquetas.")))
                      << mensaje().toStdString();
                  tecla(Qt::Key_Right);
              },
          });
    EXPECT_EQ(ajustes->value(QStringLiteral("Etiquetado/ModoPregunta")).toBool(), true);
    arrancar();
    EXPECT_TRUE(accion("accionModoPregunta")->isChecked());
}

// "Interrumpir etiquetado" from a step, from the final hold and before the run
// starts: the flags of the choice of algorithm, no labels, and a word on it.
TEST_F(Ensenanza, InterrumpirDesdeUnPasoYDesdeLaEsperaFinal)
{
    dobles::prepararImagen(doc(), formas);
    pulsar("accionEtiquetar");
    const char* cuando[] = {"en un paso", "en la espera final"};
    for (int caso = 0; caso < 2; ++caso) {
        SCOPED_TRACE(cuando[caso]);
        pulsar("accionArbolesBinarios");
        if (caso == 0) {
            guion([&] { tecla(Qt::Key_Right); }, {[&] { tecla(Qt::Key_Right); }, [&] { pulsar("accionInterrumpir"); }});
        } else {
            guion([&] { tecla(Qt::Key_End); }, {[&] {
                      EXPECT_EQ(vista().enResultadoFinal(), 1);
                      tecla(Qt::Key_Escape);
                  }});
        }
        EXPECT_EQ(doc().modo, modoEtiquetado);
        comprobarHabilitadas(etiquetadoElegido, "interrumpido");
        EXPECT_EQ(colorCelda(0, 0), QColor(0, 0, 0));
        EXPECT_TRUE(mensaje().startsWith(QStringLiteral("Etiquetado interrumpido"))) << mensaje().toStdString();
    }
    pulsar("accionMATs");
    tecla(Qt::Key_Escape);
    EXPECT_EQ(doc().modo, modoEtiquetado);
    comprobarHabilitadas(etiquetadoElegido, "elección deshecha");
}

// A close that comes while a restart is pending still closes, once the run has unwound.
TEST_F(Ensenanza, CerrarConUnReinicioPendiente)
{
    dobles::prepararImagen(doc(), formas);
    pulsar("accionEtiquetar");
    pulsar("accionArbolesCuaternarios");
    guion([&] { tecla(Qt::Key_Right); }, {[&] { tecla(Qt::Key_Right); },
                                          [&] {
                                              pulsar("accionPasoAnterior");
                                              EXPECT_FALSE(marco().close());
                                          }});
    EXPECT_EQ(vista().enEjecucion(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !marco().isVisible(); }, 5000));
}

// Printing and exporting during a run give the picture the window shows, here
// the block drawn green while it waits for its label; Ctrl+P prints in the wait too.
TEST_F(Ensenanza, ImprimirYExportarDuranteLaEjecucion)
{
    dobles::prepararImagen(doc(), formas);
    pulsar("accionEtiquetar");
    pulsar("accionMATs");
    dialogos.pdf = carpeta.filePath(QStringLiteral("paso.pdf"));
    guion([&] { tecla(Qt::Key_Right); }, {[&] {
              QTest::keyClick(&marco(), Qt::Key_P, Qt::ControlModifier);
              EXPECT_EQ(dialogos.impresiones, 1);
              EXPECT_TRUE(accion("accionImprimir")->isEnabled());
              pulsar("accionImprimir");
              EXPECT_EQ(dialogos.impresiones, 2);
              QFile f(dialogos.pdf);
              ASSERT_TRUE(f.open(QIODevice::ReadOnly));
              EXPECT_TRUE(f.readAll().startsWith("%PDF"));

              const QImage ventana = imagenVentana().convertToFormat(QImage::Format_RGB32);
              QImage pagina(ventana.size(), QImage::Format_RGB32);
              pagina.fill(Qt::white);
              {
                  QPainter p(&pagina);
                  impresion::dibujarVista(p, QRectF(QPointF(0, 0), QSizeF(ventana.size())), vista(), &ventana);
              }
              EXPECT_TRUE(pagina == ventana);
              EXPECT_FALSE(pagina == marco::imagenDeVista(vista()).convertToFormat(QImage::Format_RGB32))
                  << "a repaint does not show the green block";

              const QString png = carpeta.filePath(QStringLiteral("paso.png"));
              marco().comandosImagen().pedirRutaExportar = [&](QWidget*, const QString&) { return png; };
              ASSERT_TRUE(accion("accionExportarImagen")->isEnabled());
              const QString explicacion = marco().panelMensaje().textoMostrado();
              pulsar("accionExportarImagen");
              EXPECT_TRUE(QImage(png).convertToFormat(QImage::Format_RGB32) == ventana);
              EXPECT_EQ(marco().statusBar()->currentMessage(), QStringLiteral("Exportado «paso.png»."));
              EXPECT_EQ(marco().panelMensaje().textoMostrado(), explicacion);

              // The same picture in every format: as many green pixels in the
              // drawn ones, at one pixel per point, as in the window.
              const int verdes = raster::verdes(ventana);
              ASSERT_GT(verdes, 0);
              for (const char* formato : {"svg", "pdf"}) {
                  SCOPED_TRACE(formato);
                  const QString ruta = carpeta.filePath(QStringLiteral("paso.") + QLatin1String(formato));
                  marco().comandosImagen().pedirRutaExportar = [&](QWidget*, const QString&) { return ruta; };
                  pulsar("accionExportarImagen");
                  const QImage dibujada = QLatin1String(formato) == "svg" ? raster::imagenSVG(ruta, ventana.size())
                                                                          : raster::paginaPDF(ruta);
                  ASSERT_EQ(dibujada.size(), ventana.size());
                  EXPECT_EQ(raster::verdes(dibujada), verdes);
              }
              // The printed page too, at whatever scale it fills the page.
              EXPECT_GT(raster::verdes(raster::paginaPDF(dialogos.pdf, 1, 150)), verdes);
              tecla(Qt::Key_Escape);
          }});
}

} // namespace
