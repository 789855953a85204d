// SPDX-License-Identifier: GPL-3.0-or-later
#include "leccion/EnsayoEjecucion.h"

#include "documento/VedDoc.h"
#include "leccion/VentanaAutomatica.h"
#include "recursos.h"
#include "vista/VedView.h"

namespace leccion {

void copiarParaEnsayo(const CVedDoc& doc, CVedDoc& copia)
{
    copia.imagen = doc.imagen;
    copia.filasModificadas.fill(1);
    copia.actualizarRepresentaciones();
    copia.modo = doc.modo;
    copia.adyacencia4 = doc.adyacencia4;
}

std::vector<EventoPaso> ensayarEjecucion(const CVedDoc& doc, marco::Tamano pantalla)
{
    if (doc.modo <= 0)
        return {};
    CVedDoc copia;
    copiarParaEnsayo(doc, copia);

    VentanaAutomatica ventana(nullptr, pantalla);
    CVedView vista(copia, ventana);
    ventana.asignarVista(&vista);
    RegistroPasos registro;
    vista.asignarObservador(&registro);
    vista.ejecutar(ids::pasoSiguiente);
    return std::move(registro.eventos);
}

} // namespace leccion
