// SPDX-License-Identifier: GPL-3.0-or-later
// Equivalence table: resolution into smallest labels and the panel that shows
// the recorded pairs beside the image.

#include <algorithm>
#include <numeric>
#include <vector>

#include "vista/VedView.h"

namespace {

constexpr int entradasPorLinea = 7;
constexpr int lineasPanel = 16;
constexpr int entradasPanel = entradasPorLinea * lineasPanel; // 112
constexpr int desplazamientoPuntos = 110;                     // "(. . .)" right of the heading
const char* const textoPuntos = "(. . .)";

} // namespace

// The resolution replaces, from the last sorted entry to the first, label b by
// label a throughout the representation and in the entries still to come. Both
// act on every holder of b at once, so the labels that show the same value at
// some moment keep showing the same value: one set per value, with the value
// kept at the set's root. Replaying the replacements on these sets costs next
// to nothing, and one walk of the representation then writes every piece's
// final label, instead of one walk per entry.
std::vector<int> CVedView::resolverEquivalencias(const std::function<void(int, int)>& reemplazar)
{
    // The view's table stays as recorded: the panel keeps showing it.
    std::vector<Par> local(equivalencias.datos, equivalencias.datos + equivalencias.numElementos());
    // The same order as the table's own stable sort by `primero`; a table
    // recorded in that order already (the checkerboard's, for one) needs no sort.
    if (!std::is_sorted(local.begin(), local.end()))
        std::stable_sort(local.begin(), local.end());

    int mayor = 0;
    for (const Par& p : local)
        mayor = std::max({mayor, p.primero, p.segundo});
    const int n = mayor + 1;
    std::vector<int> padre(n), valor(n), conjuntoDe(n);
    std::iota(padre.begin(), padre.end(), 0);
    std::iota(valor.begin(), valor.end(), 0);           // the value a set's root shows
    std::iota(conjuntoDe.begin(), conjuntoDe.end(), 0); // the root showing a value; -1: none
    auto raiz = [&](int x) {
        while (padre[x] != x) {
            padre[x] = padre[padre[x]];
            x = padre[x];
        }
        return x;
    };

    for (int k = static_cast<int>(local.size()) - 1; k >= 0; --k) {
        const int a = local[static_cast<std::size_t>(k)].primero;
        const int rb = raiz(local[static_cast<std::size_t>(k)].segundo);
        const int b = valor[rb]; // entry k's second label as it now reads
        if (reemplazar)
            reemplazar(a, b);
        if (a == b)
            continue;
        const int ra = conjuntoDe[a];
        conjuntoDe[b] = -1;
        if (ra < 0) {
            valor[rb] = a;
            conjuntoDe[a] = rb;
        } else {
            padre[rb] = ra;
        }
    }

    std::vector<int> finales(n);
    for (int x = 0; x < n; ++x)
        finales[x] = valor[raiz(x)];
    return finales;
}

int CVedView::xPanel() const { return margenX + (CVedDoc::tam + 2) * tamCelda; }

int CVedView::yPanel() const { return disposicionGrande() ? 20 : 10; }

void CVedView::iniciarPanel(marco::Superficie* s)
{
    lineaPanel = 0;
    lugarPanel = 0;
    std::unique_ptr<marco::Superficie> propia;
    if (!s) {
        propia = ventanaVista.superficieVentana();
        s = propia.get();
    }
    s->colorFondoTexto(marco::colores::blanco);
    s->texto(xPanel(), yPanel(), "Equivalencias");
}

void CVedView::dibujarEntradaPanel(int primera, int segunda, marco::Superficie* s)
{
    if (lineaPanel < lineasPanel) {
        const int fila = 2 * lineaPanel + 1;
        const int columna = CVedDoc::tam + 3 * lugarPanel + 2;
        dibujarEtiqueta(fila, columna, primera, s);
        dibujarEtiqueta(fila, columna + 1, segunda, s);
        if (++lugarPanel == entradasPorLinea) {
            ++lineaPanel;
            lugarPanel = 0;
        }
    } else if (lineaPanel == lineasPanel) {
        std::unique_ptr<marco::Superficie> propia;
        if (!s) {
            propia = ventanaVista.superficieVentana();
            s = propia.get();
        }
        s->colorFondoTexto(marco::colores::blanco);
        s->texto(xPanel() + desplazamientoPuntos, yPanel(), textoPuntos);
        lineaPanel = lineasPanel + 1;
    }
}

void CVedView::dibujarPanelEquivalencias(marco::Superficie& s)
{
    const int modo = doc.modo;
    if (!ejecutando || (modo != modoSecuencias && modo != modoArbolesBinarios && modo != modoCuaternario))
        return;
    s.colorFondoTexto(marco::colores::blanco);
    s.texto(xPanel(), yPanel(), "Equivalencias");
    for (int e = 0; e < equivalencias.numElementos(); ++e) {
        if (e == entradasPanel) {
            s.colorFondoTexto(marco::colores::blanco);
            s.texto(xPanel() + desplazamientoPuntos, yPanel(), textoPuntos);
            break;
        }
        const int fila = 2 * (e / entradasPorLinea) + 1;
        const int columna = CVedDoc::tam + 3 * (e % entradasPorLinea) + 2;
        dibujarEtiqueta(fila, columna, equivalencias[e].primero, &s);
        dibujarEtiqueta(fila, columna + 1, equivalencias[e].segundo, &s);
    }
}
