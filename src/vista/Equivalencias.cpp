// Equivalence table: resolution into smallest labels and the panel that shows
// the recorded pairs beside the image.

#include "vista/VedView.h"

namespace {

constexpr int entradasPorLinea = 7;
constexpr int lineasPanel = 16;
constexpr int entradasPanel = entradasPorLinea * lineasPanel; // 112
constexpr int desplazamientoPuntos = 110;                      // "(. . .)" right of the heading
const char* const textoPuntos = "(. . .)";

} // namespace

void CVedView::resolverEquivalencias(const std::function<void(int, int)>& reemplazar)
{
    // The view's table stays as recorded: the panel keeps showing it.
    TablaEquivalencias local(equivalencias);
    local.ordenar();
    for (int k = local.numElementos() - 1; k >= 0; --k) {
        const Par entrada = local[k];
        const int a = entrada.primero;
        const int b = entrada.segundo;
        reemplazar(a, b);
        for (int m = k; m >= 0; --m)
            if (local[m].segundo == b)
                local[m].segundo = a;
    }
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
