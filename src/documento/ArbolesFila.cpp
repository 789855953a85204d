#include "documento/VedDoc.h"

void CVedDoc::construirArbol(int, ArbolBinario&, int, int) {}
