#include "dobles/VentanaGuionada.h"

#include "recursos.h"
#include "vista/VedView.h"

namespace dobles {

void VentanaGuionada::pulsar(Accion a, int veces)
{
    for (int i = 0; i < veces; ++i) {
        guion.push_back([this, a] {
            auto* v = dynamic_cast<CVedView*>(vista);
            if (!v)
                return;
            switch (a) {
            case Accion::paso: v->ejecutar(ids::pasoSiguiente); break;
            case Accion::terminar: v->ejecutar(ids::terminar); break;
            case Accion::cerrar: v->abandonar(); break;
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
        if (auto* v = dynamic_cast<CVedView*>(vista))
            v->abandonar();
        return;
    }
    auto accion = std::move(guion.front());
    guion.pop_front();
    accion();
}

} // namespace dobles
