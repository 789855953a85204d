// SPDX-License-Identifier: GPL-3.0-or-later
// Equivalence table: resolution into smallest labels, the live panel and the
// panel a repaint draws during and after a run.

#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dobles/Banco.h"
#include "dobles/CeldasDibujadas.h"
#include "dobles/Imprimir.h"
#include "documento/EtiquetasCeldas.h"
#include "vista/Pantallas.h"

namespace {

using Accion = dobles::VentanaGuionada::Accion;
using dobles::TipoLlamada;

struct Banco : dobles::Banco {
    explicit Banco(marco::Tamano pantalla = dobles::pantallaGrande) : dobles::Banco(pantalla) { celdaDeEtiquetado(); }
    void anotar(std::vector<std::pair<int, int>> pares)
    {
        for (auto [a, b] : pares)
            AccesoVista::equivalencias(vista).insertar(Par(a, b));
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
    ASSERT_EQ(b.vista.tablaEquivalencias().numElementos(), 3);
    EXPECT_EQ(b.vista.tablaEquivalencias()[0].segundo, 4); // the copy was worked on, not the table
    EXPECT_EQ(b.vista.tablaEquivalencias()[1].primero, 2);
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

// The resolution as the procedure is written: sort a copy, then from the last
// entry down replace b by a in the representation and in the entries up to k.
void resolucionLiteral(const TablaEquivalencias& tabla, const std::function<void(int, int)>& reemplazar)
{
    TablaEquivalencias local(tabla);
    local.ordenar();
    for (int k = local.numElementos() - 1; k >= 0; --k) {
        const int a = local[k].primero;
        const int b = local[k].segundo;
        reemplazar(a, b);
        for (int m = k; m >= 0; --m)
            if (local[m].segundo == b)
                local[m].segundo = a;
    }
}

// Random tables, repeats, chains and entries that end up pairing a label with
// itself: the same replacements in the same order as the written procedure,
// and each label's final value the one that procedure leaves on a piece.
TEST(Equivalencias, LaResolucionRapidaRepiteLaEscrita)
{
    std::mt19937 gen(11);
    for (int prueba = 0; prueba < 400; ++prueba) {
        Banco b;
        const int n = 2 + prueba % 40;
        std::uniform_int_distribution<int> etiqueta(1, n);
        for (int e = 0, entradas = prueba % 70; e < entradas; ++e) {
            const int x = etiqueta(gen), y = etiqueta(gen);
            if (x != y)
                b.anotar({{std::min(x, y), std::max(x, y)}});
        }
        std::vector<std::pair<int, int>> escritos, rapidos;
        std::vector<int> piezas(n + 1);
        std::iota(piezas.begin(), piezas.end(), 0);
        resolucionLiteral(b.vista.tablaEquivalencias(), [&](int a, int bb) {
            escritos.push_back({a, bb});
            for (int& p : piezas)
                if (p == bb)
                    p = a;
        });
        const std::vector<int> finales = b.vista.resolverEquivalencias([&](int a, int bb) {
            rapidos.push_back({a, bb});
        });
        ASSERT_EQ(rapidos, escritos) << "prueba " << prueba;
        for (int p = 0; p <= n; ++p)
            ASSERT_EQ(CVedView::etiquetaFinal(finales, p), piezas[p]) << "prueba " << prueba << ", etiqueta " << p;
    }
}

// The property images, built once for every algorithm and adjacency.
const std::vector<std::pair<std::string, std::vector<std::string>>>& imagenesPropiedad()
{
    static const auto imagenes = [] {
        std::vector<std::pair<std::string, std::vector<std::string>>> r;
        for (const char* nombre : {"tablero", "rayas", "espiral", "peine", "lleno", "vacio"})
            r.push_back({nombre, dobles::imagenEstructurada(nombre)});
        r.push_back({"escalera", dobles::imagenEscalera()});
        r.push_back({"desplazadas", dobles::imagenTramosDesplazados()});
        for (const double densidad : {0.3, 0.5, 0.65, 0.8})
            for (unsigned semilla = 1; semilla <= 3; ++semilla) {
                CVedDoc doc;
                dobles::prepararAleatoria(doc, semilla, densidad);
                std::vector<std::string> filas(CVedDoc::tam, std::string(CVedDoc::tam, '.'));
                for (int f = 0; f < CVedDoc::tam; ++f)
                    for (int c = 0; c < CVedDoc::tam; ++c)
                        if (doc.imagen[f][c])
                            filas[f][c] = '#';
                r.push_back({"aleatoria " + std::to_string(densidad) + "/" + std::to_string(semilla), filas});
            }
        return r;
    }();
    return imagenes;
}

struct Ejecucion {
    const char* nombre;
    int modo, orden;
    bool adyacencia4;
};

void PrintTo(const Ejecucion& e, std::ostream* os) { *os << e.nombre; }

class EtiquetasFinales : public ::testing::TestWithParam<Ejecucion> {};

// Whole runs on the property images, every wait answered with "Paso siguiente":
// the provisional label of every cell, read from the steps that gave it, put
// through the written procedure, must give the final labels the run left.
TEST_P(EtiquetasFinales, ComoLasDelProcedimientoEscrito)
{
    const Ejecucion alg = GetParam();
    for (const auto& [nombre, filas] : imagenesPropiedad()) {
        SCOPED_TRACE(nombre);
        dobles::Banco b;
        b.elegir(filas, alg.orden, alg.adyacencia4);
        b.ventana.pulsar(Accion::paso, 20000);
        b.vista.ejecutar(ids::pasoSiguiente);
        ASSERT_EQ(b.vista.enEjecucion(), 0);

        EtiquetasCeldas provisional{};
        auto poner = [&](int fila, int columna, int alto, int ancho, int etiqueta) {
            for (int f = fila; f < fila + alto; ++f)
                for (int c = columna; c < columna + ancho; ++c)
                    provisional[f][c] = etiqueta;
        };
        for (const EventoPaso& e : b.ventana.eventos)
            for (const HechoPaso& h : e.hechos)
                switch (h.tipo) {
                case TipoHecho::tramoEtiquetaNueva:
                case TipoHecho::tramoEtiquetaDeArriba:
                case TipoHecho::hojaEtiquetaNueva:
                case TipoHecho::hojaEtiquetaDeArriba:
                case TipoHecho::hojaEtiquetaDeIzquierda:
                    poner(h.fila, h.columna, 1, h.ultimaColumna - h.columna + 1, h.etiqueta);
                    break;
                case TipoHecho::hojaCuaternarioNueva:
                case TipoHecho::vecinaTomaEtiqueta: poner(h.fila, h.columna, h.lado, h.lado, h.etiqueta); break;
                default: break;
                }
        for (int f = 0; f < CVedDoc::tam; ++f)
            for (int c = 0; c < CVedDoc::tam; ++c)
                ASSERT_EQ(provisional[f][c] != 0, b.doc.imagen[f][c] == 1) << f << "," << c;

        resolucionLiteral(b.vista.tablaEquivalencias(), [&](int a, int bb) {
            for (auto& fila : provisional)
                for (int& e : fila)
                    if (e == bb)
                        e = a;
        });
        EXPECT_EQ(dobles::textoRejilla(etiquetasPorCelda(b.doc, alg.modo)), dobles::textoRejilla(provisional));
    }
}

// One case per algorithm that keeps a table and adjacency, so that they run side by side.
INSTANTIATE_TEST_SUITE_P(PorAlgoritmo, EtiquetasFinales,
                         ::testing::Values(Ejecucion{"secuencias_4", modoSecuencias, ids::secuencias, true},
                                           Ejecucion{"secuencias_8", modoSecuencias, ids::secuencias, false},
                                           Ejecucion{"arboles_4", modoArbolesBinarios, ids::arbolesBinarios, true},
                                           Ejecucion{"arboles_8", modoArbolesBinarios, ids::arbolesBinarios, false},
                                           Ejecucion{"cuaternario_4", modoCuaternario, ids::arbolesCuaternarios, true},
                                           Ejecucion{"cuaternario_8", modoCuaternario, ids::arbolesCuaternarios,
                                                     false}),
                         [](const ::testing::TestParamInfo<Ejecucion>& i) { return std::string(i.param.nombre); });

// Entry e: line e div 7, place e mod 7; sixteen lines, then "(. . .)" once.
TEST(Equivalencias, PanelEnVivo)
{
    struct Caso {
        marco::Tamano pantalla;
        int xTitulo, yTitulo;
    };
    for (const Caso& c : {Caso{pantallas::grande, 622, 20}, Caso{{1023, 768}, 447, 10}}) {
        SCOPED_TRACE(c.xTitulo);
        Banco b(c.pantalla);
        AccesoVista::panel(b.vista).iniciar(nullptr);
        for (int e = 0; e < 130; ++e)
            AccesoVista::panel(b.vista).dibujarEntrada(1000 + e, e, nullptr);
        const dobles::SuperficieGrabadora& vivo = b.ventana.enVivo;
        const auto textos = vivo.textos();
        ASSERT_EQ(textos.size(), 2u);
        EXPECT_EQ(textos[0].cadena, "Equivalencias");
        EXPECT_EQ(std::pair(textos[0].x, textos[0].y), std::pair(c.xTitulo, c.yTitulo));
        EXPECT_EQ(textos[1].cadena, "(. . .)");
        EXPECT_EQ(std::pair(textos[1].x, textos[1].y), std::pair(c.xTitulo + 110, c.yTitulo));
        EXPECT_EQ(textos[1].fondo, marco::colores::blanco);

        const auto celdas = dobles::celdasDibujadas(vivo.etiquetas(), b.vista.metricas().margenX,
                                                    b.vista.metricas().margenY, b.vista.metricas().tamCelda);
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
        AccesoVista::ejecutando(b.vista) = c.ejecutando;
        for (int e = 0; e < 115; ++e)
            b.anotar({{e + 1, e + 300}});
        dobles::SuperficieGrabadora s;
        s.fondoTexto = marco::colores::grisEtiqueta; // as the labels before it leave it
        AccesoVista::panel(b.vista).dibujar(s);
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

    ASSERT_EQ(b.vista.tablaEquivalencias().numElementos(), 1);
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
    // clang-format off
    const Caso casos[] = {
        {"secuencias", ids::secuencias, true},
        {"arboles", ids::arbolesBinarios, true},
        {"cuaternario", ids::arbolesCuaternarios, true},
        {"MATs", ids::mats, false},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (const marco::Tamano pantalla : {dobles::pantallaGrande, pantallas::pequena}) {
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
                EXPECT_EQ(std::pair(t.x, t.y),
                          std::pair(AccesoVista::panel(b.vista).x(), AccesoVista::panel(b.vista).y()));
                EXPECT_EQ(t.fondo, marco::colores::blanco);
            }
            EXPECT_EQ(vistos, c.titulo ? 1 : 0);
        }
    }
}

} // namespace
