// SPDX-License-Identifier: GPL-3.0-or-later
#include "dobles/VentanaGuionada.h"

#include "recursos.h"
#include "vista/DescripcionPasos.h"
#include "vista/VedView.h"

namespace dobles {

void VentanaGuionada::asignarVista(CVedView* v)
{
    vista = v;
    if (v)
        v->asignarObservador(this);
}

void VentanaGuionada::pasoMostrado(const EventoPaso& evento)
{
    eventos.push_back(evento);
    pasos.push_back(descripcion::describir(evento));
}

void VentanaGuionada::pulsar(Accion a, int veces)
{
    for (int i = 0; i < veces; ++i) {
        guion.push_back([this, a] {
            if (!vista)
                return;
            switch (a) {
            case Accion::paso: vista->ejecutar(ids::pasoSiguiente); break;
            case Accion::terminar: vista->ejecutar(ids::terminar); break;
            case Accion::cerrar: vista->abandonar(); break;
            }
        });
    }
}

void VentanaGuionada::alPulsar(std::function<void()> f) { guion.push_back(std::move(f)); }

std::unique_ptr<marco::Superficie> VentanaGuionada::superficieVentana()
{
    return std::make_unique<SuperficieReenvio>(enVivo);
}

void VentanaGuionada::repintarSiHaceFalta()
{
    if (!repintePendiente || !vista)
        return;
    repintePendiente = false;
    repintado.limpiar();
    vista->dibujar(repintado);
    ++repintados;
}

void VentanaGuionada::procesarSiguienteMensaje()
{
    ++mensajesProcesados;
    repintarSiHaceFalta();
    if (guion.empty()) {
        // Nothing left to press: give up the run rather than hang the test.
        guionAgotado = true;
        if (vista)
            vista->abandonar();
        return;
    }
    auto accion = std::move(guion.front());
    guion.pop_front();
    accion();
}

} // namespace dobles
