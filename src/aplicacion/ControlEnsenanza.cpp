// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ControlEnsenanza.h"

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QSettings>
#include <QTimer>

#include <algorithm>

#include "aplicacion/ContornoPregunta.h"
#include "aplicacion/DeslizadorPasos.h"
#include "aplicacion/ExplicacionPaso.h"
#include "aplicacion/MainFrm.h"
#include "aplicacion/MenuEnsenanza.h"
#include "aplicacion/PanelEjecucion.h"
#include "aplicacion/PanelLeccion.h"
#include "aplicacion/RelojReproduccion.h"
#include "aplicacion/TeclasEnsenanza.h"
#include "leccion/Pistas.h"
#include "marco/qt/VentanaQt.h"
#include "recursos.h"
#include "vista/DescripcionPasos.h"
#include "vista/VedView.h"

namespace {

const QString claveModoPregunta = QStringLiteral("Etiquetado/ModoPregunta");

QString texto(const std::string& s) { return QString::fromStdString(s); }

} // namespace

ControlEnsenanza::ControlEnsenanza(CMainFrame& unMarco, PanelMensaje& unMensaje, QSettings& unosAjustes)
    : QObject(&unMarco),
      pedirPaso(ensenanza::dialogoIrAlPaso),
      marco(unMarco),
      mensaje(unMensaje),
      ajustes(unosAjustes),
      reproduccion(new ensenanza::RelojReproduccion(
          unMarco, unosAjustes, [this] { return preguntando(); }, [this] { actualizar(); }))
{
    conPreguntas = unosAjustes.value(claveModoPregunta, false).toBool();
}

ControlEnsenanza::~ControlEnsenanza() = default;

void ControlEnsenanza::montar(const Fabrica& fabrica)
{
    ensenanza::crearMenu(marco, fabrica);
    panel = new ensenanza::PanelEjecucion(marco);
    panelLeccion = new ensenanza::PanelLeccion(marco, ajustes);
    panelLeccion->alConstruir = [this] { mostrarLeccion(); };
    if (QMenu* ver = marco.findChild<QMenu*>(QStringLiteral("menuVer")))
        ver->addAction(panelLeccion->accion());
    deslizador = new ensenanza::DeslizadorPasos(marco, [this](int paso) {
        pasoElegido = paso;
        marco.ejecutarComando(ids::pasoDelDeslizador);
    });
    contorno = new ensenanza::ContornoPregunta(*marco.ventana().lienzo());
    ensenanza::crearAtajos(marco);
    new ensenanza::TeclasEnsenanza(
        marco, [this](const QKeyEvent& e) { return tratarTecla(e); }, [this](QPoint p) { tratarPulsacion(p); });
    actualizar();
}

void ControlEnsenanza::asignarVista(CVedView* v)
{
    reproduccion->parar();
    reproduccion->asignarVista(v);
    leccion.retirar();
    vista = v;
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
    case ids::modoPregunta:
    case ids::etiquetaNuevaSiguiente:
    case ids::etiquetaNuevaAnterior:
    case ids::equivalenciaSiguiente:
    case ids::equivalenciaAnterior:
    case ids::filaSiguiente:
    case ids::filaAnterior:
    case ids::pasoDelDeslizador: return true;
    default: return false;
    }
}

int ControlEnsenanza::destino(int id) const
{
    if (!vista || !vista->puedeIrAlPaso())
        return 0;
    const int actual = pasoActual();
    switch (id) {
    case ids::etiquetaNuevaSiguiente: return leccion.saltar(actual, leccion::Salto::etiquetaNueva, true);
    case ids::etiquetaNuevaAnterior: return leccion.saltar(actual, leccion::Salto::etiquetaNueva, false);
    case ids::equivalenciaSiguiente: return leccion.saltar(actual, leccion::Salto::equivalencia, true);
    case ids::equivalenciaAnterior: return leccion.saltar(actual, leccion::Salto::equivalencia, false);
    case ids::filaSiguiente: return leccion.saltar(actual, leccion::Salto::fila, true);
    case ids::filaAnterior: return leccion.saltar(actual, leccion::Salto::fila, false);
    case ids::pasoDelDeslizador: return leccion.puedeElegirPaso() ? leccion.limitar(pasoElegido) : 0;
    default: return 0;
    }
}

void ControlEnsenanza::irA(int paso)
{
    if (paso < 1 || !vista || !vista->puedeIrAlPaso() || paso == pasoActual())
        return;
    reproduccion->parar();
    if (preguntando())
        retirarPregunta();
    vista->irAlPaso(paso);
}

bool ControlEnsenanza::habilitado(int id) const
{
    switch (id) {
    case ids::pasoAnterior:
    case ids::reiniciar: return vista && vista->puedeIrAlPaso() && leccion.puedeRetroceder(pasoActual());
    case ids::irAlPaso: return vista && vista->puedeIrAlPaso() && leccion.puedeElegirPaso();
    case ids::etiquetaNuevaSiguiente:
    case ids::etiquetaNuevaAnterior:
    case ids::equivalenciaSiguiente:
    case ids::equivalenciaAnterior:
    case ids::filaSiguiente:
    case ids::filaAnterior:
    case ids::pasoDelDeslizador: return destino(id) != 0;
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
                vista->irAlPaso(leccion.limitar(*paso));
        }
        break;
    case ids::reproducir:
        if (reproduccion->activa())
            reproduccion->parar();
        else
            reproduccion->empezar();
        break;
    case ids::velocidadLenta:
    case ids::velocidadNormal:
    case ids::velocidadRapida: {
        const Velocidad v = id == ids::velocidadLenta    ? Velocidad::lenta
                            : id == ids::velocidadRapida ? Velocidad::rapida
                                                         : Velocidad::normal;
        reproduccion->ponerVelocidad(v);
        avisar(texto(leccion::textoVelocidad(v)));
        break;
    }
    case ids::etiquetaNuevaSiguiente:
    case ids::etiquetaNuevaAnterior:
    case ids::equivalenciaSiguiente:
    case ids::equivalenciaAnterior:
    case ids::filaSiguiente:
    case ids::filaAnterior:
    case ids::pasoDelDeslizador: irA(destino(id)); break;
    case ids::modoPregunta:
        conPreguntas = !conPreguntas;
        ajustes.setValue(claveModoPregunta, conPreguntas);
        if (!conPreguntas && preguntando())
            retirarPregunta();
        if (!preguntando())
            avisar(texto(leccion::pistas::modoPregunta(conPreguntas)));
        break;
    default: break;
    }
}

bool ControlEnsenanza::tomar(int id)
{
    if (!vista)
        return false;
    reproduccion->antesDeOrden(id);
    if (id == ids::interrumpir && vista->enEjecucion())
        interrumpida = true;

    const bool arranque = !vista->enEjecucion() && (id == ids::pasoSiguiente || id == ids::terminar);
    if (arranque && !preguntando())
        prepararEjecucion();

    if (preguntando() && leccion::esOrdenDeEjecucion(id)) {
        // Any other way on leaves the question unanswered; a press of "Paso
        // siguiente" that is not the answer skips it.
        if (id == ids::pasoSiguiente) {
            leccion.saltar();
        } else {
            retirarPregunta();
        }
        return false;
    }
    if (id != ids::pasoSiguiente || !conPreguntas || preguntando())
        return false;
    if (vista->enEjecucion()) {
        const EventoPaso* ahora = vista->pasoEnPantalla();
        if (!ahora || leccion::esEsperaFinal(*ahora))
            return false;
    }
    return preguntarAntesDe(pasoActual() + 1);
}

// ---- Steps and questions ---------------------------------------------------------------

void ControlEnsenanza::prepararEjecucion()
{
    interrumpida = false;
    const CVedDoc& doc = vista->GetDocument();
    const Origen origen{doc.imagen, doc.modo, doc.adyacencia4};
    // The answer to the first step's question, given before the run started, stays.
    if (leccion.total() > 0 && origenEnsayo == origen)
        return;
    leccion.preparar(doc);
    origenEnsayo = origen;
}

bool ControlEnsenanza::preguntarAntesDe(int paso)
{
    if (!leccion.preguntar(paso))
        return false;
    mostrarPregunta();
    return true;
}

void ControlEnsenanza::mostrarPregunta(const QString& aviso)
{
    const preguntas::Pregunta* p = leccion.pendiente();
    if (!p)
        return;
    QString t = texto(p->texto);
    if (!leccion.escrito().empty())
        t += QStringLiteral(" Respuesta: ") + texto(leccion.escrito());
    else
        t += QLatin1Char(' ') + (aviso.isEmpty() ? QString::fromUtf8(leccion::pistas::escribirRespuesta) : aviso);
    mensaje.ponerTexto(t);
}

void ControlEnsenanza::responder()
{
    leccion.responderEscrito();
    reproduccion->siguienteEsPropia(); // the answer is no taking over: playing goes on
    marco.ejecutarComando(ids::pasoSiguiente);
}

void ControlEnsenanza::saltarPregunta()
{
    leccion.saltar();
    reproduccion->siguienteEsPropia();
    marco.ejecutarComando(ids::pasoSiguiente);
}

void ControlEnsenanza::retirarPregunta()
{
    leccion.retirar();
    if (ultimoEvento && vista && vista->enEjecucion())
        mostrarEvento(*ultimoEvento);
    else
        marco.mostrarPaso({});
}

void ControlEnsenanza::pasoMostrado(const EventoPaso& evento)
{
    ultimoEvento = evento;
    if (leccion.total() == 0 && vista)
        prepararEjecucion(); // a run started without the frame
    mostrarEvento(evento);
    if (leccion::esEsperaFinal(evento))
        reproduccion->parar(); // the final hold waits for the user
    marco.actualizarAcciones();
}

void ControlEnsenanza::mostrarEvento(const EventoPaso& evento)
{
    QString antes;
    const std::string veredicto = leccion.tomarVeredicto(leccion.numeroDe(evento));
    if (!veredicto.empty())
        antes = texto(veredicto) + QLatin1Char(' ');
    veredictoLeccion = antes;
    pasoVeredicto = leccion.numeroDe(evento);
    QString recuento;
    QString pista;
    if (leccion::esEsperaFinal(evento)) {
        if (conPreguntas && leccion.respondidas() > 0)
            recuento = QLatin1Char(' ') + texto(leccion.recuento());
        pista = QLatin1Char(' ') + QString::fromUtf8(leccion::pistas::salirDelFinal);
    }
    ensenanza::explicarPaso(mensaje, evento, antes, recuento, pista);
}

void ControlEnsenanza::ejecucionTerminada()
{
    reproduccion->parar();
    ultimoEvento.reset();
    leccion.olvidar();
    origenEnsayo.reset();
    marco.mostrarPaso(interrumpida ? QString::fromUtf8(leccion::pistas::interrumpido) : QString(), true);
    interrumpida = false;
}

bool ControlEnsenanza::reproduciendo() const { return reproduccion->activa(); }

ControlEnsenanza::Velocidad ControlEnsenanza::velocidad() const { return reproduccion->velocidad(); }

int ControlEnsenanza::pasoActual() const
{
    const EventoPaso* e = vista ? vista->pasoEnPantalla() : nullptr;
    return e ? leccion.numeroDe(*e) : 0;
}

// ---- What the window shows ----------------------------------------------------------------

void ControlEnsenanza::actualizar()
{
    if (!vista || !panel)
        return;
    const CVedDoc& doc = vista->GetDocument();
    panel->mostrar(doc, vista->filaSeleccionada(), vista->enEjecucion() ? pasoActual() : 0, totalPasos());

    ensenanza::mostrarEstado(marco, doc.adyacencia4 == 0, reproduccion->velocidad(), conPreguntas,
                             reproduccion->activa());
    ensenanza::nombrarSaltoDeFila(marco, doc.modo);
    if (deslizador)
        deslizador->mostrar(leccion, vista->enEjecucion() ? pasoActual() : 0);
    if (contorno) {
        std::optional<ensenanza::Celdas> celdas;
        const preguntas::Pregunta* p = leccion.pendiente();
        const EventoPaso* e = p ? leccion.paso(leccion.pasoPendiente()) : nullptr;
        if (e && p->hecho < e->hechos.size())
            celdas = ensenanza::celdasDe(e->hechos[p->hecho], e->modo);
        contorno->mostrar(vista, celdas);
    }
    mostrarLeccion();
}

void ControlEnsenanza::mostrarLeccion()
{
    if (!panelLeccion || !panelLeccion->construido() || !vista)
        return;
    const CVedDoc& doc = vista->GetDocument();
    ensenanza::PanelLeccion::Estado e;
    e.modo = doc.modo > 0 ? doc.modo : 0;
    e.paso = vista->enEjecucion() ? vista->pasoEnPantalla() : nullptr;
    e.numero = e.paso ? pasoActual() : 0;
    e.total = e.paso ? totalPasos() : 0;
    if (e.paso) {
        e.explicacion = (e.numero == pasoVeredicto ? veredictoLeccion : QString())
                        + texto(descripcion::describir(*e.paso));
        if (leccion::esEsperaFinal(*e.paso))
            e.explicacion += QLatin1Char(' ') + QString::fromUtf8(leccion::pistas::salirDelFinal);
    }
    if (const preguntas::Pregunta* p = leccion.pendiente()) {
        e.pregunta = texto(p->texto) + QStringLiteral("\nRespuesta: ")
                     + (leccion.escrito().empty() ? QString::fromUtf8(leccion::pistas::escribirRespuesta)
                                                  : texto(leccion.escrito()));
        e.numero = leccion.pasoPendiente();
        e.total = totalPasos();
    }
    if (conPreguntas && leccion.respondidas() > 0)
        e.recuento = texto(leccion.recuento());
    panelLeccion->mostrar(e);
}

QString ControlEnsenanza::sufijoTitulo() const
{
    if (!vista || vista->GetDocument().modo == modoEdicion)
        return {};
    const CVedDoc& doc = vista->GetDocument();
    // The same choice the run's pane shows: the adjacency alone until an algorithm is chosen.
    if (doc.modo == modoEtiquetado)
        return QStringLiteral(" — ") + ensenanza::nombreAdyacencia(doc);
    return QStringLiteral(" — ") + ensenanza::nombreAlgoritmo(doc.modo) + QStringLiteral(", ")
           + ensenanza::nombreAdyacencia(doc);
}

// ---- Keys and hints --------------------------------------------------------------------

bool ControlEnsenanza::tratarTecla(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers otras = e.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (!vista || otras != Qt::NoModifier)
        return false;
    if (preguntando() && tratarTeclaPregunta(e))
        return true;
    const int id = ensenanza::comandoDeTecla(e.key(), e.modifiers().testFlag(Qt::ShiftModifier));
    if (id == 0 || !marco.comandoHabilitado(id))
        return false; // the scroll area's arrows, for one, in editing mode
    marco.ejecutarComando(id);
    return true;
}

bool ControlEnsenanza::tratarTeclaPregunta(const QKeyEvent& e)
{
    const int tecla = e.key();
    if (tecla >= Qt::Key_0 && tecla <= Qt::Key_9) {
        leccion.escribir(tecla - Qt::Key_0);
        mostrarPregunta();
        return true;
    }
    switch (tecla) {
    case Qt::Key_Backspace:
        leccion.borrarDigito();
        mostrarPregunta();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_PageDown:
        if (leccion.escrito().empty())
            mostrarPregunta(QString::fromUtf8(leccion::pistas::escribirPrimero));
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
    avisar(texto(leccion::pistas::pulsacionEnLaImagen(marco.comandoHabilitado(ids::editar))));
}

void ControlEnsenanza::avisar(const QString& aviso)
{
    // Over the pane's own text for a while, or until the next step or prompt.
    mensaje.ponerIndicacion(aviso);
    QTimer::singleShot(4000, this, [this, aviso] {
        if (mensaje.textoMostrado() == aviso)
            mensaje.ponerIndicacion({});
    });
}
