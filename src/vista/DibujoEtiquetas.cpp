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

// One walk per call over the tree given, not a fresh copy of every subtree at each level.
void CVedView::dibujarEtiquetasArbol(int fila, int inicio, int longitud, ArbolBinario arbol, marco::Superficie* s)
{
    paraCadaCeldaEtiquetada(arbol, fila, inicio, longitud,
                            [&](int f, int c, int etiqueta) { dibujarEtiqueta(f, c, etiqueta, s); });
}

void CVedView::dibujarEtiquetasCuaternario(int fila, int columna, int lado, ArbolCuaternario arbol,
                                           marco::Superficie* s)
{
    paraCadaCeldaEtiquetada(arbol, fila, columna, lado,
                            [&](int f, int c, int etiqueta) { dibujarEtiqueta(f, c, etiqueta, s); });
}

namespace {

// The outline of a block on the grid lines, on a window surface of its own.
void contornoBloque(CVedView& v, const BloqueMAT& b, marco::Color color)
{
    const int lado = 2 * b.radio + 1;
    const int xL = v.margenX + (b.columna - b.radio) * v.tamCelda;
    const int xR = xL + lado * v.tamCelda;
    const int yT = v.margenY + (b.fila - b.radio) * v.tamCelda;
    const int yB = yT + lado * v.tamCelda;
    std::unique_ptr<marco::Superficie> w = v.ventana()->superficieVentana();
    w->seleccionarPluma(color, 1);
    w->moverA(xL, yT);
    w->lineaA(xR, yT);
    w->lineaA(xR, yB);
    w->lineaA(xL, yB);
    w->lineaA(xL, yT);
    w->restaurarPluma();
}

} // namespace

void CVedView::dibujarEtiquetaMAT(int indice, int etiqueta, marco::Superficie* s)
{
    const BloqueMAT b = doc.mats[indice];
    if (s) {
        paraCadaCeldaDeBloque(b, [&](int f, int c) { dibujarEtiqueta(f, c, etiqueta, s); });
        return;
    }

    // Live, with its two pauses. What is drawn under "Terminar" waits for the
    // final hold (dibujarMATsPendientes); a window nobody sees gets nothing.
    const bool visible = dibujoVisible();
    const bool verde = visible && !terminar;
    if (verde)
        contornoBloque(*this, b, marco::colores::verdeMAT);
    esperarPaso();
    if (visible && !terminar) {
        SuperficieDeDibujo sup(nullptr, ventanaVista);
        paraCadaCeldaDeBloque(b, [&](int f, int c) { dibujarEtiqueta(f, c, etiqueta, sup.get()); });
    } else if (visible) {
        paraCadaCeldaDeBloque(b, [&](int f, int c) {
            if (enLaRejilla(f, c))
                celdasMATPendientes[f][c] = etiqueta;
            else
                dibujarEtiqueta(f, c, etiqueta, nullptr);
        });
    }
    anotar({.tipo = TipoHecho::bloqueRelleno, .bloque = indice, .etiqueta = etiqueta});
    esperarPaso();
    // Red is the grid's colour: the outline goes back to plain grid lines.
    if (verde)
        contornoBloque(*this, b, marco::colores::rojo);
    else if (visible && indice < static_cast<int>(contornosMATPendientes.size()))
        contornosMATPendientes[static_cast<std::size_t>(indice)] = 1;
}

void CVedView::dibujarMATsPendientes()
{
    std::unique_ptr<marco::Superficie> s;
    for (int f = 0; f < CVedDoc::tam; ++f)
        for (int c = 0; c < CVedDoc::tam; ++c)
            if (celdasMATPendientes[f][c] != 0) {
                if (!s)
                    s = ventanaVista.superficieVentana();
                dibujarEtiqueta(f, c, celdasMATPendientes[f][c], s.get());
                celdasMATPendientes[f][c] = 0;
            }
    s.reset();
    for (std::size_t k = 0; k < contornosMATPendientes.size(); ++k)
        if (contornosMATPendientes[k]) {
            contornoBloque(*this, doc.mats[static_cast<int>(k)], marco::colores::rojo);
            contornosMATPendientes[k] = 0;
        }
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
    // The document's trees are walked in place; no copy is needed to read them.
    auto celda = [&](int f, int c, int etiqueta) { dibujarEtiqueta(f, c, etiqueta, &s); };
    switch (doc.modo) {
    case modoSecuencias: dibujarEtiquetasSecuencias(&s); break;
    case modoArbolesBinarios:
        for (int f = 0; f < CVedDoc::tam; ++f)
            paraCadaCeldaEtiquetada(doc.etiqArboles[f], f, 0, CVedDoc::tam, celda);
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
    case modoCuaternario: paraCadaCeldaEtiquetada(doc.etiqCuaternario, 0, 0, CVedDoc::tam, celda); break;
    default: break;
    }
}
