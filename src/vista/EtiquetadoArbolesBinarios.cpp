#include "vista/VedView.h"

void CVedView::etiquetarArbolesBinarios() {}
void CVedView::etiquetarNodo(ArbolBinario&, int&, int, VectDin<char>&) {}
bool CVedView::buscarArriba(ArbolBinario&, ArbolBinario&, TipoBusqueda, const VectDin<char>&, int&, int) { return false; }
bool CVedView::buscarDerecha(ArbolBinario&, ArbolBinario&, const VectDin<char>&, int&, int) { return false; }
bool CVedView::hayVecinoIzq(const VectDin<char>&) const { return false; }
bool CVedView::hayVecinoDer(const VectDin<char>&) const { return false; }
VectDin<char> CVedView::caminoIzq(const VectDin<char>& P) const { return P; }
VectDin<char> CVedView::caminoDer(const VectDin<char>& P) const { return P; }
void CVedView::reemplazarEtiqueta(ArbolBinario&, int, int) {}
