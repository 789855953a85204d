#include "documento/VedDoc.h"

CVedDoc::CVedDoc() = default;
CVedDoc::~CVedDoc() = default;

bool CVedDoc::alNuevoDocumento() { return marco::Documento::alNuevoDocumento(); }
void CVedDoc::actualizarRepresentaciones() { redibujarVistas(); }
