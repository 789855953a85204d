// SPDX-License-Identifier: GPL-3.0-or-later
#include "leccion/EnsayoEjecucion.h"

#include "documento/VedDoc.h"
#include "leccion/VentanaAutomatica.h"
#include "recursos.h"
#include "vista/ObservadorPasos.h"
#include "vista/VedView.h"

namespace leccion {

namespace {

class Registro : public ObservadorPasos {
public:
    void pasoMostrado(const EventoPaso& evento) override { eventos.push_back(evento); }
    void ejecucionTerminada() override {}

    std::vector<EventoPaso> eventos;
};

} // namespace

std::vector<EventoPaso> ensayarEjecucion(const CVedDoc& doc, marco::Tamano pantalla)
{
    if (doc.modo <= 0)
        return {};
    // The representations are rebuilt from the cells, as opening the image would.
    CVedDoc copia;
    copia.imagen = doc.imagen;
    copia.filasModificadas.fill(1);
    copia.actualizarRepresentaciones();
    copia.modo = doc.modo;
    copia.adyacencia4 = doc.adyacencia4;

    VentanaAutomatica ventana(nullptr, pantalla);
    CVedView vista(copia, ventana);
    ventana.asignarVista(&vista);
    Registro registro;
    vista.asignarObservador(&registro);
    vista.ejecutar(ids::pasoSiguiente);
    return std::move(registro.eventos);
}

} // namespace leccion
