// SPDX-License-Identifier: GPL-3.0-or-later
// Labeling by per-row binary trees: every row's tree is copied into
// `etiqArboles` and its object leaves receive labels, rows top to bottom and
// leaves left to right. A leaf finds the leaves above it by following its own
// path of 'i'/'d' steps in the label tree of the row above (buscarArriba), and
// hands its label to its right neighbour along the neighbour's path in its own
// row (buscarDerecha).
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
#include <cstring>
#include <memory>

#include "vista/VedView.h"

// What one run keeps besides the document's trees: the caminos it hands to the
// walk and the searches, written in place at every node rather than grown,
// shrunk or built anew; where the searches start; and the leaf the last search
// to the right reached, for the step events.
//
// A search follows its camino from the root, but the caminos of a leaf's
// searches share their first steps with the leaf's own: caminoIzq and caminoDer
// keep P up to the step they turn at. So each search starts where those steps
// lead, in the row above or in the leaf's own row, which the walk already
// passed on its way down: the same nodes, without walking down to them again.
namespace {

// Trees over `tam` cells are at most log2(tam) levels deep.
constexpr int nivelesFila = std::bit_width(static_cast<unsigned>(CVedDoc::tam)) - 1;

// The steps of every camino down to that depth, by its bits.
constexpr auto pasosDeBits = [] {
    std::array<std::array<char, nivelesFila>, 1u << nivelesFila> t{};
    for (unsigned m = 0; m < t.size(); ++m)
        for (int i = 0; i < nivelesFila; ++i)
            t[m][static_cast<std::size_t>(i)] = (m >> i & 1u) != 0 ? 'd' : 'i';
    return t;
}();

// The first n of the steps at `fuente` over `q`, as one fixed-size copy for
// each length (the deepest first, the most common): a loop over n steps was
// most of what writing a camino cost.
template <int N>
void copiarPasos(char* q, const char* fuente, int n)
{
    if constexpr (N > 0) {
        if (n == N)
            std::memcpy(q, fuente, N);
        else
            copiarPasos<N - 1>(q, fuente, n);
    }
}

// A camino written in place, with its steps also as bits (bit i set where
// step i is 'd'), from which where a neighbour's camino turns, and its steps,
// come at once.
struct CaminoEscrito {
    VectDin<char> pasos;
    unsigned bits = 0;

    VectDin<char>& escribir(unsigned m, int n)
    {
        while (pasos.numElementos() < n)
            pasos.insertar('i');
        copiarPasos<nivelesFila>(pasos.datos, pasosDeBits[m].data(), n);
        bits = m;
        return pasos;
    }
};

} // namespace

struct CVedView::EjecucionArboles {
    static constexpr int niveles = nivelesFila;
    std::array<CaminoEscrito, niveles + 1> caminos; // of the nodes at each depth
    // caminoIzq and caminoDer of a leaf at each depth.
    std::array<CaminoEscrito, niveles + 1> izquierdos, derechos;
    // The node of the row above that the current node's first d steps lead to
    // (a leaf met earlier stops the way: then it is that leaf), and its depth.
    std::array<ArbolBinario*, niveles + 1> arriba{};
    std::array<int, niveles + 1> profundidadArriba{};
    std::array<ArbolBinario*, niveles + 1> propios{}; // the current node's ancestors in its own row
    ArbolBinario* hojaDerecha = nullptr;              // the leaf buscarDerecha reached,
    int profundidadDerecha = 0;                       // its depth
    int valorDerechaAntes = 0;                        // and its value when reached

    void dibujarFila(CVedView& v, int f);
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

// The subtree of inner node `a` that a camino's step names; null for any
// character but 'i' and 'd'.
ArbolBinario* hijoDelPaso(ArbolBinario& a, char paso)
{
    if (paso == 'i')
        return &a.hijoIzq();
    if (paso == 'd')
        return &a.hijoDer();
    return nullptr;
}

// Index of the last `paso` in P; -1 if there is none.
int ultimo(const VectDin<char>& P, char paso)
{
    int k = P.numElementos() - 1;
    while (k >= 0 && P.datos[k] != paso)
        --k;
    return k;
}

// The same-size neighbour on one side: the path up to its last step toward
// this side ('d' for the left neighbour, 'i' for the right one), at index
// `giro`, then the mirror image of the rest. Written over `destino`, which
// takes P's length. The steps are written straight into the arrays, whose
// lengths are settled first: this runs for nearly every leaf.
const VectDin<char>& caminoVecino(const VectDin<char>& P, int giro, VectDin<char>& destino)
{
    while (destino.numElementos() < P.numElementos())
        destino.insertar('i');
    if (giro < 0)
        giro = 0; // no such step: every step mirrored
    const int n = P.numElementos();
    const char* p = P.datos;
    char* q = destino.datos;
    for (int i = 0; i < giro; ++i)
        q[i] = p[i];
    for (int i = giro; i < n; ++i)
        q[i] = p[i] == 'i' ? 'd' : 'i';
    return destino;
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
        doc.prepararEtiquetasArbol(f); // a copy, or the tree itself when nothing else reads it

    int contador = 2;
    for (int f = 0; f < CVedDoc::tam; ++f) {
        if (f > 0)
            ejecucion.arriba[0] = &doc.etiqArboles[f - 1];
        etiquetarNodo(doc.etiqArboles[f], contador, f, ejecucion.caminos[0].pasos);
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
    // Nor when the repaint a restart owes will paint the row over.
    if (v.terminar || !v.dibujoVisible() || v.repinteAplazado)
        return;
    // A step always leaves a labelled leaf in the row: one window surface for all its cells.
    const std::unique_ptr<marco::Superficie> s = v.ventana()->superficieVentana();
    v.dibujarEtiquetasArbol(f, 0, CVedDoc::tam, v.doc.etiqArboles[f], s.get());
}

// The walk's cases; what an inner node does is apart, so that the calls for
// leaves, half of them, need no room for it and come back at once.
void CVedView::etiquetarNodo(ArbolBinario& T, int& contador, int f, VectDin<char>& P)
{
    arboles->propios[static_cast<std::size_t>(P.numElementos())] = &T;
    if (T.valorRaiz() == -1)
        etiquetarInterior(T, contador, f, P);
    else if (T.valorRaiz() != 0)
        etiquetarHoja(T, contador, f, P);
}

// The inner node T with camino P: its left subtree, then its right one.
[[gnu::noinline]] void CVedView::etiquetarInterior(ArbolBinario& T, int& contador, int f, const VectDin<char>& P)
{
    EjecucionArboles& ej = *arboles;
    const auto d = static_cast<std::size_t>(P.numElementos());
    // The children's camino: P and one more step, on the array kept for that depth.
    CaminoEscrito& Q = ej.caminos[d + 1];
    const unsigned m = ej.caminos[d].bits;
    const int n = static_cast<int>(d) + 1;
    // Where the children's first steps lead in the row above.
    auto bajarArriba = [&](bool derecha) {
        if (f == 0)
            return;
        ArbolBinario* a = ej.arriba[d];
        const bool baja = ej.profundidadArriba[d] == static_cast<int>(d) && a->valorRaiz() == -1;
        ej.arriba[d + 1] = baja ? (derecha ? &a->hijoDer() : &a->hijoIzq()) : a;
        ej.profundidadArriba[d + 1] = baja ? n : ej.profundidadArriba[d];
    };
    bajarArriba(false);
    etiquetarNodo(T.hijoIzq(), contador, f, Q.escribir(m, n));
    bajarArriba(true);
    // The right child's camino differs from the left one's in its last step only.
    Q.pasos.datos[d] = 'd';
    Q.bits = m | 1u << d;
    etiquetarNodo(T.hijoDer(), contador, f, Q.pasos);
}

// The object leaf T with camino P. Apart from the walk, so that the walk's
// calls for inner nodes and background leaves, nearly all of them, keep a
// short entry and exit.
[[gnu::noinline]] void CVedView::etiquetarHoja(ArbolBinario& T, int& contador, int f, const VectDin<char>& P)
{
    EjecucionArboles& ej = *arboles;
    const auto d = static_cast<std::size_t>(P.numElementos());

    // Only a run somebody follows tells the leaf's piece; nobody else reads it,
    // and "Terminar" once pressed stays pressed for the rest of the leaf.
    const HechoPaso hoja = anotandoPasos() ? piezaCamino(f, P) : HechoPaso{};
    // Where caminoIzq(P) and caminoDer(P) turn away from P (the last 'd', the
    // last 'i'); -1: no such neighbour.
    const int n = P.numElementos();
    const unsigned m = ej.caminos[d].bits;
    const unsigned todos = (1u << n) - 1;
    const int giroIzq = std::bit_width(m) - 1;
    const int giroDer = std::bit_width(~m & todos) - 1;
    CaminoEscrito& izquierdo = ej.izquierdos[d];
    CaminoEscrito& derecho = ej.derechos[d];
    // Each keeps P up to its turn, turns, and goes on mirrored: 'd' then 'i's
    // to the right, 'i' then 'd's to the left.
    auto antesDe = [](int k) { return (1u << k) - 1; };
    if (giroDer >= 0)
        derecho.escribir((m & antesDe(giroDer)) | 1u << giroDer, n);
    // A search from the row above along Q, from where Q's first k steps lead.
    auto arriba = [&](TipoBusqueda tipo, const VectDin<char>& Q, int k) {
        const auto i = static_cast<std::size_t>(k);
        return buscarArriba(T, *ej.arriba[i], tipo, Q, contador, ej.profundidadArriba[i]);
    };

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
        bool cambiado = arriba(TipoBusqueda::vertical, P, P.numElementos());
        if (doc.adyacencia4 == 0) {
            if (giroIzq >= 0) { // hayVecinoIzq(P)
                const bool izquierda =
                    arriba(TipoBusqueda::superiorIzquierda,
                           izquierdo.escribir((m & antesDe(giroIzq)) | (todos & ~antesDe(giroIzq + 1)), n), giroIzq);
                cambiado = cambiado || izquierda;
            }
            if (giroDer >= 0) { // hayVecinoDer(P)
                const bool derecha = arriba(TipoBusqueda::superiorDerecha, derecho.pasos, giroDer);
                cambiado = cambiado || derecha;
            }
        }
        // Nobody following the run: no fact is built, none would be kept.
        if (anotandoPasos()) {
            if (antes == 1 && T.valorRaiz() != 1)
                anotar(con(hoja,
                           contador != contadorAntes ? TipoHecho::hojaEtiquetaNueva : TipoHecho::hojaEtiquetaDeArriba,
                           T.valorRaiz()));
            anotarEquivalencias(hoja, entradasAntes);
        }
        if (cambiado) {
            ej.dibujarFila(*this, f);
            esperarPaso();
        }
    }

    if (giroDer >= 0) { // hayVecinoDer(P)
        const int antes = T.valorRaiz();
        const int entradasAntes = equivalencias.numElementos();
        ej.hojaDerecha = nullptr;
        // The right neighbour's value before the search, read when the search reaches it.
        const auto k = static_cast<std::size_t>(giroDer);
        const bool cambiado = buscarDerecha(T, *ej.propios[k], derecho.pasos, contador, giroDer);
        if (anotandoPasos()) {
            if (antes == 1 && T.valorRaiz() != 1)
                anotar(con(hoja, TipoHecho::hojaEtiquetaNueva, T.valorRaiz()));
            if (ej.hojaDerecha && ej.valorDerechaAntes == 1 && ej.hojaDerecha->valorRaiz() != 1) {
                const int inicio = hoja.ultimaColumna + 1;
                const HechoPaso piezaVecina = {.fila = f,
                                               .columna = inicio,
                                               .ultimaColumna = inicio + (CVedDoc::tam >> ej.profundidadDerecha) - 1};
                anotar(con(piezaVecina, TipoHecho::hojaEtiquetaDeIzquierda, ej.hojaDerecha->valorRaiz()));
            }
            HechoPaso haciaElEste = hoja;
            haciaElEste.vecindad = Vecindad::este;
            anotarEquivalencias(haciaElEste, entradasAntes);
        }
        if (cambiado) {
            ej.dibujarFila(*this, f);
            esperarPaso();
        }
    }
}

// Following Q (the first case) and going down the one side of a finer
// division (the second case, for the diagonal searches and toward the right)
// hand the whole result over from a single child, so they run as a loop over
// the depths; only the vertical search over a finer division calls itself twice.
bool CVedView::buscarArriba(ArbolBinario& T, ArbolBinario& A, TipoBusqueda tipo, const VectDin<char>& Q, int& contador,
                            int d)
{
    ArbolBinario* a = &A;
    for (;;) {
        if (a->valorRaiz() != -1)
            break;
        if (d < Q.numElementos()) {
            a = hijoDelPaso(*a, Q.datos[d]); // d < length of Q
            if (!a) {
                ventana()->mensaje("Se ha producido un ERROR.");
                return false;
            }
            ++d;
            continue;
        }
        // The row above is divided more finely than T: the vertical search
        // visits every leaf above T, right to left; a diagonal one only the
        // leaf next to T's corner.
        switch (tipo) {
        case TipoBusqueda::vertical: {
            const bool derecha = buscarArriba(T, a->hijoDer(), tipo, Q, contador, d + 1);
            const bool izquierda = buscarArriba(T, a->hijoIzq(), tipo, Q, contador, d + 1);
            return derecha || izquierda;
        }
        case TipoBusqueda::superiorIzquierda: a = &a->hijoDer(); break;
        case TipoBusqueda::superiorDerecha: a = &a->hijoIzq(); break;
        }
        ++d;
    }

    const int t = T.valorRaiz();
    const int v = a->valorRaiz();
    if (t == 1) {
        if (v == 0 || v == 1) {
            T.valorRaiz() = contador;
            contador = contador + 1;
        } else {
            T.valorRaiz() = v;
        }
        return true;
    }
    if (v != 0 && v != t) {
        equivalencias.insertar(Par(std::min(v, t), std::max(v, t)));
        if (!terminar)
            redibujarEnPaso();
    }
    return false;
}

bool CVedView::buscarDerecha(ArbolBinario& T, ArbolBinario& A, const VectDin<char>& Q, int& contador, int d)
{
    ArbolBinario* hoja = &A;
    while (hoja->valorRaiz() == -1) {
        if (d < Q.numElementos()) {
            hoja = hijoDelPaso(*hoja, Q.datos[d]); // d < length of Q
            if (!hoja) {
                ventana()->mensaje("Se ha producido un ERROR.");
                return false;
            }
        } else {
            hoja = &hoja->hijoIzq(); // toward the leaf that touches T's right end
        }
        ++d;
    }

    if (arboles) {
        arboles->hojaDerecha = hoja;
        arboles->profundidadDerecha = d;
        arboles->valorDerechaAntes = hoja->valorRaiz();
    }
    bool cambiado = false;
    if (T.valorRaiz() == 1) {
        T.valorRaiz() = contador;
        contador = contador + 1;
        cambiado = true;
    }
    const int a = hoja->valorRaiz();
    const int t = T.valorRaiz();
    if (a == 1) {
        hoja->valorRaiz() = t;
        cambiado = true;
    } else if (a != 0 && a != t) {
        equivalencias.insertar(Par(std::min(a, t), std::max(a, t)));
        if (!terminar)
            redibujarEnPaso();
    }
    return cambiado;
}

bool CVedView::hayVecinoIzq(const VectDin<char>& P) const { return ultimo(P, 'd') >= 0; }

bool CVedView::hayVecinoDer(const VectDin<char>& P) const { return ultimo(P, 'i') >= 0; }

VectDin<char> CVedView::caminoIzq(const VectDin<char>& P) const
{
    VectDin<char> resultado;
    caminoVecino(P, ultimo(P, 'd'), resultado);
    return resultado;
}

VectDin<char> CVedView::caminoDer(const VectDin<char>& P) const
{
    VectDin<char> resultado;
    caminoVecino(P, ultimo(P, 'i'), resultado);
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
