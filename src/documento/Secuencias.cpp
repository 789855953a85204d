#include "documento/VedDoc.h"

void CVedDoc::construirSecuencia(int) {}
