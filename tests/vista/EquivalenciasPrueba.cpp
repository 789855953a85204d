// Equivalence table: resolution into smallest labels, the live panel and the
// panel a repaint draws during and after a run.

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dobles/Banco.h"
#include "dobles/CeldasDibujadas.h"
#include "dobles/Imprimir.h"

namespace {

using Accion = dobles::VentanaGuionada::Accion;
using dobles::TipoLlamada;

struct Banco : dobles::Banco {
    explicit Banco(marco::Tamano pantalla = dobles::pantallaGrande) : dobles::Banco(pantalla) { celdaDeEtiquetado(); }
    void anotar(std::vector<std::pair<int, int>> pares)
    {
        for (auto [a, b] : pares)
            vista.equivalencias.insertar(Par(a, b));
    }
};

// Pieces labelled 1..n; the resolution's replacements applied to them.
std::vector<int> resolver(CVedView& v, int n, std::vector<std::pair<int, int>>* reemplazos = nullptr)
{
    std::vector<int> piezas(n + 1);
    std::iota(piezas.begin(), piezas.end(), 0);
    v.resolverEquivalencias([&](int a, int b) {
        if (reemplazos)
            reemplazos->push_back({a, b});
        for (int& p : piezas)
            if (p == b)
                p = a;
    });
    return piezas;
}

TEST(Equivalencias, EjemploResueltoYTablaIntacta)
{
    Banco b;
    b.anotar({{1, 4}, {2, 3}, {3, 4}});
    std::vector<std::pair<int, int>> reemplazos;
    EXPECT_EQ(resolver(b.vista, 4, &reemplazos), (std::vector<int>{0, 1, 1, 1, 1}));
    EXPECT_EQ(reemplazos, (std::vector<std::pair<int, int>>{{3, 4}, {2, 3}, {1, 2}}));
    ASSERT_EQ(b.vista.equivalencias.numElementos(), 3);
    EXPECT_EQ(b.vista.equivalencias[0].segundo, 4); // the copy was worked on, not the table
    EXPECT_EQ(b.vista.equivalencias[1].primero, 2);
}

// Against union-find on random tables, duplicates and all: every piece ends
// with the smallest label of its class.
TEST(Equivalencias, CadaEtiquetaAcabaEnLaMenorDeSuClase)
{
    std::mt19937 gen(7);
    for (int prueba = 0; prueba < 300; ++prueba) {
        Banco b;
        const int n = 2 + prueba % 30;
        std::uniform_int_distribution<int> etiqueta(1, n);
        std::vector<int> padre(n + 1);
        std::iota(padre.begin(), padre.end(), 0);
        auto raiz = [&](int x) {
            while (padre[x] != x)
                x = padre[x];
            return x;
        };
        const int entradas = prueba % 40;
        for (int e = 0; e < entradas; ++e) {
            int x = etiqueta(gen), y = etiqueta(gen);
            if (x == y)
                continue;
            if (x > y)
                std::swap(x, y);
            b.anotar({{x, y}});
            const int rx = raiz(x), ry = raiz(y);
            padre[std::max(rx, ry)] = std::min(rx, ry);
        }
        const std::vector<int> piezas = resolver(b.vista, n);
        for (int p = 1; p <= n; ++p)
            ASSERT_EQ(piezas[p], raiz(p)) << "prueba " << prueba << ", pieza " << p;
    }
}

// Entry e: line e div 7, place e mod 7; sixteen lines, then "(. . .)" once.
TEST(Equivalencias, PanelEnVivo)
{
    struct Caso {
        marco::Tamano pantalla;
        int xTitulo, yTitulo;
    };
    for (const Caso& c : {Caso{{1280, 1024}, 622, 20}, Caso{{1023, 768}, 447, 10}}) {
        SCOPED_TRACE(c.xTitulo);
        Banco b(c.pantalla);
        b.vista.iniciarPanel(nullptr);
        for (int e = 0; e < 130; ++e)
            b.vista.dibujarEntradaPanel(1000 + e, e, nullptr);
        const dobles::SuperficieGrabadora& vivo = b.ventana.enVivo;
        const auto textos = vivo.textos();
        ASSERT_EQ(textos.size(), 2u);
        EXPECT_EQ(textos[0].cadena, "Equivalencias");
        EXPECT_EQ(std::pair(textos[0].x, textos[0].y), std::pair(c.xTitulo, c.yTitulo));
        EXPECT_EQ(textos[1].cadena, "(. . .)");
        EXPECT_EQ(std::pair(textos[1].x, textos[1].y), std::pair(c.xTitulo + 110, c.yTitulo));
        EXPECT_EQ(textos[1].fondo, marco::colores::blanco);

        const auto celdas = dobles::celdasDibujadas(vivo.etiquetas(), b.vista.margenX, b.vista.margenY,
                                                    b.vista.tamCelda);
        ASSERT_EQ(celdas.size(), 224u);
        EXPECT_EQ(dobles::textoCeldas({celdas[0], celdas[1], celdas[12], celdas[13], celdas[14], celdas[15]}),
                  "1,34=1000 1,35=0 1,52=1006 1,53=6 3,34=1007 3,35=7");
        EXPECT_EQ(dobles::textoCeldas({celdas[222], celdas[223]}), "31,52=1111 31,53=111");
        // The "(. . .)" comes right after the last entry drawn.
        EXPECT_EQ(vivo.llamadas.back().tipo, TipoLlamada::texto);
    }
}

TEST(Equivalencias, RepintadoSoloDuranteLaEjecucionEnSusModos)
{
    struct Caso {
        int modo;
        unsigned char ejecutando;
        bool panel;
    };
    const Caso casos[] = {{1, 1, true}, {2, 1, true}, {4, 1, true}, {3, 1, false}, {1, 0, false}, {-1, 0, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        Banco b;
        b.doc.modo = c.modo;
        b.vista.ejecutando = c.ejecutando;
        for (int e = 0; e < 115; ++e)
            b.anotar({{e + 1, e + 300}});
        dobles::SuperficieGrabadora s;
        s.fondoTexto = marco::colores::grisEtiqueta; // as the labels before it leave it
        b.vista.dibujarPanelEquivalencias(s);
        if (!c.panel) {
            EXPECT_TRUE(s.llamadas.empty());
            continue;
        }
        const auto textos = s.textos();
        ASSERT_EQ(textos.size(), 2u);
        EXPECT_EQ(textos[0].cadena, "Equivalencias");
        EXPECT_EQ(textos[0].fondo, marco::colores::blanco);
        EXPECT_EQ(std::pair(textos[0].x, textos[0].y), std::pair(622, 20));
        EXPECT_EQ(textos[1].cadena, "(. . .)");
        EXPECT_EQ(textos[1].fondo, marco::colores::blanco);
        EXPECT_EQ(std::pair(textos[1].x, textos[1].y), std::pair(732, 20));
        const auto celdas = dobles::celdasDibujadas(s.etiquetas(), 10, 40, 18);
        ASSERT_EQ(celdas.size(), 224u);
        EXPECT_EQ(dobles::textoCeldas({celdas[0], celdas[1], celdas[223]}), "1,34=1 1,35=300 31,53=411");
    }
}

// Through a real run: the live panel shows the run's own label first, the
// repaint the table as stored; after the run the repaint shows no panel.
TEST(Equivalencias, RepintadoDuranteYDespuesDeUnaEjecucion)
{
    Banco b;
    b.elegir({"..#", "#.#", "###"}, ids::secuencias);
    dobles::SuperficieGrabadora enLaEspera;
    b.ventana.pulsar(Accion::paso, 4); // the runs of rows 1 and 2, then the final labels
    b.ventana.alPulsar([&] { b.vista.dibujar(enLaEspera); });
    b.ventana.pulsar(Accion::paso);
    b.vista.ejecutar(ids::pasoSiguiente);
    EXPECT_FALSE(b.ventana.guionAgotado);
    EXPECT_TRUE(b.ventana.guion.empty());

    ASSERT_EQ(b.vista.equivalencias.numElementos(), 1);
    auto panel = [&](const dobles::SuperficieGrabadora& s) {
        std::vector<dobles::CeldaDibujada> res;
        for (const auto& c : dobles::celdasDibujadas(s.etiquetas(), 10, 40, 18))
            if (c.columna >= 34)
                res.push_back(c);
        return dobles::textoCeldas(res);
    };
    EXPECT_EQ(panel(b.ventana.enVivo), "1,34=2 1,35=1");
    EXPECT_EQ(panel(enLaEspera), "1,34=1 1,35=2");
    bool titulo = false;
    for (const auto& t : enLaEspera.textos())
        titulo = titulo || t.cadena == "Equivalencias";
    EXPECT_TRUE(titulo);

    dobles::SuperficieGrabadora despues;
    b.vista.dibujar(despues);
    EXPECT_TRUE(despues.etiquetas().empty());
    for (const auto& t : despues.textos())
        EXPECT_NE(t.cadena, "Equivalencias");
}

// Every run that keeps a table shows its heading from the start, drawn on the
// window before the first pause (an image-backed window shows only what was
// drawn into it); the MAT run keeps no table and draws none.
TEST(Equivalencias, TituloDesdeElPrincipioDeLaEjecucion)
{
    struct Caso {
        const char* nombre;
        int orden;
        bool titulo;
    };
    const Caso casos[] = {
        {"secuencias", ids::secuencias, true},
        {"arboles", ids::arbolesBinarios, true},
        {"cuaternario", ids::arbolesCuaternarios, true},
        {"MATs", ids::mats, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const marco::Tamano pantalla : {dobles::pantallaGrande, marco::Tamano{800, 600}}) {
            Banco b(pantalla);
            b.elegir({"#.#", "###"}, c.orden);
            std::vector<dobles::Llamada> textos;
            b.ventana.alPulsar([&] {
                textos = b.ventana.enVivo.textos();
                b.vista.ejecutar(ids::terminar);
            });
            b.ventana.pulsar(Accion::paso); // ends the final hold
            b.vista.ejecutar(ids::pasoSiguiente);
            EXPECT_FALSE(b.ventana.guionAgotado);
            int vistos = 0;
            for (const auto& t : textos) {
                if (t.cadena != "Equivalencias")
                    continue;
                ++vistos;
                EXPECT_EQ(std::pair(t.x, t.y), std::pair(b.vista.xPanel(), b.vista.yPanel()));
                EXPECT_EQ(t.fondo, marco::colores::blanco);
            }
            EXPECT_EQ(vistos, c.titulo ? 1 : 0);
        }
    }
}

} // namespace
