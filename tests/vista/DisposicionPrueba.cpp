// SPDX-License-Identifier: GPL-3.0-or-later
// Layout rule, metrics, repaint order and the pen stack of the repaint.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "dobles/Banco.h"
#include "dobles/Imprimir.h"
#include "vista/Pantallas.h"

namespace {

using dobles::Llamada;
using dobles::SuperficieGrabadora;
using dobles::TipoLlamada;

// Two object cells, so that the repaint has black cells to fill.
struct Banco : dobles::Banco {
    explicit Banco(marco::Tamano pantalla) : dobles::Banco(pantalla, {"#...", ".#.."}) {}
};

TEST(Disposicion, LaPantallaEligeLaDisposicionYSusMedidas)
{
    struct Caso {
        marco::Tamano pantalla;
        bool grande;
        int margenX, margenY, anchoSelector, tamCelda, xSelector;
        marco::Tamano extension;
    };
    // clang-format off
    const Caso casos[] = {
        {{1024, 768}, true, 10, 40, 20, 12, 404, {1000, 625}},
        {{1920, 1080}, true, 10, 40, 20, 12, 404, {1000, 625}},
        {{1023, 768}, false, 5, 25, 15, 9, 303, {775, 470}},
        {{1024, 767}, false, 5, 25, 15, 9, 303, {775, 470}},
        {{800, 800}, false, 5, 25, 15, 9, 303, {775, 470}},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.pantalla.ancho) + "x" + std::to_string(c.pantalla.alto));
        Banco b(c.pantalla);
        EXPECT_EQ(b.vista.disposicionGrande(), c.grande);
        EXPECT_EQ(b.vista.metricas().margenX, c.margenX);
        EXPECT_EQ(b.vista.metricas().margenY, c.margenY);
        EXPECT_EQ(b.vista.metricas().anchoSelector, c.anchoSelector);
        // Editing values are there before the first repaint.
        EXPECT_EQ(b.vista.metricas().tamCelda, c.tamCelda);
        EXPECT_EQ(b.vista.metricas().xSelector, c.xSelector);
        EXPECT_EQ(b.vista.extension(), c.extension);
        SuperficieGrabadora s;
        b.vista.dibujar(s);
        EXPECT_EQ(b.vista.metricas().tamCelda, c.tamCelda);
        EXPECT_EQ(b.vista.metricas().xSelector, c.xSelector);
    }
}

TEST(Disposicion, CeldaPorModoYMargenesFijos)
{
    struct Caso {
        marco::Tamano pantalla;
        int modo;
        int tamCelda;
    };
    // clang-format off
    const Caso casos[] = {
        {{1024, 768}, modoEdicion, 12},  {{1024, 768}, modoEtiquetado, 18}, {{1024, 768}, modoSecuencias, 18},
        {{1024, 768}, modoMATs, 18},     {{1024, 768}, modoCuaternario, 18}, {{1023, 768}, modoEdicion, 9},
        {{1023, 768}, modoEtiquetado, 13}, {{1023, 768}, modoArbolesBinarios, 13},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE("modo " + std::to_string(c.modo) + ", ancho " + std::to_string(c.pantalla.ancho));
        Banco b(c.pantalla);
        const int mx = b.vista.metricas().margenX, my = b.vista.metricas().margenY,
                  sel = b.vista.metricas().anchoSelector;
        b.doc.modo = c.modo;
        SuperficieGrabadora s;
        b.vista.dibujar(s);
        EXPECT_EQ(b.vista.metricas().tamCelda, c.tamCelda);
        EXPECT_EQ(b.vista.metricas().xSelector, mx + 32 * c.tamCelda + 10);
        EXPECT_EQ(b.vista.metricas().margenX, mx);
        EXPECT_EQ(b.vista.metricas().margenY, my);
        EXPECT_EQ(b.vista.metricas().anchoSelector, sel);
        // Back to editing rescales again.
        b.doc.modo = modoEdicion;
        b.vista.dibujar(s);
        EXPECT_EQ(b.vista.metricas().tamCelda, c.pantalla.ancho >= 1024 ? 12 : 9);
    }
}

TEST(Disposicion, CambioDeResolucionSoloMueveLoQueSeEligeAlRepintar)
{
    Banco b(pantallas::grande);
    b.ventana.pantalla = pantallas::pequena;
    SuperficieGrabadora s;
    b.vista.dibujar(s);
    EXPECT_EQ(b.vista.metricas().margenX, 10);
    EXPECT_EQ(b.vista.metricas().margenY, 40);
    EXPECT_EQ(b.vista.metricas().anchoSelector, 20);
    EXPECT_EQ(b.vista.metricas().tamCelda, 9);
    EXPECT_EQ(b.vista.metricas().xSelector, 10 + 32 * 9 + 10);
    EXPECT_EQ(b.vista.extension(), (marco::Tamano{775, 470}));
    // Panels follow the small layout's offsets from the kept margins.
    const auto t = s.textos();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front().cadena, "Secuencia");
    EXPECT_EQ(t.front().x, 10 + 31 * 9 + 50 + 1);
}

TEST(Disposicion, RectanguloDeCeldaEsElInteriorSinLineas)
{
    Banco b(pantallas::grande);
    EXPECT_EQ(b.vista.rectCelda(0, 0), (marco::Rect{11, 41, 22, 52}));
    EXPECT_EQ(b.vista.rectCelda(31, 31), (marco::Rect{383, 413, 394, 424}));
    // Cells beyond the image continue the grid's pitch (equivalence panel).
    EXPECT_EQ(b.vista.rectCelda(1, 34), (marco::Rect{10 + 34 * 12 + 1, 53, 10 + 35 * 12, 64}));
    Banco p({1000, 768});
    EXPECT_EQ(p.vista.rectCelda(2, 3), (marco::Rect{33, 44, 41, 52}));
}

int primera(const SuperficieGrabadora& s, auto cumple)
{
    const auto it = std::find_if(s.llamadas.begin(), s.llamadas.end(), cumple);
    return it == s.llamadas.end() ? -1 : static_cast<int>(it - s.llamadas.begin());
}

int ultima(const SuperficieGrabadora& s, auto cumple)
{
    for (int i = static_cast<int>(s.llamadas.size()) - 1; i >= 0; --i)
        if (cumple(s.llamadas[i]))
            return i;
    return -1;
}

TEST(Disposicion, OrdenDelRepintadoEnEdicion)
{
    Banco b(pantallas::grande);
    AccesoVista::filaElegida(b.vista) = 1;
    SuperficieGrabadora s;
    b.vista.dibujar(s);

    auto rojo = [](const Llamada& l) { return l.tipo == TipoLlamada::linea && l.color == marco::colores::rojo; };
    auto recuadro = [](const Llamada& l) { return l.tipo == TipoLlamada::linea && l.color == marco::colores::azul; };
    auto negra = [](const Llamada& l) { return l.tipo == TipoLlamada::rellenar && l.color == marco::colores::negro; };
    auto selector = [](const Llamada& l) { return l.tipo == TipoLlamada::rellenar && l.color == marco::colores::azul; };
    auto texto = [](const Llamada& l) { return l.tipo == TipoLlamada::texto; };
    auto hoja = [](const Llamada& l) { return l.tipo == TipoLlamada::pixel; };

    ASSERT_EQ(s.llamadas.front().tipo, TipoLlamada::pluma); // the grid's red pen comes first
    EXPECT_LT(ultima(s, rojo), primera(s, recuadro));
    EXPECT_LT(ultima(s, recuadro), primera(s, negra));
    EXPECT_LT(ultima(s, negra), primera(s, selector));
    EXPECT_LT(ultima(s, selector), primera(s, texto));
    EXPECT_LT(primera(s, texto), primera(s, hoja));
    EXPECT_EQ(s.de(TipoLlamada::rellenar).size(), 3u); // two object cells and the selector cell
    EXPECT_EQ(primera(s, [](const Llamada& l) { return l.tipo == TipoLlamada::textoCentrado; }), -1);
}

TEST(Disposicion, FueraDeEdicionLeyendaPrimeroYSinPanelesNiSelector)
{
    Banco b(pantallas::grande);
    b.doc.modo = modoSecuencias;
    SuperficieGrabadora s;
    b.vista.dibujar(s);
    const auto t = s.textos();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].cadena, "4-adyacencia");
    EXPECT_LT(primera(s, [](const Llamada& l) { return l.tipo == TipoLlamada::texto; }),
              primera(s, [](const Llamada& l) { return l.tipo == TipoLlamada::linea; }));
    EXPECT_TRUE(s.de(TipoLlamada::pixel).empty());
    for (const Llamada& l : s.llamadas)
        EXPECT_FALSE(l.color == marco::colores::azul) << static_cast<int>(l.tipo);
}

TEST(Disposicion, EjecutandoEtiquetasYPanelDespuesDeLaCuadricula)
{
    Banco b(pantallas::grande);
    b.doc.modo = modoSecuencias;
    // Row 0 is [1, 1, 31] and row 1 is [0, 1, 1, 30]: one label per run.
    for (const int e : {1, 0})
        b.doc.etiqSecuencias[0].insertar(e);
    for (const int e : {0, 2, 0})
        b.doc.etiqSecuencias[1].insertar(e);
    AccesoVista::equivalencias(b.vista).insertar(Par(1, 2));
    AccesoVista::ejecutando(b.vista) = 1;
    SuperficieGrabadora s;
    b.vista.dibujar(s);

    const int ultimaNegra =
        ultima(s, [](const Llamada& l) { return l.tipo == TipoLlamada::rellenar && l.color == marco::colores::negro; });
    const int primeraEtiqueta = primera(s, [](const Llamada& l) { return l.tipo == TipoLlamada::textoCentrado; });
    const int encabezado =
        primera(s, [](const Llamada& l) { return l.tipo == TipoLlamada::texto && l.cadena == "Equivalencias"; });
    ASSERT_GE(primeraEtiqueta, 0);
    ASSERT_GE(encabezado, 0);
    EXPECT_LT(ultimaNegra, primeraEtiqueta);
    EXPECT_LT(primeraEtiqueta, encabezado);

    // MATs never show the table.
    b.doc.modo = modoMATs;
    vaciar(b.doc.etiqMATs);
    for (int i = 0; i < b.doc.mats.numElementos(); ++i)
        b.doc.etiqMATs.insertar(0);
    s.limpiar();
    b.vista.dibujar(s);
    EXPECT_EQ(primera(s, [](const Llamada& l) { return l.tipo == TipoLlamada::texto && l.cadena == "Equivalencias"; }),
              -1);
}

TEST(Disposicion, ElRepintadoDevuelveLaPlumaConLaQueEmpezo)
{
    const int modos[] = {modoEdicion, modoEtiquetado, modoSecuencias, modoArbolesBinarios, modoMATs, modoCuaternario};
    for (const marco::Tamano pantalla : {pantallas::grande, pantallas::pequena})
        for (const int modo : modos)
            for (const unsigned char ejecutando : {0, 1}) {
                if (ejecutando && modo <= 0)
                    continue;
                SCOPED_TRACE("modo " + std::to_string(modo) + (ejecutando ? ", ejecutando" : "") + ", ancho "
                             + std::to_string(pantalla.ancho));
                Banco b(pantalla);
                b.doc.modo = modo;
                for (int f = 0; f < CVedDoc::tam; ++f) {
                    b.doc.etiqArboles[f] = b.doc.arboles[f];
                    vaciar(b.doc.etiqSecuencias[f]);
                    for (int j = 1; j < b.doc.secuencias[f].numElementos(); ++j)
                        b.doc.etiqSecuencias[f].insertar(0);
                }
                b.doc.etiqCuaternario = b.doc.cuaternario;
                vaciar(b.doc.etiqMATs);
                for (int i = 0; i < b.doc.mats.numElementos(); ++i)
                    b.doc.etiqMATs.insertar(i + 1);
                AccesoVista::equivalencias(b.vista).insertar(Par(1, 2));
                AccesoVista::ejecutando(b.vista) = ejecutando;

                SuperficieGrabadora s;
                s.seleccionarPluma({1, 2, 3}, 5);
                s.llamadas.clear();
                b.vista.dibujar(s);
                EXPECT_EQ(s.de(TipoLlamada::pluma).size(), s.de(TipoLlamada::restaurarPluma).size());
                ASSERT_EQ(s.plumas.size(), 2u);
                EXPECT_EQ(s.plumas.back().color, (marco::Color{1, 2, 3}));
                EXPECT_EQ(s.plumas.back().ancho, 5);
                EXPECT_EQ(s.fuentes.size(), 1u);
            }
}

} // namespace
