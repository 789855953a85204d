// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a test sets on a view by hand to arrange a state: a run in progress for
// a repaint, a table for the resolution, a row chosen, a drag under way. Runs
// themselves are watched through their step events and the recorded drawing.

#include "vista/VedView.h"

struct AccesoVista {
    static unsigned char& ejecutando(CVedView& v) { return v.ejecutando; }
    static unsigned char& terminar(CVedView& v) { return v.terminar; }
    static unsigned char& siguientePaso(CVedView& v) { return v.siguientePaso; }
    static unsigned char& resultadoFinal(CVedView& v) { return v.resultadoFinal; }
    static TablaEquivalencias& equivalencias(CVedView& v) { return v.equivalencias; }
    static int& filaElegida(CVedView& v) { return v.filaElegida; }
    static unsigned char& habAbrir(CVedView& v) { return v.habAbrir; }
    static int& pintando(CVedView& v) { return v.pintando; }
    static int& borrando(CVedView& v) { return v.borrando; }
    static int& tamCelda(CVedView& v) { return v.tamCelda; }
    static void anotar(CVedView& v, const HechoPaso& h) { v.anotar(h); }
    static PanelEquivalencias& panel(CVedView& v) { return v.panel; }
};
