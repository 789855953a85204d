#include "documento/VedDoc.h"

bool CVedDoc::alAbrirDocumento(const std::string&) { return false; }
bool CVedDoc::alGuardarDocumento(const std::string&) { return false; }
