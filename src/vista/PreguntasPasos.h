// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Modo pregunta": before a step that gives a label or records an
// equivalence, the student is asked which label it will be. The question,
// the answers taken as right and the reason come from the step's own facts,
// so every labeling has them.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "vista/EventoPaso.h"

namespace preguntas {

struct Pregunta {
    std::string texto;          // "¿Qué etiqueta recibe el tramo de la fila 5, columnas 3 a 7?"
    std::vector<int> aceptadas; // answers judged right; the first is the one told
    std::string solucion;       // "recibe la 3"
    std::string motivo;         // "porque …", without the final stop
    std::size_t hecho = 0;      // the fact asked about, in the step's `hechos`
};

// The question asked before `evento` is shown: about its first fact that gives
// a label, or else about its first equivalence; none for a step with neither.
std::optional<Pregunta> preguntaDe(const EventoPaso& evento);

// "Correcto." or "No: recibe la 3, porque …."
std::string veredicto(const Pregunta& pregunta, int respuesta);

// "Aciertos: 7 de 9."
std::string recuento(int aciertos, int respondidas);

} // namespace preguntas
