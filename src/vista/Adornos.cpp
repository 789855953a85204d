// SPDX-License-Identifier: GPL-3.0-or-later
#include "vista/Adornos.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "documento/EtiquetasCeldas.h"
#include "vista/VedView.h"

namespace adornos {

namespace {

// Grey, so the numbers read as a ruler and not as part of the image.
constexpr marco::Color tintaNumeros{110, 110, 110};
constexpr int anchoNumeroFila = 16;
constexpr int separacion = 2;

// Small enough for two digits in the narrowest cell of the layout.
int alturaNumeros(int tamCelda) { return std::clamp(tamCelda - 4, 7, 11); }

// Okabe and Ito's palette without its black, which is the object cells' colour.
constexpr std::array<marco::Color, 7> paleta{{
    {230, 159, 0},   // orange
    {86, 180, 233},  // sky blue
    {0, 158, 115},   // bluish green
    {240, 228, 66},  // yellow
    {0, 114, 178},   // blue
    {213, 94, 0},    // vermilion
    {204, 121, 167}, // reddish purple
}};

bool enFinal(const CVedView& v) { return v.enEjecucion() && v.enResultadoFinal() && v.GetDocument().modo > 0; }

} // namespace

Bandas bandasNumeros()
{
    // The column numbers of the largest cells reach a little past the extent.
    return {anchoNumeroFila + separacion, 0, 0, separacion + alturaNumeros(18) + 2};
}

void dibujarNumeros(marco::Superficie& s, const CVedView& vista)
{
    const CVedView::Metricas v = vista.metricas();
    const int t = v.tamCelda;
    const int n = CVedDoc::tam;
    s.colorTexto(tintaNumeros);
    s.colorFondoTexto(marco::colores::blanco);
    s.seleccionarFuente(alturaNumeros(t));
    for (int f = 0; f < n; ++f) {
        const int y = v.margenY + f * t;
        const marco::Rect r{v.margenX - separacion - anchoNumeroFila, y + 1, v.margenX - separacion, y + t};
        if (s.visible(r)) // the text stays within r
            s.textoCentrado(r, std::to_string(f));
    }
    const int y = v.margenY + n * t + separacion;
    for (int c = 0; c < n; ++c) {
        const int x = v.margenX + c * t;
        const marco::Rect r{x, y, x + t + 1, y + alturaNumeros(t) + 2};
        if (s.visible(r))
            s.textoCentrado(r, std::to_string(c));
    }
    s.restaurarFuente();
    s.colorTexto(marco::colores::negro);
}

marco::Color colorComponente(int indice)
{
    const int k = static_cast<int>(paleta.size());
    return paleta[static_cast<std::size_t>(((indice % k) + k) % k)];
}

std::vector<int> etiquetasFinales(const CVedView& v)
{
    if (!enFinal(v))
        return {};
    const EtiquetasCeldas e = etiquetasPorCelda(v.GetDocument(), v.GetDocument().modo);
    std::set<int> vistas;
    for (const auto& fila : e)
        for (int etiqueta : fila)
            if (etiqueta != 0)
                vistas.insert(etiqueta);
    return {vistas.begin(), vistas.end()};
}

void dibujarColoresComponentes(marco::Superficie& s, const CVedView& v)
{
    if (!enFinal(v))
        return;
    const EtiquetasCeldas e = etiquetasPorCelda(v.GetDocument(), v.GetDocument().modo);
    const std::vector<int> orden = etiquetasFinales(v);
    const bool grande = v.disposicionGrande();
    for (int f = 0; f < CVedDoc::tam; ++f)
        for (int c = 0; c < CVedDoc::tam; ++c) {
            const int etiqueta = e[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)];
            if (etiqueta == 0)
                continue;
            const auto donde = std::lower_bound(orden.begin(), orden.end(), etiqueta);
            const marco::Color color = colorComponente(static_cast<int>(donde - orden.begin()));
            const marco::Rect r = v.rectCelda(f, c);
            s.rellenarRect(r, color);
            s.colorFondoTexto(color);
            s.seleccionarFuente(CVedView::alturaFuenteEtiqueta(etiqueta, grande));
            s.textoCentrado(r, std::to_string(etiqueta));
            s.restaurarFuente();
        }
    s.colorFondoTexto(marco::colores::blanco);
}

} // namespace adornos
