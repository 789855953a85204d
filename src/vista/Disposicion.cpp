// SPDX-License-Identifier: GPL-3.0-or-later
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
    xSelector = margenX + CVedDoc::tam * tamCelda + 10;
}

// `equivalencias` goes with the view; the document and the window are not ours.
CVedView::~CVedView() = default;

// The screen is asked every time: a resolution change shows at the next repaint.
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

void CVedView::dibujar(marco::Superficie& s)
{
    const bool grande = disposicionGrande();
    const bool edicion = doc.modo == modoEdicion;
    if (edicion)
        tamCelda = grande ? 12 : 9;
    else
        tamCelda = grande ? 18 : 13;

    if (!edicion)
        dibujarLeyendaAdyacencia(s);

    dibujarCuadricula(s); // lines, frame, black cells, selector cell

    if (edicion)
        dibujarPaneles(s);

    if (ejecutando) {
        dibujarEtiquetasEjecucion(s);
        if (doc.modo == modoSecuencias || doc.modo == modoArbolesBinarios || doc.modo == modoCuaternario)
            panel.dibujar(s);
    } else if (capa) {
        capa(s);
    }
    // Every routine above gives back each pen it selects, so the surface ends
    // with the pen it had when the repaint began.
}
