// SPDX-License-Identifier: GPL-3.0-or-later
#include "vista/DibujoEjercicio.h"

#include <string>

#include "vista/PanelEquivalencias.h"
#include "vista/VedView.h"

namespace dibujoEjercicio {

namespace {

// A frame of thickness `grosor` whose outer edge is `r`, made of fills so that
// its pixels are the same on every surface.
void recuadro(marco::Superficie& s, const marco::Rect& r, int grosor, marco::Color color)
{
    if (r.derecha - r.izquierda <= 2 * grosor || r.abajo - r.arriba <= 2 * grosor) {
        s.rellenarRect(r, color);
        return;
    }
    s.rellenarRect({r.izquierda, r.arriba, r.derecha, r.arriba + grosor}, color);
    s.rellenarRect({r.izquierda, r.abajo - grosor, r.derecha, r.abajo}, color);
    s.rellenarRect({r.izquierda, r.arriba + grosor, r.izquierda + grosor, r.abajo - grosor}, color);
    s.rellenarRect({r.derecha - grosor, r.arriba + grosor, r.derecha, r.abajo - grosor}, color);
}

// The piece's square on the grid lines around it, widened by `margen` (inward when negative).
marco::Rect contorno(const CVedView& v, const Zona& z, int margen)
{
    const CVedView::Metricas m = v.metricas();
    const int x = m.margenX + z.columna * m.tamCelda, y = m.margenY + z.fila * m.tamCelda;
    return {x - margen, y - margen, x + z.ancho * m.tamCelda + margen + 1, y + z.alto * m.tamCelda + margen + 1};
}

template <typename F>
void paraCadaCelda(const Zona& z, F&& f)
{
    for (int r = z.fila; r < z.fila + z.alto; ++r)
        for (int c = z.columna; c < z.columna + z.ancho; ++c)
            f(r, c);
}

int en(const std::vector<int>& v, std::size_t k) { return k < v.size() ? v[k] : 0; }

// A number in every cell of a piece, on `fondo` in `tinta`, in the label font.
void numeroEnPieza(marco::Superficie& s, const CVedView& vista, const Zona& z, const std::string& texto, int alto,
                   marco::Color fondo, marco::Color tinta)
{
    s.seleccionarFuente(alto);
    s.colorFondoTexto(fondo);
    s.colorTexto(tinta);
    paraCadaCelda(z, [&](int f, int c) {
        const marco::Rect r = vista.rectCelda(f, c);
        s.rellenarRect(r, fondo);
        s.textoCentrado(r, texto);
    });
    s.colorTexto(marco::colores::negro);
    s.restaurarFuente();
}

} // namespace

void dibujar(marco::Superficie& s, CVedView& vista, const Dibujo& d)
{
    const bool grande = vista.disposicionGrande();
    for (std::size_t k = 0; k < d.piezas.size(); ++k) {
        if (const int e = en(d.etiquetas, k); e != 0)
            paraCadaCelda(d.piezas[k], [&](int f, int c) { vista.dibujarEtiqueta(f, c, e, &s); });
        else if (const int t = en(d.tenues, k); t != 0)
            numeroEnPieza(s, vista, d.piezas[k], std::to_string(t), CVedView::alturaFuenteEtiqueta(t, grande),
                          fondoTenue, textoTenue);
    }
    const bool conSeleccion = d.seleccion >= 0 && d.seleccion < static_cast<int>(d.piezas.size());
    if (conSeleccion && !d.escrito.empty()) {
        // The font a label of as many digits gets.
        const int comoEtiqueta = d.escrito.size() == 1 ? 1 : d.escrito.size() == 2 ? 10 : 100;
        numeroEnPieza(s, vista, d.piezas[static_cast<std::size_t>(d.seleccion)], d.escrito,
                      CVedView::alturaFuenteEtiqueta(comoEtiqueta, grande), fondoEscrito, marco::colores::negro);
    }
    // Inside the cells, clear of the grid lines and of most of the number.
    for (const Zona& z : d.piezas)
        recuadro(s, contorno(vista, z, -2), 1, colorPieza);
    for (std::size_t k = 0; k < d.piezas.size() && k < d.mal.size(); ++k)
        if (d.mal[k])
            recuadro(s, contorno(vista, d.piezas[k], -1), 2, colorMal);
    if (conSeleccion)
        recuadro(s, contorno(vista, d.piezas[static_cast<std::size_t>(d.seleccion)], 1), 3, colorSeleccion);

    if (d.conTabla) {
        PanelEquivalencias panel(vista);
        panel.iniciar(&s);
        for (const Par& p : d.pares)
            panel.dibujarEntrada(p.primero, p.segundo, &s);
    }
    s.colorFondoTexto(marco::colores::blanco);
}

std::optional<std::pair<int, int>> celdaEnPunto(const CVedView& vista, int x, int y)
{
    const CVedView::Metricas m = vista.metricas();
    const int dx = x - m.margenX, dy = y - m.margenY;
    const int lado = CVedDoc::tam * m.tamCelda;
    if (dx < 0 || dy < 0 || dx >= lado || dy >= lado)
        return std::nullopt;
    return std::pair{dy / m.tamCelda, dx / m.tamCelda};
}

} // namespace dibujoEjercicio
