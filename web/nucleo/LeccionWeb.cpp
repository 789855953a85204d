// SPDX-License-Identifier: GPL-3.0-or-later
#include "nucleo/LeccionWeb.h"

#include <algorithm>
#include <limits>

#include "consola/EnsayoEjecucion.h"
#include "recursos.h"
#include "vista/DescripcionPasos.h"

namespace web {

LeccionWeb::LeccionWeb(marco::Tamano pantalla) : tamanoPantalla(pantalla), ventana(pantalla), vista(doc, ventana)
{
    ventana.asignarVista(&vista);
    doc.filasModificadas.fill(1);
    doc.actualizarRepresentaciones();
}

void LeccionWeb::raton(Raton que, marco::Boton boton, int x, int y)
{
    if (doc.modo != modoEdicion)
        return;
    switch (que) {
    case Raton::pulsado: vista.ratonPulsado(boton, x, y); break;
    case Raton::movido: vista.ratonMovido(x, y); break;
    case Raton::soltado: vista.ratonSoltado(boton, x, y); break;
    }
}

void LeccionWeb::ponerCeldas(const Celdas& nuevas)
{
    editar();
    ::ponerCeldas(doc, nuevas);
    doc.redibujarVistas();
}

void LeccionWeb::editar()
{
    ensayo.clear();
    pasoActual = 0;
    if (doc.modo != modoEdicion)
        vista.comandoEditarImagen();
}

void LeccionWeb::elegir(int modo, bool cuatro)
{
    ensayo.clear();
    pasoActual = 0;
    doc.adyacencia4 = cuatro ? 1 : 0;
    doc.modo = modo;
    doc.redibujarVistas();
    repintadoDeEspera.clear();
    if (modo <= 0)
        return;
    ensayo = consola::ensayarEjecucion(doc, tamanoPantalla);
    // A replay that draws nothing notes where each wait's picture starts.
    VentanaLienzo cuenta(tamanoPantalla);
    cuenta.dibujarDesde = std::numeric_limits<int>::max();
    repintadoDeEspera.push_back(0);
    reproducir(cuenta, [&](CVedView& corrida) {
        repintadoDeEspera.push_back(cuenta.repintados);
        corrida.ejecutar(ids::pasoSiguiente);
    });
}

void LeccionWeb::reproducir(VentanaLienzo& replay, const std::function<void(CVedView&)>& alEsperar)
{
    CVedDoc copia;
    copia.imagen = doc.imagen;
    copia.filasModificadas.fill(1);
    copia.actualizarRepresentaciones();
    copia.modo = doc.modo;
    copia.adyacencia4 = doc.adyacencia4;
    CVedView corrida(copia, replay);
    replay.asignarVista(&corrida);
    replay.alEsperar = [&] { alEsperar(corrida); };
    corrida.ejecutar(ids::pasoSiguiente);
}

int LeccionWeb::total() const { return ensayo.empty() ? 0 : static_cast<int>(ensayo.size()) - 1; }

const EventoPaso* LeccionWeb::evento() const
{
    if (pasoActual < 1 || pasoActual > static_cast<int>(ensayo.size()))
        return nullptr;
    return &ensayo[static_cast<std::size_t>(pasoActual - 1)];
}

std::string LeccionWeb::textoEstado() const
{
    const EventoPaso* e = evento();
    return e ? descripcion::describir(*e) : std::string();
}

void LeccionWeb::irAlPaso(int n)
{
    const int m = total();
    pasoActual = m == 0 ? 0 : std::clamp(n, 0, m + 1);
    if (pasoActual < 1 || pasoActual > m)
        return;

    // A run of its own on a copy of the image, as the dry run does it; the
    // picture is taken at the wait asked for, then the run is let go.
    VentanaLienzo replay(tamanoPantalla);
    if (static_cast<std::size_t>(pasoActual) < repintadoDeEspera.size())
        replay.dibujarDesde = repintadoDeEspera[static_cast<std::size_t>(pasoActual)];
    reproducir(replay, [&](CVedView& corrida) {
        if (replay.esperas == pasoActual) {
            enPaso = replay.cuadro();
            corrida.abandonar();
        } else {
            corrida.ejecutar(ids::pasoSiguiente);
        }
    });
}

const Dibujo& LeccionWeb::cuadro()
{
    if (pasoActual >= 1 && pasoActual <= total())
        return enPaso;
    return ventana.cuadro();
}

marco::Tamano LeccionWeb::extension() { return vista.extension(); }

} // namespace web
