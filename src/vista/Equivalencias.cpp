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
    int mayor = 0, menor = 0;
    for (const Par& p : local) {
        mayor = std::max({mayor, p.primero, p.segundo});
        menor = std::min({menor, p.primero, p.segundo});
    }
    const int n = mayor + 1;

    // The same order as the table's own stable sort by `primero`; a table
    // recorded in that order already (the checkerboard's, for one) needs no sort.
    // The labels are small counts, so the entries are dealt by label, each
    // label's in the order recorded: the same order as a stable sort.
    if (!std::is_sorted(local.begin(), local.end())) {
        if (menor < 0) {
            std::stable_sort(local.begin(), local.end());
        } else {
            std::vector<int> desde(static_cast<std::size_t>(n) + 1, 0);
            for (const Par& p : local)
                ++desde[static_cast<std::size_t>(p.primero) + 1];
            for (int x = 0; x < n; ++x)
                desde[static_cast<std::size_t>(x) + 1] += desde[static_cast<std::size_t>(x)];
            std::vector<Par> ordenadas(local.size());
            for (const Par& p : local)
                ordenadas[static_cast<std::size_t>(desde[static_cast<std::size_t>(p.primero)]++)] = p;
            local.swap(ordenadas);
        }
    }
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

int PanelEquivalencias::x() const
{
    const CVedView::Metricas m = vista.metricas();
    return m.margenX + (CVedDoc::tam + 2) * m.tamCelda;
}

int PanelEquivalencias::y() const { return vista.disposicionGrande() ? 20 : 10; }

void PanelEquivalencias::iniciar(marco::Superficie* s)
{
    linea = 0;
    lugar = 0;
    std::unique_ptr<marco::Superficie> propia;
    if (!s) {
        propia = vista.ventana()->superficieVentana();
        s = propia.get();
    }
    s->colorFondoTexto(marco::colores::blanco);
    s->texto(x(), y(), "Equivalencias");
}

void PanelEquivalencias::dibujarEntrada(int primera, int segunda, marco::Superficie* s)
{
    if (linea < lineasPanel) {
        const int fila = 2 * linea + 1;
        const int columna = CVedDoc::tam + 3 * lugar + 2;
        vista.dibujarEtiqueta(fila, columna, primera, s);
        vista.dibujarEtiqueta(fila, columna + 1, segunda, s);
        if (++lugar == entradasPorLinea) {
            ++linea;
            lugar = 0;
        }
    } else if (linea == lineasPanel) {
        std::unique_ptr<marco::Superficie> propia;
        if (!s) {
            propia = vista.ventana()->superficieVentana();
            s = propia.get();
        }
        s->colorFondoTexto(marco::colores::blanco);
        s->texto(x() + desplazamientoPuntos, y(), textoPuntos);
        linea = lineasPanel + 1;
    }
}

void PanelEquivalencias::dibujar(marco::Superficie& s) const
{
    const int modo = vista.GetDocument().modo;
    if (!vista.enEjecucion() || (modo != modoSecuencias && modo != modoArbolesBinarios && modo != modoCuaternario))
        return;
    const TablaEquivalencias& tabla = vista.tablaEquivalencias();
    s.colorFondoTexto(marco::colores::blanco);
    s.texto(x(), y(), "Equivalencias");
    for (int e = 0; e < tabla.numElementos(); ++e) {
        if (e == entradasPanel) {
            s.colorFondoTexto(marco::colores::blanco);
            s.texto(x() + desplazamientoPuntos, y(), textoPuntos);
            break;
        }
        const int fila = 2 * (e / entradasPorLinea) + 1;
        const int columna = CVedDoc::tam + 3 * (e % entradasPorLinea) + 2;
        vista.dibujarEtiqueta(fila, columna, tabla[e].primero, &s);
        vista.dibujarEtiqueta(fila, columna + 1, tabla[e].segundo, &s);
    }
}
