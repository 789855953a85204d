// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/PanelEjercicio.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

#include "aplicacion/ComandosImagen.h"
#include "aplicacion/HojaEjercicios.h"
#include "aplicacion/MainFrm.h"
#include "documento/EscrituraSegura.h"
#include "documento/TextosArchivo.h"
#include "documento/VedDoc.h"
#include "marco/qt/Dialogos.h"
#include "recursos.h"
#include "vista/VedView.h"

namespace ejercicios {

// The image with the pieces outlined and the student's labels in grey cells,
// as a run draws them; clicks pick pieces, keys type labels.
class LienzoEjercicio : public QWidget {
public:
    explicit LienzoEjercicio(PanelEjercicio& unPanel) : panel(unPanel)
    {
        setObjectName(QStringLiteral("lienzoEjercicio"));
        setFocusPolicy(Qt::StrongFocus);
        setMinimumSize(200, 200);
    }

    QSize sizeHint() const override { return {420, 420}; }

protected:
    double lado() const { return std::max(4.0, (std::min(width(), height()) - 2.0) / CVedDoc::tam); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        const double s = lado();
        const auto& sol = panel.solucion;
        const auto celda = [s](int f, int c) { return QRectF(1 + c * s, 1 + f * s, s, s); };
        for (int f = 0; f < CVedDoc::tam; ++f)
            for (int c = 0; c < CVedDoc::tam; ++c)
                if (panel.celdas[f][c] != 0)
                    p.fillRect(celda(f, c), Qt::black);
        if (sol) {
            const std::vector<int>& etiquetas = panel.finales ? panel.intento.finales : panel.intento.provisionales;
            QFont letra = font();
            letra.setPixelSize(std::max(6, int(s * 0.55)));
            p.setFont(letra);
            for (std::size_t k = 0; k < sol->piezas.size(); ++k) {
                if (etiquetas[k] == 0)
                    continue;
                const leccion::Pieza& pieza = sol->piezas[k];
                for (int f = pieza.fila; f < pieza.fila + pieza.alto; ++f)
                    for (int c = pieza.columna; c < pieza.columna + pieza.ancho; ++c) {
                        p.fillRect(celda(f, c), QColor(200, 200, 200));
                        p.setPen(Qt::black);
                        p.drawText(celda(f, c), Qt::AlignCenter, QString::number(etiquetas[k]));
                    }
            }
        }
        p.setPen(QPen(QColor(255, 0, 0), 0));
        for (int k = 0; k <= CVedDoc::tam; ++k) {
            p.drawLine(QPointF(1, 1 + k * s), QPointF(1 + CVedDoc::tam * s, 1 + k * s));
            p.drawLine(QPointF(1 + k * s, 1), QPointF(1 + k * s, 1 + CVedDoc::tam * s));
        }
        if (!sol)
            return;
        dibujarPiezas(p, QPointF(1, 1), s, sol->piezas, QColor(0, 170, 255));
        if (const auto& c = panel.correccion) {
            const std::vector<leccion::Nota>& notas = panel.finales ? c->finales : c->provisionales;
            std::vector<leccion::Pieza> mal;
            for (std::size_t k = 0; k < notas.size(); ++k)
                if (notas[k] != leccion::Nota::bien)
                    mal.push_back(sol->piezas[k]);
            dibujarPiezas(p, QPointF(1, 1), s, mal, QColor(230, 0, 0));
        }
        if (panel.seleccion >= 0) {
            const leccion::Pieza& pieza = sol->piezas[static_cast<std::size_t>(panel.seleccion)];
            p.setPen(QPen(QColor(255, 150, 0), std::max(2.0, s / 4)));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(1 + pieza.columna * s, 1 + pieza.fila * s, pieza.ancho * s, pieza.alto * s));
        }
    }

    void mousePressEvent(QMouseEvent* e) override
    {
        setFocus();
        const double s = lado();
        const int c = int((e->position().x() - 1) / s), f = int((e->position().y() - 1) / s);
        if (f >= 0 && f < CVedDoc::tam && c >= 0 && c < CVedDoc::tam)
            panel.elegirCelda(f, c);
    }

    // Two quick clicks on two pieces are two choices.
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }

public:
    // Also called from the panel's filter, ahead of the run's keys.
    void keyPressEvent(QKeyEvent* e) override
    {
        switch (e->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: panel.confirmarEtiqueta(); return;
        case Qt::Key_Delete: panel.borrarEtiqueta(); return;
        case Qt::Key_Backspace:
            panel.tecleado.chop(1);
            panel.refrescar();
            return;
        case Qt::Key_Escape:
            panel.tecleado.clear();
            panel.refrescar();
            return;
        default: break;
        }
        if (!e->text().isEmpty() && e->text().at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier)) {
            panel.teclear(e->text());
            return;
        }
        QWidget::keyPressEvent(e);
    }

private:
    PanelEjercicio& panel;
};

namespace {

QPushButton* boton(const QString& texto, const char* nombre)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

} // namespace

PanelEjercicio::PanelEjercicio(CMainFrame& unMarco, marco::Dialogos& unosDialogos, std::function<CVedView*()> unaVista)
    : QDockWidget(QStringLiteral("Ejercicio"), &unMarco),
      marco(unMarco),
      dialogos(unosDialogos),
      vista(std::move(unaVista))
{
    setObjectName(QStringLiteral("panelEjercicio"));
    pedirHoja = [&unosDialogos](QWidget* padre, int algoritmo, bool ady4) {
        return dialogoHoja(padre, algoritmo, ady4, unosDialogos);
    };
    auto* cuerpo = new QWidget;
    auto* columna = new QVBoxLayout(cuerpo);
    titulo = new QLabel;
    titulo->setWordWrap(true);
    columna->addWidget(titulo);
    lienzo = new LienzoEjercicio(*this);
    columna->addWidget(lienzo, 1);
    estado = new QLabel;
    estado->setObjectName(QStringLiteral("estadoEjercicio"));
    estado->setWordWrap(true);
    columna->addWidget(estado);
    nota = new QLabel;
    nota->setObjectName(QStringLiteral("notaEjercicio"));
    nota->setWordWrap(true);
    nota->setTextInteractionFlags(Qt::TextSelectableByMouse);
    columna->addWidget(nota);
    botonFase = boton(QStringLiteral("Etiquetas finales"), "botonFase");
    botonFase->setCheckable(true);
    columna->addWidget(botonFase);
    connect(botonFase, &QPushButton::toggled, this, [this](bool f) { cambiarFase(f); });

    columna->addWidget(new QLabel(QStringLiteral("Equivalencias (el orden no se puntúa):")));
    entradaPar = new QLineEdit;
    entradaPar->setObjectName(QStringLiteral("entradaPar"));
    entradaPar->setPlaceholderText(QStringLiteral("Dos etiquetas, p. ej. «3 5», e Intro"));
    connect(entradaPar, &QLineEdit::returnPressed, this, [this] { anadirPar(entradaPar->text()); });
    listaPares = new QListWidget;
    listaPares->setObjectName(QStringLiteral("listaPares"));
    listaPares->setMaximumHeight(64);
    auto* filaPar = new QHBoxLayout;
    filaPar->addWidget(entradaPar, 1);
    QPushButton* quitar = boton(QStringLiteral("Quitar"), "botonQuitarPar");
    connect(quitar, &QPushButton::clicked, this, [this] { quitarPar(); });
    filaPar->addWidget(quitar);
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
    setWidget(cuerpo);
    hide();
    // The run's keys are read for the whole application (Intro is "Paso
    // siguiente"); the labels typed on the cells come first. The filter
    // installed last is asked first.
    qApp->installEventFilter(this);
}

bool PanelEjercicio::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && objeto == lienzo) {
        auto* tecla = static_cast<QKeyEvent*>(e);
        if (!(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            lienzo->keyPressEvent(tecla);
            return true;
        }
    }
    // The Intro the pair field leaves to its parents is not "Paso siguiente".
    if (e->type() == QEvent::KeyPress && (objeto == widget() || objeto == this))
        return true;
    return QDockWidget::eventFilter(objeto, e);
}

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
    marco.addDockWidget(Qt::RightDockWidgetArea, this);
    hide();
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
    setEnabled(!enRun);
    if (!solucion || !isVisible() || enRun || !v)
        return;
    const CVedDoc& doc = v->GetDocument();
    if (doc.modo <= 0) {
        hide();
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
    const CVedDoc& doc = v->GetDocument();
    // The same image, labeling and adjacency: the attempt in progress goes on.
    if (!solucion || doc.imagen != celdas || doc.modo != solucion->modo
        || (doc.adyacencia4 != 0) != solucion->adyacencia4)
        nuevoIntento();
    show();
    raise();
    lienzo->setFocus();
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
    if (hayAlgoEscrito()
        && !dialogos.confirmar(&marco, QStringLiteral("¿Salir del modo ejercicio? Lo escrito se conserva mientras no "
                                                      "cambie la imagen, el algoritmo o la adyacencia.")))
        return false;
    hide();
    if (accion)
        accion->setChecked(false);
    return true;
}

void PanelEjercicio::nuevoIntento()
{
    CVedView* v = vista();
    if (!v)
        return;
    const CVedDoc& doc = v->GetDocument();
    celdas = doc.imagen;
    solucion = leccion::resolverEjercicio(doc);
    intento = leccion::Intento(solucion->piezas.size());
    correccion.reset();
    seleccion = -1;
    tecleado.clear();
    finales = false;
    botonFase->setChecked(false);
    listaPares->clear();
    entradaPar->clear();
    nota->clear();
    titulo->setText(QStringLiteral("<b>%1 piezas</b> · etiquetado por %2 · %3-adyacencia. Haga clic en una pieza, "
                                   "escriba su etiqueta y pulse Intro; Supr la borra. Las etiquetas se corrigen "
                                   "con la numeración del propio algoritmo; el orden en que las dé es libre.")
                        .arg(solucion->piezas.size())
                        .arg(QString::fromStdString(leccion::nombreAlgoritmo(solucion->modo)))
                        .arg(solucion->adyacencia4 ? 4 : 8));
    avisar(solucion->piezas.empty() ? QStringLiteral("La imagen no tiene celdas de objeto: no hay nada que etiquetar.")
                                    : QStringLiteral("Etiquetas provisionales: haga clic en una pieza."));
}

void PanelEjercicio::avisar(const QString& texto, bool error)
{
    estado->setText(texto);
    estado->setStyleSheet(error ? QStringLiteral("color: #b00000;") : QString());
    lienzo->update();
}

QString PanelEjercicio::aviso() const { return estado->text(); }

void PanelEjercicio::refrescar()
{
    if (seleccion >= 0)
        avisar(QStringLiteral("Pieza elegida. Etiqueta: %1").arg(tecleado.isEmpty() ? QStringLiteral("…") : tecleado));
    else
        lienzo->update();
}

void PanelEjercicio::elegirCelda(int fila, int columna)
{
    if (!solucion)
        return;
    seleccion = leccion::piezaEnCelda(*solucion, fila, columna);
    tecleado.clear();
    if (seleccion < 0) {
        avisar(QString::fromUtf8(leccion::celdaDeFondo), true);
        return;
    }
    refrescar();
}

void PanelEjercicio::teclear(const QString& texto)
{
    if (seleccion < 0) {
        avisar(QStringLiteral("Haga clic antes en una pieza del objeto."), true);
        return;
    }
    if (tecleado.size() < 8)
        tecleado += texto;
    refrescar();
}

void PanelEjercicio::confirmarEtiqueta()
{
    if (!solucion || seleccion < 0) {
        avisar(QStringLiteral("Haga clic antes en una pieza del objeto."), true);
        return;
    }
    std::string error;
    const std::optional<int> e = leccion::leerEtiqueta(tecleado.toStdString(), error);
    tecleado.clear();
    if (!e) {
        avisar(QString::fromStdString(error), true);
        return;
    }
    (finales ? intento.finales : intento.provisionales)[static_cast<std::size_t>(seleccion)] = *e;
    correccion.reset();
    avisar(QStringLiteral("Etiqueta %1 dada. Haga clic en otra pieza.").arg(*e));
}

void PanelEjercicio::borrarEtiqueta()
{
    if (!solucion || seleccion < 0)
        return;
    (finales ? intento.finales : intento.provisionales)[static_cast<std::size_t>(seleccion)] = 0;
    tecleado.clear();
    correccion.reset();
    avisar(QStringLiteral("Etiqueta borrada."));
}

void PanelEjercicio::anadirPar(const QString& texto)
{
    if (!solucion)
        return;
    std::string error;
    const std::optional<Par> par = leccion::leerPar(texto.toStdString(), intento, error);
    if (!par) {
        avisar(QString::fromStdString(error), true);
        return;
    }
    intento.pares.push_back(*par);
    listaPares->addItem(QString::fromStdString(leccion::textoPar(*par)));
    entradaPar->clear();
    correccion.reset();
    avisar(QStringLiteral("Equivalencia %1 anotada.").arg(QString::fromStdString(leccion::textoPar(*par))));
}

void PanelEjercicio::quitarPar()
{
    int fila = listaPares->currentRow();
    if (fila < 0)
        fila = listaPares->count() - 1;
    if (fila < 0 || fila >= static_cast<int>(intento.pares.size()))
        return;
    intento.pares.erase(intento.pares.begin() + fila);
    delete listaPares->takeItem(fila);
    correccion.reset();
}

void PanelEjercicio::cambiarFase(bool f)
{
    finales = f;
    if (botonFase->isChecked() != f)
        botonFase->setChecked(f);
    botonFase->setText(f ? QStringLiteral("Volver a las etiquetas provisionales")
                         : QStringLiteral("Etiquetas finales"));
    tecleado.clear();
    avisar(f ? QStringLiteral("Etiquetas finales: dé a cada pieza la etiqueta que le deja la resolución de la tabla.")
             : QStringLiteral("Etiquetas provisionales: haga clic en una pieza."));
}

void PanelEjercicio::comprobarIntento()
{
    if (!solucion)
        return;
    correccion = leccion::comprobar(*solucion, intento);
    QString texto = QString::fromStdString(correccion->resumen) + QLatin1Char('.');
    if (correccion->todoBien)
        texto += QStringLiteral(" ¡Todo correcto!");
    else
        texto += QStringLiteral(" Las piezas en rojo no coinciden (en la fase que se ve). «Ver la solución» muestra "
                                "el primer paso en que difiere.");
    nota->setText(texto);
    lienzo->update();
}

void PanelEjercicio::verSolucion()
{
    CVedView* v = vista();
    if (!solucion || !v || v->enEjecucion())
        return;
    if (!correccion)
        comprobarIntento();
    const int paso = std::max(1, correccion->primerPasoMal);
    // The run waits inside the press that starts it: the step is asked for from its first wait.
    QTimer::singleShot(0, &marco, [this, paso] {
        if (CVedView* w = vista(); w && w->puedeIrAlPaso())
            w->irAlPaso(paso);
    });
    marco.ejecutarComando(ids::pasoSiguiente);
}

void PanelEjercicio::otroEjercicio()
{
    CVedView* v = vista();
    if (!v || v->enEjecucion())
        return;
    ComandosImagen& comandos = marco.comandosImagen();
    const auto anterior = comandos.pedirAleatoria;
    const std::uint32_t propuesta = conSemilla ? (semilla + 1) % 1000000000u : 0;
    bool aceptada = false;
    comandos.pedirAleatoria = [&](QWidget* padre, const ParametrosAleatoria& inicial) {
        ParametrosAleatoria p = inicial;
        if (conSemilla)
            p.semilla = propuesta;
        const std::optional<ParametrosAleatoria> r = anterior(padre, p);
        if (r) {
            semilla = r->semilla;
            conSemilla = true;
            aceptada = true;
        }
        return r;
    };
    marco.ejecutarComando(ids::imagenAleatoria);
    comandos.pedirAleatoria = anterior;
    if (aceptada)
        nuevoIntento();
}

void PanelEjercicio::guardarInforme()
{
    CVedView* v = vista();
    if (!solucion || !v)
        return;
    if (!correccion)
        comprobarIntento();
    const QString ruta =
        v->GetDocument().ruta().empty()
            ? QStringLiteral("sin nombre")
            : QFileInfo(QFile::decodeName(QByteArray::fromStdString(v->GetDocument().ruta()))).fileName();
    const QString salida =
        dialogos.archivoExportar(&marco, QStringLiteral("Guardar corrección"), QStringLiteral("Texto (*.txt)"),
                                 QFileInfo(ruta).completeBaseName() + QStringLiteral("-correccion.txt"));
    if (salida.isEmpty())
        return;
    const std::string texto = leccion::informeCorreccion(
        *solucion, intento, *correccion, ruta.toStdString(),
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString());
    archivos::FalloEscritura fallo;
    const std::string destino = QFile::encodeName(salida).toStdString();
    if (!archivos::escribirArchivo(destino, texto.data(), texto.size(), fallo, v->GetDocument().ruta()))
        dialogos.mensaje(&marco, QStringLiteral("No se puede escribir %1: %2.")
                                     .arg(QString::fromStdString(archivos::citar(destino)),
                                          QString::fromStdString(archivos::motivoEscritura(fallo))));
    else
        avisar(QStringLiteral("Corrección guardada en «%1».").arg(QFileInfo(salida).fileName()));
}

} // namespace ejercicios
