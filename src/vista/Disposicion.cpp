#include "vista/VedView.h"

CVedView::CVedView(CVedDoc& documento, marco::Ventana& ventana) : doc(documento), ventanaVista(ventana)
{
    asignarVentana(&ventana);
    documento.agregarVista(this);
    const bool grande = disposicionGrande();
    margenX = grande ? 10 : 5;
    margenY = grande ? 40 : 25;
    anchoSelector = grande ? 20 : 15;
    // Editing values before the first repaint, so early mouse input maps sensibly.
    tamCelda = grande ? 12 : 9;
    xSelector = margenX + 32 * tamCelda + 10;
}

CVedView::~CVedView() = default;

bool CVedView::disposicionGrande() const
{
    const marco::Tamano p = ventanaVista.tamanoPantalla();
    return p.ancho >= 1024 && p.alto >= 768;
}

marco::Rect CVedView::rectCelda(int fila, int columna) const
{
    const int x = margenX + columna * tamCelda;
    const int y = margenY + fila * tamCelda;
    return {x + 1, y + 1, x + tamCelda, y + tamCelda};
}

marco::Tamano CVedView::extension() { return disposicionGrande() ? marco::Tamano{1000, 625} : marco::Tamano{775, 470}; }
void CVedView::dibujar(marco::Superficie&) {}
