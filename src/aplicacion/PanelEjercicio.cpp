// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise's menu items, its dock as it is built on first use, entering
// and leaving, and a new exercise on each image.
#include "aplicacion/PanelEjercicio.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "aplicacion/MainFrm.h"
#include "documento/VedDoc.h"
#include "marco/qt/Dialogos.h"
#include "marco/qt/VentanaQt.h"
#include "vista/VedView.h"

namespace ejercicios {

namespace {

QPushButton* boton(const QString& texto, const char* nombre)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QString::fromLatin1(nombre));
    // The picture keeps the keyboard: the student types labels there.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

PanelEjercicio::PanelEjercicio(CMainFrame& unMarco, marco::Dialogos& unosDialogos, std::function<CVedView*()> unaVista)
    : QObject(&unMarco), marco(unMarco), dialogos(unosDialogos), vista(std::move(unaVista))
{
    setObjectName(QStringLiteral("ejercicio"));
    pedirHoja = [&unosDialogos](QWidget* padre, int algoritmo, bool ady4) {
        return dialogoHoja(padre, algoritmo, ady4, unosDialogos);
    };
}

// The view's layer asks for this panel through a guard: nothing to undo.
PanelEjercicio::~PanelEjercicio() = default;

void PanelEjercicio::montar()
{
    accion = new QAction(QStringLiteral("Modo e&jercicio\tCtrl+Mayús+E"), &marco);
    accion->setObjectName(QStringLiteral("accionModoEjercicio"));
    accion->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    accion->setStatusTip(QStringLiteral("Etiquete usted las piezas del algoritmo elegido y compruebe el resultado; "
                                        "se corrige con la numeración del propio algoritmo"));
    accion->setCheckable(true);
    connect(accion, &QAction::triggered, this, [this](bool marcado) {
        if (marcado)
            entrar();
        else if (!salir())
            accion->setChecked(true);
    });
    if (auto* menu = marco.findChild<QMenu*>(QStringLiteral("menuEtiquetado"))) {
        menu->addSeparator();
        menu->addAction(accion);
    }
    marco.addAction(accion);
    if (auto* archivo = marco.findChild<QMenu*>(QStringLiteral("menuArchivo"))) {
        auto* hoja = new QAction(QStringLiteral("Hoja de e&jercicios..."), &marco);
        hoja->setObjectName(QStringLiteral("accionHojaEjercicios"));
        hoja->setStatusTip(QStringLiteral("Prepara un PDF con ejercicios de etiquetado y sus soluciones"));
        connect(hoja, &QAction::triggered, this, [this] { hojaDeEjercicios(); });
        QAction* antes = nullptr;
        const QList<QAction*> items = archivo->actions();
        for (int i = 0; i + 1 < items.size(); ++i)
            if (items[i]->objectName() == QStringLiteral("accionExportarEjecucion"))
                antes = items[i + 1];
        archivo->insertAction(antes, hoja);
    }
}

void PanelEjercicio::construir()
{
    dock = new QDockWidget(QStringLiteral("Ejercicio"), &marco);
    dock->setObjectName(QStringLiteral("panelEjercicio"));
    // Leaving goes through "Modo ejercicio", which asks when something is written.
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* cuerpo = new QWidget;
    auto* columna = new QVBoxLayout(cuerpo);
    titulo = new QLabel;
    titulo->setObjectName(QStringLiteral("tituloEjercicio"));
    titulo->setWordWrap(true);
    columna->addWidget(titulo);
    botonFase = boton(QStringLiteral("Etiquetas finales"), "botonFase");
    botonFase->setCheckable(true);
    columna->addWidget(botonFase);
    connect(botonFase, &QPushButton::toggled, this, [this](bool f) { cambiarFase(f); });

    rotuloPares = new QLabel(QStringLiteral("Equivalencias (el orden no se puntúa):"));
    rotuloPares->setWordWrap(true);
    columna->addWidget(rotuloPares);
    entradaPar = new QLineEdit;
    entradaPar->setObjectName(QStringLiteral("entradaPar"));
    entradaPar->setPlaceholderText(QStringLiteral("Dos etiquetas, p. ej. «3 5», e Intro"));
    connect(entradaPar, &QLineEdit::returnPressed, this, [this] { anadirPar(entradaPar->text()); });
    listaPares = new QListWidget;
    listaPares->setObjectName(QStringLiteral("listaPares"));
    listaPares->setMaximumHeight(96);
    auto* filaPar = new QHBoxLayout;
    filaPar->addWidget(entradaPar, 1);
    botonQuitar = boton(QStringLiteral("Quitar"), "botonQuitarPar");
    connect(botonQuitar, &QPushButton::clicked, this, [this] { quitarPar(); });
    filaPar->addWidget(botonQuitar);
    columna->addLayout(filaPar);
    columna->addWidget(listaPares);

    auto* acciones = new QHBoxLayout;
    QPushButton* comprobar = boton(QStringLiteral("Comprobar"), "botonComprobar");
    QPushButton* solucionBoton = boton(QStringLiteral("Ver la solución"), "botonVerSolucion");
    QPushButton* otro = boton(QStringLiteral("Otro ejercicio"), "botonOtroEjercicio");
    QPushButton* guardar = boton(QStringLiteral("Guardar corrección..."), "botonGuardarCorreccion");
    connect(comprobar, &QPushButton::clicked, this, [this] { comprobarIntento(); });
    connect(solucionBoton, &QPushButton::clicked, this, [this] { verSolucion(); });
    connect(otro, &QPushButton::clicked, this, [this] { otroEjercicio(); });
    connect(guardar, &QPushButton::clicked, this, [this] { guardarInforme(); });
    acciones->addWidget(comprobar);
    acciones->addWidget(solucionBoton);
    columna->addLayout(acciones);
    auto* mas = new QHBoxLayout;
    mas->addWidget(otro);
    mas->addWidget(guardar);
    columna->addLayout(mas);
    // Below the buttons, so that a message of two lines moves none of them.
    estado = new QLabel;
    estado->setObjectName(QStringLiteral("estadoEjercicio"));
    estado->setWordWrap(true);
    columna->addWidget(estado);
    nota = new QLabel;
    nota->setObjectName(QStringLiteral("notaEjercicio"));
    nota->setWordWrap(true);
    nota->setTextInteractionFlags(Qt::TextSelectableByMouse);
    columna->addWidget(nota);
    columna->addStretch(1);
    dock->setWidget(cuerpo);
    dock->setMinimumWidth(260);
    marco.addDockWidget(Qt::RightDockWidgetArea, dock);
    // Beside the lesson's panel, as a tab of it: the picture keeps its width
    // and the exercise the whole height.
    if (auto* leccion = marco.findChild<QDockWidget*>(QStringLiteral("panelLeccion"));
        leccion && !leccion->isFloating() && marco.dockWidgetArea(leccion) == Qt::RightDockWidgetArea)
        marco.tabifyDockWidget(leccion, dock);
    dock->hide();
}

void PanelEjercicio::actualizar()
{
    CVedView* v = vista();
    const bool enRun = v && v->enEjecucion();
    // With only the labeling chosen the item says which algorithm is missing.
    const bool posible = v && !enRun && v->GetDocument().modo != modoEdicion;
    if (accion) {
        accion->setEnabled(posible || (activo() && !enRun));
        accion->setChecked(activo());
    }
    if (!dock || enCambio)
        return;
    if (!v) {
        // The view is going, before the window: the exercise ends with it, and
        // the application's events are no longer looked at.
        if (enCurso)
            terminar();
        qApp->removeEventFilter(this);
        return;
    }
    dock->setEnabled(!enRun);
    if (!activo() || enRun || !v)
        return;
    const CVedDoc& doc = v->GetDocument();
    if (doc.modo <= 0) {
        // Back to editing or to the choice of algorithm: the picture is the image's again.
        terminar();
        return;
    }
    // Another image, labeling or adjacency: the exercise is another one.
    if (doc.imagen != celdas || doc.modo != solucion->modo || (doc.adyacencia4 != 0) != solucion->adyacencia4)
        nuevoIntento();
}

void PanelEjercicio::entrar()
{
    CVedView* v = vista();
    if (!v || v->enEjecucion() || v->GetDocument().modo <= 0) {
        dialogos.mensaje(&marco, QStringLiteral("Elija antes el algoritmo de etiquetado (secuencias, árboles "
                                                "binarios, MATs o árboles cuaternarios), sin ejecutarlo."));
        if (accion)
            accion->setChecked(false);
        return;
    }
    if (!dock)
        construir();
    // The run's keys are read for the whole application (Intro is "Paso
    // siguiente"); the labels typed on the picture come first. The filter
    // installed last is asked first, and installing it again puts it first.
    qApp->installEventFilter(this);
    const CVedDoc& doc = v->GetDocument();
    enCurso = true;
    // The same image, labeling and adjacency: the attempt in progress goes on.
    if (!solucion || doc.imagen != celdas || doc.modo != solucion->modo
        || (doc.adyacencia4 != 0) != solucion->adyacencia4)
        nuevoIntento();
    else
        avisar(finales ? QStringLiteral("Etiquetas finales: haga clic en una pieza de la imagen.")
                       : QStringLiteral("Etiquetas provisionales: haga clic en una pieza de la imagen."));
    // The picture is labeled, not drawn: its clicks and keys are the exercise's.
    QPointer<PanelEjercicio> yo(this);
    v->ponerCapa([yo](marco::Superficie& s) {
        if (yo)
            yo->dibujarCapa(s);
    });
    vistaConCapa = v;
    dock->show();
    dock->raise();
    marco.ventana().lienzo()->setFocus();
    redibujar();
    if (accion)
        accion->setChecked(true);
}

bool PanelEjercicio::hayAlgoEscrito() const
{
    const auto algo = [](const std::vector<int>& v) {
        return std::any_of(v.begin(), v.end(), [](int e) { return e != 0; });
    };
    return algo(intento.provisionales) || algo(intento.finales) || !intento.pares.empty();
}

bool PanelEjercicio::salir()
{
    if (activo() && hayAlgoEscrito()
        && !dialogos.confirmar(&marco, QStringLiteral("¿Salir del modo ejercicio? Lo escrito se conserva mientras no "
                                                      "cambie la imagen, el algoritmo o la adyacencia.")))
        return false;
    terminar();
    return true;
}

void PanelEjercicio::terminar()
{
    enCurso = false;
    seleccion = -1;
    tecleado.clear();
    if (vistaConCapa && vistaConCapa == vista()) {
        vistaConCapa->ponerCapa({});
        vistaConCapa->invalidar();
    }
    vistaConCapa = nullptr;
    if (dock)
        dock->hide();
    if (accion)
        accion->setChecked(false);
    marco.mostrarPaso({});
}

void PanelEjercicio::nuevoIntento()
{
    CVedView* v = vista();
    if (!v || !dock)
        return;
    const CVedDoc& doc = v->GetDocument();
    std::optional<Aparte> dejado;
    if (solucion && hayAlgoEscrito())
        dejado = Aparte{celdas, *solucion, intento};
    const bool vuelve = aparte && aparte->celdas == doc.imagen && aparte->solucion.modo == doc.modo
                        && aparte->solucion.adyacencia4 == (doc.adyacencia4 != 0);
    if (vuelve) {
        celdas = aparte->celdas;
        solucion = std::move(aparte->solucion);
        intento = std::move(aparte->intento);
        aparte.reset();
    } else {
        celdas = doc.imagen;
        solucion = leccion::resolverEjercicio(doc);
        intento = leccion::Intento(solucion->piezas.size());
    }
    if (dejado)
        aparte = std::move(dejado);
    correccion.reset();
    seleccion = -1;
    tecleado.clear();
    finales = false;
    {
        const QSignalBlocker quieto(botonFase);
        botonFase->setChecked(false);
        botonFase->setText(QStringLiteral("Etiquetas finales"));
    }
    listaPares->clear();
    for (const Par& p : intento.pares)
        listaPares->addItem(QString::fromStdString(leccion::textoPar(p)));
    entradaPar->clear();
    nota->clear();
    // Labeling by MAT blocks merges labels at once: it keeps no table.
    const bool tabla = solucion->usaTabla();
    rotuloPares->setText(tabla ? QStringLiteral("Equivalencias (el orden no se puntúa):")
                               : QStringLiteral("El etiquetado por MATs une las etiquetas al momento: no hay tabla "
                                                "de equivalencias."));
    entradaPar->setVisible(tabla);
    botonQuitar->setVisible(tabla);
    listaPares->setVisible(tabla);
    titulo->setText(QStringLiteral("<b>%1 piezas</b> · etiquetado por %2 · %3-adyacencia. Haga clic en una pieza de "
                                   "la imagen, escriba su etiqueta y pulse Intro; Supr la borra. Las etiquetas se "
                                   "corrigen con la numeración del propio algoritmo; el orden en que las dé es libre.")
                        .arg(solucion->piezas.size())
                        .arg(QString::fromStdString(leccion::nombreAlgoritmo(solucion->modo)))
                        .arg(solucion->adyacencia4 ? 4 : 8));
    if (vuelve)
        avisar(QStringLiteral("Vuelve el ejercicio que dejó en esta imagen, con lo que había escrito."));
    else if (solucion->piezas.empty())
        avisar(QStringLiteral("La imagen no tiene celdas de objeto: no hay nada que etiquetar."));
    else if (dejado)
        avisar(QStringLiteral("Ejercicio nuevo. Lo escrito en el anterior se guarda y vuelve con su imagen (con "
                              "«Deshacer», por ejemplo)."));
    else
        avisar(QStringLiteral("Etiquetas provisionales: haga clic en una pieza de la imagen."));
}

void PanelEjercicio::avisar(const QString& texto, bool error)
{
    ultimoAviso = texto;
    if (estado) {
        estado->setText(texto);
        estado->setStyleSheet(error ? QStringLiteral("color: #b00000;") : QString());
    }
    // Where the student looks: under the picture too.
    if (activo())
        marco.mostrarPaso(texto);
    redibujar();
}

void PanelEjercicio::refrescar()
{
    if (seleccion >= 0)
        avisar(QStringLiteral("Pieza elegida. Etiqueta: %1").arg(tecleado.isEmpty() ? QStringLiteral("…") : tecleado));
    else
        redibujar();
}

void PanelEjercicio::redibujar()
{
    if (CVedView* v = vista(); v && activo())
        v->invalidar();
}

} // namespace ejercicios
