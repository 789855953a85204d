// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/MainFrm.h"
#include "aplicacion/PanelEjercicio.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPrinter>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

#include "aplicacion/Botones.h"
#include "aplicacion/ComandosImagen.h"
#include "aplicacion/ControlEnsenanza.h"
#include "aplicacion/Exportar.h"
#include "aplicacion/ExportarPasos.h"
#include "aplicacion/Imprimir.h"
#include "aplicacion/OpcionesVer.h"
#include "aplicacion/Ved.h"
#include "marco/qt/Dialogos.h"
#include "marco/qt/ImagenVista.h"
#include "marco/qt/Teclas.h"
#include "marco/qt/VentanaQt.h"
#include "recursos.h"
#include "vista/VedView.h"

namespace {

const QString textoPreparado = QStringLiteral("Preparado");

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

static_assert(ids::reciente4 - ids::reciente1 + 1 == CVedApp::maximoRecientes, "one command per recent file");

bool esReciente(int id) { return id >= ids::reciente1 && id <= ids::reciente4; }

// A recent-file path as the menu shows it: home as "~", long paths cut in the middle.
QString textoReciente(int numero, const QString& ruta)
{
    QString t = QDir::toNativeSeparators(ruta);
    const QString casa = QDir::toNativeSeparators(QDir::homePath());
    if (!casa.isEmpty() && casa != QLatin1String("/") && t.startsWith(casa + QDir::separator()))
        t = QLatin1Char('~') + t.mid(casa.size());
    constexpr int largoMaximo = 60;
    if (t.size() > largoMaximo)
        t = t.left(20) + QStringLiteral("…") + t.right(largoMaximo - 21);
    t.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(numero).arg(t);
}

} // namespace

PanelMensaje::PanelMensaje(QWidget* padre) : QLabel(padre)
{
    // The pane never widens the window: long step descriptions wrap instead.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMinimumWidth(1);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFixedHeight(fontMetrics().lineSpacing() * minimoLineas + 2 * frameWidth() + 2);
}

void PanelMensaje::ponerTexto(const QString& texto, Ajuste ajuste)
{
    // Newer news than the prompt under the pointer: a student who keeps the
    // pointer on "Paso siguiente" must still read what each press showed.
    completo = texto;
    ajusteCompleto = std::move(ajuste);
    indicacion.clear();
    recortar();
}

void PanelMensaje::ponerIndicacion(const QString& texto)
{
    indicacion = texto;
    recortar();
}

void PanelMensaje::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    recortar();
}

bool PanelMensaje::cabe(const QString& texto, int ancho) const
{
    const QRect r = fontMetrics().boundingRect(QRect(0, 0, ancho, 1 << 20), Qt::TextWordWrap, texto);
    return r.height() <= fontMetrics().lineSpacing() * maximoLineas && r.width() <= ancho;
}

void PanelMensaje::recortar()
{
    const int ancho = std::max(contentsRect().width(), 1);
    const QFontMetrics medidas = fontMetrics();
    QString visible = textoMostrado();
    if (!cabe(visible, ancho)) {
        // Lines wrap at word ends, so less than the whole room of the lines is filled.
        if (indicacion.isEmpty() && ajusteCompleto) {
            // At least a pixel less each time: a pane of a pixel or two would not get any shorter.
            for (int room = ancho * maximoLineas * 9 / 10; room > ancho && !cabe(visible, ancho);
                 room -= std::max(ancho / 2, 1))
                visible = ajusteCompleto(medidas, room);
        }
        // A plain text loses words from its end.
        // Each turn takes the "…" of the turn before off first, or a word with
        // no space before it would only lose its "…" and get it back; "…" alone
        // is as short as it gets, for a pane not laid out yet.
        while (visible.size() > 1 && !cabe(visible, ancho)) {
            const QString sin = visible.endsWith(QChar(0x2026)) ? visible.chopped(1) : visible;
            const qsizetype espacio = sin.size() >= 2 ? sin.lastIndexOf(QLatin1Char(' '), sin.size() - 2) : -1;
            visible = (espacio > 0 ? sin.left(espacio) : sin.chopped(1)) + QStringLiteral("…");
        }
    }
    if (visible != text())
        setText(visible);
    const QRect r = medidas.boundingRect(QRect(0, 0, ancho, 1 << 20), Qt::TextWordWrap, visible);
    const int lineas = std::clamp((r.height() + medidas.lineSpacing() - 1) / medidas.lineSpacing(), minimoLineas,
                                  maximoLineas);
    const int alto = medidas.lineSpacing() * lineas + 2 * frameWidth() + 2;
    if (alto != height())
        setFixedHeight(alto);
}

CMainFrame::CMainFrame(CVedApp& unaApp, marco::Dialogos& unosDialogos)
    : app(unaApp), dialogos(unosDialogos), ventanaVista(new marco::VentanaQt(unosDialogos, this))
{
    setObjectName(QStringLiteral("ventanaPrincipal"));
    setWindowTitle(QStringLiteral("Ved"));
    // The desktop id ties the window to its desktop entry (name and icon in the task bar).
    QGuiApplication::setDesktopFileName(aplicacion::idEscritorio());
    setWindowIcon(aplicacion::iconoAplicacion());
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
                     &imagen->panelComponentes());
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
    mensaje->ponerTexto(textoPreparado);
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

    for (int i = 0; i < aplicacion::botonesBarra; ++i) {
        const BotonBarra& b = botonesBarra[i];
        const QString indicacion = QString::fromUtf8(b.indicacion);
        QAction* a = nuevaAccion(b.id, indicacion, b.nombre, indicacion);
        const QIcon icono = aplicacion::iconoBoton(i);
        if (icono.isNull())
            return false;
        a->setIcon(icono);
        barra->addAction(a);
        QWidget* boton = barra->widgetForAction(a);
        if (!boton)
            return false;
        boton->setObjectName(QStringLiteral("boton") + QString::fromLatin1(b.nombre).mid(6));
        boton->installEventFilter(this);
    }
    return true;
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

std::vector<QAction*> CMainFrame::acciones(int id) const
{
    std::vector<QAction*> r;
    for (const auto& [i, a] : mapaAcciones)
        if (i == id)
            r.push_back(a);
    return r;
}

QAction* CMainFrame::accion(int id) const
{
    for (const auto& [i, a] : mapaAcciones)
        if (i == id)
            return a;
    return nullptr;
}

bool CMainFrame::comandoHabilitado(int id) const
{
    if (id == ids::espaciador)
        return false; // no handler: the blank buttons only space the toolbar
    if (esReciente(id) && id - ids::reciente1 >= recientesMostrados)
        return false;                 // the empty list's placeholder, or an entry not shown
    if (id == ids::exportarEjecucion) // whenever a representation is chosen, during its run too
        return vista && vista->GetDocument().modo > 0 && !pasos::exportacionEnCurso();
    if (imagen->atiende(id))
        return imagen->habilitado(id);
    if (controlEnsenanza && controlEnsenanza->atiende(id))
        return controlEnsenanza->habilitado(id);
    if (vista && vista->atiende(id))
        return vista->habilitado(id);
    return true;
}

void CMainFrame::ejecutarComando(int id)
{
    if (comandoHabilitado(id) && !(controlEnsenanza && controlEnsenanza->tomar(id))) {
        switch (id) {
        case ids::nuevo: app.archivoNuevo(); break;
        case ids::abrir: app.archivoAbrir(); break;
        case ids::guardar: app.archivoGuardar(); break;
        case ids::guardarComo: app.archivoGuardarComo(); break;
        case ids::salir: close(); break;
        case ids::barraEstado: statusBar()->setVisible(statusBar()->isHidden()); break;
        case ids::acercaDe: dialogos.acercaDe(this); break;
        case ids::imprimir: imprimir(); break;
        case ids::exportarEjecucion: exportarEjecucion(); break;
        default:
            if (esReciente(id))
                app.abrirReciente(id - ids::reciente1);
            else if (imagen->atiende(id))
                imagen->ejecutar(id);
            else if (controlEnsenanza && controlEnsenanza->atiende(id))
                controlEnsenanza->ejecutar(id);
            else if (vista)
                vista->ejecutar(id); // a run returns from here only when it is over
            break;
        }
    }
    actualizarAcciones();
    if (cerrarAlTerminar && vista && !vista->enEjecucion()) {
        // The run the close interrupted has unwound: close now, asking to save as usual.
        cerrarAlTerminar = false;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

void CMainFrame::actualizarAcciones()
{
    app.imagenQuizaCambiada();
    imagen->actualizar();
    for (const auto& [id, a] : mapaAcciones)
        a->setEnabled(comandoHabilitado(id));
    if (QAction* estado = accion(ids::barraEstado))
        estado->setChecked(!statusBar()->isHidden());
    if (controlEnsenanza)
        controlEnsenanza->actualizar();
    if (ejercicio)
        ejercicio->actualizar();
    actualizarTitulo();
    // An example's note goes with its image, a word on an interrupted run with the choice it spoke of.
    if (momentoTexto && vista && !vista->enEjecucion()
        && (momentoTexto->imagen != vista->GetDocument().imagen
            || (momentoTexto->modo && *momentoTexto->modo != vista->GetDocument().modo)))
        mostrarPaso({});
}

void CMainFrame::ponerTitulo(const QString& nombreDocumento)
{
    nombre = nombreDocumento;
    actualizarTitulo();
}

void CMainFrame::actualizarTitulo()
{
    if (nombre.isEmpty())
        return; // no document yet
    // While a representation is chosen the title says which, and with what adjacency.
    const QString eleccion = controlEnsenanza ? controlEnsenanza->sufijoTitulo() : QString();
    // "[*]" is where the window system puts its mark of unsaved changes.
    setWindowTitle(nombre + QStringLiteral("[*] - Ved") + eleccion);
    setWindowModified(vista && vista->GetDocument().estaModificado());
}

void CMainFrame::ponerRecientes(const QStringList& rutas)
{
    recientesMostrados = static_cast<int>(std::min<qsizetype>(rutas.size(), CVedApp::maximoRecientes));
    for (int i = 0; i < CVedApp::maximoRecientes; ++i) {
        QAction* a = accion(ids::reciente1 + i);
        if (i < recientesMostrados) {
            a->setText(textoReciente(i + 1, rutas[i]));
            a->setVisible(true);
        } else {
            a->setText(QStringLiteral("Archivo reciente"));
            a->setVisible(i == 0);
        }
    }
    actualizarAcciones();
}

void CMainFrame::mostrarPaso(const QString& texto, bool conElModo)
{
    mensaje->ponerTexto(texto.isEmpty() ? textoPreparado : texto);
    momentoTexto.reset();
    if (!texto.isEmpty() && vista)
        momentoTexto = Momento{vista->GetDocument().imagen,
                               conElModo ? std::optional<int>(vista->GetDocument().modo) : std::nullopt};
}

void CMainFrame::pasoMostrado(const EventoPaso& evento)
{
    controlEnsenanza->pasoMostrado(evento);
    // The final hold has its own step: the components panel fills at once.
    imagen->actualizar();
    opciones->pasoMostrado();
}

void CMainFrame::ejecucionTerminada()
{
    controlEnsenanza->ejecucionTerminada();
    imagen->actualizar();
}

void CMainFrame::ajustarTamanoInicial()
{
    const QSize lienzo = ventanaVista->lienzo()->size();
    const int borde = 2 * ventanaVista->frameWidth();
    int ancho = lienzo.width() + borde;
    int alto = lienzo.height() + borde + menuBar()->sizeHint().height() + barra->sizeHint().height()
               + statusBar()->sizeHint().height();
    if (const QScreen* pantalla = screen()) {
        // Leave room for the window manager's frame.
        const QRect disponible = pantalla->availableGeometry();
        ancho = std::min(ancho, disponible.width() - 16);
        alto = std::min(alto, disponible.height() - 48);
    }
    resize(ancho, alto);
}

void CMainFrame::imprimir()
{
    if (vista)
        impresion::imprimir(this, dialogos, *vista, *ventanaVista, nombre);
}

void CMainFrame::exportarEjecucion()
{
    if (!vista)
        return;
    const CVedDoc& doc = vista->GetDocument();
    // The run is replayed on a copy of the image, in this window's layout.
    pasos::exportarDesdeVentana(this, dialogos, doc, ventanaVista->tamanoPantalla(), app.nombreDocumento(),
                                pasos::nombrePropuesto(app.nombreDocumento(), app.carpetaInicial(), doc.modo,
                                                       doc.adyacencia4 == 1));
}

void CMainFrame::actualizarBloqueos()
{
    const std::optional<marco::Bloqueos> b = marco::leerBloqueosTeclado();
    panelMayusculas->setEnabled(b && b->mayusculas);
    panelNumerico->setEnabled(b && b->numerico);
    panelDesplazamiento->setEnabled(bloqueoDesplazamiento);
}

bool CMainFrame::event(QEvent* e)
{
    if (e->type() == QEvent::WindowBlocked)
        soltarBotones();
    if (e->type() == QEvent::StatusTip) {
        // Prompts of menus and buttons are written where "Preparado" and the
        // step descriptions stand, not over the whole bar.
        mensaje->ponerIndicacion(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

void CMainFrame::closeEvent(QCloseEvent* e)
{
    if (vista && vista->enEjecucion()) {
        // The algorithm on the stack still uses the view and the document: let
        // it run out first, and close once it has returned. The save question
        // comes first, so that "Cancelar" leaves the run where it stands.
        e->ignore();
        if (cerrarAlTerminar || !app.puedeCerrar())
            return;
        cierreConfirmado = true;
        cerrarAlTerminar = true;
        vista->abandonar();
        return;
    }
    if (!cierreConfirmado && !app.puedeCerrar()) {
        e->ignore();
        return;
    }
    cierreConfirmado = false;
    e->accept();
}

void CMainFrame::soltarBotones()
{
    // The pointer goes to the box: the leave it would bring may never reach a
    // blocked window, and the button under it would stay drawn as hovered,
    // its prompt on the status bar.
    if (!barra)
        return;
    for (QToolButton* b : barra->findChildren<QToolButton*>()) {
        if (!b->underMouse())
            continue;
        b->setAttribute(Qt::WA_UnderMouse, false);
        const QPointF fuera(-1, -1);
        QHoverEvent dejar(QEvent::HoverLeave, fuera, fuera, b->mapFromGlobal(QCursor::pos()).toPointF());
        QCoreApplication::sendEvent(b, &dejar);
        QEvent salir(QEvent::Leave);
        QCoreApplication::sendEvent(b, &salir);
        b->update();
    }
}

QString CMainFrame::archivoSoltado(const QDropEvent* e) const
{
    const QMimeData* datos = e->mimeData();
    if (!datos || !datos->hasUrls())
        return {};
    for (const QUrl& u : datos->urls())
        if (u.isLocalFile())
            return u.toLocalFile();
    return {};
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* e)
{
    if (!archivoSoltado(e).isEmpty() && comandoHabilitado(ids::abrir))
        e->acceptProposedAction();
    else
        e->ignore();
}

void CMainFrame::dropEvent(QDropEvent* e)
{
    const QString ruta = archivoSoltado(e);
    // A dropped file would replace the image under a running algorithm as well.
    if (ruta.isEmpty() || !comandoHabilitado(ids::abrir)) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    // Opened once the drag is over, so that the save question is not asked inside it.
    QMetaObject::invokeMethod(
        this,
        [this, ruta] {
            if (comandoHabilitado(ids::abrir)) {
                activateWindow();
                app.abrirArchivo(ruta);
            }
            actualizarAcciones();
        },
        Qt::QueuedConnection);
}

bool CMainFrame::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        // Only commands whose string has a tooltip part show one.
        if (auto* boton = qobject_cast<QToolButton*>(objeto))
            if (QAction* a = boton->defaultAction(); a && a->property("consejo").toString().isEmpty())
                return true;
    }
    return QMainWindow::eventFilter(objeto, e);
}

void CMainFrame::keyPressEvent(QKeyEvent* e)
{
    // No keyboard tells Scroll Lock's state: follow its presses.
    if (e->key() == Qt::Key_ScrollLock && !e->isAutoRepeat()) {
        bloqueoDesplazamiento = !bloqueoDesplazamiento;
        actualizarBloqueos();
    }
    QMainWindow::keyPressEvent(e);
}

void CMainFrame::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_CapsLock || e->key() == Qt::Key_NumLock)
        actualizarBloqueos();
    QMainWindow::keyReleaseEvent(e);
}
