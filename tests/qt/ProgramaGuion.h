// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole program under Qt Test: the real main window (offscreen), dialogs
// answered beforehand, and a script that plays user actions from inside the
// step wait, one each time the run pauses, with a watchdog against hangs.

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "aplicacion/MainFrm.h"
#include "aplicacion/Ved.h"
#include "dobles/Imprimir.h"
#include "documento/VedDoc.h"
#include "marco/qt/Dialogos.h"
#include "marco/qt/VentanaQt.h"
#include "vista/VedView.h"

namespace programa {

// Dialogs answered from queues; a question nobody answered is a test failure
// and is answered "cancel".
class DialogosGuionados : public marco::Dialogos {
public:
    std::deque<QString> abrir;   // answers of the open dialog
    std::deque<QString> guardar; // answers of the save dialog
    std::deque<marco::Respuesta> respuestas;
    QStringList mensajes;
    std::deque<bool> confirmaciones; // answers of the yes-or-no questions
    QStringList preguntasSiNo;
    QStringList preguntas;     // document names of the save questions
    QStringList propuestas;    // names the save dialog proposed
    QStringList carpetasAbrir; // folders the open dialog started in
    int dialogosAbrir = 0;
    int vecesAcercaDe = 0;
    int impresiones = 0;
    int resolucion = 0;               // of the printer the print dialog was given
    bool apaisada = false;            // the page orientation it proposed
    QString pdf;                      // where the print dialog sends the page; empty: the user cancels
    std::deque<QString> salidasPasos; // answers of "Exportar ejecución…"
    QStringList propuestasPasos;
    std::deque<marco::OpcionesCuadernillo> cuadernillos;       // the handout's choices each answer makes
    std::vector<marco::OpcionesCuadernillo> opcionesOfrecidas; // the choices the dialog showed first

    QString archivoAbrir(QWidget*, const QString& carpeta) override
    {
        ++dialogosAbrir;
        carpetasAbrir << carpeta;
        return tomar(abrir, "diálogo de abrir");
    }
    QString archivoGuardar(QWidget*, const QString& propuesto) override
    {
        propuestas << propuesto;
        return tomar(guardar, "diálogo de guardar");
    }
    QString archivoExportar(QWidget*, const QString&, const QString&, const QString& propuesto) override
    {
        propuestas << propuesto;
        return tomar(guardar, "diálogo de exportar");
    }
    marco::Respuesta preguntarGuardar(QWidget*, const QString& nombre) override
    {
        preguntas << nombre;
        if (respuestas.empty()) {
            ADD_FAILURE() << "pregunta de guardar sin respuesta prevista";
            return marco::Respuesta::cancelar;
        }
        const marco::Respuesta r = respuestas.front();
        respuestas.pop_front();
        return r;
    }
    QString salidaPasos(QWidget*, const QString& propuesto) override
    {
        propuestasPasos << propuesto;
        return tomar(salidasPasos, "diálogo de exportar la ejecución");
    }
    QString salidaCuadernillo(QWidget* padre, const QString& propuesto, marco::OpcionesCuadernillo& opciones) override
    {
        opcionesOfrecidas.push_back(opciones);
        if (!cuadernillos.empty()) {
            opciones = cuadernillos.front();
            cuadernillos.pop_front();
        }
        return salidaPasos(padre, propuesto);
    }
    bool confirmar(QWidget*, const QString& texto) override
    {
        preguntasSiNo << texto;
        if (confirmaciones.empty()) {
            ADD_FAILURE() << "pregunta sin respuesta prevista: " << texto.toStdString();
            return false;
        }
        const bool r = confirmaciones.front();
        confirmaciones.pop_front();
        return r;
    }
    void mensaje(QWidget*, const QString& texto) override { mensajes << texto; }
    void acercaDe(QWidget*) override { ++vecesAcercaDe; }
    bool imprimir(QWidget*, QPrinter& impresora) override
    {
        ++impresiones;
        resolucion = impresora.resolution();
        apaisada = impresora.pageLayout().orientation() == QPageLayout::Landscape;
        if (pdf.isEmpty())
            return false;
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setOutputFileName(pdf);
        return true;
    }

private:
    static QString tomar(std::deque<QString>& cola, const char* que)
    {
        if (cola.empty()) {
            ADD_FAILURE() << que << " sin respuesta prevista";
            return {};
        }
        QString r = cola.front();
        cola.pop_front();
        return r;
    }
};

// The main window as a person sees it, on a fresh settings file.
class Programa : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(carpeta.isValid());
        ajustes = std::make_unique<QSettings>(carpeta.filePath(QStringLiteral("ajustes.ini")), QSettings::IniFormat);
        // The canvas is the view's own picture, pixel for pixel, unless a test
        // asks for the row and column numbers around it.
        ajustes->setValue(QStringLiteral("ver/numeros"), false);
        arrancar();
    }

    void TearDown() override
    {
        app.reset();
        QCoreApplication::processEvents();
    }

    // Start-up with no file; tests that prepare settings first call it again.
    void arrancar()
    {
        app.reset();
        app = std::make_unique<CVedApp>(dialogos, *ajustes);
        std::ostringstream errores;
        ASSERT_TRUE(app->iniciar({}, errores)) << errores.str();
        // Active, not only shown: the shortcut keys reach only the active window.
        marco().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&marco()));
    }

    CMainFrame& marco() const { return app->marcoPrincipal(); }
    CVedView& vista() const { return app->vista(); }
    CVedDoc& doc() const { return app->documento(); }
    marco::Lienzo& lienzo() const { return *marco().ventana().lienzo(); }

    QAction* accion(const char* nombre) const
    {
        QAction* a = marco().findChild<QAction*>(QString::fromLatin1(nombre));
        EXPECT_NE(a, nullptr) << nombre;
        return a;
    }
    void pulsar(const char* nombre) const
    {
        QAction* a = accion(nombre);
        ASSERT_NE(a, nullptr);
        a->trigger();
    }

    // Centre of grid cell (fila, columna) in the layout now in force.
    QPoint centro(int fila, int columna) const
    {
        const marco::Rect r = vista().rectCelda(fila, columna);
        return {(r.izquierda + r.derecha) / 2, (r.arriba + r.abajo) / 2};
    }
    QPoint selector(int fila) const
    {
        const marco::Rect r = vista().rectCelda(fila, 0);
        return {vista().metricas().xSelector + vista().metricas().anchoSelector / 2, (r.arriba + r.abajo) / 2};
    }

    // The window's picture once the pending repaint has run.
    QImage imagenVentana() const
    {
        lienzo().repaint();
        return lienzo().imagen();
    }
    // Colour of the first interior pixel of a cell (the label number never reaches it).
    QColor colorCelda(int fila, int columna) const
    {
        const marco::Rect r = vista().rectCelda(fila, columna);
        return imagenVentana().pixelColor(r.izquierda, r.arriba);
    }

    // Exactly the actions named here are enabled (names without "accion").
    // The commands on the whole image follow "Nuevo"; undo and redo also need
    // a history, so only their being off with it is checked here; export and
    // the components panel are always there. The run's step commands follow
    // the step on screen and are checked where they matter.
    void comprobarHabilitadas(const std::set<std::string>& habilitadas, const std::string& cuando) const
    {
        const bool conArchivo = habilitadas.count("Nuevo") > 0;
        const std::set<std::string> segunElPaso = {"accionPasoAnterior",
                                                   "accionReiniciar",
                                                   "accionIrAlPaso",
                                                   "accionEtiquetaNuevaSiguiente",
                                                   "accionEtiquetaNuevaAnterior",
                                                   "accionEquivalenciaSiguiente",
                                                   "accionEquivalenciaAnterior",
                                                   "accionFilaSiguiente",
                                                   "accionFilaAnterior"};
        for (QAction* a : marco().findChildren<QAction*>()) {
            const std::string nombre = a->objectName().toStdString();
            if (nombre.rfind("accion", 0) != 0 || segunElPaso.count(nombre))
                continue;
            const std::string orden = nombre.substr(6);
            bool esperado = habilitadas.count(orden) > 0;
            if (orden == "Deshacer" || orden == "Rehacer") {
                if (conArchivo)
                    continue;
            } else if (orden == "BorrarImagen" || orden == "InvertirImagen" || orden == "ImagenAleatoria"
                       || orden.rfind("Ejemplo", 0) == 0) {
                esperado = conArchivo;
            } else if (orden == "ExportarImagen" || orden == "Componentes" || orden == "Ampliar" || orden == "Reducir"
                       || orden == "TamanoReal" || orden == "AjustarVentana" || orden == "Numeros"
                       || orden == "ColorearComponentes" || orden == "ComoLeer" || orden == "Leccion") {
                esperado = true;
            } else if (orden == "ModoEjercicio") {
                // Also with a representation chosen whose run has not started.
                esperado = esperado || (habilitadas.count("PasoSiguiente") > 0 && !vista().enEjecucion());
            }
            EXPECT_EQ(a->isEnabled(), esperado) << cuando << ": " << nombre;
        }
        // What the toolbar shows is what the actions say.
        const auto* barra = marco().findChild<QToolBar*>(QStringLiteral("barraHerramientas"));
        for (QAction* a : barra->actions())
            EXPECT_EQ(barra->widgetForAction(a)->isEnabled(), a->isEnabled())
                << cuando << ": botón de " << a->objectName().toStdString();
    }

    // Triggers `arranque` (which starts a run) and plays `pasos` one at a time,
    // each at the next pause of the run. Returns when the run is over; a run
    // still waiting after the last step, or after 20 s, fails and is abandoned.
    void guion(const std::function<void()>& arranque, std::vector<std::function<void()>> pasos)
    {
        std::size_t siguiente = 0;
        bool agotado = false;
        bool enPaso = false; // a step that turns the loop itself must not start the next one
        QElapsedTimer reloj;
        reloj.start();
        QTimer turno;
        turno.setInterval(0);
        QObject::connect(&turno, &QTimer::timeout, [&] {
            if (enPaso || marco().ventana().esperasEnCurso() == 0)
                return; // only a pause of the run takes the next step
            if (reloj.elapsed() > 20000) {
                ADD_FAILURE() << "la ejecución no termina";
                vista().abandonar();
                return;
            }
            if (siguiente < pasos.size()) {
                const std::size_t i = siguiente++;
                enPaso = true;
                pasos[i]();
                enPaso = false;
            } else if (!agotado) {
                agotado = true;
                ADD_FAILURE() << "la ejecución espera otra vez tras el último paso del guion";
                vista().abandonar();
            }
        });
        turno.start();
        arranque();
        turno.stop();
        EXPECT_EQ(siguiente, pasos.size()) << "pasos del guion sin usar";
    }

    QTemporaryDir carpeta;
    std::unique_ptr<QSettings> ajustes;
    DialogosGuionados dialogos;
    std::unique_ptr<CVedApp> app;
};

// Enabled actions in each state of the labeling cycle (file commands apart).
inline const std::set<std::string> siempre = {"BarraEstado",     "AcercaDe",        "Imprimir",     "VelocidadLenta",
                                              "VelocidadNormal", "VelocidadRapida", "ModoPregunta", "HojaEjercicios"};
inline std::set<std::string> con(std::set<std::string> a, const std::set<std::string>& b)
{
    a.insert(b.begin(), b.end());
    return a;
}
inline const std::set<std::string> archivo = {"Nuevo", "Abrir", "Guardar", "GuardarComo", "Salir"};
inline const std::set<std::string> representaciones = {"Secuencias", "ArbolesBinarios", "MATs", "ArbolesCuaternarios"};
inline const std::set<std::string> enEdicion = con(con(siempre, archivo), {"Etiquetar"});
inline const std::set<std::string> etiquetadoElegido = con(con(con(siempre, archivo), representaciones),
                                                           {"Editar", "Adyacencia", "ModoEjercicio"});
// With a representation chosen its run can be exported, also while it runs.
inline const std::set<std::string> enEjecucion =
    con(siempre, {"PasoSiguiente", "Terminar", "Reproducir", "Interrumpir", "ExportarEjecucion"});
inline const std::set<std::string> ejecucionTerminada = con(etiquetadoElegido, {"ExportarEjecucion"});

} // namespace programa
