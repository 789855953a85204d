#include "vista/VedView.h"

void CVedView::etiquetarMATs() {}
bool CVedView::bloquesAdyacentes(int, int) const { return false; }
