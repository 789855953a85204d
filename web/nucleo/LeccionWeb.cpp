// SPDX-License-Identifier: GPL-3.0-or-later
#include "nucleo/LeccionWeb.h"

#include <algorithm>
#include <limits>

#include "leccion/EnsayoEjecucion.h"
#include "leccion/PiezaPregunta.h"
#include "leccion/Pseudocodigo.h"
#include "leccion/SuperficieMuda.h"
#include "nucleo/SuperficieLienzo.h"
#include "recursos.h"
#include "vista/DescripcionPasos.h"

namespace web {

LeccionWeb::LeccionWeb(marco::Tamano pantalla) : tamanoPantalla(pantalla), ventana(pantalla), vista(doc, ventana)
{
    ventana.asignarVista(&vista);
    doc.filasModificadas.fill(1);
    doc.actualizarRepresentaciones();
    historial.reiniciar(doc.imagen);
}

void LeccionWeb::raton(Raton que, marco::Boton boton, int x, int y)
{
    if (doc.modo != modoEdicion)
        return;
    switch (que) {
    case Raton::pulsado: vista.ratonPulsado(boton, x, y); break;
    case Raton::movido: vista.ratonMovido(x, y); break;
    case Raton::soltado:
        vista.ratonSoltado(boton, x, y);
        historial.anotar(doc.imagen); // a stroke is one step
        break;
    }
}

void LeccionWeb::deshacer()
{
    if (!historial.puedeDeshacer())
        return;
    const Celdas antes = historial.deshacer();
    editar();
    ::ponerCeldas(doc, antes);
}

void LeccionWeb::rehacer()
{
    if (!historial.puedeRehacer())
        return;
    const Celdas despues = historial.rehacer();
    editar();
    ::ponerCeldas(doc, despues);
}

void LeccionWeb::ponerCeldas(const Celdas& nuevas)
{
    editar();
    ::ponerCeldas(doc, nuevas);
    doc.redibujarVistas();
    historial.anotar(doc.imagen);
}

void LeccionWeb::abrirCeldas(const Celdas& abiertas)
{
    editar();
    ::ponerCeldas(doc, abiertas);
    doc.redibujarVistas();
    historial.reiniciar(doc.imagen);
}

void LeccionWeb::editar()
{
    modelo.olvidar();
    pasoActual = 0;
    if (doc.modo != modoEdicion)
        vista.comandoEditarImagen();
    if (deEjercicio.activo())
        deEjercicio.salir(); // the attempt is kept for its image
}

void LeccionWeb::elegir(int modo, bool cuatro)
{
    modelo.olvidar();
    pasoActual = 0;
    doc.adyacencia4 = cuatro ? 1 : 0;
    doc.modo = modo;
    doc.redibujarVistas();
    repintadoDeEspera.clear();
    partidaDeEspera.clear();
    partidas.clear();
    // The exercise follows the choice: another algorithm or adjacency is another exercise.
    if (deEjercicio.activo() && (modo <= 0 || !deEjercicio.entrar(doc)))
        deEjercicio.salir();
    if (modo <= 0)
        return;
    // One replay that draws nothing is the lesson's dry run, keeping every
    // step it shows, and notes where each wait's picture starts.
    VentanaLienzo cuenta(tamanoPantalla);
    cuenta.dibujarDesde = std::numeric_limits<int>::max();
    leccion::RegistroPasos registro;
    repintadoDeEspera.push_back(0);
    reproducir(
        cuenta,
        [&](CVedView& corrida) {
            repintadoDeEspera.push_back(cuenta.repintados);
            corrida.ejecutar(ids::pasoSiguiente);
        },
        &registro);
    modelo.preparar(std::move(registro.eventos));
    anotarPartidas();
}

void LeccionWeb::anotarPartidas()
{
    // The stretches of waits between two repaints; one long enough gets a
    // noted picture every `cada` waits, a few dozen at most.
    constexpr int minimo = 64, cuantasComoMucho = 32;
    const int esperas = static_cast<int>(repintadoDeEspera.size()) - 1;
    partidaDeEspera.assign(repintadoDeEspera.size(), -1);
    std::vector<char> dibujados;
    std::vector<int> anotar; // increasing
    for (int inicio = 1; inicio <= esperas;) {
        const int r = repintadoDeEspera[static_cast<std::size_t>(inicio)];
        int fin = inicio;
        while (fin < esperas && repintadoDeEspera[static_cast<std::size_t>(fin + 1)] == r)
            ++fin;
        const int largo = fin - inicio + 1;
        const int cada = std::max(minimo, (largo + cuantasComoMucho - 1) / cuantasComoMucho);
        if (largo > cada) {
            dibujados.resize(static_cast<std::size_t>(r) + 1);
            dibujados[static_cast<std::size_t>(r)] = 1;
            const int primera = static_cast<int>(anotar.size());
            for (int w = inicio + cada; w <= fin; w += cada)
                anotar.push_back(w);
            for (int w = inicio + cada; w <= fin; ++w)
                partidaDeEspera[static_cast<std::size_t>(w)] = primera + (w - inicio) / cada - 1;
        }
        inicio = fin + 1;
    }
    if (anotar.empty())
        return;
    // One more replay, drawing only those stretches, takes the pictures.
    VentanaLienzo notas(tamanoPantalla);
    notas.repintadosDibujados = std::move(dibujados);
    std::size_t siguiente = 0;
    reproducir(notas, [&](CVedView& corrida) {
        if (siguiente < anotar.size() && notas.esperas == anotar[siguiente]) {
            partidas.push_back({notas.esperas, notas.dibujo().instantanea()});
            ++siguiente;
        }
        corrida.ejecutar(ids::pasoSiguiente);
    });
}

void LeccionWeb::reproducir(VentanaLienzo& replay, const std::function<void(CVedView&)>& alEsperar,
                            ObservadorPasos* observador)
{
    CVedDoc copia;
    leccion::copiarParaEnsayo(doc, copia);
    CVedView corrida(copia, replay);
    corrida.asignarObservador(observador);
    replay.asignarVista(&corrida);
    replay.alEsperar = [&] { alEsperar(corrida); };
    corrida.ejecutar(ids::pasoSiguiente);
}

std::string LeccionWeb::textoEstado() const
{
    const EventoPaso* e = pasoActual == total() + 1 ? modelo.fin() : evento();
    return e ? descripcion::describir(*e) : std::string();
}

void LeccionWeb::irAlPaso(int n)
{
    const int m = total();
    pasoActual = m == 0 ? 0 : std::clamp(n, 0, m + 1);
    finales.clear();
    if (pasoActual < 1 || pasoActual > m)
        return;

    // A run of its own on a copy of the image, as the dry run does it; the
    // picture is taken at the wait asked for, then the run is let go.
    VentanaLienzo replay(tamanoPantalla);
    const auto k = static_cast<std::size_t>(pasoActual);
    if (k < repintadoDeEspera.size()) {
        replay.dibujarDesde = repintadoDeEspera[k];
        if (const int p = partidaDeEspera[k]; p >= 0) {
            replay.esperaDesde = partidas[static_cast<std::size_t>(p)].espera;
            replay.inicio = &partidas[static_cast<std::size_t>(p)].cuadro;
        }
    }
    reproducir(replay, [&](CVedView& corrida) {
        if (replay.esperas == pasoActual) {
            enPaso = replay.cuadro();
            adornar(enPaso, corrida);
            // Where the cells lie in this picture: the component chosen at
            // the final hold, and the piece a question asks about, go there.
            rectCeldas.clear();
            for (int f = 0; f < CVedDoc::tam; ++f)
                for (int c = 0; c < CVedDoc::tam; ++c)
                    rectCeldas.push_back(corrida.rectCelda(f, c));
            if (pasoActual == total()) {
                etiquetasFinales = etiquetasPorCelda(corrida.GetDocument(), corrida.GetDocument().modo);
                finales = estadisticas(etiquetasFinales);
            }
            corrida.abandonar();
        } else {
            corrida.ejecutar(ids::pasoSiguiente);
        }
    });
}

std::vector<int> LeccionWeb::celdasDe(int etiqueta) const
{
    std::vector<int> r;
    if (finales.empty() || etiqueta == 0)
        return r;
    for (int f = 0; f < CVedDoc::tam; ++f)
        for (int c = 0; c < CVedDoc::tam; ++c)
            if (etiquetasFinales[f][c] == etiqueta) {
                const marco::Rect& q = rectCeldas[static_cast<std::size_t>(f * CVedDoc::tam + c)];
                r.insert(r.end(), {q.izquierda, q.arriba, q.derecha - q.izquierda, q.abajo - q.arriba});
            }
    return r;
}

bool LeccionWeb::ejercicioEnPantalla() const
{
    return deEjercicio.activo() && doc.modo > 0 && !(pasoActual >= 1 && pasoActual <= total());
}

bool LeccionWeb::clicEjercicio(int x, int y)
{
    if (!ejercicioEnPantalla())
        return false;
    leccion::SuperficieMuda muda;
    vista.dibujar(muda); // the metrics of the picture on screen
    const CVedView::Metricas m = vista.metricas();
    const int dx = x - m.margenX, dy = y - m.margenY, lado = CVedDoc::tam * m.tamCelda;
    if (dx < 0 || dy < 0 || dx >= lado || dy >= lado)
        return false;
    deEjercicio.elegirCelda(dy / m.tamCelda, dx / m.tamCelda);
    return true;
}

std::vector<int> LeccionWeb::contornoPregunta() const
{
    const preguntas::Pregunta* p = modelo.pendiente();
    const EventoPaso* e = p ? modelo.paso(modelo.pasoPendiente()) : nullptr;
    if (!e || p->hecho >= e->hechos.size())
        return {};
    const std::optional<ensenanza::Celdas> c = ensenanza::celdasDe(e->hechos[p->hecho], e->modo);
    const bool enCorrida = pasoActual >= 1 && pasoActual <= total();
    if (!c || (enCorrida && rectCeldas.empty()))
        return {};
    // In the step's picture, or in the view's own before and after the run.
    const auto rect = [&](int f, int col) {
        return enCorrida ? rectCeldas[static_cast<std::size_t>(f * CVedDoc::tam + col)] : vista.rectCelda(f, col);
    };
    // Just outside the cells, over the grid lines that bound them.
    const marco::Rect a = rect(c->fila0, c->columna0);
    const marco::Rect b = rect(c->fila1, c->columna1);
    return {a.izquierda - 1, a.arriba - 1, b.derecha + 1, b.abajo + 1};
}

std::vector<int> LeccionWeb::lineasEncendidas() const
{
    const EventoPaso* e = evento();
    return e ? leccion::lineasEncendidas(doc.modo, *e) : std::vector<int>{};
}

const Dibujo& LeccionWeb::cuadro()
{
    if (pasoActual >= 1 && pasoActual <= total())
        return enPaso;
    if (ejercicioEnPantalla()) {
        // Drawn again only when the attempt changed: the page takes the
        // orders and then the texts of one and the same picture.
        if (versionDibujada != deEjercicio.version()) {
            enEjercicio.vaciar();
            SuperficieLienzo s(enEjercicio);
            vista.dibujar(s);
            deEjercicio.dibujar(vista, s);
            adornar(enEjercicio, vista);
            versionDibujada = deEjercicio.version();
        }
        return enEjercicio;
    }
    if (!conNumeros)
        return ventana.cuadro();
    adornado = ventana.cuadro();
    adornar(adornado, vista);
    return adornado;
}

void LeccionWeb::ponerAdornos(bool numeros, bool colores)
{
    if (numeros == conNumeros && colores == conColores)
        return;
    conNumeros = numeros;
    conColores = colores;
    versionDibujada = -1; // the exercise's picture too
    if (pasoActual >= 1 && pasoActual <= total())
        irAlPaso(pasoActual); // the step's picture is taken again, with them or without
}

// In the desktop's order: the colours over the cells, then the numbers around.
void LeccionWeb::adornar(Dibujo& d, const CVedView& v) const
{
    SuperficieLienzo s(d);
    if (conColores)
        adornos::dibujarColoresComponentes(s, v);
    if (conNumeros)
        adornos::dibujarNumeros(s, v);
}

marco::Tamano LeccionWeb::extension() { return vista.extension(); }

} // namespace web
