// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cells a question of "Modo pregunta" is about: the run, leaf or block of
// the fact it asks after, which a front end outlines while the question waits.

#include <optional>

struct HechoPaso;

namespace ensenanza {

// The cells a fact's piece covers, first and last, clipped to the grid; none
// for a fact without a piece of the grid. `modo` is the run's ModoEtiquetado.
struct Celdas {
    int fila0, columna0, fila1, columna1;
    friend bool operator==(const Celdas&, const Celdas&) = default;
};
std::optional<Celdas> celdasDe(const HechoPaso& hecho, int modo);

} // namespace ensenanza
