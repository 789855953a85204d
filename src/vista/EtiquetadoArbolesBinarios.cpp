// SPDX-License-Identifier: GPL-3.0-or-later
// Labeling by per-row binary trees: every row's tree is copied into
// `etiqArboles` and its object leaves receive labels, rows top to bottom and
// leaves left to right. A leaf finds the leaves above it by following its own
// path of 'i'/'d' steps in the label tree of the row above (buscarArriba; the
// run reads the same leaves off the row's leaves noted by column, which spares
// a walk down the tree per search), and hands its label to its right neighbour
// along the neighbour's path in its own row.
//
// Leaf values during the run: -1 inner node, 0 background, 1 object not yet
// labelled, 2 and up a label (so labels count from 2).
//
// The searches are combined with "or" but every one of them must run: each may
// record an equivalence or give a label, so results are computed first and
// combined afterwards, never with a short-circuit.

#include <algorithm>
#include <memory>

#include "documento/EtiquetasCeldas.h"

#include "vista/VedView.h"

namespace {

// The piece of row `fila` that the node at the end of camino `P` stands for.
HechoPaso piezaCamino(int fila, const VectDin<char>& P)
{
    int inicio = 0;
    for (int i = 0; i < P.numElementos(); ++i)
        if (P[i] == 'd')
            inicio += CVedDoc::tam >> (i + 1);
    const int longitud = CVedDoc::tam >> P.numElementos();
    return {.fila = fila, .columna = inicio, .ultimaColumna = inicio + longitud - 1};
}

HechoPaso con(HechoPaso h, TipoHecho tipo, int etiqueta)
{
    h.tipo = tipo;
    h.etiqueta = etiqueta;
    return h;
}

// The same-size neighbour on one side: the path up to its last step toward
// this side ('d' for the left neighbour, 'i' for the right one), then the
// mirror image of the rest. Written over `destino`, which takes P's length.
const VectDin<char>& caminoVecino(const VectDin<char>& P, char haciaElLado, VectDin<char>& destino)
{
    while (destino.numElementos() < P.numElementos())
        destino.insertar('i');
    int k = P.numElementos() - 1;
    while (k >= 0 && P[k] != haciaElLado)
        --k;
    for (int i = 0; i < P.numElementos(); ++i)
        destino[i] = i < k ? P[i] : (P[i] == 'i' ? 'd' : 'i');
    return destino;
}

// Live drawing of row f at a step: every labelled leaf, as dibujarEtiquetasArbol
// draws it, but on the document's tree in place and on one window surface.
// Under "Terminar" no wait shows these cells and the final picture is a
// repaint, so nothing is drawn.
void dibujarFila(CVedView& v, const CVedDoc& doc, int f)
{
    if (v.terminar || !v.dibujoVisible())
        return;
    std::unique_ptr<marco::Superficie> s;
    paraCadaCeldaEtiquetada(doc.etiqArboles[f], f, 0, CVedDoc::tam, [&](int fila, int c, int etiqueta) {
        if (!s)
            s = v.ventana()->superficieVentana();
        v.dibujarEtiqueta(fila, c, etiqueta, s.get());
    });
}

} // namespace

void CVedView::etiquetarArbolesBinarios()
{
    // The table's heading is on screen from the start, before any entry.
    iniciarPanel(nullptr);
    vaciar(equivalencias);
    for (int f = 0; f < CVedDoc::tam; ++f)
        doc.etiqArboles[f] = doc.arboles[f];

    int contador = 2;
    for (int f = 0; f < CVedDoc::tam; ++f) {
        hojasArriba = hojasFila;
        anotarHojas(hojasFila, doc.etiqArboles[f]);
        VectDin<char> camino;
        etiquetarNodo(doc.etiqArboles[f], contador, f, camino);
    }

    const std::vector<int> finales = resolverEquivalencias();
    for (int f = 0; f < CVedDoc::tam; ++f)
        reemplazarEtiqueta(doc.etiqArboles[f], finales);

    doc.redibujarVistas();
    resultadoFinal = 1;
    esperarPaso();
    doc.redibujarVistas();
}

void CVedView::etiquetarNodo(ArbolBinario& T, int& contador, int f, VectDin<char>& P)
{
    if (T.valorRaiz() == -1) {
        // The children's camino: P and one more step, on the array kept for that depth.
        const int d = P.numElementos();
        VectDin<char>& Q = caminosFila[static_cast<std::size_t>(d + 1)];
        while (Q.numElementos() <= d)
            Q.insertar('i');
        for (int i = 0; i < d; ++i)
            Q[i] = P[i];
        Q[d] = 'i';
        etiquetarNodo(T.hijoIzq(), contador, f, Q);
        Q[d] = 'd';
        etiquetarNodo(T.hijoDer(), contador, f, Q);
        return;
    }
    if (T.valorRaiz() == 0)
        return;

    const HechoPaso hoja = piezaCamino(f, P);

    if (T.valorRaiz() == 1 && f == 0) {
        T.valorRaiz() = contador;
        dibujarFila(*this, doc, f);
        anotar(con(hoja, TipoHecho::hojaEtiquetaNueva, contador));
        esperarPaso();
        contador = contador + 1;
    }

    if (f > 0) {
        const int antes = T.valorRaiz();
        const int contadorAntes = contador;
        const int entradasAntes = equivalencias.numElementos();
        // The same-size neighbours' pieces, where caminoIzq and caminoDer lead.
        const int longitud = hoja.ultimaColumna - hoja.columna + 1;
        bool cambiado = buscarArribaPorColumnas(T, TipoBusqueda::vertical, hoja.columna, hoja.ultimaColumna, contador);
        if (doc.adyacencia4 == 0) {
            if (hoja.columna > 0) {
                const bool izquierda = buscarArribaPorColumnas(T, TipoBusqueda::superiorIzquierda,
                                                               hoja.columna - longitud, hoja.columna - 1, contador);
                cambiado = cambiado || izquierda;
            }
            if (hoja.ultimaColumna < CVedDoc::tam - 1) {
                const bool derecha = buscarArribaPorColumnas(T, TipoBusqueda::superiorDerecha, hoja.ultimaColumna + 1,
                                                             hoja.ultimaColumna + longitud, contador);
                cambiado = cambiado || derecha;
            }
        }
        if (antes == 1 && T.valorRaiz() != 1)
            anotar(con(hoja, contador != contadorAntes ? TipoHecho::hojaEtiquetaNueva : TipoHecho::hojaEtiquetaDeArriba,
                       T.valorRaiz()));
        anotarEquivalencias(hoja, entradasAntes);
        if (cambiado) {
            dibujarFila(*this, doc, f);
            esperarPaso();
        }
    }

    if (hayVecinoDer(P)) {
        const int antes = T.valorRaiz();
        const int entradasAntes = equivalencias.numElementos();
        const auto columnaVecina = static_cast<std::size_t>(hoja.ultimaColumna + 1);
        ArbolBinario& vecina = *hojasFila.hoja[columnaVecina];
        const HechoPaso piezaVecina = {.fila = f,
                                       .columna = hojasFila.inicio[columnaVecina],
                                       .ultimaColumna = hojasFila.fin[columnaVecina]};
        const int vecinaAntes = vecina.valorRaiz();
        // buscarDerecha along caminoDer(P) ends on the leaf that touches T's
        // right end, whether it is larger than T or T's size or smaller.
        const bool cambiado = visitarHojaDerecha(T, vecina, contador);
        if (antes == 1 && T.valorRaiz() != 1)
            anotar(con(hoja, TipoHecho::hojaEtiquetaNueva, T.valorRaiz()));
        if (vecinaAntes == 1 && vecina.valorRaiz() != 1)
            anotar(con(piezaVecina, TipoHecho::hojaEtiquetaDeIzquierda, vecina.valorRaiz()));
        HechoPaso haciaElEste = hoja;
        haciaElEste.vecindad = Vecindad::este;
        anotarEquivalencias(haciaElEste, entradasAntes);
        if (cambiado) {
            dibujarFila(*this, doc, f);
            esperarPaso();
        }
    }
}

bool CVedView::buscarArriba(ArbolBinario& T, ArbolBinario& A, TipoBusqueda tipo, const VectDin<char>& Q, int& contador,
                            int d)
{
    if (d < Q.numElementos() && A.valorRaiz() == -1) {
        bool cambiado = false;
        if (Q[d] == 'i')
            cambiado = buscarArriba(T, A.hijoIzq(), tipo, Q, contador, d + 1);
        else if (Q[d] == 'd')
            cambiado = buscarArriba(T, A.hijoDer(), tipo, Q, contador, d + 1);
        else
            ventana()->mensaje("Se ha producido un ERROR.");
        return cambiado;
    }

    if (A.valorRaiz() == -1) {
        // The row above is divided more finely than T: the vertical search
        // visits every leaf above T, right to left; a diagonal one only the
        // leaf next to T's corner.
        switch (tipo) {
        case TipoBusqueda::vertical: {
            const bool derecha = buscarArriba(T, A.hijoDer(), tipo, Q, contador, d + 1);
            const bool izquierda = buscarArriba(T, A.hijoIzq(), tipo, Q, contador, d + 1);
            return derecha || izquierda;
        }
        case TipoBusqueda::superiorIzquierda: return buscarArriba(T, A.hijoDer(), tipo, Q, contador, d + 1);
        case TipoBusqueda::superiorDerecha: return buscarArriba(T, A.hijoIzq(), tipo, Q, contador, d + 1);
        }
        return false;
    }

    return visitarHojaArriba(T, A, contador);
}

bool CVedView::buscarArribaPorColumnas(ArbolBinario& T, TipoBusqueda tipo, int inicio, int fin, int& contador)
{
    auto hojaEn = [this](int c) -> ArbolBinario& { return *hojasArriba.hoja[static_cast<std::size_t>(c)]; };
    switch (tipo) {
    case TipoBusqueda::vertical: {
        // Right to left, one visit per leaf, whether the leaves above are
        // finer than T or one leaf covers more than T.
        bool cambiado = false;
        for (int c = fin; c >= inicio; c = hojasArriba.inicio[static_cast<std::size_t>(c)] - 1) {
            const bool esta = visitarHojaArriba(T, hojaEn(c), contador);
            cambiado = cambiado || esta;
        }
        return cambiado;
    }
    case TipoBusqueda::superiorIzquierda: return visitarHojaArriba(T, hojaEn(fin), contador);
    case TipoBusqueda::superiorDerecha: return visitarHojaArriba(T, hojaEn(inicio), contador);
    }
    return false;
}

bool CVedView::visitarHojaArriba(ArbolBinario& T, ArbolBinario& A, int& contador)
{
    const int t = T.valorRaiz();
    const int a = A.valorRaiz();
    if (t == 1) {
        if (a == 0 || a == 1) {
            T.valorRaiz() = contador;
            contador = contador + 1;
        } else {
            T.valorRaiz() = a;
        }
        return true;
    }
    if (a != 0 && a != t) {
        equivalencias.insertar(Par(std::min(a, t), std::max(a, t)));
        if (!terminar)
            doc.redibujarVistas();
    }
    return false;
}

bool CVedView::buscarDerecha(ArbolBinario& T, ArbolBinario& A, const VectDin<char>& Q, int& contador, int d)
{
    if (d < Q.numElementos() && A.valorRaiz() == -1) {
        bool cambiado = false;
        if (Q[d] == 'i')
            cambiado = buscarDerecha(T, A.hijoIzq(), Q, contador, d + 1);
        else if (Q[d] == 'd')
            cambiado = buscarDerecha(T, A.hijoDer(), Q, contador, d + 1);
        else
            ventana()->mensaje("Se ha producido un ERROR.");
        return cambiado;
    }

    if (A.valorRaiz() == -1) // toward the leaf that touches T's right end
        return buscarDerecha(T, A.hijoIzq(), Q, contador, d + 1);

    return visitarHojaDerecha(T, A, contador);
}

bool CVedView::visitarHojaDerecha(ArbolBinario& T, ArbolBinario& A, int& contador)
{
    bool cambiado = false;
    if (T.valorRaiz() == 1) {
        T.valorRaiz() = contador;
        contador = contador + 1;
        cambiado = true;
    }
    const int a = A.valorRaiz();
    const int t = T.valorRaiz();
    if (a == 1) {
        A.valorRaiz() = t;
        cambiado = true;
    } else if (a != 0 && a != t) {
        equivalencias.insertar(Par(std::min(a, t), std::max(a, t)));
        if (!terminar)
            doc.redibujarVistas();
    }
    return cambiado;
}

// Notes, for every column of the piece `inicio`..`inicio`+`longitud`-1 of a
// row tree, the leaf that covers it and where that leaf starts and ends.
void CVedView::anotarHojas(HojasFila& hojas, ArbolBinario& arbol, int inicio, int longitud)
{
    if (arbol.valorRaiz() == -1) {
        anotarHojas(hojas, arbol.hijoIzq(), inicio, longitud / 2);
        anotarHojas(hojas, arbol.hijoDer(), inicio + longitud / 2, longitud / 2);
        return;
    }
    for (int c = inicio; c < inicio + longitud; ++c) {
        const auto i = static_cast<std::size_t>(c);
        hojas.hoja[i] = &arbol;
        hojas.inicio[i] = inicio;
        hojas.fin[i] = inicio + longitud - 1;
    }
}

bool CVedView::hayVecinoIzq(const VectDin<char>& P) const
{
    for (int i = 0; i < P.numElementos(); ++i)
        if (P[i] == 'd')
            return true;
    return false;
}

bool CVedView::hayVecinoDer(const VectDin<char>& P) const
{
    for (int i = 0; i < P.numElementos(); ++i)
        if (P[i] == 'i')
            return true;
    return false;
}

VectDin<char> CVedView::caminoIzq(const VectDin<char>& P) const
{
    VectDin<char> resultado;
    caminoVecino(P, 'd', resultado);
    return resultado;
}

VectDin<char> CVedView::caminoDer(const VectDin<char>& P) const
{
    VectDin<char> resultado;
    caminoVecino(P, 'i', resultado);
    return resultado;
}

void CVedView::reemplazarEtiqueta(ArbolBinario& arbol, const std::vector<int>& finales)
{
    if (arbol.valorRaiz() == -1) {
        reemplazarEtiqueta(arbol.hijoIzq(), finales);
        reemplazarEtiqueta(arbol.hijoDer(), finales);
    } else if (arbol.valorRaiz() != 0) {
        arbol.valorRaiz() = etiquetaFinal(finales, arbol.valorRaiz());
    }
}
