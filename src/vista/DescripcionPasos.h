#pragma once
// Wording shared by the step descriptions of the four labelings, so that the
// status bar and `ved --etiquetar --pasos` read alike whatever the algorithm.

#include <string>

#include "documento/VedDoc.h"
#include "tads/vectdin.h"

namespace descripcion {

// "columna 4" or "columnas 0 a 15".
std::string columnas(int desde, int hasta);

// "fila 2, columna 5".
std::string celda(int fila, int columna);

// The entries of `tabla` from index `desde` on: "Equivalencia anotada: (1, 2)."
// or "Equivalencias anotadas: (1, 2), (1, 3)."; empty when there are none.
std::string equivalenciasAnotadas(const VectDin<Par>& tabla, int desde);

// What the final hold of the run of `doc.modo` shows: its distinct final labels
// in increasing order, as "Resolución de equivalencias: etiquetas finales 2 y 4
// (2 componentes)." ("Etiquetado terminado: …" for MAT blocks, which merge at
// once and resolve nothing).
std::string resumenFinal(const CVedDoc& doc);

} // namespace descripcion
