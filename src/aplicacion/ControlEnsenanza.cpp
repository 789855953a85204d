// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ControlEnsenanza.h"

#include <QAction>
#include <QActionGroup>
#include <QFontMetrics>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>

#include "aplicacion/MainFrm.h"
#include "consola/EnsayoEjecucion.h"
#include "marco/qt/VentanaQt.h"
#include "recursos.h"
#include "vista/DescripcionPasos.h"
#include "vista/VedView.h"

namespace {

const QString claveVelocidad = QStringLiteral("Etiquetado/Velocidad");
const QString claveModoPregunta = QStringLiteral("Etiquetado/ModoPregunta");
const QString pistaDibujar = QStringLiteral("Para dibujar, pulse «Editar imagen».");
const QString pistaFinal = QStringLiteral("Pulse «Paso siguiente» para volver a la imagen sin etiquetas.");

// The toolbar's image commands in the menu, with the key each one has.
struct OrdenBarra {
    int id;
    const char* tecla;
};

// clang-format off
const OrdenBarra ordenesBarra[] = {
    {ids::editar, "Ctrl+E"},
    {ids::etiquetar, "Ctrl+L"},
    {ids::secuencias, "Ctrl+1"},
    {ids::arbolesBinarios, "Ctrl+2"},
    {ids::mats, "Ctrl+3"},
    {ids::arbolesCuaternarios, "Ctrl+4"},
    {ids::adyacencia, "Ctrl+J"},
    {ids::pasoSiguiente, "→"},
    {ids::terminar, "Fin"},
};
// clang-format on

// Keys outside the step wait, like the shortcut table's.
struct AtajoImagen {
    QKeyCombination teclas;
    int id;
};

// clang-format off
const AtajoImagen atajosImagen[] = {
    {Qt::CTRL | Qt::Key_E, ids::editar},
    {Qt::CTRL | Qt::Key_L, ids::etiquetar},
    {Qt::CTRL | Qt::Key_1, ids::secuencias},
    {Qt::CTRL | Qt::Key_2, ids::arbolesBinarios},
    {Qt::CTRL | Qt::Key_3, ids::mats},
    {Qt::CTRL | Qt::Key_4, ids::arbolesCuaternarios},
    {Qt::CTRL | Qt::Key_J, ids::adyacencia},
};
// clang-format on

// The keys the canvas takes itself, during the step wait too.
int comandoDeTecla(int tecla)
{
    switch (tecla) {
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_PageDown: return ids::pasoSiguiente;
    case Qt::Key_Left:
    case Qt::Key_PageUp: return ids::pasoAnterior;
    case Qt::Key_Home: return ids::reiniciar;
    case Qt::Key_End: return ids::terminar;
    case Qt::Key_I: return ids::irAlPaso;
    case Qt::Key_P: return ids::reproducir;
    case Qt::Key_L: return ids::velocidadLenta;
    case Qt::Key_N: return ids::velocidadNormal;
    case Qt::Key_R: return ids::velocidadRapida;
    case Qt::Key_M: return ids::modoPregunta;
    case Qt::Key_Escape: return ids::interrumpir;
    default: return 0;
    }
}

bool esOrdenDeEjecucion(int id)
{
    return id == ids::pasoSiguiente || id == ids::terminar || id == ids::pasoAnterior || id == ids::reiniciar
           || id == ids::irAlPaso || id == ids::interrumpir;
}

// The algorithm as its command names it.
QString nombreAlgoritmo(int modo)
{
    switch (modo) {
    case modoSecuencias: return QStringLiteral("secuencias");
    case modoArbolesBinarios: return QStringLiteral("árboles binarios");
    case modoMATs: return QStringLiteral("MATs");
    case modoCuaternario: return QStringLiteral("árboles cuaternarios");
    default: return {};
    }
}

QString nombreAdyacencia(const CVedDoc& doc)
{
    return doc.adyacencia4 ? QStringLiteral("4-adyacencia") : QStringLiteral("8-adyacencia");
}

bool esFinal(const EventoPaso& e)
{
    return std::any_of(e.hechos.begin(), e.hechos.end(),
                       [](const HechoPaso& h) { return h.tipo == TipoHecho::resumenFinal; });
}

int intervalo(ControlEnsenanza::Velocidad v)
{
    switch (v) {
    case ControlEnsenanza::Velocidad::lenta: return 1000;
    case ControlEnsenanza::Velocidad::rapida: return 100;
    case ControlEnsenanza::Velocidad::normal: break;
    }
    return 333;
}

const char* claveDe(ControlEnsenanza::Velocidad v)
{
    switch (v) {
    case ControlEnsenanza::Velocidad::lenta: return "lenta";
    case ControlEnsenanza::Velocidad::rapida: return "rapida";
    case ControlEnsenanza::Velocidad::normal: break;
    }
    return "normal";
}

std::optional<int> dialogoPaso(QWidget* padre, int actual, int total)
{
    QInputDialog d(padre);
    d.setWindowTitle(QStringLiteral("Ir al paso"));
    d.setLabelText(QStringLiteral("Paso (de 1 a %1):").arg(total));
    d.setInputMode(QInputDialog::IntInput);
    d.setIntRange(1, total);
    d.setIntValue(std::clamp(actual, 1, total));
    d.setOkButtonText(QStringLiteral("Ir"));
    d.setCancelButtonText(QStringLiteral("Cancelar"));
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.intValue();
}

} // namespace

ControlEnsenanza::ControlEnsenanza(CMainFrame& marco, PanelMensaje& mensaje, QSettings& ajustes)
    : QObject(&marco), pedirPaso(dialogoPaso), marco(marco), mensaje(mensaje), ajustes(ajustes), reloj(new QTimer(this))
{
    reloj->setObjectName(QStringLiteral("relojReproduccion"));
    connect(reloj, &QTimer::timeout, this, &ControlEnsenanza::latido);

    const QString v = ajustes.value(claveVelocidad).toString();
    ritmo = v == QLatin1String("lenta")    ? Velocidad::lenta
            : v == QLatin1String("rapida") ? Velocidad::rapida
                                           : Velocidad::normal;
    conPreguntas = ajustes.value(claveModoPregunta, false).toBool();
}

ControlEnsenanza::~ControlEnsenanza() = default;

void ControlEnsenanza::montar(const Fabrica& fabrica)
{
    crearMenu(fabrica);
    crearPanel();
    crearAtajos();

    marco::Lienzo* lienzo = marco.ventana().lienzo();
    // The canvas takes the keys of a run, so it holds the keyboard focus.
    lienzo->setFocusPolicy(Qt::StrongFocus);
    marco.ventana().setFocusProxy(lienzo);
    lienzo->installEventFilter(this);
    // Keys that reach the window while the focus is elsewhere drive the run too.
    marco.installEventFilter(this);
    lienzo->setFocus();
    actualizar();
}

void ControlEnsenanza::asignarVista(CVedView* v)
{
    parar();
    pendiente.reset();
    vista = v;
}

void ControlEnsenanza::crearMenu(const Fabrica& fabrica)
{
    // The toolbar's commands keep their prompts and get their names, and their
    // keys, as tooltips; the blank spacers stay silent.
    for (const OrdenBarra& o : ordenesBarra) {
        QAction* a = marco.accion(o.id);
        if (!a)
            continue;
        const QString tecla = QString::fromUtf8(o.tecla);
        const QString consejo = a->statusTip() + QStringLiteral(" (") + tecla + QLatin1Char(')');
        a->setProperty("consejo", consejo);
        a->setToolTip(consejo);
        a->setText(a->statusTip() + QLatin1Char('\t') + tecla);
    }
    if (QAction* ady = marco.accion(ids::adyacencia))
        ady->setCheckable(true); // pressed in while 8-adjacency is in force

    if (auto* archivo = marco.findChild<QMenu*>(QStringLiteral("menuArchivo"))) {
        const QList<QAction*> items = archivo->actions();
        const auto separador = std::find_if(items.begin(), items.end(), [](QAction* a) { return a->isSeparator(); });
        QAction* antes = separador == items.end() ? nullptr : *separador;
        archivo->insertSeparator(antes);
        archivo->insertAction(antes, fabrica(ids::imprimir, QStringLiteral("&Imprimir…\tCtrl+P"), "accionImprimir",
                                             QStringLiteral("Imprime la imagen tal como la muestra la ventana"),
                                             QStringLiteral("Imprimir")));
    }

    auto* menu = new QMenu(QStringLiteral("E&tiquetado"), &marco);
    menu->setObjectName(QStringLiteral("menuEtiquetado"));
    const auto* ayuda = marco.findChild<QMenu*>(QStringLiteral("menuAyuda"));
    marco.menuBar()->insertMenu(ayuda ? ayuda->menuAction() : nullptr, menu);

    const auto deLaBarra = [&](int id) {
        if (QAction* a = marco.accion(id))
            menu->addAction(a);
    };
    deLaBarra(ids::editar);
    deLaBarra(ids::etiquetar);
    menu->addSeparator();
    deLaBarra(ids::secuencias);
    deLaBarra(ids::arbolesBinarios);
    deLaBarra(ids::mats);
    deLaBarra(ids::arbolesCuaternarios);
    menu->addSeparator();
    deLaBarra(ids::adyacencia);
    menu->addSeparator();
    deLaBarra(ids::pasoSiguiente);
    menu->addAction(fabrica(ids::pasoAnterior, QStringLiteral("Paso anterior\t←"), "accionPasoAnterior",
                            QStringLiteral("Vuelve a mostrar el paso anterior"), QStringLiteral("Paso anterior (←)")));
    menu->addAction(fabrica(ids::reiniciar, QStringLiteral("Reiniciar\tInicio"), "accionReiniciar",
                            QStringLiteral("Vuelve al primer paso del etiquetado"),
                            QStringLiteral("Reiniciar (Inicio)")));
    menu->addAction(fabrica(ids::irAlPaso, QStringLiteral("Ir al paso…\tI"), "accionIrAlPaso",
                            QStringLiteral("Muestra el paso del etiquetado que elija"),
                            QStringLiteral("Ir al paso (I)")));
    deLaBarra(ids::terminar);
    menu->addSeparator();
    menu->addAction(fabrica(ids::reproducir, QStringLiteral("Reproducir\tP"), "accionReproducir",
                            QStringLiteral("Avanza solo, paso a paso, a la velocidad elegida"),
                            QStringLiteral("Reproducir (P)")));
    QMenu* velocidades = menu->addMenu(QStringLiteral("Velocidad"));
    velocidades->setObjectName(QStringLiteral("menuVelocidad"));
    grupoVelocidad = new QActionGroup(this);
    grupoVelocidad->setExclusive(true);
    const auto velocidadItem = [&](int id, const QString& texto, const char* nombre, const QString& indicacion) {
        QAction* a = fabrica(id, texto, nombre, indicacion, {});
        a->setCheckable(true);
        grupoVelocidad->addAction(a);
        velocidades->addAction(a);
    };
    velocidadItem(ids::velocidadLenta, QStringLiteral("Lenta\tL"), "accionVelocidadLenta",
                  QStringLiteral("Reproduce un paso por segundo"));
    velocidadItem(ids::velocidadNormal, QStringLiteral("Normal\tN"), "accionVelocidadNormal",
                  QStringLiteral("Reproduce tres pasos por segundo"));
    velocidadItem(ids::velocidadRapida, QStringLiteral("Rápida\tR"), "accionVelocidadRapida",
                  QStringLiteral("Reproduce diez pasos por segundo"));
    menu->addSeparator();
    menu->addAction(
        fabrica(ids::interrumpir, QStringLiteral("Interrumpir etiquetado\tEsc"), "accionInterrumpir",
                QStringLiteral("Deja el etiquetado sin esperar a su fin y vuelve a la elección del algoritmo"),
                QStringLiteral("Interrumpir etiquetado (Esc)")));
    menu->addSeparator();
    QAction* pregunta = fabrica(ids::modoPregunta, QStringLiteral("Modo pregunta\tM"), "accionModoPregunta",
                                QStringLiteral("Antes de cada etiqueta o equivalencia, pregunta cuál será"),
                                QStringLiteral("Modo pregunta (M)"));
    pregunta->setCheckable(true);
    menu->addAction(pregunta);
}

void ControlEnsenanza::crearPanel()
{
    QStatusBar* estado = marco.statusBar();
    panel = new QLabel;
    panel->setObjectName(QStringLiteral("panelEjecucion"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    // Left of the lock panes: the first of the permanent ones.
    estado->insertPermanentWidget(1, panel);
    estado->installEventFilter(this);
    estado->installEventFilter(this);
}

void ControlEnsenanza::crearAtajos()
{
    for (const AtajoImagen& t : atajosImagen) {
        auto* s = new QShortcut(QKeySequence(t.teclas), &marco);
        s->setObjectName(QStringLiteral("atajo") + QKeySequence(t.teclas).toString(QKeySequence::PortableText));
        s->setContext(Qt::WindowShortcut);
        const int id = t.id;
        connect(s, &QShortcut::activated, this, [this, id] {
            // Like the shortcut table: the step wait translates no shortcut keys.
            if (marco.ventana().esperasEnCurso() == 0)
                marco.ejecutarComando(id);
        });
    }
}

bool ControlEnsenanza::atiende(int id) const
{
    switch (id) {
    case ids::pasoAnterior:
    case ids::reiniciar:
    case ids::irAlPaso:
    case ids::reproducir:
    case ids::velocidadLenta:
    case ids::velocidadNormal:
    case ids::velocidadRapida:
    case ids::modoPregunta: return true;
    default: return false;
    }
}

bool ControlEnsenanza::habilitado(int id) const
{
    switch (id) {
    case ids::pasoAnterior:
    case ids::reiniciar: return vista && vista->puedeIrAlPaso() && pasoActual() > 1;
    case ids::irAlPaso: return vista && vista->puedeIrAlPaso() && totalPasos() > 1;
    // Whenever "Paso siguiente" is: the run is chosen or under way.
    case ids::reproducir: return vista && vista->habilitado(ids::pasoSiguiente);
    default: return atiende(id);
    }
}

void ControlEnsenanza::ejecutar(int id)
{
    switch (id) {
    case ids::pasoAnterior:
        if (vista)
            vista->irAlPaso(pasoActual() - 1);
        break;
    case ids::reiniciar:
        if (vista)
            vista->irAlPaso(1);
        break;
    case ids::irAlPaso:
        if (vista) {
            const std::optional<int> paso = pedirPaso(&marco, pasoActual(), totalPasos());
            // The run may have gone while the question was open.
            if (paso && vista->puedeIrAlPaso())
                vista->irAlPaso(std::clamp(*paso, 1, totalPasos()));
        }
        break;
    case ids::reproducir:
        if (enReproduccion)
            parar();
        else
            reproducir();
        break;
    case ids::velocidadLenta:
        ponerVelocidad(Velocidad::lenta);
        avisar(QStringLiteral("Velocidad de reproducción: lenta, un paso por segundo."));
        break;
    case ids::velocidadNormal:
        ponerVelocidad(Velocidad::normal);
        avisar(QStringLiteral("Velocidad de reproducción: normal, tres pasos por segundo."));
        break;
    case ids::velocidadRapida:
        ponerVelocidad(Velocidad::rapida);
        avisar(QStringLiteral("Velocidad de reproducción: rápida, diez pasos por segundo."));
        break;
    case ids::modoPregunta:
        conPreguntas = !conPreguntas;
        ajustes.setValue(claveModoPregunta, conPreguntas);
        if (!conPreguntas && pendiente)
            retirarPregunta();
        if (!pendiente)
            avisar(conPreguntas
                       ? QStringLiteral("Modo pregunta activado: antes de cada etiqueta se le preguntará cuál es.")
                       : QStringLiteral("Modo pregunta desactivado."));
        break;
    default: break;
    }
}

bool ControlEnsenanza::tomar(int id)
{
    if (!vista)
        return false;
    if (esOrdenDeEjecucion(id) && enReproduccion && !pulsacionPropia)
        parar(); // the user takes over
    if (id == ids::interrumpir && vista->enEjecucion())
        interrumpida = true;

    const bool arranque = !vista->enEjecucion() && (id == ids::pasoSiguiente || id == ids::terminar);
    if (arranque && !pendiente)
        prepararEjecucion();

    if (pendiente && esOrdenDeEjecucion(id)) {
        // Any other way on leaves the question unanswered; a press of "Paso
        // siguiente" that is not the answer skips it.
        if (id == ids::pasoSiguiente)
            saltadas.insert(pendiente->paso);
        pendiente.reset();
        if (id != ids::pasoSiguiente)
            retirarPregunta();
        return false;
    }
    if (id != ids::pasoSiguiente || !conPreguntas || pendiente)
        return false;
    if (vista->enEjecucion()) {
        const EventoPaso* ahora = vista->pasoEnPantalla();
        if (!ahora || esFinal(*ahora))
            return false;
    }
    return preguntarAntesDe(pasoActual() + 1);
}

void ControlEnsenanza::prepararEjecucion()
{
    interrumpida = false;
    const CVedDoc& doc = vista->GetDocument();
    const Origen origen{doc.imagen, doc.modo, doc.adyacencia4};
    // The answer to the first step's question, given before the run started, stays.
    if (!ensayo.empty() && origenEnsayo == origen)
        return;
    ensayo = consola::ensayarEjecucion(doc);
    origenEnsayo = origen;
    respuestas.clear();
    saltadas.clear();
    veredicto.clear();
    pasoVeredicto = 0;
}

bool ControlEnsenanza::preguntarAntesDe(int paso)
{
    if (paso < 1 || paso > totalPasos() || respuestas.count(paso) || saltadas.count(paso))
        return false;
    std::optional<preguntas::Pregunta> p = preguntas::preguntaDe(ensayo[static_cast<std::size_t>(paso - 1)]);
    if (!p)
        return false;
    pendiente = PreguntaPendiente{paso, std::move(*p), {}};
    mostrarPregunta();
    return true;
}

void ControlEnsenanza::mostrarPregunta(const QString& aviso)
{
    if (!pendiente)
        return;
    QString t = QString::fromStdString(pendiente->pregunta.texto);
    if (!pendiente->escrito.isEmpty())
        t += QStringLiteral(" Respuesta: ") + pendiente->escrito;
    else
        t += QLatin1Char(' ')
             + (aviso.isEmpty() ? QStringLiteral("Escriba la etiqueta y pulse Intro (Esc: saltar).") : aviso);
    mensaje.ponerTexto(t);
}

void ControlEnsenanza::responder()
{
    const int respuesta = pendiente->escrito.toInt();
    const bool bien = std::find(pendiente->pregunta.aceptadas.begin(), pendiente->pregunta.aceptadas.end(), respuesta)
                      != pendiente->pregunta.aceptadas.end();
    respuestas[pendiente->paso] = bien;
    veredicto = QString::fromStdString(preguntas::veredicto(pendiente->pregunta, respuesta));
    pasoVeredicto = pendiente->paso;
    pendiente.reset();
    marco.ejecutarComando(ids::pasoSiguiente);
}

void ControlEnsenanza::saltarPregunta()
{
    saltadas.insert(pendiente->paso);
    pendiente.reset();
    marco.ejecutarComando(ids::pasoSiguiente);
}

void ControlEnsenanza::retirarPregunta()
{
    pendiente.reset();
    if (ultimoEvento && vista && vista->enEjecucion())
        mostrarEvento(*ultimoEvento);
    else
        marco.mostrarPaso({});
}

void ControlEnsenanza::pasoMostrado(const EventoPaso& evento)
{
    ultimoEvento = evento;
    if (ensayo.empty() && vista)
        prepararEjecucion(); // a run started without the frame
    mostrarEvento(evento);
    if (esFinal(evento) && enReproduccion)
        parar(); // the final hold waits for the user
    marco.actualizarAcciones();
}

void ControlEnsenanza::mostrarEvento(const EventoPaso& evento)
{
    QString antes;
    if (!veredicto.isEmpty() && pasoVeredicto == (esFinal(evento) ? totalPasos() : evento.numero)) {
        antes = veredicto + QLatin1Char(' ');
        veredicto.clear();
    }
    QString recuento;
    QString pista;
    if (esFinal(evento)) {
        if (conPreguntas && !respuestas.empty()) {
            const auto aciertos = std::count_if(respuestas.begin(), respuestas.end(),
                                                [](const auto& r) { return r.second; });
            recuento = QLatin1Char(' ')
                       + QString::fromStdString(
                           preguntas::recuento(static_cast<int>(aciertos), static_cast<int>(respuestas.size())));
        }
        pista = QLatin1Char(' ') + pistaFinal;
    }
    // What must stay in sight at the final hold: the pane beside it gives way first.
    textoEsencial =
        pista.isEmpty()
            ? QString()
            : antes + QString::fromStdString(descripcion::describir(evento, [](const std::string&) { return false; }))
                  + recuento + pista;
    textosPanel.clear();
    // A long list of final labels gives way to "…" before the count of
    // components does, and the hint gives way before the list: the count and
    // the tally are what the student looks for.
    mensaje.ponerTexto(antes + QString::fromStdString(descripcion::describir(evento)) + recuento + pista,
                       [evento, antes, recuento, pista](const QFontMetrics& medidas, int ancho) {
                           const auto ajustado = [&](const QString& despues) {
                               return antes
                                      + QString::fromStdString(
                                          descripcion::describir(evento,
                                                                 [&](const std::string& t) {
                                                                     return medidas.horizontalAdvance(
                                                                                antes + QString::fromStdString(t)
                                                                                + despues)
                                                                            <= ancho;
                                                                 }))
                                      + despues;
                           };
                           const QString completo = ajustado(recuento + pista);
                           if (pista.isEmpty() || medidas.horizontalAdvance(completo) <= ancho)
                               return completo;
                           return ajustado(recuento);
                       });
}

void ControlEnsenanza::ejecucionTerminada()
{
    parar();
    textoEsencial.clear();
    pendiente.reset();
    ultimoEvento.reset();
    ensayo.clear();
    origenEnsayo.reset();
    respuestas.clear();
    saltadas.clear();
    veredicto.clear();
    if (interrumpida)
        marco.mostrarPaso(QStringLiteral("Etiquetado interrumpido: elija un algoritmo para empezar otra vez."));
    else
        marco.mostrarPaso({});
    interrumpida = false;
}

int ControlEnsenanza::totalPasos() const
{
    // The dry run's last step is the end of the run, which no wait shows.
    return ensayo.empty() ? 0 : static_cast<int>(ensayo.size()) - 1;
}

int ControlEnsenanza::pasoActual() const
{
    const EventoPaso* e = vista ? vista->pasoEnPantalla() : nullptr;
    if (!e)
        return 0;
    // After "Terminar" the final hold is still the run's last step.
    return esFinal(*e) ? totalPasos() : e->numero;
}

void ControlEnsenanza::actualizar()
{
    if (!vista || !panel)
        return;
    const CVedDoc& doc = vista->GetDocument();
    // From the fullest to the shortest: a narrow bar keeps room for the step.
    std::vector<QString> textos;
    const int paso = vista->enEjecucion() ? pasoActual() : 0;
    if (doc.modo == modoEdicion) {
        textos = {QStringLiteral("Fila %1").arg(vista->filaSeleccionada())};
    } else if (doc.modo == modoEtiquetado) {
        textos = {nombreAdyacencia(doc)};
    } else {
        QString algoritmo = nombreAlgoritmo(doc.modo);
        algoritmo[0] = algoritmo[0].toUpper();
        const QString eleccion = algoritmo + QStringLiteral(" · ") + nombreAdyacencia(doc);
        if (paso > 0) {
            const QString donde = QStringLiteral("Paso %1 de %2").arg(paso).arg(totalPasos());
            textos = {eleccion + QStringLiteral(" · ") + donde, donde};
        } else {
            textos = {eleccion};
        }
    }
    if (textos != textosPanel) {
        textosPanel = std::move(textos);
        ajustarPanel();
    }

    if (QAction* ady = marco.accion(ids::adyacencia))
        ady->setChecked(doc.adyacencia4 == 0);
    const int idVelocidad = ritmo == Velocidad::lenta    ? ids::velocidadLenta
                            : ritmo == Velocidad::rapida ? ids::velocidadRapida
                                                         : ids::velocidadNormal;
    if (QAction* v = marco.accion(idVelocidad))
        v->setChecked(true);
    if (QAction* p = marco.accion(ids::modoPregunta))
        p->setChecked(conPreguntas);
    if (QAction* r = marco.accion(ids::reproducir)) {
        r->setText(enReproduccion ? QStringLiteral("Pausa\tP") : QStringLiteral("Reproducir\tP"));
        r->setStatusTip(enReproduccion ? QStringLiteral("Detiene el avance automático")
                                       : QStringLiteral("Avanza solo, paso a paso, a la velocidad elegida"));
    }
}

void ControlEnsenanza::ajustarPanel()
{
    QStatusBar* estado = marco.statusBar();
    const QFontMetrics medidas = panel->fontMetrics();
    // The message pane keeps room for the count of a final summary at least,
    // and at the final hold for that count and how to go on.
    const QString resumen = textoEsencial.isEmpty() ? QStringLiteral(
                                "Resolución de equivalencias: 999 componentes; etiquetas finales 1, 2, …")
                                                    : textoEsencial;
    int libre = estado->width() - 24 - mensaje.fontMetrics().horizontalAdvance(resumen);
    for (const char* nombre : {"panelMayusculas", "panelNumerico", "panelDesplazamiento"})
        if (const auto* l = estado->findChild<QLabel*>(QString::fromLatin1(nombre)))
            libre -= l->width() + 8;
    const int paso = vista && vista->enEjecucion() ? pasoActual() : 0;
    for (const QString& t : textosPanel) {
        // As wide as the run's last step needs, so the bar does not move at every step.
        QString largo = t;
        if (paso > 0)
            largo.replace(QStringLiteral("Paso %1 ").arg(paso), QStringLiteral("Paso %1 ").arg(totalPasos()));
        const int ancho = medidas.horizontalAdvance(largo) + 12;
        if (ancho <= libre) {
            panel->setText(t);
            panel->setFixedWidth(ancho);
            panel->setVisible(true);
            return;
        }
    }
    panel->setText(textosPanel.empty() ? QString() : textosPanel.back());
    panel->setVisible(false);
}

QString ControlEnsenanza::sufijoTitulo() const
{
    if (!vista || vista->GetDocument().modo <= 0)
        return {};
    const CVedDoc& doc = vista->GetDocument();
    return QStringLiteral(" — ") + nombreAlgoritmo(doc.modo) + QStringLiteral(", ") + nombreAdyacencia(doc);
}

void ControlEnsenanza::dibujarVentanaEnPagina(QPainter& pintor)
{
    marco.ventana().redibujarAhora();
    const QImage& dibujo = marco.ventana().lienzo()->imagen();
    const marco::Tamano t = vista->extension();
    const QPaintDevice* pagina = pintor.device();
    double escala = 1.0;
    if (pagina && t.ancho > 0 && t.alto > 0)
        escala = std::min({1.0, double(pagina->width()) / t.ancho, double(pagina->height()) / t.alto});
    pintor.drawImage(QRectF(0, 0, t.ancho * escala, t.alto * escala), dibujo);
}

// ---- Playing ---------------------------------------------------------------------------

void ControlEnsenanza::reproducir()
{
    if (!vista)
        return;
    enReproduccion = true;
    reloj->start(intervalo(ritmo));
    const EventoPaso* ahora = vista->pasoEnPantalla();
    if (vista->enEjecucion() && ahora && esFinal(*ahora)) {
        // At the end, playing shows the run again from its first step.
        vista->irAlPaso(1);
    } else if (!vista->enEjecucion()) {
        pulsarDespues(); // the first step at once
    }
    actualizar();
}

void ControlEnsenanza::parar()
{
    if (!enReproduccion)
        return;
    enReproduccion = false;
    reloj->stop();
    actualizar();
}

void ControlEnsenanza::latido()
{
    if (!vista || pendiente)
        return; // a question waits for its answer
    if (!vista->habilitado(ids::pasoSiguiente)) {
        parar();
        return;
    }
    pulsarDespues();
}

void ControlEnsenanza::pulsarDespues()
{
    // Carried out from the loop, not from the timer: a press that starts the
    // run stays inside it until the run is over.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!enReproduccion || pendiente || !vista || !marco.comandoHabilitado(ids::pasoSiguiente))
                return;
            const EventoPaso* ahora = vista->pasoEnPantalla();
            if (vista->enEjecucion() && ahora && esFinal(*ahora)) {
                parar();
                return;
            }
            pulsacionPropia = true;
            marco.ejecutarComando(ids::pasoSiguiente);
            pulsacionPropia = false;
        },
        Qt::QueuedConnection);
}

void ControlEnsenanza::ponerVelocidad(Velocidad v)
{
    ritmo = v;
    ajustes.setValue(claveVelocidad, QString::fromLatin1(claveDe(v)));
    if (enReproduccion)
        reloj->start(intervalo(ritmo));
}

// ---- Keys and hints --------------------------------------------------------------------

bool ControlEnsenanza::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && tratarTecla(static_cast<QKeyEvent*>(e)))
        return true;
    if (e->type() == QEvent::MouseButtonPress && objeto == marco.ventana().lienzo())
        tratarPulsacion(static_cast<QMouseEvent*>(e)->position().toPoint());
    if (e->type() == QEvent::Resize && objeto == marco.statusBar() && panel)
        ajustarPanel();
    return QObject::eventFilter(objeto, e);
}

bool ControlEnsenanza::tratarTecla(const QKeyEvent* e)
{
    const Qt::KeyboardModifiers otras = e->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (!vista || otras != Qt::NoModifier)
        return false;
    if (pendiente && tratarTeclaPregunta(e))
        return true;
    const int id = comandoDeTecla(e->key());
    if (id == 0 || !marco.comandoHabilitado(id))
        return false; // the scroll area's arrows, for one, in editing mode
    marco.ejecutarComando(id);
    return true;
}

bool ControlEnsenanza::tratarTeclaPregunta(const QKeyEvent* e)
{
    const int tecla = e->key();
    if (tecla >= Qt::Key_0 && tecla <= Qt::Key_9) {
        if (pendiente->escrito.size() < 5)
            pendiente->escrito += QChar(u'0' + (tecla - Qt::Key_0));
        mostrarPregunta();
        return true;
    }
    switch (tecla) {
    case Qt::Key_Backspace:
        pendiente->escrito.chop(1);
        mostrarPregunta();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_PageDown:
        if (pendiente->escrito.isEmpty())
            mostrarPregunta(QStringLiteral("Escriba primero la etiqueta; Esc salta la pregunta."));
        else
            responder();
        return true;
    case Qt::Key_Escape: saltarPregunta(); return true;
    default: return false; // the other run keys leave the question
    }
}

void ControlEnsenanza::tratarPulsacion(const QPoint& punto)
{
    if (!vista || vista->GetDocument().modo == modoEdicion)
        return;
    const marco::Rect primera = vista->rectCelda(0, 0);
    const marco::Rect ultima = vista->rectCelda(CVedDoc::tam - 1, CVedDoc::tam - 1);
    if (punto.x() < primera.izquierda - 1 || punto.x() > ultima.derecha || punto.y() < primera.arriba - 1
        || punto.y() > ultima.abajo)
        return;
    avisar(pistaDibujar);
}

void ControlEnsenanza::avisar(const QString& texto)
{
    // Over the pane's own text for a while, or until the next step or prompt.
    mensaje.ponerIndicacion(texto);
    QTimer::singleShot(4000, this, [this, texto] {
        if (mensaje.textoMostrado() == texto)
            mensaje.ponerIndicacion({});
    });
}
