// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a person uses it: the real main window under the offscreen
// platform, driven through its actions, keys and mouse.

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>

#include "ProgramaGuion.h"
#include "aplicacion/Botones.h"
#include "aplicacion/FinSesion.h"
#include "dobles/AccesoVista.h"
#include "dobles/Imagenes.h"
#include "recursos.h"
#include "vista/DescripcionPasos.h"

using namespace programa;

namespace {

const QColor negro(0, 0, 0);
const QColor blanco(255, 255, 255);
const QColor gris(200, 200, 200);

// Two components: a run of two cells in row 1 and a single cell at (5, 5).
// clang-format off
const std::vector<std::string> dosComponentes = {
    "................................",
    ".##.............................",
    "................................",
    "................................",
    "................................",
    ".....#..........................",
};
// clang-format on

QString textoPanel(const CMainFrame& m) { return m.panelMensaje().textoMostrado(); }

QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escribir(const QString& ruta, const QByteArray& bytes)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The sentence of the step on screen; "" when no run waits.
std::string enPantalla(const CVedView& v)
{
    const EventoPaso* e = v.pasoEnPantalla();
    return e ? descripcion::describir(*e) : "";
}

} // namespace

// ---- The window at start-up ------------------------------------------------------

TEST_F(Programa, ArrancaConDocumentoNuevoYTodoEnSuSitio)
{
    EXPECT_EQ(marco().windowTitle(), QStringLiteral("Sin título[*] - Ved"));
    EXPECT_EQ(textoPanel(marco()), QStringLiteral("Preparado"));
    comprobarHabilitadas(enEdicion, "al arrancar");
    EXPECT_EQ(accion("accionReciente1")->text(), QStringLiteral("Archivo reciente"));

    // The layout follows the primary screen, and the canvas is the view's extent.
    const QSize pantalla = QGuiApplication::primaryScreen()->size();
    const bool grande = pantalla.width() >= 1024 && pantalla.height() >= 768;
    EXPECT_EQ(vista().disposicionGrande(), grande);
    const marco::Tamano e = vista().extension();
    EXPECT_EQ(e, grande ? (marco::Tamano{1000, 625}) : (marco::Tamano{775, 470}));
    EXPECT_EQ(lienzo().size(), QSize(e.ancho, e.alto));
    EXPECT_EQ(imagenVentana().size(), QSize(e.ancho, e.alto));
    EXPECT_EQ(colorCelda(10, 10), blanco);

    // Status bar: the message pane, then the three lock panes, idle here.
    const char* paneles[] = {"panelMayusculas", "panelNumerico", "panelDesplazamiento"};
    const char* textos[] = {"MAY", "NUM", "DESP"};
    int xAnterior = marco().findChild<QLabel*>(QStringLiteral("panelMensaje"))->x();
    for (int i = 0; i < 3; ++i) {
        auto* p = marco().findChild<QLabel*>(QString::fromLatin1(paneles[i]));
        ASSERT_NE(p, nullptr) << paneles[i];
        EXPECT_EQ(p->text(), QString::fromLatin1(textos[i]));
        EXPECT_FALSE(p->isEnabled()) << paneles[i];
        EXPECT_GT(p->x(), xAnterior) << paneles[i];
        xAnterior = p->x();
    }
}

TEST_F(Programa, BarraDeHerramientasFijaConSusTreceBotones)
{
    const auto* barra = marco().findChild<QToolBar*>(QStringLiteral("barraHerramientas"));
    ASSERT_NE(barra, nullptr);
    EXPECT_FALSE(barra->isMovable());
    EXPECT_FALSE(barra->isFloatable());
    EXPECT_EQ(marco().toolBarArea(const_cast<QToolBar*>(barra)), Qt::TopToolBarArea);
    EXPECT_EQ(barra->iconSize(), QSize(16, 15));

    struct Boton {
        const char* nombre;
        int id;
        const char* indicacion;
    };
    // clang-format off
    const Boton esperados[] = {
        {"accionEditar", ids::editar, "Editar imagen"},
        {"accionEtiquetar", ids::etiquetar, "Etiquetado de componentes conexas"},
        {"accionEspaciador1", ids::espaciador, ""},
        {"accionSecuencias", ids::secuencias, "Etiquetado de componentes conexas a partir de secuencias"},
        {"accionArbolesBinarios", ids::arbolesBinarios,
         "Etiquetado de componentes conexas a partir de árboles binarios"},
        {"accionMATs", ids::mats, "Etiquetado de componentes conexas a partir de MATs"},
        {"accionArbolesCuaternarios", ids::arbolesCuaternarios,
         "Etiquetado de componentes conexas a partir de árboles cuaternarios"},
        {"accionEspaciador2", ids::espaciador, ""},
        {"accionAdyacencia", ids::adyacencia, "Cambiar tipo de adyacencia"},
        {"accionEspaciador3", ids::espaciador, ""},
        {"accionEspaciador4", ids::espaciador, ""},
        {"accionPasoSiguiente", ids::pasoSiguiente, "Paso siguiente"},
        {"accionTerminar", ids::terminar, "Terminar"},
    };
    // clang-format on
    const QList<QAction*> botones = barra->actions();
    ASSERT_EQ(botones.size(), 13);
    // Hovering a blank spacer shows nothing (tried before any tooltip is up).
    for (int i = 0; i < 13; ++i) {
        if (esperados[i].id != ids::espaciador)
            continue;
        QWidget* boton = barra->widgetForAction(botones[i]);
        QHelpEvent ayuda(QEvent::ToolTip, boton->rect().center(), boton->mapToGlobal(boton->rect().center()));
        QCoreApplication::sendEvent(boton, &ayuda);
        EXPECT_TRUE(QToolTip::text().isEmpty()) << esperados[i].nombre << ": " << QToolTip::text().toStdString();
    }
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(esperados[i].nombre);
        EXPECT_EQ(botones[i]->objectName().toStdString(), esperados[i].nombre);
        EXPECT_EQ(botones[i]->statusTip(), QString::fromUtf8(esperados[i].indicacion));
        const auto acciones = marco().acciones(esperados[i].id);
        EXPECT_NE(std::find(acciones.begin(), acciones.end(), botones[i]), acciones.end());
        // Spacers are blank; every other button has a face.
        const QImage cara = aplicacion::caraBoton(i);
        EXPECT_EQ(cara.size(), QSize(16, 15));
        bool tinta = false;
        for (int y = 0; y < cara.height(); ++y)
            for (int x = 0; x < cara.width(); ++x)
                tinta = tinta || qAlpha(cara.pixel(x, y)) != 0;
        EXPECT_EQ(tinta, esperados[i].id != ids::espaciador);

        // Hovering a command shows its name and its key.
        if (esperados[i].id == ids::espaciador)
            continue;
        QWidget* boton = barra->widgetForAction(botones[i]);
        QHelpEvent ayuda(QEvent::ToolTip, boton->rect().center(), boton->mapToGlobal(boton->rect().center()));
        QCoreApplication::sendEvent(boton, &ayuda);
        EXPECT_EQ(QToolTip::text().toStdString().rfind(std::string(esperados[i].indicacion) + " (", 0), 0u)
            << QToolTip::text().toStdString();
    }
}

// On a 2x or 3x screen every face pixel is a block of pixels, both faces.
TEST(BotonesBarra, LasCarasGrandesSonBloquesDeLaPequena)
{
    for (int i = 0; i < aplicacion::botonesBarra; ++i)
        for (const bool habilitado : {true, false})
            for (const int escala : {2, 3}) {
                SCOPED_TRACE(testing::Message() << i << (habilitado ? " habilitado " : " gris ") << escala);
                const QImage cara = aplicacion::caraBoton(i, habilitado);
                const QImage esperada = cara.scaled(cara.size() * escala, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                            .convertToFormat(QImage::Format_ARGB32);
                const QPixmap p = aplicacion::iconoBoton(i).pixmap(QSize(16, 15), escala,
                                                                   habilitado ? QIcon::Normal : QIcon::Disabled);
                EXPECT_EQ(p.toImage().convertToFormat(QImage::Format_ARGB32), esperada);
            }
}

TEST_F(Programa, MenuConLosTextosEscritosYSusIndicaciones)
{
    struct Entrada {
        const char* menu;
        const char* accion; // nullptr: a separator; "": a submenu
        const char* texto;
        const char* indicacion;
    };
    // clang-format off
    const Entrada esperadas[] = {
        {"menuArchivo", "accionNuevo", "&Nuevo\tCtrl+N", "Crea un nuevo documento"},
        {"menuArchivo", "accionAbrir", "&Abrir...\tCtrl+A", "Abre un documento ya existente"},
        {"menuArchivo", "", "&Ejemplos", nullptr},
        {"menuArchivo", "accionGuardar", "&Guardar\tCtrl+G", "Guarda el documento activo"},
        {"menuArchivo", "accionGuardarComo", "Guardar c&omo...", "Guarda el documento activo con un nuevo nombre"},
        {"menuArchivo", "accionExportarImagen", "Exportar imagen...", nullptr},
        {"menuArchivo", "accionExportarEjecucion", "Exportar ejecución...",
         "Guarda cada paso de la ejecución elegida, con su explicación, en un PDF o en una carpeta de imágenes"},
        {"menuArchivo", "accionHojaEjercicios", "Hoja de e&jercicios...",
         "Prepara un PDF con ejercicios de etiquetado y sus soluciones"},
        {"menuArchivo", nullptr, "", ""},
        {"menuArchivo", "accionImprimir", "&Imprimir...\tCtrl+P", "Imprime la imagen tal como la muestra la ventana"},
        {"menuArchivo", nullptr, "", ""},
        {"menuArchivo", "accionReciente1", "Archivo reciente", "Abre este documento"},
        {"menuArchivo", "accionReciente2", nullptr, "Abre este documento"},
        {"menuArchivo", "accionReciente3", nullptr, "Abre este documento"},
        {"menuArchivo", "accionReciente4", nullptr, "Abre este documento"},
        {"menuArchivo", nullptr, "", ""},
        {"menuArchivo", "accionSalir", "&Salir", nullptr},
        {"menuEdicion", "accionDeshacer", "&Deshacer\tCtrl+Z", nullptr},
        {"menuEdicion", "accionRehacer", "&Rehacer\tCtrl+Y", nullptr},
        {"menuEdicion", nullptr, "", ""},
        {"menuEdicion", "accionBorrarImagen", "&Borrar imagen", nullptr},
        {"menuEdicion", "accionInvertirImagen", "&Invertir imagen", nullptr},
        {"menuEdicion", "accionImagenAleatoria", "Imagen &aleatoria...", nullptr},
        {"menuVer", "accionBarraEstado", "Barra de &estado", "Muestra u oculta la barra de estado"},
        {"menuVer", "accionComponentes", "Componentes", nullptr},
        {"menuAyuda", "accionAcercaDe", "&Acerca de Ved...", nullptr},
    };
    // clang-format on
    // "Edición" comes before "Ver", and the run's own menu between "Ver" and "Ayuda".
    const QList<QAction*> menus = marco().menuBar()->actions();
    ASSERT_EQ(menus.size(), 5);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&Archivo"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("&Edición"));
    EXPECT_EQ(menus[2]->text(), QStringLiteral("&Ver"));
    EXPECT_EQ(menus[3]->text(), QStringLiteral("E&tiquetado"));
    EXPECT_EQ(menus[4]->text(), QStringLiteral("Ay&uda"));

    std::map<std::string, int> posicion;
    for (const Entrada& e : esperadas) {
        SCOPED_TRACE(std::string(e.menu) + " " + (e.accion ? e.accion : "separador"));
        const auto* menu = marco().findChild<QMenu*>(QString::fromLatin1(e.menu));
        ASSERT_NE(menu, nullptr);
        const int i = posicion[e.menu]++;
        ASSERT_LT(i, menu->actions().size());
        QAction* a = menu->actions()[i];
        if (!e.accion) {
            EXPECT_TRUE(a->isSeparator());
            continue;
        }
        EXPECT_EQ(a->objectName().toStdString(), e.accion);
        if (e.texto) {
            EXPECT_EQ(a->text(), QString::fromUtf8(e.texto));
        }
        if (e.indicacion) {
            EXPECT_EQ(a->statusTip(), QString::fromUtf8(e.indicacion));
        }
        // The shortcut text belongs to the label; the keys are a separate table.
        EXPECT_TRUE(a->shortcut().isEmpty());
    }
    EXPECT_EQ(posicion["menuArchivo"], marco().findChild<QMenu*>(QStringLiteral("menuArchivo"))->actions().size());
    EXPECT_EQ(accion("accionGuardarComo")->toolTip(), QStringLiteral("Guardar como"));
}

TEST_F(Programa, BarraDeEstadoSeOcultaYBloqueoDeDesplazamiento)
{
    pulsar("accionBarraEstado");
    EXPECT_TRUE(marco().statusBar()->isHidden());
    EXPECT_FALSE(accion("accionBarraEstado")->isChecked());
    pulsar("accionBarraEstado");
    EXPECT_FALSE(marco().statusBar()->isHidden());
    EXPECT_TRUE(accion("accionBarraEstado")->isChecked());

    auto* desp = marco().findChild<QLabel*>(QStringLiteral("panelDesplazamiento"));
    QTest::keyClick(&marco(), Qt::Key_ScrollLock);
    EXPECT_TRUE(desp->isEnabled());
    QTest::keyClick(&marco(), Qt::Key_ScrollLock);
    EXPECT_FALSE(desp->isEnabled());

    pulsar("accionAcercaDe");
    EXPECT_EQ(dialogos.vecesAcercaDe, 1);
}

// A box opened while the pointer rests on a button takes the pointer away from
// it: the button is not left drawn as under the pointer, nor its prompt shown.
TEST_F(Programa, UnaCajaModalQuitaElPunteroDeLosBotones)
{
    pulsar("accionEtiquetar");
    const auto* barra = marco().findChild<QToolBar*>(QStringLiteral("barraHerramientas"));
    QWidget* boton = barra->widgetForAction(accion("accionMATs"));
    const QImage reposo = boton->grab().toImage();
    // The pointer came onto the button and the window system will not tell
    // the blocked window when it leaves.
    boton->setAttribute(Qt::WA_UnderMouse, true);
    const QPointF dentro = boton->rect().center();
    QEnterEvent entrar(dentro, boton->mapTo(&marco(), dentro), boton->mapToGlobal(dentro));
    QCoreApplication::sendEvent(boton, &entrar);
    ASSERT_EQ(textoPanel(marco()), QStringLiteral("Etiquetado de componentes conexas a partir de MATs"));

    QMessageBox caja(QMessageBox::Warning, QStringLiteral("Ved"), QStringLiteral("¿Desea guardar los cambios?"),
                     QMessageBox::Cancel, &marco());
    caja.open();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&caja));
    EXPECT_FALSE(boton->underMouse());
    EXPECT_EQ(boton->grab().toImage(), reposo);
    EXPECT_EQ(textoPanel(marco()), QStringLiteral("Preparado"));
    caja.reject();
}

// ---- Editing with the mouse ---------------------------------------------------------

TEST_F(Programa, DibujarBorrarYElegirFilaConElRaton)
{
    // A left drag paints every cell under a reported position, at once.
    QTest::mousePress(&lienzo(), Qt::LeftButton, {}, centro(2, 3));
    QTest::mouseMove(&lienzo(), centro(2, 4));
    QTest::mouseMove(&lienzo(), centro(2, 5));
    EXPECT_EQ(lienzo().imagen().pixelColor(centro(2, 5)), negro) << "live drawing before the release";
    QTest::mouseRelease(&lienzo(), Qt::LeftButton, {}, centro(2, 5));
    for (int c = 3; c <= 5; ++c) {
        EXPECT_EQ(doc().imagen[2][c], 1) << c;
        EXPECT_EQ(colorCelda(2, c), negro) << c;
    }
    EXPECT_TRUE(doc().estaModificado());
    EXPECT_EQ(doc().secuencias[2].nelem, 4) << "the release rebuilds the row";

    // The right button erases.
    QTest::mousePress(&lienzo(), Qt::RightButton, {}, centro(2, 4));
    QTest::mouseRelease(&lienzo(), Qt::RightButton, {}, centro(2, 4));
    EXPECT_EQ(doc().imagen[2][4], 0);
    EXPECT_EQ(colorCelda(2, 4), blanco);

    // A press on a grid line changes nothing.
    const marco::Rect r = vista().rectCelda(7, 7);
    QTest::mousePress(&lienzo(), Qt::LeftButton, {}, QPoint(r.izquierda - 1, r.arriba + 2));
    QTest::mouseRelease(&lienzo(), Qt::LeftButton, {}, QPoint(r.izquierda - 1, r.arriba + 2));
    EXPECT_EQ(doc().imagen[7][7], 0);
    EXPECT_EQ(doc().imagen[7][6], 0);

    // The selector column picks a row and paints nothing on the way back into the grid.
    QTest::mousePress(&lienzo(), Qt::LeftButton, {}, selector(9));
    QTest::mouseMove(&lienzo(), centro(9, 30));
    QTest::mouseRelease(&lienzo(), Qt::LeftButton, {}, centro(9, 30));
    EXPECT_EQ(vista().filaSeleccionada(), 9);
    EXPECT_EQ(doc().imagen[9][30], 0);
    const QPoint s = selector(9);
    EXPECT_EQ(imagenVentana().pixelColor(s), QColor(0, 0, 255));

    // Editing enables nothing new.
    comprobarHabilitadas(enEdicion, "tras editar");
}

// ---- Labeling runs --------------------------------------------------------------------

TEST_F(Programa, EtiquetarPasoAPasoYTerminar)
{
    dobles::prepararImagen(doc(), dosComponentes);

    pulsar("accionEtiquetar");
    comprobarHabilitadas(etiquetadoElegido, "etiquetado elegido");
    pulsar("accionAdyacencia");
    EXPECT_EQ(doc().adyacencia4, 0);
    pulsar("accionAdyacencia");
    EXPECT_EQ(doc().adyacencia4, 1);

    pulsar("accionSecuencias");
    comprobarHabilitadas(enEjecucion, "representación elegida");

    guion([&] { pulsar("accionPasoSiguiente"); },
          {
              [&] {
                  // The press that started the run shows its first step.
                  comprobarHabilitadas(enEjecucion, "primera pausa");
                  const QString paso = textoPanel(marco());
                  EXPECT_NE(paso, QStringLiteral("Preparado"));

                  // A button's prompt stands in the same pane while the pointer is
                  // on it, and the step comes back when it leaves.
                  QAction* terminar = accion("accionTerminar");
                  const auto* barra = marco().findChild<QToolBar*>(QStringLiteral("barraHerramientas"));
                  EXPECT_TRUE(terminar->showStatusText(barra->widgetForAction(terminar)));
                  EXPECT_EQ(textoPanel(marco()), QStringLiteral("Terminar"));
                  EXPECT_TRUE(marco().statusBar()->currentMessage().isEmpty());
                  QStatusTipEvent fuera{QString()};
                  QCoreApplication::sendEvent(barra->widgetForAction(terminar), &fuera);
                  EXPECT_EQ(textoPanel(marco()), paso);

                  EXPECT_EQ(colorCelda(1, 1), gris);
                  EXPECT_EQ(colorCelda(1, 2), gris);
                  EXPECT_EQ(colorCelda(5, 5), negro);

                  // With the pointer resting on "Paso siguiente", the press still
                  // shows the step it brings, not the button's prompt.
                  QAction* paso1 = accion("accionPasoSiguiente");
                  EXPECT_TRUE(paso1->showStatusText(barra->widgetForAction(paso1)));
                  EXPECT_EQ(textoPanel(marco()), QStringLiteral("Paso siguiente"));
                  pulsar("accionPasoSiguiente");
              },
              [&] {
                  comprobarHabilitadas(enEjecucion, "segunda pausa");
                  EXPECT_NE(textoPanel(marco()), QStringLiteral("Paso siguiente"));
                  EXPECT_NE(textoPanel(marco()), QStringLiteral("Preparado"));
                  EXPECT_EQ(colorCelda(5, 5), gris);
                  pulsar("accionTerminar");
              },
              [&] {
                  // The final picture is held until the next press.
                  EXPECT_EQ(vista().enResultadoFinal(), 1);
                  comprobarHabilitadas(enEjecucion, "resultado final");
                  EXPECT_EQ(colorCelda(1, 1), gris);
                  EXPECT_EQ(colorCelda(5, 5), gris);
                  pulsar("accionPasoSiguiente");
              },
          });

    EXPECT_EQ(vista().enEjecucion(), 0);
    comprobarHabilitadas(ejecucionTerminada, "ejecución terminada");
    EXPECT_EQ(textoPanel(marco()), QStringLiteral("Preparado"));
    EXPECT_EQ(colorCelda(1, 1), negro) << "the labels go with the run";

    pulsar("accionEditar");
    comprobarHabilitadas(enEdicion, "de vuelta a la edición");
    EXPECT_EQ(doc().modo, 0);
}

TEST_F(Programa, TerminarEnCadaRepresentacion)
{
    const char* modos[] = {"accionSecuencias", "accionArbolesBinarios", "accionMATs", "accionArbolesCuaternarios"};
    dobles::prepararImagen(doc(), dosComponentes);
    pulsar("accionEtiquetar");
    for (const char* modo : modos) {
        SCOPED_TRACE(modo);
        pulsar(modo);
        comprobarHabilitadas(enEjecucion, "representación elegida");
        guion([&] { pulsar("accionTerminar"); }, {[&] {
                  EXPECT_EQ(vista().enResultadoFinal(), 1);
                  comprobarHabilitadas(enEjecucion, "resultado final");
                  EXPECT_EQ(colorCelda(1, 2), gris);
                  EXPECT_EQ(colorCelda(5, 5), gris);
                  EXPECT_EQ(colorCelda(3, 3), blanco);
                  pulsar("accionTerminar");
              }});
        comprobarHabilitadas(ejecucionTerminada, "ejecución terminada");
        EXPECT_EQ(textoPanel(marco()), QStringLiteral("Preparado"));
    }
}

// Opening a file under a running algorithm would replace its image: every way
// to open is refused while the run lasts, and so are the shortcut keys.
TEST_F(Programa, DuranteLaEjecucionNoSeAbreNada)
{
    dobles::prepararImagen(doc(), dosComponentes);
    for (const char* nombre : {"a", "b", "c"}) {
        dialogos.guardar.push_back(carpeta.filePath(QString::fromLatin1(nombre)));
        pulsar("accionGuardarComo");
    }
    ASSERT_EQ(app->recientes().size(), 3);
    const std::string ruta = doc().ruta();

    QMimeData datos;
    datos.setUrls({QUrl::fromLocalFile(carpeta.filePath(QStringLiteral("a.ved")))});

    pulsar("accionEtiquetar");
    pulsar("accionMATs");
    guion([&] { pulsar("accionPasoSiguiente"); },
          {[&] {
               comprobarHabilitadas(enEjecucion, "en ejecución");
               for (int i = 0; i < 4; ++i)
                   marco().ejecutarComando(ids::reciente1 + i);
               marco().ejecutarComando(ids::abrir);
               marco().ejecutarComando(ids::nuevo);

               QDragEnterEvent entrar(QPoint(50, 50), Qt::CopyAction, &datos, Qt::NoButton, Qt::NoModifier);
               QCoreApplication::sendEvent(&marco(), &entrar);
               EXPECT_FALSE(entrar.isAccepted());
               QDropEvent soltar(QPointF(50, 50), Qt::CopyAction, &datos, Qt::NoButton, Qt::NoModifier);
               QCoreApplication::sendEvent(&marco(), &soltar);

               // The step wait translates no shortcut keys; printing, which
               // changes nothing, is a key of the run of its own.
               QTest::keyClick(&marco(), Qt::Key_O, Qt::ControlModifier);
               QTest::keyClick(&marco(), Qt::Key_N, Qt::ControlModifier);
               // Not even a command that is enabled: open, as it is outside the wait.
               AccesoVista::habAbrir(vista()) = 1;
               ASSERT_TRUE(marco().comandoHabilitado(ids::abrir));
               QTest::keyClick(&marco(), Qt::Key_A, Qt::ControlModifier);
               QTest::keyClick(&marco(), Qt::Key_O, Qt::ControlModifier);
               AccesoVista::habAbrir(vista()) = 0;
               QTest::keyClick(&marco(), Qt::Key_P, Qt::ControlModifier);
               pulsar("accionTerminar");
           },
           [&] { pulsar("accionTerminar"); }});

    QCoreApplication::processEvents();
    EXPECT_EQ(dialogos.dialogosAbrir, 0);
    EXPECT_EQ(dialogos.impresiones, 1);
    EXPECT_EQ(doc().ruta(), ruta);
    EXPECT_EQ(dobles::textoImagen(doc()).substr(33, 3), ".##");
    EXPECT_TRUE(dialogos.mensajes.isEmpty()) << dialogos.mensajes.join(QLatin1Char('\n')).toStdString();
    comprobarHabilitadas(con(ejecucionTerminada, {"Reciente1", "Reciente2", "Reciente3"}), "tras la ejecución");
}

// ---- Closing -----------------------------------------------------------------------------

TEST_F(Programa, CerrarDuranteLaEjecucionTerminaLaEjecucionYCierra)
{
    dobles::prepararImagen(doc(), dosComponentes);
    doc().ponerModificado(true);
    pulsar("accionEtiquetar");
    pulsar("accionArbolesCuaternarios");

    dialogos.respuestas = {marco::Respuesta::no};
    guion([&] { pulsar("accionPasoSiguiente"); }, {[&] { EXPECT_FALSE(marco().close()); }});

    // The run has unwound; the close comes after it, with the usual question.
    EXPECT_EQ(vista().enEjecucion(), 0);
    EXPECT_TRUE(vista().abandonado());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !marco().isVisible(); }, 5000));
    EXPECT_EQ(dialogos.preguntas, QStringList{QStringLiteral("Sin título")});
}

// "Cancelar" at the save question of a close leaves the run exactly where it
// was: same step, still waiting, and it goes on to its final labels.
TEST_F(Programa, CancelarElCierrePedidoDuranteLaEjecucion)
{
    dobles::prepararImagen(doc(), dosComponentes);
    doc().ponerModificado(true);
    pulsar("accionEtiquetar");
    pulsar("accionSecuencias");

    dialogos.respuestas = {marco::Respuesta::cancelar};
    std::string antes;
    guion([&] { pulsar("accionPasoSiguiente"); }, {[&] {
                                                       antes = enPantalla(vista());
                                                       EXPECT_FALSE(marco().close());
                                                       EXPECT_EQ(dialogos.preguntas.size(), 1);
                                                       QCoreApplication::processEvents();
                                                       EXPECT_TRUE(marco().isVisible());
                                                       EXPECT_FALSE(marco().cierrePendiente());
                                                       EXPECT_FALSE(vista().abandonado());
                                                       EXPECT_EQ(enPantalla(vista()), antes);
                                                       pulsar("accionTerminar");
                                                   },
                                                   [&] {
                                                       EXPECT_TRUE(vista().enResultadoFinal());
                                                       pulsar("accionTerminar");
                                                   }});
    EXPECT_FALSE(antes.empty());
    EXPECT_FALSE(vista().abandonado());
    EXPECT_TRUE(marco().isVisible());
    comprobarHabilitadas(ejecucionTerminada, "cierre cancelado");

    // Answered "No", the same close ends the run and the window, asking nothing more.
    pulsar("accionSecuencias");
    dialogos.respuestas = {marco::Respuesta::no};
    guion([&] { pulsar("accionPasoSiguiente"); }, {[&] { EXPECT_FALSE(marco().close()); }});
    EXPECT_TRUE(vista().abandonado());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !marco().isVisible(); }, 5000));
    EXPECT_EQ(dialogos.preguntas.size(), 2);
}

TEST_F(Programa, SalirPreguntaPorLaImagenModificada)
{
    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(0, 0));
    dialogos.respuestas = {marco::Respuesta::cancelar};
    pulsar("accionSalir");
    EXPECT_TRUE(marco().isVisible());

    dialogos.respuestas = {marco::Respuesta::si};
    dialogos.guardar = {carpeta.filePath(QStringLiteral("salida"))};
    pulsar("accionSalir");
    EXPECT_FALSE(marco().isVisible());
    EXPECT_EQ(leer(carpeta.filePath(QStringLiteral("salida.ved"))).size(), 1024);
}

namespace {

// The session manager of a logout, as the test plays it.
struct SesionGuionada : FinSesion {
    bool permitePreguntar = true;
    int preguntasTerminadas = 0;
    bool cancelada = false;
    bool puedePreguntar() override { return permitePreguntar; }
    void terminarPreguntas() override { ++preguntasTerminadas; }
    void cancelar() override { cancelada = true; }
};

} // namespace

TEST_F(Programa, CerrarLaSesionPideGuardarYPuedeAnularla)
{
    const struct {
        const char* caso;
        bool modificada;
        bool permitePreguntar;
        std::vector<marco::Respuesta> respuestas;
        bool cancelada;
        bool guarda;
    } casos[] = {
        {"sin cambios", false, true, {}, false, false},
        {"cancelar", true, true, {marco::Respuesta::cancelar}, true, false},
        {"no guardar", true, true, {marco::Respuesta::no}, false, false},
        {"guardar", true, true, {marco::Respuesta::si}, false, true},
        {"sin permiso para preguntar", true, false, {}, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        arrancar();
        if (c.modificada)
            QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(3, 3));
        dialogos.preguntas.clear();
        dialogos.respuestas.assign(c.respuestas.begin(), c.respuestas.end());
        const QString ruta = carpeta.filePath(QStringLiteral("sesion.ved"));
        QFile::remove(ruta);
        if (c.guarda)
            dialogos.guardar = {ruta};

        SesionGuionada sesion;
        sesion.permitePreguntar = c.permitePreguntar;
        app->alCerrarSesion(sesion);
        EXPECT_EQ(dialogos.preguntas.size(), c.respuestas.size());
        EXPECT_EQ(sesion.cancelada, c.cancelada);
        EXPECT_EQ(sesion.preguntasTerminadas, c.permitePreguntar ? 1 : 0);
        EXPECT_EQ(leer(ruta).size(), c.guarda ? 1024 : 0);
        EXPECT_TRUE(marco().isVisible());
        EXPECT_EQ(doc().imagen[3][3], c.modificada ? 1 : 0);
    }
}

// The session manager closes the window after its question: "No" is not asked
// twice, unless the image has changed since.
TEST_F(Programa, TrasNoGuardarAlCerrarLaSesionLaVentanaCierraSinPreguntarOtraVez)
{
    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(3, 3));
    dialogos.respuestas = {marco::Respuesta::no};
    SesionGuionada sesion;
    app->alCerrarSesion(sesion);
    ASSERT_FALSE(sesion.cancelada);

    // Another program called the logout off and the drawing goes on.
    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(4, 4));
    dialogos.respuestas = {marco::Respuesta::cancelar};
    EXPECT_FALSE(marco().close());
    EXPECT_EQ(dialogos.preguntas.size(), 2);

    dialogos.respuestas = {marco::Respuesta::no};
    app->alCerrarSesion(sesion);
    EXPECT_TRUE(marco().close());
    EXPECT_EQ(dialogos.preguntas.size(), 3);
}

// ---- Files ---------------------------------------------------------------------------------

TEST_F(Programa, GuardarYReabrir)
{
    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(3, 4));
    ASSERT_TRUE(doc().estaModificado());
    EXPECT_TRUE(marco().isWindowModified()) << "the title marks unsaved changes";

    // Ctrl+G, as the menu shows, saves; an untitled image goes through "save as",
    // which adds the extension.
    const QString ruta = carpeta.filePath(QStringLiteral("dibujo.ved"));
    dialogos.guardar = {carpeta.filePath(QStringLiteral("dibujo"))};
    QTest::keyClick(&marco(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(dialogos.propuestas, QStringList{QStringLiteral("Sin título.ved")});
    const QByteArray bytes = leer(ruta);
    ASSERT_EQ(bytes.size(), 1024);
    EXPECT_EQ(bytes.count('\1'), 1);
    EXPECT_EQ(bytes[3 * 32 + 4], '\1');
    EXPECT_FALSE(doc().estaModificado());
    EXPECT_EQ(marco().windowTitle(), QStringLiteral("dibujo.ved[*] - Ved"));
    EXPECT_FALSE(marco().isWindowModified());
    EXPECT_TRUE(accion("accionReciente1")->text().endsWith(QStringLiteral("dibujo.ved")));
    comprobarHabilitadas(con(enEdicion, {"Reciente1"}), "tras guardar");
    ajustes->sync();
    EXPECT_EQ(ajustes->value(QStringLiteral("Recent File List/File1")).toString(), ruta);

    // A new image, then the recent entry brings the file back.
    QTest::keyClick(&marco(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(doc().imagen[3][4], 0);
    EXPECT_EQ(marco().windowTitle(), QStringLiteral("Sin título[*] - Ved"));
    pulsar("accionReciente1");
    EXPECT_EQ(doc().imagen[3][4], 1);
    EXPECT_EQ(colorCelda(3, 4), negro);
    EXPECT_EQ(marco().windowTitle(), QStringLiteral("dibujo.ved[*] - Ved"));

    // Once named, Ctrl+S saves without asking where.
    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(0, 31));
    QTest::keyClick(&marco(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(leer(ruta)[31], '\1');
    EXPECT_EQ(dialogos.propuestas.size(), 1);

    // Ctrl+O and Ctrl+A both open.
    QTest::keyClick(&marco(), Qt::Key_N, Qt::ControlModifier);
    dialogos.abrir = {ruta, ruta};
    QTest::keyClick(&marco(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(doc().imagen[0][31], 1);
    QTest::keyClick(&marco(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(&marco(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(doc().imagen[0][31], 1);
    EXPECT_EQ(dialogos.dialogosAbrir, 2);
    EXPECT_EQ(app->recientes().size(), 1) << "the same file is listed once";
}

TEST_F(Programa, UnArchivoMaloSeRechazaConUnMensaje)
{
    QByteArray malo(1024, '\0');
    malo[100] = 2;
    const struct {
        const char* nombre;
        QByteArray bytes;
    } casos[] = {{"byte-malo.ved", malo}, {"no-existe.ved", {}}, {"carpeta.ved", {}}};
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("carpeta.ved")));

    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(4, 4));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString ruta = carpeta.filePath(QString::fromLatin1(c.nombre));
        if (!c.bytes.isEmpty())
            escribir(ruta, c.bytes);
        dialogos.mensajes.clear();
        dialogos.abrir = {ruta};
        dialogos.respuestas = {marco::Respuesta::no};
        pulsar("accionAbrir");
        ASSERT_EQ(dialogos.mensajes.size(), 1);
        EXPECT_TRUE(dialogos.mensajes[0].contains(QString::fromLatin1(c.nombre))) << dialogos.mensajes[0].toStdString();
        // The image, its name and its modified flag are as they were.
        EXPECT_EQ(doc().imagen[4][4], 1);
        EXPECT_TRUE(doc().ruta().empty());
        EXPECT_TRUE(doc().estaModificado());
        EXPECT_EQ(marco().windowTitle(), QStringLiteral("Sin título[*] - Ved"));
    }
    EXPECT_TRUE(app->recientes().isEmpty());

    // A save that cannot be written says so and keeps the image unsaved.
    dialogos.mensajes.clear();
    dialogos.guardar = {carpeta.filePath(QStringLiteral("no-hay/carpeta.ved"))};
    pulsar("accionGuardar");
    ASSERT_EQ(dialogos.mensajes.size(), 1);
    EXPECT_TRUE(doc().estaModificado());
    EXPECT_TRUE(doc().ruta().empty());
}

TEST_F(Programa, PreguntaAntesDeReemplazarUnaImagenModificada)
{
    const struct {
        marco::Respuesta respuesta;
        bool reemplaza;
    } casos[] = {{marco::Respuesta::cancelar, false}, {marco::Respuesta::no, true}, {marco::Respuesta::si, true}};
    int guardado = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.respuesta));
        QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(6, 6));
        dialogos.preguntas.clear();
        dialogos.respuestas = {c.respuesta};
        const QString ruta = carpeta.filePath(QStringLiteral("guardada%1.ved").arg(guardado));
        if (c.respuesta == marco::Respuesta::si)
            dialogos.guardar = {ruta};
        pulsar("accionNuevo");
        EXPECT_EQ(dialogos.preguntas.size(), 1);
        EXPECT_EQ(doc().imagen[6][6], c.reemplaza ? 0 : 1);
        EXPECT_EQ(doc().estaModificado(), !c.reemplaza);
        if (c.respuesta == marco::Respuesta::si) {
            EXPECT_EQ(leer(ruta).size(), 1024);
        }
        if (!c.reemplaza) {
            dialogos.respuestas = {marco::Respuesta::no};
            pulsar("accionNuevo");
        }
    }
}

TEST_F(Programa, RecientesDesdeLosAjustesYElQueFallaSeQuita)
{
    const QString buena = carpeta.filePath(QStringLiteral("buena.ved"));
    QByteArray bytes(1024, '\0');
    bytes[0] = 1;
    escribir(buena, bytes);
    const QString perdida = carpeta.filePath(QStringLiteral("perdida.ved"));
    ajustes->setValue(QStringLiteral("Recent File List/File1"), perdida);
    ajustes->setValue(QStringLiteral("Recent File List/File2"), buena);
    ajustes->sync();
    arrancar();

    EXPECT_TRUE(accion("accionReciente1")->text().startsWith(QStringLiteral("&1 ")));
    EXPECT_TRUE(accion("accionReciente2")->text().endsWith(QStringLiteral("buena.ved")));
    EXPECT_FALSE(accion("accionReciente3")->isVisible());
    comprobarHabilitadas(con(enEdicion, {"Reciente1", "Reciente2"}), "con dos recientes");

    pulsar("accionReciente1");
    EXPECT_EQ(dialogos.mensajes.size(), 1);
    EXPECT_EQ(app->recientes(), QStringList{buena});
    EXPECT_TRUE(accion("accionReciente1")->text().endsWith(QStringLiteral("buena.ved")));

    pulsar("accionReciente1");
    EXPECT_EQ(doc().imagen[0][0], 1);
    ajustes->sync();
    EXPECT_EQ(ajustes->value(QStringLiteral("Recent File List/File1")).toString(), buena);
    EXPECT_FALSE(ajustes->contains(QStringLiteral("Recent File List/File2")));
}

// Saving at the question moves the entries of the list under the one chosen.
TEST_F(Programa, RecienteTrasGuardarEnLaPreguntaAbreElElegido)
{
    const QString a = carpeta.filePath(QStringLiteral("a.ved"));
    const QString b = carpeta.filePath(QStringLiteral("b.ved"));
    const QString c = carpeta.filePath(QStringLiteral("c.ved"));
    QByteArray bytes(1024, '\0');
    escribir(a, bytes);
    bytes[2 * 32 + 2] = 1;
    escribir(b, bytes);
    ajustes->setValue(QStringLiteral("Recent File List/File1"), a);
    ajustes->setValue(QStringLiteral("Recent File List/File2"), b);
    ajustes->sync();
    arrancar();

    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(7, 7));
    dialogos.respuestas = {marco::Respuesta::si};
    dialogos.guardar = {c};
    pulsar("accionReciente2");

    const QByteArray guardada = leer(c);
    ASSERT_EQ(guardada.size(), 1024);
    EXPECT_EQ(guardada[7 * 32 + 7], '\1');
    EXPECT_TRUE(dialogos.mensajes.isEmpty()) << dialogos.mensajes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(marco().windowTitle(), QStringLiteral("b.ved[*] - Ved"));
    EXPECT_EQ(doc().imagen[2][2], 1);
    EXPECT_EQ(doc().imagen[7][7], 0);
    EXPECT_EQ(app->recientes(), (QStringList{b, c, a}));

    // An entry that fails leaves by its name, even when the question's save moved it.
    const QString d = carpeta.filePath(QStringLiteral("d.ved"));
    QFile::remove(a);
    pulsar("accionNuevo");
    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(8, 8));
    dialogos.respuestas = {marco::Respuesta::si};
    dialogos.guardar = {d};
    pulsar("accionReciente3");
    EXPECT_EQ(leer(d).size(), 1024);
    ASSERT_EQ(dialogos.mensajes.size(), 1);
    EXPECT_TRUE(dialogos.mensajes[0].contains(QStringLiteral("a.ved"))) << dialogos.mensajes[0].toStdString();
    EXPECT_EQ(marco().windowTitle(), QStringLiteral("d.ved[*] - Ved"));
    EXPECT_EQ(app->recientes(), (QStringList{d, b, c}));
}

TEST_F(Programa, AbrirEmpiezaEnLaCarpetaDeLaImagenODelUltimoArchivo)
{
    // Dialogs in Spanish whatever the environment's locale.
    EXPECT_EQ(QLocale().language(), QLocale::Spanish);
    EXPECT_EQ(QLocale().territory(), QLocale::Spain);

    ASSERT_TRUE(QDir(carpeta.path()).mkpath(QStringLiteral("uno/dos")));
    const QString uno = QDir(carpeta.filePath(QStringLiteral("uno"))).absolutePath();
    const QString dos = QDir(carpeta.filePath(QStringLiteral("uno/dos"))).absolutePath();
    escribir(uno + QStringLiteral("/a.ved"), QByteArray(1024, '\0'));
    escribir(dos + QStringLiteral("/b.ved"), QByteArray(1024, '\0'));

    // No file yet: where the program was started.
    dialogos.abrir = {QString()};
    pulsar("accionAbrir");

    // The last file opened, from the settings.
    ajustes->setValue(QStringLiteral("Recent File List/File1"), uno + QStringLiteral("/a.ved"));
    ajustes->sync();
    arrancar();
    dialogos.abrir = {dos + QStringLiteral("/b.ved")};
    pulsar("accionAbrir");

    // Then the folder of the image on screen, before the last file opened.
    dialogos.abrir = {QString()};
    pulsar("accionAbrir");
    pulsar("accionReciente2");
    ASSERT_EQ(marco().windowTitle(), QStringLiteral("a.ved[*] - Ved"));
    pulsar("accionNuevo");
    dialogos.abrir = {QString()};
    pulsar("accionAbrir");
    EXPECT_EQ(dialogos.carpetasAbrir, (QStringList{QString(), uno, dos, uno}));

    // An untitled image is proposed in that folder too.
    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(1, 1));
    dialogos.guardar = {QString()};
    pulsar("accionGuardarComo");
    EXPECT_EQ(dialogos.propuestas, QStringList{uno + QStringLiteral("/Sin título.ved")});

    // A folder that has gone is not proposed.
    ASSERT_TRUE(QDir(uno).removeRecursively());
    dialogos.abrir = {QString()};
    pulsar("accionAbrir");
    EXPECT_EQ(dialogos.carpetasAbrir.last(), QString());
}

TEST_F(Programa, SoltarUnArchivoLoAbre)
{
    const QString ruta = carpeta.filePath(QStringLiteral("soltada.ved"));
    QByteArray bytes(1024, '\0');
    bytes[32 + 1] = 1;
    escribir(ruta, bytes);

    QMimeData datos;
    datos.setUrls({QUrl::fromLocalFile(ruta)});
    QDragEnterEvent entrar(QPoint(50, 50), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&marco(), &entrar);
    EXPECT_TRUE(entrar.isAccepted());
    QDropEvent soltar(QPointF(50, 50), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&marco(), &soltar);
    EXPECT_TRUE(QTest::qWaitFor([&] { return doc().imagen[1][1] == 1; }, 5000));
    EXPECT_EQ(marco().windowTitle(), QStringLiteral("soltada.ved[*] - Ved"));
}

TEST_F(Programa, ImprimeUnaPaginaATamanoDePantalla)
{
    dialogos.pdf = carpeta.filePath(QStringLiteral("hoja.pdf"));
    QTest::keyClick(&marco(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogos.impresiones, 1);
    // The printer's own resolution: the picture is drawn, not copied as screen pixels.
    EXPECT_GE(dialogos.resolucion, 300);
    // The picture is wider than high: the dialog proposes a landscape page.
    EXPECT_TRUE(dialogos.apaisada);
    const QByteArray pdf = leer(dialogos.pdf);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"), 1);

    // Cancelled in the dialog: nothing is printed.
    dialogos.pdf.clear();
    QTest::keyClick(&marco(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogos.impresiones, 2);
    EXPECT_TRUE(dialogos.mensajes.isEmpty());
}

// ---- Start-up with a file -----------------------------------------------------------------

TEST_F(Programa, ArranqueConUnArchivoQueNoSePuedeAbrir)
{
    CVedApp otra(dialogos, *ajustes);
    std::ostringstream errores;
    const QString ruta = carpeta.filePath(QStringLiteral("falta.ved"));
    EXPECT_FALSE(otra.iniciar(ruta, errores));
    EXPECT_NE(errores.str().find("ved: no se puede abrir"), std::string::npos) << errores.str();
    EXPECT_NE(errores.str().find("falta.ved"), std::string::npos) << errores.str();
    EXPECT_FALSE(otra.marcoPrincipal().isVisible());
    EXPECT_TRUE(dialogos.mensajes.isEmpty());
}

// From a desktop launcher nobody reads the terminal: the reason comes in a box too.
TEST_F(Programa, ArranqueConUnArchivoMaloLoAvisaEnUnaCaja)
{
    const QString malo = carpeta.filePath(QStringLiteral("malo.ved"));
    escribir(malo, QByteArray(1024, '\7'));
    for (const QString& ruta : {carpeta.filePath(QStringLiteral("falta.ved")), malo}) {
        SCOPED_TRACE(ruta.toStdString());
        const QString nombre = QFileInfo(ruta).fileName();
        dialogos.mensajes.clear();
        CVedApp otra(dialogos, *ajustes);
        std::ostringstream errores;
        EXPECT_FALSE(otra.iniciar(ruta, errores, true));
        EXPECT_NE(errores.str().find("ved: "), std::string::npos) << errores.str();
        EXPECT_NE(errores.str().find(nombre.toStdString()), std::string::npos) << errores.str();
        ASSERT_EQ(dialogos.mensajes.size(), 1);
        EXPECT_TRUE(dialogos.mensajes[0].contains(QStringLiteral("«%1»").arg(ruta)))
            << dialogos.mensajes[0].toStdString();
        EXPECT_TRUE(dialogos.mensajes[0].at(0).isUpper()) << dialogos.mensajes[0].toStdString();
        EXPECT_FALSE(otra.marcoPrincipal().isVisible());
    }
}

TEST_F(Programa, ArranqueConUnArchivo)
{
    const QString ruta = carpeta.filePath(QStringLiteral("inicial.ved"));
    QByteArray bytes(1024, '\0');
    bytes[1023] = 1;
    escribir(ruta, bytes);
    app.reset();
    app = std::make_unique<CVedApp>(dialogos, *ajustes);
    std::ostringstream errores;
    ASSERT_TRUE(app->iniciar(ruta, errores)) << errores.str();
    EXPECT_TRUE(marco().isVisible());
    EXPECT_EQ(marco().windowTitle(), QStringLiteral("inicial.ved[*] - Ved"));
    EXPECT_EQ(doc().imagen[31][31], 1);
    EXPECT_EQ(app->recientes(), QStringList{ruta});
}
