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
#include <memory>

#include "vista/VedView.h"

// What one run keeps besides the document's trees, for the walk down each row.
//
// The walk goes node to node, not camino to camino: a node's camino is known
// by what it amounts to, its depth, the first column of its piece and the last
// 'd' and the last 'i' in it (where caminoIzq and caminoDer turn away from it).
// The searches start where their caminos leave the node's own: each camino
// shares its first steps with the node's, so it starts at the node those steps
// lead to in the row above, or in the node's own row, which the walk already
// passed on its way down. From there the rest of a camino is one turn and then
// straight on to a leaf.
struct CVedView::EjecucionArboles {
    // Trees over `tam` cells are at most log2(tam) levels deep.
    static constexpr int niveles = std::bit_width(static_cast<unsigned>(CVedDoc::tam)) - 1;

    explicit EjecucionArboles(CVedView& vista) : v(vista) {}

    CVedView& v;
    int contador = 2;
    int f = 0;
    // The node of the row above that the current node's first d steps lead to
    // (a leaf met earlier stops the way: then it is that leaf), and its depth.
    std::array<NodoBinario*, niveles + 1> arriba{};
    std::array<int, niveles + 1> profundidadArriba{};
    std::array<NodoBinario*, niveles + 1> propios{}; // the current node's ancestors in its own row
    ArbolBinario* hojaDerecha = nullptr;             // the leaf buscarDerecha reached,
    int profundidadDerecha = 0;                      // its depth
    int valorDerechaAntes = 0;                       // and its value when reached

    // The node T at depth d whose piece starts at `inicio`; giroIzq and
    // giroDer: the last 'd' and the last 'i' of its camino, -1 if none.
    void recorrer(NodoBinario* T, int d, int inicio, int giroIzq, int giroDer);
    void hoja(NodoBinario* T, int d, int inicio, int giroIzq, int giroDer);
    // Every leaf of A, right to left, as the vertical search meets them.
    bool vertical(NodoBinario* T, NodoBinario* A);
    // What meeting leaf A of the row above does to leaf T (buscarArriba's last step).
    static bool tocarArriba(CVedView& v, int& t, int a, int& contador);
    // What meeting leaf A of T's own row does to both (buscarDerecha's last step).
    static bool tocarDerecha(CVedView& v, int& t, int& a, int& contador);
    static void anotarEquivalencia(CVedView& v, int a, int t);
    void dibujarFila();
};

namespace {

HechoPaso con(HechoPaso h, TipoHecho tipo, int etiqueta)
{
    h.tipo = tipo;
    h.etiqueta = etiqueta;
    return h;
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
// takes P's length.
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

NodoBinario* izq(const NodoBinario* n) { return n->izq.raiz.nodo; }
NodoBinario* der(const NodoBinario* n) { return n->der.raiz.nodo; }

} // namespace

void CVedView::etiquetarArbolesBinarios()
{
    EjecucionArboles ejecucion(*this);
    arboles = &ejecucion;
    // The table's heading is on screen from the start, before any entry.
    panel.iniciar(nullptr);
    vaciar(equivalencias);
    for (int f = 0; f < CVedDoc::tam; ++f)
        doc.etiqArboles[f] = doc.arboles[f];

    int contador = 2;
    VectDin<char> raiz; // the empty camino
    for (int f = 0; f < CVedDoc::tam; ++f) {
        if (f > 0)
            ejecucion.arriba[0] = doc.etiqArboles[f - 1].raiz.get();
        etiquetarNodo(doc.etiqArboles[f], contador, f, raiz);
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
void CVedView::EjecucionArboles::dibujarFila()
{
    // Nor when the repaint a restart owes will paint the row over.
    if (v.terminar || !v.dibujoVisible() || v.repinteAplazado)
        return;
    // A step always leaves a labelled leaf in the row: one window surface for all its cells.
    const std::unique_ptr<marco::Superficie> s = v.ventana()->superficieVentana();
    v.dibujarEtiquetasArbol(f, 0, CVedDoc::tam, v.doc.etiqArboles[f], s.get());
}

// The walk of row f from T, whose camino is P; the nodes of the row above
// that P leads to are known to the run (they are where the run is).
void CVedView::etiquetarNodo(ArbolBinario& T, int& contador, int f, VectDin<char>& P)
{
    EjecucionArboles& ej = *arboles;
    int inicio = 0;
    for (int i = 0; i < P.numElementos(); ++i)
        if (P.datos[i] == 'd')
            inicio += CVedDoc::tam >> (i + 1);
    ej.contador = contador;
    ej.f = f;
    ej.profundidadArriba[static_cast<std::size_t>(P.numElementos())] = P.numElementos();
    ej.recorrer(T.raiz.get(), P.numElementos(), inicio, ultimo(P, 'd'), ultimo(P, 'i'));
    contador = ej.contador;
}

void CVedView::EjecucionArboles::recorrer(NodoBinario* T, int d, int inicio, int giroIzq, int giroDer)
{
    const auto k = static_cast<std::size_t>(d);
    propios[k] = T;
    if (T->valor == -1) {
        // Where each child's first d + 1 steps lead in the row above: one
        // level further down while the row above is divided as finely.
        NodoBinario* a = arriba[k];
        const bool baja = f > 0 && profundidadArriba[k] == d && a->valor == -1;
        const int profundidad = baja ? d + 1 : profundidadArriba[k];
        arriba[k + 1] = baja ? izq(a) : a;
        profundidadArriba[k + 1] = profundidad;
        recorrer(izq(T), d + 1, inicio, giroIzq, d);
        arriba[k + 1] = baja ? der(a) : a;
        profundidadArriba[k + 1] = profundidad;
        recorrer(der(T), d + 1, inicio + (CVedDoc::tam >> (d + 1)), d, giroDer);
        return;
    }
    if (T->valor != 0)
        hoja(T, d, inicio, giroIzq, giroDer);
}

void CVedView::EjecucionArboles::hoja(NodoBinario* T, int d, int inicio, int giroIzq, int giroDer)
{
    int& t = T->valor;
    // The leaf's piece, for the facts of a run somebody follows: nobody else
    // reads it, so only such a run makes it.
    auto pieza = [&] {
        return HechoPaso{.fila = f, .columna = inicio, .ultimaColumna = inicio + (CVedDoc::tam >> d) - 1};
    };

    if (t == 1 && f == 0) {
        t = contador;
        dibujarFila();
        if (v.anotandoPasos())
            v.anotar(con(pieza(), TipoHecho::hojaEtiquetaNueva, contador));
        v.esperarPaso();
        contador = contador + 1;
    }

    if (f > 0) {
        const int antes = t;
        const int contadorAntes = contador;
        const int entradasAntes = v.equivalencias.numElementos();
        // Every search runs, whatever the others found.
        bool cambiado = vertical(T, arriba[static_cast<std::size_t>(d)]);
        if (v.doc.adyacencia4 == 0) {
            // caminoIzq(P) leaves P at its last 'd' for the left half there,
            // then keeps to the right; caminoDer(P) the mirror image. A leaf
            // of the row above met before the turn is the one searched.
            if (giroIzq >= 0) { // hayVecinoIzq(P)
                NodoBinario* a = arriba[static_cast<std::size_t>(giroIzq)];
                if (a->valor == -1)
                    for (a = izq(a); a->valor == -1;)
                        a = der(a);
                const bool izquierda = tocarArriba(v, t, a->valor, contador);
                cambiado = cambiado || izquierda;
            }
            if (giroDer >= 0) { // hayVecinoDer(P)
                NodoBinario* a = arriba[static_cast<std::size_t>(giroDer)];
                if (a->valor == -1)
                    for (a = der(a); a->valor == -1;)
                        a = izq(a);
                const bool derecha = tocarArriba(v, t, a->valor, contador);
                cambiado = cambiado || derecha;
            }
        }
        // Nobody following the run: no fact is built, none would be kept.
        if (v.anotandoPasos()) {
            if (antes == 1 && t != 1)
                v.anotar(con(pieza(),
                             contador != contadorAntes ? TipoHecho::hojaEtiquetaNueva : TipoHecho::hojaEtiquetaDeArriba,
                             t));
            v.anotarEquivalencias(pieza(), entradasAntes);
        }
        if (cambiado) {
            dibujarFila();
            v.esperarPaso();
        }
    }

    if (giroDer >= 0) { // hayVecinoDer(P)
        const int antes = t;
        const int entradasAntes = v.equivalencias.numElementos();
        // caminoDer(P): to the right half at P's last 'i', then to the left
        // down to the leaf that touches T's right end.
        ArbolBinario* A = &propios[static_cast<std::size_t>(giroDer)]->der;
        int profundidad = giroDer + 1;
        for (; A->valorRaiz() == -1; ++profundidad)
            A = &A->hijoIzq();
        hojaDerecha = A;
        profundidadDerecha = profundidad;
        valorDerechaAntes = A->valorRaiz();
        const bool cambiado = tocarDerecha(v, t, A->valorRaiz(), contador);
        if (v.anotandoPasos()) {
            if (antes == 1 && t != 1)
                v.anotar(con(pieza(), TipoHecho::hojaEtiquetaNueva, t));
            if (valorDerechaAntes == 1 && A->valorRaiz() != 1) {
                const int siguiente = inicio + (CVedDoc::tam >> d);
                const HechoPaso piezaVecina = {.fila = f,
                                               .columna = siguiente,
                                               .ultimaColumna = siguiente + (CVedDoc::tam >> profundidad) - 1};
                v.anotar(con(piezaVecina, TipoHecho::hojaEtiquetaDeIzquierda, A->valorRaiz()));
            }
            HechoPaso haciaElEste = pieza();
            haciaElEste.vecindad = Vecindad::este;
            v.anotarEquivalencias(haciaElEste, entradasAntes);
        }
        if (cambiado) {
            dibujarFila();
            v.esperarPaso();
        }
    }
}

bool CVedView::EjecucionArboles::vertical(NodoBinario* T, NodoBinario* A)
{
    if (A->valor == -1) {
        const bool derecha = vertical(T, der(A));
        const bool izquierda = vertical(T, izq(A));
        return derecha || izquierda;
    }
    return tocarArriba(v, T->valor, A->valor, contador);
}

bool CVedView::EjecucionArboles::tocarArriba(CVedView& v, int& t, int a, int& contador)
{
    if (t == 1) {
        if (a == 0 || a == 1) {
            t = contador;
            contador = contador + 1;
        } else {
            t = a;
        }
        return true;
    }
    if (a != 0 && a != t)
        anotarEquivalencia(v, a, t);
    return false;
}

bool CVedView::EjecucionArboles::tocarDerecha(CVedView& v, int& t, int& a, int& contador)
{
    bool cambiado = false;
    if (t == 1) {
        t = contador;
        contador = contador + 1;
        cambiado = true;
    }
    if (a == 1) {
        a = t;
        cambiado = true;
    } else if (a != 0 && a != t) {
        anotarEquivalencia(v, a, t);
    }
    return cambiado;
}

void CVedView::EjecucionArboles::anotarEquivalencia(CVedView& v, int a, int t)
{
    v.equivalencias.insertar(Par(std::min(a, t), std::max(a, t)));
    if (!v.terminar)
        v.redibujarEnPaso();
}

bool CVedView::buscarArriba(ArbolBinario& T, ArbolBinario& A, TipoBusqueda tipo, const VectDin<char>& Q, int& contador,
                            int d)
{
    if (d < Q.numElementos() && A.valorRaiz() == -1) {
        bool cambiado = false;
        const char paso = Q.datos[d]; // d < length of Q
        if (paso == 'i')
            cambiado = buscarArriba(T, A.hijoIzq(), tipo, Q, contador, d + 1);
        else if (paso == 'd')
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

    return EjecucionArboles::tocarArriba(*this, T.valorRaiz(), A.valorRaiz(), contador);
}

bool CVedView::buscarDerecha(ArbolBinario& T, ArbolBinario& A, const VectDin<char>& Q, int& contador, int d)
{
    if (d < Q.numElementos() && A.valorRaiz() == -1) {
        bool cambiado = false;
        const char paso = Q.datos[d]; // d < length of Q
        if (paso == 'i')
            cambiado = buscarDerecha(T, A.hijoIzq(), Q, contador, d + 1);
        else if (paso == 'd')
            cambiado = buscarDerecha(T, A.hijoDer(), Q, contador, d + 1);
        else
            ventana()->mensaje("Se ha producido un ERROR.");
        return cambiado;
    }

    if (A.valorRaiz() == -1) // toward the leaf that touches T's right end
        return buscarDerecha(T, A.hijoIzq(), Q, contador, d + 1);

    if (arboles) {
        arboles->hojaDerecha = &A;
        arboles->profundidadDerecha = d;
        arboles->valorDerechaAntes = A.valorRaiz();
    }
    return EjecucionArboles::tocarDerecha(*this, T.valorRaiz(), A.valorRaiz(), contador);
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

namespace {

void reemplazarEnNodo(NodoBinario* n, const std::vector<int>& finales)
{
    while (n->valor == -1) {
        reemplazarEnNodo(n->izq.raiz.get(), finales);
        n = n->der.raiz.get(); // the right subtree without a call of its own
    }
    if (n->valor != 0)
        n->valor = CVedView::etiquetaFinal(finales, n->valor);
}

} // namespace

void CVedView::reemplazarEtiqueta(ArbolBinario& arbol, const std::vector<int>& finales)
{
    reemplazarEnNodo(arbol.raiz.get(), finales);
}
