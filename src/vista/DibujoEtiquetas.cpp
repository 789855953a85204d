// SPDX-License-Identifier: GPL-3.0-or-later
// Label drawing: a label is a light grey cell with its number. The routines
// draw either on the surface of a repaint or, given none, at once on the window.

#include <array>
#include <string>

#include "documento/EtiquetasCeldas.h"
#include "vista/VedView.h"

namespace {

// A repaint's surface, or a window surface held for as long as this lives.
class SuperficieDeDibujo {
public:
    SuperficieDeDibujo(marco::Superficie* s, marco::Ventana& ventana)
    {
        if (s) {
            sup = s;
        } else {
            propia = ventana.superficieVentana();
            sup = propia.get();
        }
    }
    marco::Superficie* operator->() const { return sup; }
    marco::Superficie* get() const { return sup; }

private:
    std::unique_ptr<marco::Superficie> propia;
    marco::Superficie* sup = nullptr;
};

// The cells of a block row by row, as dibujarEtiquetaMAT draws them.
template <typename F>
void paraCadaCeldaDeBloque(const BloqueMAT& b, F&& f)
{
    for (int r = b.fila - b.radio; r <= b.fila + b.radio; ++r)
        for (int c = b.columna - b.radio; c <= b.columna + b.radio; ++c)
            f(r, c);
}

bool enLaRejilla(int f, int c) { return f >= 0 && f < CVedDoc::tam && c >= 0 && c < CVedDoc::tam; }

} // namespace

int CVedView::alturaFuenteEtiqueta(int etiqueta, bool grande)
{
    if (etiqueta < 10)
        return grande ? 14 : 12;
    if (etiqueta < 100)
        return grande ? 13 : 10;
    // Three digits in the 17- or 12-pixel interior of a labelling cell: any
    // larger and the number is cut at both sides.
    return grande ? 8 : 6;
}

void CVedView::dibujarEtiqueta(int fila, int columna, int etiqueta, marco::Superficie* s)
{
    if (!s && !dibujoVisible())
        return;
    const int altura = alturaFuenteEtiqueta(etiqueta, disposicionGrande());
    const marco::Rect r = rectCelda(fila, columna);
    SuperficieDeDibujo sup(s, ventanaVista);
    sup->rellenarRect(r, marco::colores::grisEtiqueta);
    sup->colorFondoTexto(marco::colores::grisEtiqueta);
    sup->seleccionarFuente(altura);
    sup->textoCentrado(r, std::to_string(etiqueta));
    sup->restaurarFuente();
}

// One walk over the tree given, read in place: not a copy of it, nor of every subtree at each level.
void CVedView::dibujarEtiquetasArbol(int fila, int inicio, int longitud, const ArbolBinario& arbol,
                                     marco::Superficie* s)
{
    paraCadaCeldaEtiquetada(arbol, fila, inicio, longitud,
                            [&](int f, int c, int etiqueta) { dibujarEtiqueta(f, c, etiqueta, s); });
}

void CVedView::dibujarEtiquetasCuaternario(int fila, int columna, int lado, const ArbolCuaternario& arbol,
                                           marco::Superficie* s)
{
    paraCadaCeldaEtiquetada(arbol, fila, columna, lado,
                            [&](int f, int c, int etiqueta) { dibujarEtiqueta(f, c, etiqueta, s); });
}

void CVedView::dibujarLeyendaAdyacencia(marco::Superficie& s)
{
    if (doc.modo == modoEdicion)
        return;
    const int y = disposicionGrande() ? 10 : 5;
    s.texto(margenX, y, doc.adyacencia4 ? "4-adyacencia" : "8-adyacencia");
}

// Run j of a row covers the secuencias[f][j + 1] cells after the runs before
// it; as many runs are drawn as the row has labels so far.
void CVedView::dibujarEtiquetasSecuencias(marco::Superficie* s)
{
    if (!s && !dibujoVisible())
        return;
    SuperficieDeDibujo sup(s, ventanaVista); // live: one window surface for every cell
    s = sup.get();
    for (int f = 0; f < CVedDoc::tam; ++f) {
        const VectDin<int>& etiquetas = doc.etiqSecuencias[f];
        const Secuencia& secuencia = doc.secuencias[f];
        int p = 0;
        for (int j = 0; j < etiquetas.numElementos(); ++j) {
            const int longitud = secuencia[j + 1];
            if (etiquetas[j] != 0)
                for (int t = 0; t < longitud; ++t)
                    dibujarEtiqueta(f, p + t, etiquetas[j], s);
            p += longitud;
        }
    }
}

void CVedView::dibujarEtiquetasEjecucion(marco::Superficie& s)
{
    if (!ejecutando)
        return;
    switch (doc.modo) {
    case modoSecuencias: dibujarEtiquetasSecuencias(&s); break;
    case modoArbolesBinarios:
        for (int f = 0; f < CVedDoc::tam; ++f)
            dibujarEtiquetasArbol(f, 0, CVedDoc::tam, doc.etiqArboles[f], &s);
        break;
    case modoMATs: {
        // Blocks overlap, and a label drawn in a cell covers the whole of it, so
        // each cell gets only the last labelled block over it: the same picture
        // as drawing every block in turn, the same order for what stays.
        std::array<std::array<int, CVedDoc::tam>, CVedDoc::tam> ultimo;
        for (auto& fila : ultimo)
            fila.fill(-1);
        for (int i = 0; i < doc.etiqMATs.numElementos(); ++i)
            if (doc.etiqMATs[i] != 0)
                paraCadaCeldaDeBloque(doc.mats[i], [&](int f, int c) {
                    if (enLaRejilla(f, c))
                        ultimo[f][c] = i;
                });
        for (int i = 0; i < doc.etiqMATs.numElementos(); ++i)
            if (doc.etiqMATs[i] != 0)
                paraCadaCeldaDeBloque(doc.mats[i], [&](int f, int c) {
                    if (!enLaRejilla(f, c) || ultimo[f][c] == i)
                        dibujarEtiqueta(f, c, doc.etiqMATs[i], &s);
                });
        break;
    }
    case modoCuaternario: dibujarEtiquetasCuaternario(0, 0, CVedDoc::tam, doc.etiqCuaternario, &s); break;
    default: break;
    }
}
