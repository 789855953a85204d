#include "vista/VedView.h"

void CVedView::dibujarPaneles(marco::Superficie&) {}
void CVedView::dibujarHoja(marco::Superficie&, int, int, int) {}
void CVedView::dibujarArbolBinario(marco::Superficie&, ArbolBinario, int, int, int, int) {}
void CVedView::dibujarArbolCuaternario(marco::Superficie&, ArbolCuaternario, int, int, int, int, int) {}
