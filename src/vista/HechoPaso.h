// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One thing a labeling run did, as data: what happened, where, and with which
// labels. Recording one costs a few integers; only the describer words it.

#include "tads/vectdin.h"

enum class TipoHecho : unsigned char {
    // Labeling by sequences: the run of row `fila` over `columna` .. `ultimaColumna`.
    tramoEtiquetaNueva,    // gets the new label `etiqueta`
    tramoEtiquetaDeArriba, // takes `etiqueta` from the row above
    // Labeling by binary trees: the leaf of row `fila` over `columna` .. `ultimaColumna`.
    hojaEtiquetaNueva,
    hojaEtiquetaDeArriba,
    hojaEtiquetaDeIzquierda, // takes `etiqueta` from its left neighbour
    // Labeling by MATs: block `bloque`, centred on (`fila`, `columna`), of radius `radio`.
    bloqueEtiquetaNueva,
    bloqueEtiquetaDeVecino, // touches block `contacto.primero` and takes its `etiqueta`
    bloqueFusion,           // blocks `contacto` touch: label `otraEtiqueta` becomes `etiqueta` on it
    bloqueRelleno,          // its cells now show `etiqueta` (the block's second pause)
    // Labeling by quadtree: the leaf of side `lado` whose top-left cell is (`fila`, `columna`).
    hojaCuaternarioNueva,
    vecinaTomaEtiqueta,  // the leaf is the `vecindad` neighbour of a leaf labelled `etiqueta`, and takes it
    vecinaLlevaEtiqueta, // the same neighbour already carries `otraEtiqueta`
    // The pair `equivalencia` (smaller label first, as the table stores it) is
    // recorded; the place is the piece that found it looking `vecindad`.
    equivalencia,
    // The final hold: the event carries the final labels.
    resumenFinal,
    // The press that ended the final hold: the image shows no labels any more.
    finEtiquetado,
};

// Where a piece looked to meet another label.
enum class Vecindad : unsigned char { arriba, este, sur, sureste, suroeste };

struct HechoPaso {
    TipoHecho tipo{};
    int fila = 0;
    int columna = 0;
    int ultimaColumna = 0; // runs and row pieces
    int lado = 0;          // quadtree leaves
    int bloque = 0;        // MAT blocks: index in `mats`
    int radio = 0;
    Vecindad vecindad{};
    int etiqueta = 0;     // the label given, or the one a piece keeps
    int otraEtiqueta = 0; // the label met, or the one replaced
    Par contacto{};       // MAT blocks found touching, by index
    Par equivalencia{};
};
