// SPDX-License-Identifier: GPL-3.0-or-later
// The frame as it is built: menu, status bar, toolbar 133 and the shortcut keys.
#include "aplicacion/MainFrm.h"
#include "aplicacion/PanelEjercicio.h"

#include <QAction>
#include <QDockWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

#include <algorithm>

#include "aplicacion/Botones.h"
#include "aplicacion/ComandosImagen.h"
#include "aplicacion/ControlEnsenanza.h"
#include "aplicacion/OpcionesVer.h"
#include "aplicacion/PanelComponentes.h"
#include "aplicacion/Ved.h"
#include "marco/qt/Teclas.h"
#include "marco/qt/VentanaQt.h"
#include "recursos.h"
#include "vista/VedView.h"

namespace {

// Toolbar 133, left to right.
struct BotonBarra {
    int id;
    const char* nombre;
    const char* indicacion; // status-bar prompt; none of these has a tooltip
};

// clang-format off
constexpr BotonBarra botonesBarra[aplicacion::botonesBarra] = {
    {ids::editar, "accionEditar", "Editar imagen"},
    {ids::etiquetar, "accionEtiquetar", "Etiquetado de componentes conexas"},
    {ids::espaciador, "accionEspaciador1", ""},
    {ids::secuencias, "accionSecuencias", "Etiquetado de componentes conexas a partir de secuencias"},
    {ids::arbolesBinarios, "accionArbolesBinarios", "Etiquetado de componentes conexas a partir de árboles binarios"},
    {ids::mats, "accionMATs", "Etiquetado de componentes conexas a partir de MATs"},
    {ids::arbolesCuaternarios, "accionArbolesCuaternarios",
     "Etiquetado de componentes conexas a partir de árboles cuaternarios"},
    {ids::espaciador, "accionEspaciador2", ""},
    {ids::adyacencia, "accionAdyacencia", "Cambiar tipo de adyacencia"},
    {ids::espaciador, "accionEspaciador3", ""},
    {ids::espaciador, "accionEspaciador4", ""},
    {ids::pasoSiguiente, "accionPasoSiguiente", "Paso siguiente"},
    {ids::terminar, "accionTerminar", "Terminar"},
};
// clang-format on

// Shortcut table 128, then the two keys the menu shows for open and save, then redo's.
struct Atajo {
    QKeyCombination teclas;
    int id;
};

// clang-format off
const Atajo atajosTabla[] = {
    {Qt::CTRL | Qt::Key_N, ids::nuevo},
    {Qt::CTRL | Qt::Key_O, ids::abrir},
    {Qt::CTRL | Qt::Key_S, ids::guardar},
    {Qt::CTRL | Qt::Key_P, ids::imprimir},
    {Qt::CTRL | Qt::Key_Z, ids::deshacer},
    {Qt::CTRL | Qt::Key_X, ids::cortar},
    {Qt::CTRL | Qt::Key_C, ids::copiar},
    {Qt::CTRL | Qt::Key_V, ids::pegar},
    {Qt::ALT | Qt::Key_Backspace, ids::deshacer},
    {Qt::SHIFT | Qt::Key_Delete, ids::cortar},
    {Qt::CTRL | Qt::Key_Insert, ids::copiar},
    {Qt::SHIFT | Qt::Key_Insert, ids::pegar},
    {QKeyCombination(Qt::Key_F6), ids::panelSiguiente},
    {Qt::SHIFT | Qt::Key_F6, ids::panelAnterior},
    {Qt::CTRL | Qt::Key_A, ids::abrir},
    {Qt::CTRL | Qt::Key_G, ids::guardar},
    {Qt::CTRL | Qt::Key_Y, ids::rehacer},
    {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, ids::rehacer},
};
// clang-format on
} // namespace

CMainFrame::CMainFrame(CVedApp& unaApp, marco::Dialogos& unosDialogos)
    : app(unaApp), dialogos(unosDialogos), ventanaVista(new marco::VentanaQt(unosDialogos, this))
{
    setObjectName(QStringLiteral("ventanaPrincipal"));
    setWindowTitle(QStringLiteral("Ved"));
    // The desktop id ties the window to its desktop entry (name and icon in the task bar).
    QGuiApplication::setDesktopFileName(aplicacion::idEscritorio());
    // The window's icon comes once the first paint is on the screen: looking
    // the theme's up, or drawing its stand-in, would hold that paint back.
    ventanaVista->lienzo()->installEventFilter(this);
    setCentralWidget(ventanaVista);
    setAcceptDrops(true);
    // No toolbar menu on a right click: the toolbar is fixed at the top.
    setContextMenuPolicy(Qt::NoContextMenu);

    ventanaVista->alTerminarTurno = [this] { actualizarAcciones(); };
    ventanaVista->lienzo()->alTratarRaton = [this] {
        imagen->trasRaton();
        actualizarAcciones();
    };
    imagen = new ComandosImagen(unaApp, *this, unosDialogos);
}

CMainFrame::~CMainFrame() = default;

bool CMainFrame::crear()
{
    crearMenu();
    if (!crearBarraEstado()) {
        ventanaVista->trazaDepuracion("Failed to create status bar\n");
        return false;
    }
    if (!crearBarraHerramientas()) {
        ventanaVista->trazaDepuracion("Failed to create toolbar\n");
        return false;
    }
    crearAtajos();
    controlEnsenanza = new ControlEnsenanza(*this, *mensaje, app.ajustesUsuario());
    controlEnsenanza->montar(
        [this](int id, const QString& texto, const char* nombreObjeto, const QString& indicacion,
               const QString& consejo) { return nuevaAccion(id, texto, nombreObjeto, indicacion, consejo); });
    opciones = new OpcionesVer(*this, app.ajustesUsuario());
    opciones->montar(findChild<QMenu*>(QStringLiteral("menuVer")), findChild<QMenu*>(QStringLiteral("menuAyuda")),
                     [this] { return imagen->panelHecho(); });
    imagen->alCrearPanel = [this](PanelComponentes& p) { p.ponerColores(opciones->colores()); };
    opciones->asignarVista(vista);
    ejercicio = new ejercicios::PanelEjercicio(*this, dialogos, [this] { return vista; });
    ejercicio->montar();
    ponerRecientes({});
    actualizarAcciones();
    return true;
}

void CMainFrame::asignarVista(CVedView* v)
{
    if (vista)
        vista->asignarObservador(nullptr);
    vista = v;
    if (vista)
        vista->asignarObservador(this);
    ventanaVista->asignarVista(v);
    imagen->asignarVista(v);
    if (controlEnsenanza)
        controlEnsenanza->asignarVista(v);
    if (opciones)
        opciones->asignarVista(v);
    actualizarAcciones();
}

QAction* CMainFrame::nuevaAccion(int id, const QString& texto, const char* nombreObjeto, const QString& indicacion,
                                 const QString& consejo)
{
    auto* a = new QAction(texto, this);
    a->setObjectName(QString::fromLatin1(nombreObjeto));
    a->setStatusTip(indicacion);
    a->setProperty("consejo", consejo);
    if (!consejo.isEmpty())
        a->setToolTip(consejo);
    connect(a, &QAction::triggered, this, [this, id] { ejecutarComando(id); });
    mapaAcciones.emplace_back(id, a);
    return a;
}

void CMainFrame::crearMenu()
{
    const ComandosImagen::Fabrica fabrica = [this](int id, const QString& texto, const char* nombreObjeto,
                                                   const QString& indicacion, const QString& consejo) {
        return nuevaAccion(id, texto, nombreObjeto, indicacion, consejo);
    };
    QMenu* archivo = menuBar()->addMenu(QStringLiteral("&Archivo"));
    archivo->setObjectName(QStringLiteral("menuArchivo"));
    archivo->addAction(nuevaAccion(ids::nuevo, QStringLiteral("&Nuevo\tCtrl+N"), "accionNuevo",
                                   QStringLiteral("Crea un nuevo documento"), QStringLiteral("Nuevo")));
    archivo->addAction(nuevaAccion(ids::abrir, QStringLiteral("&Abrir...\tCtrl+A"), "accionAbrir",
                                   QStringLiteral("Abre un documento ya existente"), QStringLiteral("Abrir")));
    imagen->agregarEjemplos(archivo, fabrica);
    archivo->addAction(nuevaAccion(ids::guardar, QStringLiteral("&Guardar\tCtrl+G"), "accionGuardar",
                                   QStringLiteral("Guarda el documento activo"), QStringLiteral("Guardar")));
    archivo->addAction(nuevaAccion(ids::guardarComo, QStringLiteral("Guardar c&omo..."), "accionGuardarComo",
                                   QStringLiteral("Guarda el documento activo con un nuevo nombre"),
                                   QStringLiteral("Guardar como")));
    imagen->agregarExportar(archivo, fabrica);
    archivo->addAction(nuevaAccion(ids::exportarEjecucion, QStringLiteral("Exportar ejecución..."),
                                   "accionExportarEjecucion",
                                   QStringLiteral("Guarda cada paso de la ejecución elegida, con su explicación, en "
                                                  "un PDF o en una carpeta de imágenes")));
    archivo->addSeparator();
    for (int i = 0; i < CVedApp::maximoRecientes; ++i) {
        const QByteArray nombreReciente = "accionReciente" + QByteArray::number(i + 1);
        archivo->addAction(nuevaAccion(ids::reciente1 + i, QStringLiteral("Archivo reciente"),
                                       nombreReciente.constData(), QStringLiteral("Abre este documento")));
    }
    archivo->addSeparator();
    archivo->addAction(
        nuevaAccion(ids::salir, QStringLiteral("&Salir"), "accionSalir",
                    QStringLiteral("Sale de la aplicación; pide confirmación para guardar los documentos"),
                    QStringLiteral("Salir")));

    imagen->crearMenuEdicion(menuBar(), fabrica);

    QMenu* ver = menuBar()->addMenu(QStringLiteral("&Ver"));
    ver->setObjectName(QStringLiteral("menuVer"));
    QAction* estado = nuevaAccion(ids::barraEstado, QStringLiteral("Barra de &estado"), "accionBarraEstado",
                                  QStringLiteral("Muestra u oculta la barra de estado"),
                                  QStringLiteral("Alternar Barra de estado"));
    estado->setCheckable(true);
    estado->setChecked(true);
    ver->addAction(estado);
    imagen->agregarComponentes(ver, fabrica);

    QMenu* ayuda = menuBar()->addMenu(QStringLiteral("Ay&uda"));
    ayuda->setObjectName(QStringLiteral("menuAyuda"));
    ayuda->addAction(nuevaAccion(ids::acercaDe, QStringLiteral("&Acerca de Ved..."), "accionAcercaDe",
                                 QStringLiteral("Muestra información del programa, número de versión y copyright"),
                                 QStringLiteral("Acerca de")));
}

bool CMainFrame::crearBarraEstado()
{
    QStatusBar* estado = statusBar();
    if (!estado)
        return false;
    estado->setObjectName(QStringLiteral("barraEstado"));
    mensaje = new PanelMensaje;
    mensaje->setObjectName(QStringLiteral("panelMensaje"));
    mensaje->ponerTexto(aplicacion::textoPreparado);
    estado->addWidget(mensaje, 1);

    const auto indicador = [&](const QString& texto, const char* nombreObjeto) {
        auto* l = new QLabel(texto);
        l->setObjectName(QString::fromLatin1(nombreObjeto));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAlignment(Qt::AlignCenter);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(texto) + 10);
        // Greyed while the lock is off or the platform does not tell.
        l->setEnabled(false);
        estado->addPermanentWidget(l);
        return l;
    };
    panelMayusculas = indicador(QStringLiteral("MAY"), "panelMayusculas");
    panelNumerico = indicador(QStringLiteral("NUM"), "panelNumerico");
    panelDesplazamiento = indicador(QStringLiteral("DESP"), "panelDesplazamiento");

    if (marco::leerBloqueosTeclado()) {
        // The locks may change while another program has the keyboard.
        relojBloqueos = new QTimer(this);
        relojBloqueos->setObjectName(QStringLiteral("relojBloqueos"));
        relojBloqueos->setInterval(300);
        connect(relojBloqueos, &QTimer::timeout, this, &CMainFrame::actualizarBloqueos);
        relojBloqueos->start();
    }
    actualizarBloqueos();
    return true;
}

bool CMainFrame::crearBarraHerramientas()
{
    barra = new QToolBar(QStringLiteral("Barra de herramientas"), this);
    barra->setObjectName(QStringLiteral("barraHerramientas"));
    barra->setMovable(false);
    barra->setFloatable(false);
    barra->setIconSize(QSize(aplicacion::anchoBoton, aplicacion::altoBoton));
    barra->setToolButtonStyle(Qt::ToolButtonIconOnly);
    barra->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, barra);

    // The faces for sharper screens are drawn only once such a screen is there.
    escalaIconos = aplicacion::escalaPantallas();
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &CMainFrame::ajustarIconosBarra);
    for (int i = 0; i < aplicacion::botonesBarra; ++i) {
        const BotonBarra& b = botonesBarra[i];
        const QString indicacion = QString::fromUtf8(b.indicacion);
        QAction* a = nuevaAccion(b.id, indicacion, b.nombre, indicacion);
        const QIcon icono = aplicacion::iconoBoton(i, escalaIconos);
        if (icono.isNull())
            return false;
        a->setIcon(icono);
        accionesBarra.push_back(a);
        barra->addAction(a);
        QWidget* boton = barra->widgetForAction(a);
        if (!boton)
            return false;
        boton->setObjectName(QStringLiteral("boton") + QString::fromLatin1(b.nombre).mid(6));
        boton->installEventFilter(this);
    }
    return true;
}

void CMainFrame::ajustarIconosBarra()
{
    const int escala = aplicacion::escalaPantallas();
    if (escala <= escalaIconos)
        return;
    escalaIconos = escala;
    for (std::size_t i = 0; i < accionesBarra.size(); ++i)
        accionesBarra[i]->setIcon(aplicacion::iconoBoton(static_cast<int>(i), escalaIconos));
}

void CMainFrame::crearAtajos()
{
    for (const Atajo& t : atajosTabla) {
        auto* s = new QShortcut(QKeySequence(t.teclas), this);
        s->setObjectName(QStringLiteral("atajo") + QKeySequence(t.teclas).toString(QKeySequence::PortableText));
        s->setContext(Qt::WindowShortcut);
        const int id = t.id;
        connect(s, &QShortcut::activated, this, [this, id] {
            // The step wait translates no shortcut keys: while a run pauses they do
            // nothing, but for printing, which shows the picture as it stands.
            if (ventanaVista->esperasEnCurso() == 0 || id == ids::imprimir)
                ejecutarComando(id);
        });
        atajos.push_back(s);
    }
}

void CMainFrame::ajustarTamanoInicial()
{
    // The whole picture in view, with room for what the frame shows around
    // it: menu, toolbars, status bar and the docks shown at start.
    const QSize lienzo = ventanaVista->lienzo()->size();
    const int borde = 2 * ventanaVista->frameWidth();
    int ancho = lienzo.width() + borde;
    int alto = lienzo.height() + borde + menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    for (const QToolBar* t : findChildren<QToolBar*>(Qt::FindDirectChildrenOnly))
        if (!t->isHidden() && (toolBarArea(t) == Qt::TopToolBarArea || toolBarArea(t) == Qt::BottomToolBarArea))
            alto += t->sizeHint().height();
    const int separacion = style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, this);
    for (const QDockWidget* d : findChildren<QDockWidget*>(Qt::FindDirectChildrenOnly))
        if (!d->isHidden() && !d->isFloating())
            ancho += d->sizeHint().width() + separacion;
    if (const QScreen* pantalla = screen()) {
        // Leave room for the window manager's frame.
        const QRect disponible = pantalla->availableGeometry();
        // Narrower than the picture, the window shows a horizontal scroll bar: room for it too.
        if (ancho > disponible.width() - 16)
            alto += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        ancho = std::min(ancho, disponible.width() - 16);
        alto = std::min(alto, disponible.height() - 48);
    }
    resize(ancho, alto);
}
