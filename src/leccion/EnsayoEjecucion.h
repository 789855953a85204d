// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run the user is about to step through, done beforehand on a copy of the
// image with nobody watching. The labeling is deterministic, so it knows every
// step the real run will show: how many there are, and what each one does.

#include <vector>

#include "marco/Ventana.h"
#include "vista/EventoPaso.h"
#include "vista/ObservadorPasos.h"
#include "vista/Pantallas.h"

class CVedDoc;

namespace leccion {

// Keeps every step a run shows, in order.
class RegistroPasos : public ObservadorPasos {
public:
    void pasoMostrado(const EventoPaso& evento) override { eventos.push_back(evento); }
    void ejecucionTerminada() override {}

    std::vector<EventoPaso> eventos;
};

// Makes `copia` the image of `doc` with its representations rebuilt from the
// cells, as opening the image would, and the same mode and adjacency: a run
// done on it shows what the run on `doc` will show.
void copiarParaEnsayo(const CVedDoc& doc, CVedDoc& copia);

// Every step a run of `doc`'s mode and adjacency shows when stepped with
// "Paso siguiente", in order: element k - 1 is step k, the final hold is the
// last but one and the end of the run the last. Empty when no representation
// is chosen. `doc` is not touched. The run's window lays the view out for `pantalla`.
std::vector<EventoPaso> ensayarEjecucion(const CVedDoc& doc, marco::Tamano pantalla = pantallas::grande);

} // namespace leccion
