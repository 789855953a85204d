// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A run as it is taught, without a window: the steps the dry run knows, the
// count of steps, the questions of "Modo pregunta" with their answers and
// tally, and the pace of playing. Each front end shows it and feeds it the
// user's answers; nothing here draws or waits.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "leccion/Reproduccion.h"
#include "vista/EventoPaso.h"
#include "vista/PreguntasPasos.h"

class CVedDoc;

namespace leccion {

// The final hold: the step that shows the final labels.
bool esEsperaFinal(const EventoPaso& evento);

// The steps worth a jump of their own in a long run.
enum class Salto {
    etiquetaNueva, // a run, leaf or block gets a new label
    equivalencia,  // a pair is recorded in the table
    // The first step of the next row (sequences, binary trees), of the next
    // block the run goes through (MATs), of the next leaf of another side
    // (quadtree); going back, the first step of the previous one.
    fila,
};

class Leccion {
public:
    // The run of `doc`'s mode and adjacency, known beforehand; answers start over.
    void preparar(const CVedDoc& doc);
    // The same, from steps already known (element k - 1 is step k, then the end of the run).
    void preparar(std::vector<EventoPaso> pasos);
    void olvidar(); // no run any more

    // M: the waits of the run, the final hold being step M; 0 without a run.
    int total() const;
    const EventoPaso* paso(int numero) const; // 1 ≤ numero ≤ M, or none
    // The end of the run, which the press after the final hold shows; none without a run.
    const EventoPaso* fin() const { return pasos.empty() ? nullptr : &pasos.back(); }
    // Where "Ir al paso" lands for a step asked for: within 1 .. M.
    int limitar(int numero) const;
    // The number of a step shown as the run counts it: the final hold is M
    // also when "Terminar" reached it with fewer waits.
    int numeroDe(const EventoPaso& evento) const;
    // Going back needs a step before the one on screen; choosing one, a run of two steps at least.
    bool puedeRetroceder(int actual) const { return actual > 1 && actual <= total(); }
    bool puedeElegirPaso() const { return total() > 1; }
    // The nearest step after `actual` (or before it, going back) that makes
    // the jump; 0 when there is none. A row goes back to the first step of the
    // row before the one on screen.
    int saltar(int actual, Salto salto, bool adelante = true) const;

    // Asks before step `numero` when it gives a label or records an
    // equivalence and its question was neither answered nor skipped.
    bool preguntar(int numero);
    const preguntas::Pregunta* pendiente() const { return pregunta ? &*pregunta : nullptr; }
    int pasoPendiente() const { return pasoPregunta; }
    // The answer being typed: a digit more (five at most), one less, what stands.
    bool escribir(int digito);
    void borrarDigito();
    const std::string& escrito() const { return digitos; }
    // The pending question answered: "Correcto." or "No: …", kept for its step.
    std::string responder(int respuesta);
    // The same with the answer typed; nothing while nothing is typed.
    std::string responderEscrito();
    void saltar();  // the pending question, not counted
    void retirar(); // the pending question goes, neither answered nor skipped
    bool respondida(int numero) const { return respuestas.count(numero) > 0; }
    bool saltada(int numero) const { return saltadas.count(numero) > 0; }

    int aciertos() const;
    int respondidas() const { return static_cast<int>(respuestas.size()); }
    // "Aciertos: 7 de 9."; empty when nothing was answered.
    std::string recuento() const;

    // The verdict told with step `numero`, once: empty when there is none for it.
    std::string tomarVeredicto(int numero);

private:
    int nivel(int numero) const; // the row, block or leaf side step `numero` works on
    int saltarFila(int actual, bool adelante) const;

    std::vector<EventoPaso> pasos;
    std::optional<preguntas::Pregunta> pregunta;
    int pasoPregunta = 0;
    std::string digitos;
    std::map<int, bool> respuestas; // step -> answered right
    std::set<int> saltadas;
    std::string veredicto;
    int pasoVeredicto = 0;
};

} // namespace leccion
