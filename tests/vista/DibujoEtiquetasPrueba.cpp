// SPDX-License-Identifier: GPL-3.0-or-later
// Label drawing: font heights, cell rectangles, tree leaves, MAT blocks with
// their outlines and pauses, the caption and the labels a repaint redraws.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dobles/Banco.h"
#include "dobles/CeldasDibujadas.h"
#include "dobles/Imprimir.h"
#include "vista/Pantallas.h"

namespace {

using Accion = dobles::VentanaGuionada::Accion;
using dobles::TipoLlamada;

struct Banco : dobles::Banco {
    explicit Banco(marco::Tamano pantalla = dobles::pantallaGrande) : dobles::Banco(pantalla) { celdaDeEtiquetado(); }
    std::string celdas(const dobles::SuperficieGrabadora& s) const
    {
        return dobles::textoCeldas(dobles::celdasDibujadas(s.etiquetas(), vista.metricas().margenX,
                                                           vista.metricas().margenY, vista.metricas().tamCelda));
    }
};

TEST(DibujoEtiquetas, AlturaDeLetraPorEtiquetaYDisposicion)
{
    struct Caso {
        int etiqueta, grande, pequena;
    };
    const Caso casos[] = {{7, 14, 12},  {-3, 14, 12}, {9, 14, 12}, {10, 13, 10}, {42, 13, 10},
                          {99, 13, 10}, {100, 8, 6},  {123, 8, 6}, {512, 8, 6}};
    for (const Caso& c : casos) {
        EXPECT_EQ(CVedView::alturaFuenteEtiqueta(c.etiqueta, true), c.grande) << c.etiqueta;
        EXPECT_EQ(CVedView::alturaFuenteEtiqueta(c.etiqueta, false), c.pequena) << c.etiqueta;
    }
}

// Grey interior of the cell, grey text background, the font for the label, centred text, font given back.
TEST(DibujoEtiquetas, UnaEtiquetaEnElInteriorDeSuCelda)
{
    struct Caso {
        marco::Tamano pantalla;
        int fila, columna, etiqueta;
        marco::Rect rect;
        int altura;
    };
    // clang-format off
    const Caso casos[] = {
        {pantallas::grande, 0, 0, 7, {11, 41, 28, 58}, 14},
        {pantallas::grande, 31, 31, 42, {569, 599, 586, 616}, 13},
        {pantallas::grande, 1, 35, 123, {641, 59, 658, 76}, 8}, // panel cells continue the grid's pitch
        {{1023, 768}, 2, 3, 123, {45, 52, 57, 64}, 6},
        {{1024, 767}, 0, 0, 5, {6, 26, 18, 38}, 12},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.etiqueta);
        Banco b(c.pantalla);
        dobles::SuperficieGrabadora s;
        b.vista.dibujarEtiqueta(c.fila, c.columna, c.etiqueta, &s);
        ASSERT_EQ(s.llamadas.size(), 5u);
        EXPECT_EQ(s.llamadas[0].tipo, TipoLlamada::rellenar);
        EXPECT_EQ(s.llamadas[0].rect, c.rect);
        EXPECT_EQ(s.llamadas[0].color, marco::colores::grisEtiqueta);
        EXPECT_EQ(s.llamadas[1].tipo, TipoLlamada::fondoTexto);
        EXPECT_EQ(s.llamadas[2].tipo, TipoLlamada::fuente);
        const dobles::Llamada& t = s.llamadas[3];
        EXPECT_EQ(t.tipo, TipoLlamada::textoCentrado);
        EXPECT_EQ(t.rect, c.rect);
        EXPECT_EQ(t.cadena, std::to_string(c.etiqueta));
        EXPECT_EQ(t.ancho, c.altura);
        EXPECT_EQ(t.fondo, marco::colores::grisEtiqueta);
        EXPECT_EQ(t.color, marco::colores::negro); // the surface's own text colour
        EXPECT_EQ(s.llamadas[4].tipo, TipoLlamada::restaurarFuente);
        EXPECT_EQ(s.fuentes.size(), 1u);
    }
}

TEST(DibujoEtiquetas, SinSuperficieDibujaEnLaVentana)
{
    Banco b;
    b.vista.dibujarEtiqueta(2, 3, 9, nullptr);
    EXPECT_EQ(b.celdas(b.ventana.enVivo), "2,3=9");
    EXPECT_EQ(b.ventana.enVivo.fuentes.size(), 1u);
}

TEST(DibujoEtiquetas, HojasDeArbolesConEtiqueta)
{
    Banco b;
    // Row 4: cells 0-15 an unlabelled object leaf, 16-23 label 3, 24-31 background.
    const ArbolBinario fila(ArbolBinario(1), -1, ArbolBinario(ArbolBinario(3), -1, ArbolBinario(0)));
    dobles::SuperficieGrabadora s;
    b.vista.dibujarEtiquetasArbol(4, 0, 32, fila, &s);
    EXPECT_EQ(b.celdas(s), "4,16=3 4,17=3 4,18=3 4,19=3 4,20=3 4,21=3 4,22=3 4,23=3");

    // A 4 x 4 corner: NO label 2, NE unlabelled, SO split with label 4 in its NE, SE background.
    const ArbolCuaternario so(ArbolCuaternario(0), ArbolCuaternario(4), ArbolCuaternario(1), ArbolCuaternario(0), -1);
    const ArbolCuaternario esquina(ArbolCuaternario(2), ArbolCuaternario(1), so, ArbolCuaternario(0), -1);
    s.limpiar();
    b.vista.dibujarEtiquetasCuaternario(0, 0, 4, esquina, &s);
    EXPECT_EQ(b.celdas(s), "0,0=2 0,1=2 1,0=2 1,1=2 2,1=4");
    EXPECT_TRUE(b.ventana.enVivo.llamadas.empty());
}

struct BancoMAT : Banco {
    explicit BancoMAT(std::vector<BloqueMAT> bloques)
    {
        doc.modo = modoMATs;
        AccesoVista::ejecutando(vista) = 1;
        vaciar(doc.mats);
        vaciar(doc.etiqMATs);
        for (const BloqueMAT& bl : bloques) {
            doc.mats.insertar(bl);
            doc.etiqMATs.insertar(0);
        }
    }
    std::vector<dobles::Llamada> lineas() const { return ventana.enVivo.de(TipoLlamada::linea); }
};

// Live: green outline, pause, grey cells, pause, red outline; the pen is given back.
TEST(DibujoEtiquetas, BloqueMATEnVivo)
{
    struct Caso {
        BloqueMAT bloque;
        int xL, yT, xR, yB;
        std::string celdas;
    };
    // clang-format off
    const Caso casos[] = {
        {{5, 5, 1}, 82, 112, 136, 166, "4,4=7 4,5=7 4,6=7 5,4=7 5,5=7 5,6=7 6,4=7 6,5=7 6,6=7"},
        {{0, 31, 0}, 568, 40, 586, 58, "0,31=7"}, // radius 0: the cell's own border
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.celdas);
        BancoMAT b({c.bloque});
        std::vector<std::string> visto;
        auto mirar = [&] {
            std::string s = std::to_string(b.lineas().size()) + " lineas, celdas " + b.celdas(b.ventana.enVivo);
            visto.push_back(s);
        };
        b.ventana.alPulsar(mirar);
        b.ventana.pulsar(Accion::paso);
        b.ventana.alPulsar(mirar);
        b.ventana.pulsar(Accion::paso);
        b.vista.dibujarEtiquetaMAT(0, 7, nullptr);
        EXPECT_EQ(visto, (std::vector<std::string>{"4 lineas, celdas ", "4 lineas, celdas " + c.celdas}));
        EXPECT_EQ(b.ventana.mensajesProcesados, 4);

        const auto lineas = b.lineas();
        ASSERT_EQ(lineas.size(), 8u);
        const int puntos[5][2] = {{c.xL, c.yT}, {c.xR, c.yT}, {c.xR, c.yB}, {c.xL, c.yB}, {c.xL, c.yT}};
        for (int k = 0; k < 8; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(lineas[k].color, k < 4 ? marco::colores::verdeMAT : marco::colores::rojo);
            EXPECT_EQ(lineas[k].ancho, 1);
            EXPECT_EQ(std::vector<int>({lineas[k].x0, lineas[k].y0, lineas[k].x, lineas[k].y}),
                      std::vector<int>(
                          {puntos[k % 4][0], puntos[k % 4][1], puntos[k % 4 + 1][0], puntos[k % 4 + 1][1]}));
        }
        EXPECT_EQ(b.ventana.enVivo.plumas.size(), 1u);
    }
}

// A repaint during a run: labelled blocks turn grey, no outline, no pause.
TEST(DibujoEtiquetas, RepintadoDeBloquesMATYSusEtiquetas)
{
    BancoMAT b({{1, 1, 1}, {5, 5, 0}, {7, 7, 0}});
    b.doc.etiqMATs.modificar(0, 3);
    b.doc.etiqMATs.modificar(2, 12);
    dobles::SuperficieGrabadora s;
    b.vista.dibujarEtiquetasEjecucion(s);
    EXPECT_EQ(b.celdas(s), "0,0=3 0,1=3 0,2=3 1,0=3 1,1=3 1,2=3 2,0=3 2,1=3 2,2=3 7,7=12");
    EXPECT_TRUE(s.de(TipoLlamada::linea).empty());
    EXPECT_EQ(b.ventana.mensajesProcesados, 0);
    EXPECT_TRUE(b.ventana.enVivo.llamadas.empty());

    AccesoVista::ejecutando(b.vista) = 0; // outside a run nothing is labelled
    s.limpiar();
    b.vista.dibujarEtiquetasEjecucion(s);
    EXPECT_TRUE(s.llamadas.empty());
}

TEST(DibujoEtiquetas, RepintadoDeSecuenciasConEtiqueta)
{
    Banco b;
    dobles::prepararImagen(b.doc, {"..##.#", "", "#"});
    b.doc.modo = modoSecuencias;
    AccesoVista::ejecutando(b.vista) = 1;
    // Row 0 labelled in part: runs background, object (label 4), background, object (no label yet).
    b.doc.etiqSecuencias[0].insertar(0);
    b.doc.etiqSecuencias[0].insertar(4);
    b.doc.etiqSecuencias[0].insertar(0);
    b.doc.etiqSecuencias[2].insertar(1);
    dobles::SuperficieGrabadora s;
    b.vista.dibujarEtiquetasEjecucion(s);
    EXPECT_EQ(b.celdas(s), "0,2=4 0,3=4 2,0=1");
}

TEST(DibujoEtiquetas, LeyendaDeAdyacencia)
{
    struct Caso {
        marco::Tamano pantalla;
        int modo;
        unsigned char adyacencia4;
        std::string texto;
        int x, y;
    };
    // clang-format off
    const Caso casos[] = {
        {pantallas::grande, -1, 1, "4-adyacencia", 10, 10},
        {pantallas::grande, 3, 0, "8-adyacencia", 10, 10},
        {{800, 800}, 1, 1, "4-adyacencia", 5, 5},
        {pantallas::grande, 0, 1, "", 0, 0},
    };
    // clang-format on
    for (const Caso& c : casos) {
        Banco b(c.pantalla);
        b.doc.modo = c.modo;
        b.doc.adyacencia4 = c.adyacencia4;
        dobles::SuperficieGrabadora s;
        b.vista.dibujarLeyendaAdyacencia(s);
        const auto textos = s.textos();
        if (c.texto.empty()) {
            EXPECT_TRUE(textos.empty());
            continue;
        }
        ASSERT_EQ(textos.size(), 1u);
        EXPECT_EQ(textos[0].cadena, c.texto);
        EXPECT_EQ(textos[0].x, c.x);
        EXPECT_EQ(textos[0].y, c.y);
        EXPECT_EQ(textos[0].ancho, 0); // the surface's default font
    }
}

} // namespace
