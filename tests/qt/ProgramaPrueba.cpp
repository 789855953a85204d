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

#include "ProgramaComun.h"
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

QString textoPanel(const CMainFrame& m) { return m.panelMensaje().textoMostrado(); }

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
