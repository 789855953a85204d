#include "vista/VedView.h"

void CVedView::buscarVecinos(const VectDin<char>&, int) {}
void CVedView::visitarHoja(ArbolCuaternario&, int, int, int) {}
void CVedView::visitarBordeOeste(ArbolCuaternario&, int) {}
void CVedView::visitarBordeNorte(ArbolCuaternario&, int) {}
void CVedView::visitarEsquinaNO(ArbolCuaternario&, int) {}
void CVedView::visitarEsquinaNE(ArbolCuaternario&, int) {}
void CVedView::vecinoEste(ArbolCuaternario&, VectDin<char>, VectDin<char>, int, int, int) {}
void CVedView::vecinoSur(ArbolCuaternario&, VectDin<char>, VectDin<char>, int, int, int) {}
void CVedView::esquinaSEHermano(ArbolCuaternario&, VectDin<char>, VectDin<char>, int, int, int) {}
void CVedView::esquinaSOHermano(ArbolCuaternario&, VectDin<char>, VectDin<char>, int, int, int) {}
void CVedView::esquinaSEporEste(ArbolCuaternario&, VectDin<char>, VectDin<char>, int, int, int) {}
void CVedView::esquinaSOporOeste(ArbolCuaternario&, VectDin<char>, VectDin<char>, int, int, int) {}
void CVedView::esquinaSEporSur(ArbolCuaternario&, VectDin<char>, VectDin<char>, int, int, int) {}
void CVedView::esquinaSOporSur(ArbolCuaternario&, VectDin<char>, VectDin<char>, int, int, int) {}
void CVedView::esquinaSEDiagonal(ArbolCuaternario&, VectDin<char>, VectDin<char>, int, int, int) {}
void CVedView::esquinaSODiagonal(ArbolCuaternario&, VectDin<char>, VectDin<char>, int, int, int) {}
void CVedView::esquinaSELejanaEste(ArbolCuaternario&, VectDin<char>, VectDin<char>, int, int, int, bool) {}
void CVedView::esquinaSOLejanaOeste(ArbolCuaternario&, VectDin<char>, VectDin<char>, int, int, int, bool) {}
void CVedView::esquinaSELejanaSur(ArbolCuaternario&, VectDin<char>, VectDin<char>, int, int, int, bool) {}
void CVedView::esquinaSOLejanaSur(ArbolCuaternario&, VectDin<char>, VectDin<char>, int, int, int, bool) {}
