// SPDX-License-Identifier: GPL-3.0-or-later
// Neighbour search on the label quadtree. The written search (buscarVecinos)
// never looks at cell coordinates: it climbs the leaf's path to the level where the wanted
// direction stays inside the parent square (the turning level), steps into the
// mirrored quadrant there and descends again with mirrored child indices,
// stopping early on a larger leaf. Coordinates appear only in the step events:
// every step down keeps the square of the node reached (`bajar`), so a visited
// leaf's place is known without searching for it again from the root.
//
// The climb passes the path elements c[L-1], c[L-2], ..., c[nivel] (its
// subida), and the descent takes them back from the last one passed: at depth
// k it takes c[k], and L - k of them are left. So the searches read them off
// the path itself, and the far searches read the mirrored part of the path as
// mirrored, instead of each keeping copies of both.
// No search reads a path element at or past the path's length, so the
// elements are read straight from the array, without the checked access.

#include <array>
#include <bit>

#include "vista/RecorridoHojas.h"

// One neighbour search in progress: the square of the node it stands on,
// kept by every step down while the run's steps are told, so a visited leaf's
// place is known without searching for it again from the root. Untold, the
// square is not kept: nothing would read it.
struct CVedView::BusquedaVecinos {
    using Cuadro = CuadroCuaternario;
    CVedView& v;
    bool conCuadro = v.anotandoPasos();
    Cuadro cuadro{0, 0, CVedDoc::tam};

    // Child k of a, the square following.
    ArbolCuaternario& bajar(ArbolCuaternario& a, int k)
    {
        if (conCuadro) {
            cuadro.lado >>= 1; // sides are powers of two
            if (k & 1)
                cuadro.columna += cuadro.lado;
            if (k & 2)
                cuadro.fila += cuadro.lado;
        }
        return a.hijo(k);
    }
    // What a visit does on the leaf it reached, the leaf of the current square.
    void alcanzada(ArbolCuaternario& n, Vecindad vecindad, int e);
};

namespace {

// Child indices: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
int espejoEsteOeste(int k) { return k ^ 1; }
int espejoNorteSur(int k) { return k ^ 2; }
bool esOeste(int k) { return k == 0 || k == 2; }
bool esEste(int k) { return k == 1 || k == 3; }
bool noEsSureste(int k) { return k != 3; }
bool noEsSuroeste(int k) { return k != 2; }
bool esNorte(int k) { return k == 0 || k == 1; }

bool esInterior(const ArbolCuaternario& a) { return !a.esVacio() && a.valorRaiz() == -1; }

// Climb from the leaf towards the root until an element of the stop set;
// false when the leaf lies on the image border on that side.
template <typename Parada>
bool subir(const VectDin<char>& camino, Parada parada, int& nivel)
{
    for (int i = camino.numElementos() - 1; i >= 0; --i)
        if (parada(camino.datos[i])) {
            nivel = i;
            return true;
        }
    return false;
}

template <typename Pred>
bool algunoAntes(const VectDin<char>& camino, int nivel, Pred pred)
{
    for (int i = 0; i < nivel; ++i)
        if (pred(camino.datos[i]))
            return true;
    return false;
}

// Which neighbour a visit reaches, named by the children it walks.
Vecindad direccionVisita(int hijoA, int hijoB)
{
    if (hijoB == 2)
        return Vecindad::este;
    if (hijoB == 1)
        return Vecindad::sur;
    return hijoA == 0 ? Vecindad::sureste : Vecindad::suroeste;
}

// Elements of the subida still to take at depth k.
int quedan(const VectDin<char>& camino, int k) { return camino.numElementos() - k; }

} // namespace

// ---- Visits ---------------------------------------------------------------------------

// The visit rule on the node a search reached; an inner node passes the visit
// on to its children hijoA and then hijoB (hijoB < 0: one child only).
void CVedView::visitarHoja(ArbolCuaternario& n, int e, int hijoA, int hijoB)
{
    const int valor = n.valorRaiz();
    if (valor == -1) {
        const BusquedaVecinos::Cuadro padre = busqueda->cuadro;
        visitarHoja(busqueda->bajar(n, hijoA), e, hijoA, hijoB);
        busqueda->cuadro = padre;
        if (hijoB >= 0) {
            visitarHoja(busqueda->bajar(n, hijoB), e, hijoA, hijoB);
            busqueda->cuadro = padre;
        }
        return;
    }
    // Background, or the leaf's own label: no step, so nothing more to look at.
    if (valor == 0 || valor == e)
        return;
    busqueda->alcanzada(n, direccionVisita(hijoA, hijoB), e);
}

void CVedView::BusquedaVecinos::alcanzada(ArbolCuaternario& n, Vecindad vecindad, int e)
{
    const int valor = n.valorRaiz();
    if (valor == 0 || valor == e)
        return;

    if (valor == 1)
        n.modificarRaiz(e);
    else
        v.equivalencias.insertar(Par(e < valor ? e : valor, e < valor ? valor : e));
    // Nobody following the run: no fact is built, none would be kept.
    if (v.anotandoPasos()) {
        HechoPaso hecho{
            .fila = cuadro.fila, .columna = cuadro.columna, .lado = cuadro.lado, .vecindad = vecindad, .etiqueta = e};
        if (valor == 1) {
            hecho.tipo = TipoHecho::vecinaTomaEtiqueta;
            v.anotar(hecho);
        } else {
            hecho.tipo = TipoHecho::vecinaLlevaEtiqueta;
            hecho.otraEtiqueta = valor;
            v.anotar(hecho);
            v.anotarEquivalencias(hecho, v.equivalencias.numElementos() - 1);
        }
    }
    v.pasoEtiquetado();
}

void CVedView::visitarBordeOeste(ArbolCuaternario& bloque, int e) { visitarHoja(bloque, e, 0, 2); }
void CVedView::visitarBordeNorte(ArbolCuaternario& bloque, int e) { visitarHoja(bloque, e, 0, 1); }
void CVedView::visitarEsquinaNO(ArbolCuaternario& bloque, int e) { visitarHoja(bloque, e, 0, -1); }
void CVedView::visitarEsquinaNE(ArbolCuaternario& bloque, int e) { visitarHoja(bloque, e, 1, -1); }

// ---- Dispatch -------------------------------------------------------------------------

void CVedView::buscarVecinos(const VectDin<char>& camino, int etiqueta)
{
    const int L = camino.numElementos();
    if (L == 0)
        return; // the whole image is one leaf
    const char* const c = camino.datos;
    const int propio = c[L - 1];
    BusquedaVecinos estaBusqueda{*this};
    BusquedaVecinos* const anterior = busqueda;
    busqueda = &estaBusqueda;

    // Every search but the far ones first walks down the leaf's own path to its
    // turning node N: one walk serves them all. Each starts at N, where its
    // walk from the root would arrive. The far searches turn on their way
    // down, so they start higher up, where they turn. The leaf walk of a run
    // has just come down that path: its nodes are read where it keeps them.
    constexpr std::size_t niveles = RecorridoHojas::niveles + 1;
    std::array<ArbolCuaternario*, niveles> propios;
    ArbolCuaternario* const* nodos = propios.data();
    if (const RecorridoHojas* const r = recorridoHojas; r && r->estaEn(camino)) {
        nodos = r->nodos.data();
    } else {
        propios[0] = &doc.etiqCuaternario;
        for (int i = 0; i < L - 1; ++i) {
            const auto j = static_cast<std::size_t>(i + 1);
            propios[j] = &propios[j - 1]->hijo(c[i]);
        }
    }
    auto desde = [&](int nivel) -> ArbolCuaternario& {
        if (estaBusqueda.conCuadro)
            estaBusqueda.cuadro = cuadroDeCamino(c, nivel);
        return *nodos[nivel];
    };
    // A far search's turned descent follows the path itself down to the
    // deepest element of c[0] .. c[m] in its turn set, where it may turn.
    auto inicioGiro = [&](int m, bool (*enGiro)(int)) {
        int j = m;
        while (j >= 0 && !enGiro(c[j]))
            --j;
        return j >= 0 ? j : m;
    };
    int nivel = 0;

    if (subir(camino, esOeste, nivel))
        vecinoEste(desde(nivel), camino, nivel, nivel, etiqueta);
    if (subir(camino, esNorte, nivel))
        vecinoSur(desde(nivel), camino, nivel, nivel, etiqueta);
    if (doc.adyacencia4 != 0) {
        busqueda = anterior;
        return;
    }

    // South-east corner. The far searches take one more element of the path
    // into their subida, the one above the turning element.
    switch (propio) {
    case 0: esquinaSEHermano(desde(L - 1), camino, L - 1, L - 1, etiqueta); break;
    case 1:
        if (subir(camino, esOeste, nivel))
            esquinaSEporEste(desde(nivel), camino, nivel, nivel, etiqueta);
        break;
    case 2:
        if (subir(camino, esNorte, nivel))
            esquinaSEporSur(desde(nivel), camino, nivel, nivel, etiqueta);
        break;
    default:
        if (subir(camino, noEsSureste, nivel)) {
            const int giro = c[nivel];
            if (giro == 0)
                esquinaSEDiagonal(desde(nivel), camino, nivel, nivel, etiqueta);
            else if (giro == 1 && algunoAntes(camino, nivel, esOeste)) {
                const int j = inicioGiro(nivel - 1, esOeste);
                esquinaSELejanaEste(desde(j), camino, j, nivel - 1, etiqueta, false);
            } else if (giro == 2 && algunoAntes(camino, nivel, esNorte)) {
                const int j = inicioGiro(nivel - 1, esNorte);
                esquinaSELejanaSur(desde(j), camino, j, nivel - 1, etiqueta, false);
            }
        }
        break;
    }

    // South-west corner.
    switch (propio) {
    case 1: esquinaSOHermano(desde(L - 1), camino, L - 1, L - 1, etiqueta); break;
    case 0:
        if (subir(camino, esEste, nivel))
            esquinaSOporOeste(desde(nivel), camino, nivel, nivel, etiqueta);
        break;
    case 3:
        if (subir(camino, esNorte, nivel))
            esquinaSOporSur(desde(nivel), camino, nivel, nivel, etiqueta);
        break;
    default:
        if (subir(camino, noEsSuroeste, nivel)) {
            const int giro = c[nivel];
            if (giro == 1)
                esquinaSODiagonal(desde(nivel), camino, nivel, nivel, etiqueta);
            else if (giro == 0 && algunoAntes(camino, nivel, esEste)) {
                const int j = inicioGiro(nivel - 1, esEste);
                esquinaSOLejanaOeste(desde(j), camino, j, nivel - 1, etiqueta, false);
            } else if (giro == 3 && algunoAntes(camino, nivel, esNorte)) {
                const int j = inicioGiro(nivel - 1, esNorte);
                esquinaSOLejanaSur(desde(j), camino, j, nivel - 1, etiqueta, false);
            }
        }
        break;
    }
    busqueda = anterior;
}

// Each search goes down one level per turn of a loop rather than per call:
// k is the depth of the node it stands on, so the path elements at and
// below k are the part of the subida it has not taken yet.

// ---- Side searches --------------------------------------------------------------------
// Down to the turning node along the path, then the mirrored path back down
// until the block of the leaf's size, or a larger leaf, beyond the side.

namespace {

template <typename Busqueda>
ArbolCuaternario& lado(Busqueda& b, ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel,
                       int (*espejo)(int))
{
    ArbolCuaternario* n = &a;
    for (; k < nivel; ++k)
        n = &b.bajar(*n, camino.datos[k]);
    for (; quedan(camino, k) > 0 && esInterior(*n); ++k)
        n = &b.bajar(*n, espejo(camino.datos[k]));
    return *n;
}

} // namespace

void CVedView::vecinoEste(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e)
{
    visitarBordeOeste(lado(*busqueda, a, camino, k, nivel, espejoEsteOeste), e);
}

void CVedView::vecinoSur(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e)
{
    visitarBordeNorte(lado(*busqueda, a, camino, k, nivel, espejoNorteSur), e);
}

// ---- Sibling corner searches ----------------------------------------------------------
// The corner is the centre of the parent: the diagonal sibling holds the cell beyond it.

namespace {

template <typename Busqueda>
ArbolCuaternario& padre(Busqueda& b, ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel)
{
    ArbolCuaternario* n = &a;
    for (; k < nivel; ++k)
        n = &b.bajar(*n, camino.datos[k]);
    return *n;
}

} // namespace

void CVedView::esquinaSEHermano(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e)
{
    visitarEsquinaNO(busqueda->bajar(padre(*busqueda, a, camino, k, nivel), 3), e);
}

void CVedView::esquinaSOHermano(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e)
{
    visitarEsquinaNE(busqueda->bajar(padre(*busqueda, a, camino, k, nivel), 2), e);
}

// ---- Parent-side corner searches ------------------------------------------------------
// Reach the block of the parent's size across the parent's side; a leaf there
// also touches the leaf's side, so only an inner block is searched further.
// Null when there is nothing to search.

namespace {

template <typename Busqueda>
ArbolCuaternario* ladoPadre(Busqueda& b, ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel,
                            int (*espejo)(int), int hijoFinal)
{
    ArbolCuaternario* n = &a;
    for (; k < nivel; ++k)
        n = &b.bajar(*n, camino.datos[k]);
    for (; quedan(camino, k) > 1 && esInterior(*n); ++k)
        n = &b.bajar(*n, espejo(camino.datos[k]));
    if (quedan(camino, k) == 1 && esInterior(*n))
        return &b.bajar(*n, hijoFinal);
    return nullptr;
}

} // namespace

void CVedView::esquinaSEporEste(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e)
{
    if (ArbolCuaternario* b = ladoPadre(*busqueda, a, camino, k, nivel, espejoEsteOeste, 2))
        visitarEsquinaNO(*b, e);
}

void CVedView::esquinaSOporOeste(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e)
{
    if (ArbolCuaternario* b = ladoPadre(*busqueda, a, camino, k, nivel, espejoEsteOeste, 3))
        visitarEsquinaNE(*b, e);
}

void CVedView::esquinaSEporSur(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e)
{
    if (ArbolCuaternario* b = ladoPadre(*busqueda, a, camino, k, nivel, espejoNorteSur, 1))
        visitarEsquinaNO(*b, e);
}

void CVedView::esquinaSOporSur(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e)
{
    if (ArbolCuaternario* b = ladoPadre(*busqueda, a, camino, k, nivel, espejoNorteSur, 0))
        visitarEsquinaNE(*b, e);
}

// ---- Diagonal corner searches ---------------------------------------------------------
// The turning element leads into the diagonal sibling; from there the descent
// keeps to the quadrant holding the corner. Any leaf met inside that sibling
// touches the leaf at the corner only.

namespace {

template <typename Busqueda>
ArbolCuaternario& diagonal(Busqueda& b, ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel,
                           int primerPaso, int pasoSiguiente)
{
    ArbolCuaternario* n = &a;
    for (; k < nivel; ++k)
        n = &b.bajar(*n, camino.datos[k]);
    for (; quedan(camino, k) > 1 && esInterior(*n); ++k)
        n = &b.bajar(*n, k == nivel ? primerPaso : pasoSiguiente);
    if (esInterior(*n))
        return b.bajar(*n, pasoSiguiente);
    return *n;
}

} // namespace

void CVedView::esquinaSEDiagonal(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e)
{
    visitarEsquinaNO(diagonal(*busqueda, a, camino, k, nivel, 3, 0), e);
}

void CVedView::esquinaSODiagonal(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e)
{
    visitarEsquinaNE(diagonal(*busqueda, a, camino, k, nivel, 2, 1), e);
}

// ---- Far corner searches --------------------------------------------------------------
// The corner lies on a side of the turning node N; the turned descent finds the
// node across that side without coordinates: it follows the path and, at the
// deepest element on the near side of the search, crosses over and follows the
// mirror image of the rest of the path above N.

namespace {

struct Lejana {
    bool (*enGiro)(int); // turn set: children on the near side of the search
    int (*espejo)(int);  // mirror across the side
    int segundoPaso;     // quadrant of N's neighbour that holds the corner
    int pasoSiguiente;   // then towards the corner; also the final child
};

// The block whose corner visit the search makes; null when it makes none.
template <typename Busqueda>
ArbolCuaternario* lejana(Busqueda& b, const Lejana& t, ArbolCuaternario& a, const VectDin<char>& camino, int k,
                         int nivel, bool girado)
{
    const char* const c = camino.datos;
    ArbolCuaternario* n = &a;
    for (; k < nivel; ++k) {
        // Past the turn, the elements above N are taken mirrored.
        int hijo = girado ? t.espejo(c[k]) : c[k];
        bool giraAqui = !girado && t.enGiro(c[k]);
        for (int j = k + 1; giraAqui && j <= nivel; ++j)
            if (t.enGiro(c[j]))
                giraAqui = false;
        if (giraAqui) {
            hijo = t.espejo(c[k]);
            girado = true;
        }
        if (n->esVacio() || n->hijo(hijo).esVacio())
            return nullptr; // a leaf across the side: the side search has met it
        n = &b.bajar(*n, hijo);
    }
    for (; quedan(camino, k) > 1 && esInterior(*n); ++k) {
        const int tomados = k - nivel;
        n = &b.bajar(*n, tomados == 0 ? t.espejo(c[k]) : tomados == 1 ? t.segundoPaso : t.pasoSiguiente);
    }
    if (quedan(camino, k) == 1 && esInterior(*n))
        return &b.bajar(*n, t.pasoSiguiente);
    if (k - nivel >= 2)
        return n; // a leaf inside the corner's quadrant: it touches at the corner only
    return nullptr;
}

bool oeste(int k) { return esOeste(k); }
bool este(int k) { return esEste(k); }
bool norte(int k) { return esNorte(k); }

const Lejana lejanaSEEste{oeste, espejoEsteOeste, 2, 0};
const Lejana lejanaSESur{norte, espejoNorteSur, 1, 0};
const Lejana lejanaSOOeste{este, espejoEsteOeste, 3, 1};
const Lejana lejanaSOSur{norte, espejoNorteSur, 0, 1};

} // namespace

void CVedView::esquinaSELejanaEste(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e,
                                   bool girado)
{
    if (ArbolCuaternario* b = lejana(*busqueda, lejanaSEEste, a, camino, k, nivel, girado))
        visitarEsquinaNO(*b, e);
}

void CVedView::esquinaSELejanaSur(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e,
                                  bool girado)
{
    if (ArbolCuaternario* b = lejana(*busqueda, lejanaSESur, a, camino, k, nivel, girado))
        visitarEsquinaNO(*b, e);
}

void CVedView::esquinaSOLejanaOeste(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e,
                                    bool girado)
{
    if (ArbolCuaternario* b = lejana(*busqueda, lejanaSOOeste, a, camino, k, nivel, girado))
        visitarEsquinaNE(*b, e);
}

void CVedView::esquinaSOLejanaSur(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e,
                                  bool girado)
{
    if (ArbolCuaternario* b = lejana(*busqueda, lejanaSOSur, a, camino, k, nivel, girado))
        visitarEsquinaNE(*b, e);
}
