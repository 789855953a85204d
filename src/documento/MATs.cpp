#include "documento/VedDoc.h"

void CVedDoc::calcularMATs() {}
int CVedDoc::minimo5(int a, int, int, int, int) { return a; }
