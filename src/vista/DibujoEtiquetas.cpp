#include "vista/VedView.h"

void CVedView::dibujarEtiqueta(int, int, int, marco::Superficie*) {}
void CVedView::dibujarEtiquetasArbol(int, int, int, ArbolBinario, marco::Superficie*) {}
void CVedView::dibujarEtiquetaMAT(int, int, marco::Superficie*) {}
void CVedView::dibujarEtiquetasCuaternario(int, int, int, ArbolCuaternario, marco::Superficie*) {}
void CVedView::dibujarLeyendaAdyacencia(marco::Superficie&) {}
void CVedView::dibujarEtiquetasEjecucion(marco::Superficie&) {}
int CVedView::alturaFuenteEtiqueta(int, bool) { return 14; }
