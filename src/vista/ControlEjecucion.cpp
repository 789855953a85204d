// SPDX-License-Identifier: GPL-3.0-or-later
// Run control: mode and adjacency commands, starting and stepping a labeling
// run, the step wait, command enabling and the step events.

#include <set>

#include "documento/EtiquetasCeldas.h"
#include "recursos.h"
#include "vista/VedView.h"

unsigned char* CVedView::banderaDe(int id)
{
    return const_cast<unsigned char*>(static_cast<const CVedView*>(this)->banderaDe(id));
}

const unsigned char* CVedView::banderaDe(int id) const
{
    switch (id) {
    case ids::secuencias: return &habSecuencias;
    case ids::arbolesBinarios: return &habArbolesBinarios;
    case ids::mats: return &habMATs;
    case ids::arbolesCuaternarios: return &habArbolesCuaternarios;
    case ids::editar: return &habEditar;
    case ids::etiquetar: return &habEtiquetar;
    case ids::adyacencia: return &habAdyacencia;
    case ids::pasoSiguiente: return &habPaso;
    case ids::terminar: return &habTerminar;
    case ids::salir: return &habSalir;
    case ids::nuevo: return &habNuevo;
    case ids::abrir: return &habAbrir;
    case ids::guardar: return &habGuardar;
    case ids::guardarComo: return &habGuardarComo;
    default:
        // One flag for the whole recent-file list: opening any of them would
        // replace the image under a running algorithm just like the first.
        if (id >= ids::reciente1 && id <= ids::reciente4)
            return &habRecientes;
        return nullptr;
    }
}

bool CVedView::atiende(int id) const { return banderaDe(id) != nullptr || id == ids::interrumpir; }

bool CVedView::habilitado(int id) const
{
    if (id == ids::interrumpir) {
        // A run in progress, or a representation chosen and its run not started.
        return ejecutando ? !abandonada : doc.modo > 0 && habPaso != 0;
    }
    const unsigned char* b = banderaDe(id);
    return b && *b != 0;
}

void CVedView::ejecutar(int id)
{
    switch (id) {
    case ids::editar: comandoEditarImagen(); break;
    case ids::etiquetar: comandoEtiquetar(); break;
    case ids::secuencias: comandoSecuencias(); break;
    case ids::arbolesBinarios: comandoArbolesBinarios(); break;
    case ids::mats: comandoMATs(); break;
    case ids::arbolesCuaternarios: comandoArbolesCuaternarios(); break;
    case ids::adyacencia: comandoAdyacencia(); break;
    case ids::pasoSiguiente: comandoPasoSiguiente(); break;
    case ids::terminar: comandoTerminar(); break;
    case ids::interrumpir: comandoInterrumpir(); break;
    default: break; // file and exit commands belong to the frame and the document
    }
}

void CVedView::ponerRepresentaciones(unsigned char valor)
{
    habSecuencias = habArbolesBinarios = habMATs = habArbolesCuaternarios = valor;
}

void CVedView::ponerArchivo(unsigned char valor)
{
    habSalir = habRecientes = habNuevo = habAbrir = habGuardar = habGuardarComo = valor;
}

void CVedView::comandoEditarImagen()
{
    doc.modo = modoEdicion;
    doc.redibujarVistas();
    habAdyacencia = habTerminar = habPaso = habEditar = 0;
    ponerRepresentaciones(0);
    habEtiquetar = 1;
}

void CVedView::comandoEtiquetar()
{
    ponerRepresentaciones(1);
    habAdyacencia = 1;
    habEditar = 1;
    habEtiquetar = 0;
    doc.modo = modoEtiquetado;
    doc.redibujarVistas();
}

void CVedView::elegirRepresentacion(int modo)
{
    doc.modo = modo;
    doc.redibujarVistas();
    habTerminar = habPaso = 1;
    ponerRepresentaciones(0);
    habAdyacencia = habEditar = 0;
    ponerArchivo(0);
}

void CVedView::comandoSecuencias() { elegirRepresentacion(modoSecuencias); }
void CVedView::comandoArbolesBinarios() { elegirRepresentacion(modoArbolesBinarios); }
void CVedView::comandoMATs() { elegirRepresentacion(modoMATs); }
void CVedView::comandoArbolesCuaternarios() { elegirRepresentacion(modoCuaternario); }

void CVedView::comandoAdyacencia()
{
    doc.adyacencia4 = doc.adyacencia4 == 1 ? 0 : 1;
    doc.redibujarVistas();
}

void CVedView::comandoPasoSiguiente()
{
    if (doc.modo > 0 && !ejecutando) {
        terminar = 0;
        ejecutando = 1;
        resultadoFinal = 0;
        // Labeling by sequences pauses before drawing a step, so the press that
        // starts it must also let its first pause through.
        siguientePaso = doc.modo == modoSecuencias ? 1 : 0;
        ejecutarAlgoritmo();
    } else if (doc.modo > 0 && ejecutando) {
        siguientePaso = 1;
        resultadoFinal = 0;
    }
}

void CVedView::comandoTerminar()
{
    if (doc.modo > 0 && !ejecutando) {
        terminar = 1;
        ejecutando = 1;
        resultadoFinal = 0;
        ejecutarAlgoritmo();
    } else if (doc.modo > 0 && ejecutando) {
        terminar = 1;
        resultadoFinal = 0;
    }
}

void CVedView::comandoInterrumpir()
{
    if (ejecutando) {
        // Closing the window goes on taking precedence.
        if (corte != Corte::cierre)
            cortar(Corte::interrupcion);
    } else if (doc.modo > 0 && habPaso) {
        // The run was not started: only the choice of algorithm comes back.
        ponerRepresentaciones(1);
        habAdyacencia = habEditar = 1;
        habEtiquetar = habPaso = habTerminar = 0;
        ponerArchivo(1);
        doc.modo = modoEtiquetado;
        doc.redibujarVistas();
    }
}

void CVedView::irAlPaso(int paso)
{
    if (!ejecutando || paso < 1 || corte == Corte::cierre || corte == Corte::interrupcion)
        return;
    pasoReinicio = paso;
    cortar(Corte::reinicio);
}

void CVedView::cortar(Corte motivo)
{
    corte = motivo;
    abandonada = true;
    // Redraws the algorithms skip under "Terminar" are skipped as well.
    terminar = 1;
    resultadoFinal = 0;
}

void CVedView::ejecutarAlgoritmo()
{
    corte = Corte::ninguno;
    pasoDestino = 0;
    for (;;) {
        abandonada = false;
        pasoPendiente = EventoPaso{};
        hayPasoMostrado = false;
        pasosMostrados = 0;
        repinteAplazado = false;
        // Asked once per run: a window with a user, a hook or live drawing, or
        // a run someone follows, sees every wait as it happens.
        respuestaInmediata = !observador && ventanaVista.respondeCadaEspera(*this);
        // Live drawing starts on the picture as it was before the run: a
        // repaint still pending (the choice of the representation) is done
        // first, or it would wipe the run's first steps at the first wait.
        ejecutando = 0;
        ventanaVista.redibujarAhora();
        ejecutando = 1;

        switch (doc.modo) {
        case modoSecuencias: etiquetarSecuencias(); break;
        case modoArbolesBinarios: etiquetarArbolesBinarios(); break;
        case modoMATs: etiquetarMATs(); break;
        case modoCuaternario: etiquetarArbolesCuaternarios(); break;
        default: break;
        }
        if (corte != Corte::reinicio)
            break;
        // The abandoned run has unwound: start over from the picture before it
        // and run through the steps before the one asked for.
        corte = Corte::ninguno;
        pasoDestino = pasoReinicio;
        terminar = 0;
        resultadoFinal = 0;
        siguientePaso = doc.modo == modoSecuencias ? 1 : 0;
        doc.redibujarVistas();
    }
    pasoDestino = 0;
    respuestaInmediata = false;
    if (esperasPropias != 0) {
        ventanaVista.esperasRespondidas(esperasPropias);
        esperasPropias = 0;
    }
    const bool interrumpido = corte == Corte::interrupcion;
    corte = Corte::ninguno;

    ejecutando = 0;
    ponerRepresentaciones(1);
    habEditar = 1;
    habAdyacencia = 1;
    habTerminar = 0;
    habPaso = 0;
    ponerArchivo(1);
    if (interrumpido) {
        // Back to the choice of algorithm, as "Etiquetado de componentes conexas" leaves it.
        doc.modo = modoEtiquetado;
        doc.redibujarVistas();
    }

    pasoPendiente.hechos.clear();
    if (!abandonada && observador) {
        // What the press that ended the final hold shows.
        pasoPendiente.hechos.push_back({.tipo = TipoHecho::finEtiquetado});
        mostrarPaso();
    }
    hayPasoMostrado = false;
    if (observador)
        observador->ejecucionTerminada();
}

void CVedView::mostrarPaso()
{
    if (pasoPendiente.hechos.empty() && pasoPendiente.etiquetasFinales.empty()) {
        // Nothing recorded (nobody follows the run): nothing to hand over.
        pasoMostrado.hechos.clear();
        pasoMostrado.etiquetasFinales.clear();
    } else {
        pasoMostrado = std::move(pasoPendiente);
        pasoPendiente = EventoPaso{};
    }
    pasoMostrado.numero = ++pasosMostrados;
    pasoMostrado.modo = doc.modo;
    hayPasoMostrado = true;
    if (observador)
        observador->pasoMostrado(pasoMostrado);
}

void CVedView::saltarPaso()
{
    pasoMostrado = std::move(pasoPendiente);
    pasoPendiente = EventoPaso{};
    pasoMostrado.numero = ++pasosMostrados;
    pasoMostrado.modo = doc.modo;
    hayPasoMostrado = true;
}

void CVedView::esperarPaso()
{
    if (abandonada) {
        // The window is closing, or the run is cut short: no wait may hold it any more.
        siguientePaso = 0;
        resultadoFinal = 0;
        pasoPendiente.hechos.clear();
        return;
    }
    if (esperaInmediata()) {
        // What the wait below comes to when the window presses "Paso siguiente"
        // at once: the step is shown, the press lets it through.
        if (!observador && pasoPendiente.hechos.empty() && pasoPendiente.etiquetasFinales.empty()) {
            // mostrarPaso with nothing to hand over and nobody to tell, as a
            // batch runs thousands of times per file.
            pasoMostrado.hechos.clear();
            pasoMostrado.etiquetasFinales.clear();
            pasoMostrado.numero = ++pasosMostrados;
            pasoMostrado.modo = doc.modo;
            hayPasoMostrado = true;
        } else {
            mostrarPaso();
        }
        ++esperasPropias;
        siguientePaso = 0;
        return;
    }
    if (ejecutando && !resultadoFinal && !terminar && !siguientePaso && pasosMostrados + 1 < pasoDestino) {
        // A step before the one a restart stops at: everything happens as at
        // a wait that waits, except the turn of the message loop.
        ventanaVista.redibujarAhora();
        saltarPaso();
        return;
    }
    if (repinteAplazado) {
        // The run-through is over: what it repainted is painted once, now.
        repinteAplazado = false;
        doc.redibujarVistas();
    }
    if (ejecutando && !resultadoFinal) {
        bool esperado = false;
        while (!terminar && !siguientePaso && !abandonada) {
            // Only a wait that really waits shows what the screen holds now,
            // and what the screen holds is the same however soon the press comes.
            if (!esperado) {
                ventanaVista.redibujarAhora();
                mostrarPaso();
                esperado = true;
            }
            ventanaVista.procesarSiguienteMensaje();
        }
        // Steps run through by "Terminar" were never on screen on their own.
        if (!esperado && terminar)
            pasoPendiente.hechos.clear();
        siguientePaso = 0;
    } else if (resultadoFinal) {
        bool esperado = false;
        while (resultadoFinal && !abandonada) {
            if (!esperado) {
                ventanaVista.redibujarAhora();
                anotarResumenFinal();
                mostrarPaso();
                esperado = true;
            }
            ventanaVista.procesarSiguienteMensaje();
        }
        resultadoFinal = 0;
    }
}

// The condition of the first answer in esperarPaso.
bool CVedView::esperaInmediata() const
{
    return respuestaInmediata && ejecutando && !resultadoFinal && !terminar && !siguientePaso && pasoDestino == 0
           && !repinteAplazado && doc.modo > 0;
}

void CVedView::pasarEsperas(int cuantas)
{
    if (cuantas <= 0)
        return;
    esperarPaso();
    if (!esperaInmediata()) {
        while (--cuantas > 0)
            esperarPaso();
        return;
    }
    // Answered by the view with nobody told: each further wait would show an
    // empty step and count it, so only the count moves.
    --cuantas;
    if (cuantas == 0)
        return;
    pasoMostrado.hechos.clear();
    pasoMostrado.etiquetasFinales.clear();
    pasosMostrados += cuantas;
    pasoMostrado.numero = pasosMostrados;
    esperasPropias += cuantas;
}

void CVedView::redibujarEnPaso()
{
    // A restart's run-through would paint the whole picture at every step it
    // passes, each over the last: the step it stops at paints it once.
    if (saltandoPasos())
        repinteAplazado = true;
    else
        doc.redibujarVistas();
}

void CVedView::abandonar()
{
    // Also when a restart or an interruption is pending: the window goes first.
    cortar(Corte::cierre);
}

void CVedView::anotar(const HechoPaso& hecho)
{
    if (anotandoPasos())
        pasoPendiente.hechos.push_back(hecho);
}

void CVedView::anotarEquivalencias(HechoPaso hallazgo, int desde)
{
    if (!anotandoPasos())
        return;
    hallazgo.tipo = TipoHecho::equivalencia;
    for (int i = desde; i < equivalencias.numElementos(); ++i) {
        hallazgo.equivalencia = equivalencias[i];
        pasoPendiente.hechos.push_back(hallazgo);
    }
}

void CVedView::anotarResumenFinal()
{
    if (!observador)
        return;
    // Every component ends with one label of its own, so the distinct labels on
    // the grid are the components.
    std::set<int> finales;
    for (const auto& fila : etiquetasPorCelda(doc, doc.modo))
        for (const int e : fila)
            if (e != 0)
                finales.insert(e);
    pasoPendiente.etiquetasFinales.assign(finales.begin(), finales.end());
    pasoPendiente.hechos.push_back({.tipo = TipoHecho::resumenFinal});
}
