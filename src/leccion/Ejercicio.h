// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exercise: the student labels the pieces of one representation, fills in
// the equivalence table and gives the final labels; Ved marks it against the
// algorithm's own run. The labeling is deterministic, so its numbering is the
// one taught and the one marked; the order the student works in is free.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tads/vectdin.h"

class CVedDoc;

namespace leccion {

// One piece of the representation: a run, a row-tree leaf, a MAT block or a
// quadtree leaf. Every one is a rectangle of cells.
struct Pieza {
    int fila = 0;    // top row
    int columna = 0; // left column
    int alto = 1;
    int ancho = 1;

    bool contiene(int f, int c) const { return f >= fila && f < fila + alto && c >= columna && c < columna + ancho; }
};

// The algorithm's own answer, read from a run of it.
struct Solucion {
    int modo = 0;
    bool adyacencia4 = true;
    std::vector<Pieza> piezas;      // object pieces, in the order the representation keeps them
    std::vector<int> provisionales; // per piece: the first label the run gave it
    std::vector<int> finales;       // per piece: the label it ends with
    std::vector<Par> pares;         // the table as recorded, smaller label first (none for MAT blocks)
    std::vector<int> pasoPieza;     // per piece: the step that gave its first label
    std::vector<int> pasoPar;       // per entry of `pares`: the step that recorded it
    int pasoFinal = 0;              // the step that shows the final labels
    int componentes = 0;

    bool usaTabla() const;
};

// The run of `doc`'s representation and adjacency, on a copy; an empty
// solution (modo 0) when no representation is chosen.
Solucion resolverEjercicio(const CVedDoc& doc);

// The piece holding cell (f, c), or -1 (background). Overlapping MAT blocks
// give the first block in the representation's order.
int piezaEnCelda(const Solucion& s, int f, int c);

// What the student has written: 0 = no label yet.
struct Intento {
    std::vector<int> provisionales;
    std::vector<Par> pares; // as typed, in the order typed
    std::vector<int> finales;

    explicit Intento(std::size_t piezas = 0) : provisionales(piezas, 0), finales(piezas, 0) {}
};

enum class Nota : unsigned char { bien, mal, falta };

struct Correccion {
    std::vector<Nota> provisionales; // per piece
    std::vector<Nota> finales;       // per piece
    int provisionalesBien = 0;
    int finalesBien = 0;
    int paresBien = 0;       // distinct pairs of the run that the student has
    int paresEsperados = 0;  // distinct pairs of the run
    std::vector<Par> faltan; // in the order the run recorded them
    std::vector<Par> sobran; // in the order typed
    bool todoBien = false;
    int primerPasoMal = 0; // the step to show for "Ver la solución"; 0 when all is right
    std::string resumen;   // the score line
};

Correccion comprobar(const Solucion& s, const Intento& intento);

// "(a, b)".
std::string textoPar(const Par& p);

// Reading what the student types. The largest label accepted: a 32 x 32 image
// never needs more.
constexpr int etiquetaMaxima = 999;

// A label: a whole number from 1 to 999, spaces around allowed. On failure,
// nothing and a Spanish `error`.
std::optional<int> leerEtiqueta(std::string_view texto, std::string& error);

// A pair "3 5" (or "3, 5", "(3, 5)") of two different labels already given to
// some piece in `intento`; ordered smaller first.
std::optional<Par> leerPar(std::string_view texto, const Intento& intento, std::string& error);

// The text when a background cell is clicked.
extern const char* const celdaDeFondo;

// The record of an attempt to hand in: image, algorithm, adjacency, date, the
// score of each part and every difference.
std::string informeCorreccion(const Solucion& s, const Intento& intento, const Correccion& c, const std::string& imagen,
                              const std::string& fecha);

// "secuencias", "árboles binarios", "bloques MAT", "árbol cuaternario".
std::string nombreAlgoritmo(int modo);

} // namespace leccion
