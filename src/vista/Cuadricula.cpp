#include "vista/VedView.h"

void CVedView::ratonPulsado(marco::Boton, int, int) {}
void CVedView::ratonMovido(int, int) {}
void CVedView::ratonSoltado(marco::Boton, int, int) {}
void CVedView::dibujarCuadricula(marco::Superficie&) {}
void CVedView::pintarCelda(int, int, marco::Color, int) {}
void CVedView::elegirFila(int, int, int) {}
