// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The equivalence panel beside the image: drawn entry by entry while a run
// records them, and whole by a repaint from the table as stored.

#include "marco/Superficie.h"
#include "tads/vectdin.h"

// Recorded pairs of labels, smaller label first, in insertion order.
using TablaEquivalencias = VectDin<Par>;

class CVedView;

class PanelEquivalencias {
public:
    explicit PanelEquivalencias(CVedView& unaVista) : vista(unaVista) {}

    // A null surface draws at once on the window.
    void iniciar(marco::Superficie* s); // the heading; the next entry is the first again
    void dibujarEntrada(int primera, int segunda, marco::Superficie* s); // the next entry, or "(. . .)" once
    // The repaint's panel: the table as stored, only while a run that keeps one is on.
    void dibujar(marco::Superficie& s) const;
    int x() const; // of the heading
    int y() const;

private:
    CVedView& vista;
    int linea = 0; // where the next live entry goes
    int lugar = 0;
};
