// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/RelojReproduccion.h"

#include <QSettings>
#include <QTimer>

#include <utility>

#include "aplicacion/MainFrm.h"
#include "leccion/Leccion.h"
#include "recursos.h"
#include "vista/VedView.h"

namespace ensenanza {

namespace {

const QString claveVelocidad = QStringLiteral("Etiquetado/Velocidad");

bool enEsperaFinal(const CVedView& v)
{
    const EventoPaso* e = v.pasoEnPantalla();
    return v.enEjecucion() && e && leccion::esEsperaFinal(*e);
}

} // namespace

RelojReproduccion::RelojReproduccion(CMainFrame& unMarco, QSettings& unosAjustes, std::function<bool()> unPreguntando,
                                     std::function<void()> unAlCambiar)
    : QObject(&unMarco),
      marco(unMarco),
      ajustes(unosAjustes),
      preguntando(std::move(unPreguntando)),
      alCambiar(std::move(unAlCambiar)),
      reloj(new QTimer(this))
{
    reloj->setObjectName(QStringLiteral("relojReproduccion"));
    connect(reloj, &QTimer::timeout, this, &RelojReproduccion::latido);
    reproduccion.ponerVelocidad(leccion::velocidadDeClave(unosAjustes.value(claveVelocidad).toString().toStdString()));
}

void RelojReproduccion::empezar()
{
    if (!vista)
        return;
    reproduccion.empezar();
    reloj->start(reproduccion.intervalo());
    if (enEsperaFinal(*vista)) {
        // At the end, playing shows the run again from its first step.
        vista->irAlPaso(1);
    } else if (!vista->enEjecucion()) {
        pulsarDespues(); // the first step at once
    }
    alCambiar();
}

void RelojReproduccion::parar()
{
    if (!reproduccion.activa())
        return;
    reproduccion.parar();
    reloj->stop();
    alCambiar();
}

void RelojReproduccion::ponerVelocidad(leccion::Velocidad v)
{
    reproduccion.ponerVelocidad(v);
    ajustes.setValue(claveVelocidad, QString::fromLatin1(leccion::claveDe(v)));
    if (reproduccion.activa())
        reloj->start(reproduccion.intervalo());
}

void RelojReproduccion::antesDeOrden(int id)
{
    // Only this press is playing's own: a run it starts goes on inside it.
    const bool propia = std::exchange(pulsacionPropia, false);
    if (reproduccion.antesDeOrden(id, propia)) {
        reloj->stop(); // the user takes over
        alCambiar();
    }
}

void RelojReproduccion::latido()
{
    if (!vista)
        return;
    switch (reproduccion.latido(preguntando(), vista->habilitado(ids::pasoSiguiente), enEsperaFinal(*vista))) {
    case leccion::Latido::pulsar: pulsarDespues(); break;
    case leccion::Latido::esperar: break; // a question waits for its answer
    case leccion::Latido::parar:
        reloj->stop();
        alCambiar();
        break;
    }
}

void RelojReproduccion::pulsarDespues()
{
    // Carried out from the loop, not from the timer: a press that starts the
    // run stays inside it until the run is over.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!reproduccion.activa() || preguntando() || !vista || !marco.comandoHabilitado(ids::pasoSiguiente))
                return;
            if (enEsperaFinal(*vista)) {
                parar();
                return;
            }
            pulsacionPropia = true;
            marco.ejecutarComando(ids::pasoSiguiente);
        },
        Qt::QueuedConnection);
}

} // namespace ensenanza
