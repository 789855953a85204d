// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The procedure of each labeling, as the lesson shows it beside the picture:
// numbered lines in the window's terms, then (for the runs that keep a table)
// the resolution of equivalences, numbered on. Each line knows the step facts
// that carry it out, so a step lights the lines of everything it did.

#include <string>
#include <string_view>
#include <vector>

#include "vista/EventoPaso.h"

namespace leccion {

struct LineaCodigo {
    int numero = 0;                // from 1, across the whole listing
    int sangria = 0;               // levels, two spaces each
    std::string texto;             // without number or indent
    std::vector<TipoHecho> hechos; // the fact kinds that carry it out
};

struct ParteCodigo {
    std::string titulo; // "Etiquetado por secuencias", "Resolución de equivalencias"
    std::vector<LineaCodigo> lineas;
};

// The listing of mode 1..4 (sequences, binary trees, MATs, quadtree): the
// algorithm and, except for MATs, the resolution. Empty for any other mode.
const std::vector<ParteCodigo>& pseudocodigo(int modo);

// The lines a step of a run in `modo` lit, increasing and without repeats.
// Before a run (no step) nothing is lit.
std::vector<int> lineasEncendidas(int modo, const EventoPaso& paso);
std::vector<int> lineasDe(int modo, TipoHecho tipo);

// The words shown in bold: the listing's control words.
bool esPalabraClave(std::string_view palabra);

// The whole listing as text: a title line per part, then "NN  texto" per line.
std::string textoPseudocodigo(int modo);
// "[líneas 4, 7]", "[línea 3]"; empty for no line.
std::string textoLineas(const std::vector<int>& lineas);

} // namespace leccion
