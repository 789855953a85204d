// SPDX-License-Identifier: GPL-3.0-or-later
#include "leccion/Reproduccion.h"

#include "recursos.h"

namespace leccion {

int Reproduccion::intervalo() const
{
    switch (ritmo) {
    case Velocidad::lenta: return 1000;
    case Velocidad::rapida: return 100;
    case Velocidad::normal: break;
    }
    return 333;
}

bool esOrdenDeEjecucion(int orden)
{
    switch (orden) {
    case ids::pasoSiguiente:
    case ids::terminar:
    case ids::pasoAnterior:
    case ids::reiniciar:
    case ids::irAlPaso:
    case ids::interrumpir: return true;
    default: return false;
    }
}

bool Reproduccion::antesDeOrden(int orden, bool propia)
{
    if (!enMarcha || propia || !esOrdenDeEjecucion(orden))
        return false;
    enMarcha = false;
    return true;
}

Latido Reproduccion::latido(bool pregunta, bool siguiente, bool enEsperaFinal)
{
    if (!enMarcha)
        return Latido::parar;
    if (pregunta)
        return Latido::esperar;
    if (!siguiente || enEsperaFinal) {
        // The final hold waits for the user.
        enMarcha = false;
        return Latido::parar;
    }
    return Latido::pulsar;
}

const char* claveDe(Velocidad v)
{
    switch (v) {
    case Velocidad::lenta: return "lenta";
    case Velocidad::rapida: return "rapida";
    case Velocidad::normal: break;
    }
    return "normal";
}

Velocidad velocidadDeClave(std::string_view clave)
{
    if (clave == "lenta")
        return Velocidad::lenta;
    if (clave == "rapida")
        return Velocidad::rapida;
    return Velocidad::normal;
}

std::string textoVelocidad(Velocidad v)
{
    switch (v) {
    case Velocidad::lenta: return "Velocidad de reproducción: lenta, un paso por segundo.";
    case Velocidad::rapida: return "Velocidad de reproducción: rápida, diez pasos por segundo.";
    case Velocidad::normal: break;
    }
    return "Velocidad de reproducción: normal, tres pasos por segundo.";
}

} // namespace leccion
