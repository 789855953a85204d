#include "vista/VedView.h"

void CVedView::etiquetarSecuencias() {}
