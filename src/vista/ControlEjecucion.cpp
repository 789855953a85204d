#include "vista/VedView.h"

bool CVedView::atiende(int) const { return false; }
bool CVedView::habilitado(int) const { return false; }
void CVedView::ejecutar(int) {}
void CVedView::comandoEditarImagen() {}
void CVedView::comandoEtiquetar() {}
void CVedView::comandoSecuencias() {}
void CVedView::comandoArbolesBinarios() {}
void CVedView::comandoMATs() {}
void CVedView::comandoArbolesCuaternarios() {}
void CVedView::comandoAdyacencia() {}
void CVedView::comandoPasoSiguiente() {}
void CVedView::comandoTerminar() {}
void CVedView::esperarPaso() {}
void CVedView::abandonar() { abandonada = true; }
void CVedView::ejecutarAlgoritmo() {}
unsigned char* CVedView::banderaDe(int) { return nullptr; }
const unsigned char* CVedView::banderaDe(int) const { return nullptr; }
void CVedView::anotarPaso(const std::string& texto) { pasoPendiente += texto; }
