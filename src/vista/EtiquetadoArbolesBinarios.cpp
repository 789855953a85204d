// SPDX-License-Identifier: GPL-3.0-or-later
// Labeling by per-row binary trees: every row's tree is copied into
// `etiqArboles` and its object leaves receive labels, rows top to bottom and
// leaves left to right. A leaf finds the leaves above it by following its own
// path of 'i'/'d' steps in the label tree of the row above (buscarArriba), and
// hands its label to its right neighbour along the neighbour's path in its own
// row (buscarDerecha).
//
// A path stands for a piece of the row, so the searches read the leaves along
// it off the tree's leaves noted by column instead of walking down the tree:
// the same leaves, met in the same order. A run notes each row's leaves once,
// when the row starts, and keeps them for the row below: the trees keep their
// shape during a run, only their leaves' values change.
//
// Leaf values during the run: -1 inner node, 0 background, 1 object not yet
// labelled, 2 and up a label (so labels count from 2).
//
// The searches are combined with "or" but every one of them must run: each may
// record an equivalence or give a label, so results are computed first and
// combined afterwards, never with a short-circuit.

#include <algorithm>
#include <array>
#include <bit>
#include <memory>

#include "vista/VedView.h"

namespace {

// The leaves of a row's label tree by column: the leaf over each column of the
// piece the tree covers, and the first and last columns of that leaf.
struct HojasPorColumna {
    const ArbolBinario* arbol = nullptr; // noted from
    // Set over the piece noted only.
    std::array<ArbolBinario*, CVedDoc::tam> hoja;
    std::array<int, CVedDoc::tam> inicio, fin;
};

void anotarHojas(HojasPorColumna& hojas, ArbolBinario& arbol, int inicio, int longitud)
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

} // namespace

// What one run keeps besides the document's trees: the caminos it hands to the
// walk and the searches, written in place at every node rather than grown,
// shrunk or built anew; the leaves of the current row and of the row above by
// column; and the leaf the last search to the right reached, for the step events.
struct CVedView::EjecucionArboles {
    // Trees over `tam` cells are at most log2(tam) levels deep.
    static constexpr int niveles = std::bit_width(static_cast<unsigned>(CVedDoc::tam)) - 1;
    std::array<VectDin<char>, niveles + 1> caminos; // of the nodes at each depth
    // caminoIzq and caminoDer of a leaf at each depth.
    std::array<VectDin<char>, niveles + 1> izquierdos, derechos;
    HojasPorColumna fila{}, arriba{};
    ArbolBinario* hojaDerecha = nullptr; // the leaf buscarDerecha reached
    int valorDerechaAntes = 0;           // and its value when reached

    void dibujarFila(CVedView& v, int f);
    // The leaves of the tree A whose place is given by the first d steps of Q:
    // those of run `ej` when they are A's, otherwise noted into `propias`.
    static const HojasPorColumna& hojasDe(const EjecucionArboles* ej, ArbolBinario& A, const VectDin<char>& Q, int d,
                                          HojasPorColumna& propias);
    // Q from step d on, down A, as the written search follows it: the first
    // column of the node it stops at and whether that node is a leaf; false
    // with a message when a step other than 'i' or 'd' is met at an inner node.
    static bool seguir(CVedView& v, const HojasPorColumna& hojas, const VectDin<char>& Q, int d, int& columna,
                       bool& esHoja);
    static bool visitarArriba(CVedView& v, ArbolBinario& T, ArbolBinario& A, int& contador);
    static bool visitarDerecha(CVedView& v, ArbolBinario& T, ArbolBinario& A, int& contador);
};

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

int ultimo(const VectDin<char>& P, char paso);

// The same-size neighbour on one side: the path up to its last step toward
// this side ('d' for the left neighbour, 'i' for the right one), then the
// mirror image of the rest. Written over `destino`, which takes P's length.
const VectDin<char>& caminoVecino(const VectDin<char>& P, char haciaElLado, VectDin<char>& destino)
{
    while (destino.numElementos() < P.numElementos())
        destino.insertar('i');
    const int k = ultimo(P, haciaElLado);
    for (int i = 0; i < P.numElementos(); ++i)
        destino[i] = i < k ? P[i] : (P[i] == 'i' ? 'd' : 'i');
    return destino;
}

// Index of the last `paso` in P; -1 if there is none.
int ultimo(const VectDin<char>& P, char paso)
{
    int k = P.numElementos() - 1;
    while (k >= 0 && P[k] != paso)
        --k;
    return k;
}

} // namespace

void CVedView::etiquetarArbolesBinarios()
{
    EjecucionArboles ejecucion;
    arboles = &ejecucion;
    // The table's heading is on screen from the start, before any entry.
    panel.iniciar(nullptr);
    vaciar(equivalencias);
    for (int f = 0; f < CVedDoc::tam; ++f)
        doc.etiqArboles[f] = doc.arboles[f];

    int contador = 2;
    for (int f = 0; f < CVedDoc::tam; ++f) {
        ejecucion.arriba = ejecucion.fila;
        ejecucion.fila.arbol = &doc.etiqArboles[f];
        anotarHojas(ejecucion.fila, doc.etiqArboles[f], 0, CVedDoc::tam);
        etiquetarNodo(doc.etiqArboles[f], contador, f, ejecucion.caminos[0]);
    }

    const std::vector<int> finales = resolverEquivalencias();
    for (int f = 0; f < CVedDoc::tam; ++f)
        reemplazarEtiqueta(doc.etiqArboles[f], finales);
    arboles = nullptr;

    doc.redibujarVistas();
    resultadoFinal = 1;
    esperarPaso();
    doc.redibujarVistas();
}

// Live drawing of row f at a step. Under "Terminar" no wait shows these cells
// and the final picture is a repaint, so nothing is drawn.
void CVedView::EjecucionArboles::dibujarFila(CVedView& v, int f)
{
    if (v.terminar || !v.dibujoVisible())
        return;
    // A step always leaves a labelled leaf in the row: one window surface for all its cells.
    const std::unique_ptr<marco::Superficie> s = v.ventana()->superficieVentana();
    v.dibujarEtiquetasArbol(f, 0, CVedDoc::tam, v.doc.etiqArboles[f], s.get());
}

void CVedView::etiquetarNodo(ArbolBinario& T, int& contador, int f, VectDin<char>& P)
{
    EjecucionArboles& ej = *arboles;
    const auto d = static_cast<std::size_t>(P.numElementos());
    if (T.valorRaiz() == -1) {
        // The children's camino: P and one more step, on the array kept for that depth.
        VectDin<char>& Q = ej.caminos[d + 1];
        while (Q.numElementos() <= P.numElementos())
            Q.insertar('i');
        for (int i = 0; i < P.numElementos(); ++i)
            Q[i] = P[i];
        Q[P.numElementos()] = 'i';
        etiquetarNodo(T.hijoIzq(), contador, f, Q);
        Q[P.numElementos()] = 'd';
        etiquetarNodo(T.hijoDer(), contador, f, Q);
        return;
    }
    if (T.valorRaiz() == 0)
        return;

    const HechoPaso hoja = piezaCamino(f, P);
    VectDin<char>& izquierdo = ej.izquierdos[d];
    VectDin<char>& derecho = ej.derechos[d];
    const bool vecinoDerecho = hayVecinoDer(P);
    if (vecinoDerecho)
        caminoVecino(P, 'i', derecho);

    if (T.valorRaiz() == 1 && f == 0) {
        T.valorRaiz() = contador;
        ej.dibujarFila(*this, f);
        anotar(con(hoja, TipoHecho::hojaEtiquetaNueva, contador));
        esperarPaso();
        contador = contador + 1;
    }

    if (f > 0) {
        const int antes = T.valorRaiz();
        const int contadorAntes = contador;
        const int entradasAntes = equivalencias.numElementos();
        ArbolBinario& filaArriba = doc.etiqArboles[f - 1];
        bool cambiado = buscarArriba(T, filaArriba, TipoBusqueda::vertical, P, contador, 0);
        if (doc.adyacencia4 == 0) {
            if (hayVecinoIzq(P)) {
                const bool izquierda = buscarArriba(T, filaArriba, TipoBusqueda::superiorIzquierda,
                                                    caminoVecino(P, 'd', izquierdo), contador, 0);
                cambiado = cambiado || izquierda;
            }
            if (vecinoDerecho) {
                const bool derecha = buscarArriba(T, filaArriba, TipoBusqueda::superiorDerecha, derecho, contador, 0);
                cambiado = cambiado || derecha;
            }
        }
        if (antes == 1 && T.valorRaiz() != 1)
            anotar(con(hoja, contador != contadorAntes ? TipoHecho::hojaEtiquetaNueva : TipoHecho::hojaEtiquetaDeArriba,
                       T.valorRaiz()));
        anotarEquivalencias(hoja, entradasAntes);
        if (cambiado) {
            ej.dibujarFila(*this, f);
            esperarPaso();
        }
    }

    if (vecinoDerecho) {
        const int antes = T.valorRaiz();
        const int entradasAntes = equivalencias.numElementos();
        ej.hojaDerecha = nullptr;
        const bool cambiado = buscarDerecha(T, doc.etiqArboles[f], derecho, contador, 0);
        if (antes == 1 && T.valorRaiz() != 1)
            anotar(con(hoja, TipoHecho::hojaEtiquetaNueva, T.valorRaiz()));
        if (ej.hojaDerecha && ej.valorDerechaAntes == 1 && ej.hojaDerecha->valorRaiz() != 1) {
            const auto c = static_cast<std::size_t>(hoja.ultimaColumna + 1);
            const HechoPaso piezaVecina = {.fila = f, .columna = ej.fila.inicio[c], .ultimaColumna = ej.fila.fin[c]};
            anotar(con(piezaVecina, TipoHecho::hojaEtiquetaDeIzquierda, ej.hojaDerecha->valorRaiz()));
        }
        HechoPaso haciaElEste = hoja;
        haciaElEste.vecindad = Vecindad::este;
        anotarEquivalencias(haciaElEste, entradasAntes);
        if (cambiado) {
            ej.dibujarFila(*this, f);
            esperarPaso();
        }
    }
}

const HojasPorColumna& CVedView::EjecucionArboles::hojasDe(const EjecucionArboles* ej, ArbolBinario& A,
                                                           const VectDin<char>& Q, int d, HojasPorColumna& propias)
{
    if (ej && d == 0 && &A == ej->arriba.arbol)
        return ej->arriba;
    if (ej && d == 0 && &A == ej->fila.arbol)
        return ej->fila;
    int inicio = 0;
    for (int i = 0; i < d && i < Q.numElementos(); ++i)
        if (Q[i] == 'd')
            inicio += CVedDoc::tam >> (i + 1);
    propias.arbol = &A;
    anotarHojas(propias, A, inicio, CVedDoc::tam >> d);
    return propias;
}

bool CVedView::EjecucionArboles::seguir(CVedView& v, const HojasPorColumna& hojas, const VectDin<char>& Q, int d,
                                        int& columna, bool& esHoja)
{
    columna = 0;
    for (int i = 0; i < d && i < Q.numElementos(); ++i)
        if (Q[i] == 'd')
            columna += CVedDoc::tam >> (i + 1);
    for (int i = d;; ++i) {
        // The node at depth i is a leaf when the leaf over its first column covers it.
        const auto c = static_cast<std::size_t>(columna);
        esHoja = hojas.fin[c] - hojas.inicio[c] + 1 >= CVedDoc::tam >> i;
        if (esHoja || i >= Q.numElementos())
            return true;
        if (Q[i] != 'i' && Q[i] != 'd') {
            v.ventana()->mensaje("Se ha producido un ERROR.");
            return false;
        }
        if (Q[i] == 'd')
            columna += CVedDoc::tam >> (i + 1);
    }
}

bool CVedView::buscarArriba(ArbolBinario& T, ArbolBinario& A, TipoBusqueda tipo, const VectDin<char>& Q, int& contador,
                            int d)
{
    HojasPorColumna propias;
    const HojasPorColumna& hojas = EjecucionArboles::hojasDe(arboles, A, Q, d, propias);
    int inicio = 0;
    bool esHoja = false;
    if (!EjecucionArboles::seguir(*this, hojas, Q, d, inicio, esHoja))
        return false;
    auto hojaEn = [&](int c) -> ArbolBinario& { return *hojas.hoja[static_cast<std::size_t>(c)]; };
    if (esHoja)
        return EjecucionArboles::visitarArriba(*this, T, hojaEn(inicio), contador);

    // The row above is divided more finely than T: the vertical search visits
    // every leaf above T, right to left; a diagonal one only the leaf next to
    // T's corner.
    const int fin = inicio + (CVedDoc::tam >> Q.numElementos()) - 1;
    switch (tipo) {
    case TipoBusqueda::vertical: {
        bool cambiado = false;
        for (int c = fin; c >= inicio; c = hojas.inicio[static_cast<std::size_t>(c)] - 1) {
            const bool esta = EjecucionArboles::visitarArriba(*this, T, hojaEn(c), contador);
            cambiado = cambiado || esta;
        }
        return cambiado;
    }
    case TipoBusqueda::superiorIzquierda: return EjecucionArboles::visitarArriba(*this, T, hojaEn(fin), contador);
    case TipoBusqueda::superiorDerecha: return EjecucionArboles::visitarArriba(*this, T, hojaEn(inicio), contador);
    }
    return false;
}

bool CVedView::EjecucionArboles::visitarArriba(CVedView& v, ArbolBinario& T, ArbolBinario& A, int& contador)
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
        v.equivalencias.insertar(Par(std::min(a, t), std::max(a, t)));
        if (!v.terminar)
            v.doc.redibujarVistas();
    }
    return false;
}

bool CVedView::buscarDerecha(ArbolBinario& T, ArbolBinario& A, const VectDin<char>& Q, int& contador, int d)
{
    HojasPorColumna propias;
    const HojasPorColumna& hojas = EjecucionArboles::hojasDe(arboles, A, Q, d, propias);
    int inicio = 0;
    bool esHoja = false;
    if (!EjecucionArboles::seguir(*this, hojas, Q, d, inicio, esHoja))
        return false;
    // Reached or not before Q is used up, the leaf over the first column of
    // the node the search stops at touches T's right end.
    ArbolBinario& vecina = *hojas.hoja[static_cast<std::size_t>(inicio)];
    if (arboles) {
        arboles->hojaDerecha = &vecina;
        arboles->valorDerechaAntes = vecina.valorRaiz();
    }
    return EjecucionArboles::visitarDerecha(*this, T, vecina, contador);
}

bool CVedView::EjecucionArboles::visitarDerecha(CVedView& v, ArbolBinario& T, ArbolBinario& A, int& contador)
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
        v.equivalencias.insertar(Par(std::min(a, t), std::max(a, t)));
        if (!v.terminar)
            v.doc.redibujarVistas();
    }
    return cambiado;
}

bool CVedView::hayVecinoIzq(const VectDin<char>& P) const { return ultimo(P, 'd') >= 0; }

bool CVedView::hayVecinoDer(const VectDin<char>& P) const { return ultimo(P, 'i') >= 0; }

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
