#include "vista/VedView.h"

void CVedView::etiquetarArbolesCuaternarios() {}
void CVedView::etiquetarHojas(ArbolCuaternario&, VectDin<char>, int&) {}
void CVedView::reemplazarEtiqueta(ArbolCuaternario&, int, int) {}
void CVedView::pasoEtiquetado() {}
