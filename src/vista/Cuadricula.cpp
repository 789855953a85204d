// SPDX-License-Identifier: GPL-3.0-or-later
#include "vista/VedView.h"

#include <cstdlib>
#include <memory>

void CVedView::dibujarCuadricula(marco::Superficie& s)
{
    const bool edicion = doc.modo == modoEdicion;
    const int lado = CVedDoc::tam * tamCelda;

    s.seleccionarPluma(marco::colores::rojo, 1);
    xSelector = margenX + CVedDoc::tam * tamCelda + 10;

    for (int x = margenX; x <= margenX + lado; x += tamCelda)
        linea(s, x, margenY, x, margenY + lado);

    if (edicion) {
        linea(s, xSelector, margenY, xSelector, margenY + lado);
        linea(s, xSelector + anchoSelector, margenY, xSelector + anchoSelector, margenY + lado);
    }

    for (int y = margenY; y <= margenY + lado; y += tamCelda) {
        linea(s, margenX, y, margenX + lado, y);
        if (edicion)
            linea(s, xSelector, y, xSelector + anchoSelector, y);
    }

    if (edicion) {
        const int yA = margenY + filaElegida * tamCelda;
        const int yB = yA + tamCelda;
        const int xB = margenX + lado;
        s.seleccionarPluma(marco::colores::azul, 3);
        linea(s, margenX, yA, xB, yA);
        linea(s, margenX, yB, xB, yB);
        linea(s, margenX, yA, margenX, yB);
        linea(s, xB, yA, xB, yB);
        s.restaurarPluma();
    }

    s.restaurarPluma();

    // Column by column; the fills cover what the frame drew inside object cells.
    for (int c = 0; c < CVedDoc::tam; ++c)
        for (int f = 0; f < CVedDoc::tam; ++f)
            if (doc.imagen[f][c] == 1) {
                const marco::Rect r = rectCelda(f, c);
                if (s.visible(r))
                    s.rellenarRect(r, marco::colores::negro);
            }

    if (edicion) {
        const int y = margenY + filaElegida * tamCelda + 1;
        s.rellenarRect({xSelector + 1, y, xSelector + anchoSelector, y + tamCelda - 1}, marco::colores::azul);
    }
}

void CVedView::pintarCelda(int x, int y, marco::Color color, int n)
{
    const int dx = x - margenX;
    const int dy = y - margenY;
    // Grid lines, the border and everything outside the grid are not cells.
    if (dx <= 0 || dx >= n * tamCelda || dx % tamCelda == 0)
        return;
    if (dy <= 0 || dy >= n * tamCelda || dy % tamCelda == 0)
        return;
    const int columna = dx / tamCelda;
    const int fila = dy / tamCelda;

    if (marco::Ventana* v = ventana()) {
        std::unique_ptr<marco::Superficie> s = v->superficieVentana();
        if (s)
            s->rellenarRect(rectCelda(fila, columna), color);
    }

    doc.imagen[fila][columna] = color == marco::colores::negro ? 1 : 0;
    doc.ponerModificado(true);
    doc.filasModificadas[fila] = 1;
    celdasEditadas[fila] |= std::uint32_t{1} << columna;
}

void CVedView::elegirFila(int x, int y, int n)
{
    if (x < xSelector || x > xSelector + anchoSelector)
        return;
    if (y <= margenY || y - margenY >= n * tamCelda)
        return;

    if (marco::Ventana* v = ventana()) {
        std::unique_ptr<marco::Superficie> s = v->superficieVentana();
        if (s) {
            const int yViejo = margenY + filaElegida * tamCelda + 1;
            s->rellenarRect({xSelector + 1, yViejo, xSelector + anchoSelector, yViejo + tamCelda - 1},
                            marco::colores::blanco);
            // A point on a line of the column belongs to the row below it.
            const int yNuevo = y - ((y - margenY) % tamCelda) + 1;
            s->rellenarRect({xSelector + 1, yNuevo, xSelector + anchoSelector, yNuevo + tamCelda - 1},
                            marco::colores::azul);
        }
    }

    filaElegida = (y - margenY) / tamCelda;
    edicionAmplia = true; // the frame and the panels follow the row
    pintando = 0;         // a press on the selector starts no painting drag
}

void CVedView::pintarTramo(int x, int y, marco::Color color)
{
    // The walk runs over cells, not pixels: one fill per cell crossed. The
    // first cell is the previous position's, already handled by its event; the
    // last is the pointer's own, which a grid line under it leaves alone.
    const auto celda = [this](int v, int margen) {
        const int d = v - margen;
        return d >= 0 ? d / tamCelda : -((-d + tamCelda - 1) / tamCelda);
    };
    int c0 = celda(xArrastre, margenX), f0 = celda(yArrastre, margenY);
    const int c1 = celda(x, margenX), f1 = celda(y, margenY);
    const int dc = std::abs(c1 - c0), df = -std::abs(f1 - f0);
    const int pc = c0 < c1 ? 1 : -1, pf = f0 < f1 ? 1 : -1;
    int error = dc + df;
    while (c0 != c1 || f0 != f1) {
        const int doble = 2 * error;
        if (doble >= df) {
            error += df;
            c0 += pc;
        }
        if (doble <= dc) {
            error += dc;
            f0 += pf;
        }
        if (c0 == c1 && f0 == f1)
            break;
        // Cells outside the grid fall out in pintarCelda.
        pintarCelda(margenX + c0 * tamCelda + tamCelda / 2, margenY + f0 * tamCelda + tamCelda / 2, color,
                    CVedDoc::tam);
    }
    pintarCelda(x, y, color, CVedDoc::tam);
    xArrastre = x;
    yArrastre = y;
}

void CVedView::ratonPulsado(marco::Boton b, int x, int y)
{
    if (doc.modo != modoEdicion)
        return;
    xArrastre = x;
    yArrastre = y;
    if (b == marco::Boton::izquierdo) {
        pintarCelda(x, y, marco::colores::negro, CVedDoc::tam);
        pintando = 1;
        borrando = 0;
        elegirFila(x, y, CVedDoc::tam);
    } else {
        pintarCelda(x, y, marco::colores::blanco, CVedDoc::tam);
        borrando = 1;
        pintando = 0;
    }
}

void CVedView::ratonMovido(int x, int y)
{
    if (doc.modo != modoEdicion)
        return;
    if (pintando == 1)
        pintarTramo(x, y, marco::colores::negro);
    if (borrando == 1)
        pintarTramo(x, y, marco::colores::blanco);
}

// The window keeps the mouse while a button is held, so the release is seen
// even outside it and a drag always ends.
void CVedView::ratonSoltado(marco::Boton b, int, int)
{
    if (doc.modo != modoEdicion)
        return;
    if (b == marco::Boton::izquierdo)
        pintando = 0;
    else
        borrando = 0;
    actualizarTrasEdicion();
}

void CVedView::invalidar()
{
    if (aplazarInvalidacion)
        invalidacionAplazada = true;
    else
        marco::Vista::invalidar();
}
