#include "documento/VedDoc.h"

void CVedDoc::construirCuaternario(ArbolCuaternario&, int, int, int) {}
