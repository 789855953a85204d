// SPDX-License-Identifier: GPL-3.0-or-later
// Labeling by row binary trees, driven through the toolbar commands as a
// person would: the labels it hands out, the equivalences it records, every
// pause and what each pause shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "dobles/Banco.h"
#include "documento/EtiquetasCeldas.h"

namespace {

using Filas = std::vector<std::string>;
using Tabla = std::vector<std::pair<int, int>>;
using Accion = dobles::VentanaGuionada::Accion;

// A row with object cells at the given columns.
std::string fila(std::initializer_list<int> columnas)
{
    std::string s(CVedDoc::tam, '.');
    for (int c : columnas)
        s[c] = '#';
    return s;
}

VectDin<char> camino(const std::string& pasos)
{
    VectDin<char> c;
    for (char paso : pasos)
        c.insertar(paso);
    return c;
}

struct Corrida : dobles::Banco {
    // The image, the adjacency and the representation chosen; the run not started.
    void elegir(const Filas& imagen, bool adyacencia4) { Banco::elegir(imagen, ids::arbolesBinarios, adyacencia4); }
};

// Expected labels as a picture: '.' background, a digit the label; missing cells 0.
dobles::Rejilla rejilla(const Filas& filas)
{
    dobles::Rejilla r{};
    for (int f = 0; f < static_cast<int>(filas.size()); ++f)
        for (int c = 0; c < static_cast<int>(filas[f].size()); ++c)
            r[f][c] = filas[f][c] == '.' ? 0 : filas[f][c] - '0';
    return r;
}

struct Caso {
    const char* nombre;
    Filas imagen;
    bool adyacencia4;
    Tabla tabla; // as recorded, in order
    Filas finales;
};

void PrintTo(const Caso& caso, std::ostream* os) { *os << caso.nombre; }

class CasosArboles : public ::testing::TestWithParam<Caso> {};

TEST_P(CasosArboles, EtiquetasYEquivalencias)
{
    const Caso& caso = GetParam();
    Corrida corrida;
    corrida.elegir(caso.imagen, caso.adyacencia4);
    corrida.terminarHastaElFinal();

    EXPECT_EQ(corrida.tabla(), caso.tabla);
    const dobles::Rejilla obtenidas = etiquetasPorCelda(corrida.doc, modoArbolesBinarios);
    EXPECT_EQ(obtenidas, rejilla(caso.finales))
        << dobles::ladoALado(dobles::textoRejilla(rejilla(caso.finales)), dobles::textoRejilla(obtenidas));
}

const std::string llena(CVedDoc::tam, '#');

INSTANTIATE_TEST_SUITE_P(Arboles, CasosArboles,
                         ::testing::Values(
                             // Separate pieces of row 0 take 2, 3, ...
                             Caso{"cuentaDesdeDos", {"#.#"}, true, {}, {"2.3"}},
                             // A single leaf under a split row, its pieces met from right to left: the
                             // first is background and gives a new label (3, so the leaves of row 0
                             // labelled by their left neighbours took none); each labelled piece after
                             // it becomes an equivalence, the same pair as often as it is met.
                             Caso{"filaUniformeBajoFilaPartida",
                                  {"#######", llena},
                                  true,
                                  {{2, 3}, {2, 3}, {2, 3}},
                                  {"2222222", std::string(CVedDoc::tam, '2')}},
                             // The rightmost piece above decides (4), then 3 and 2 are met in that order.
                             Caso{"deDerechaAIzquierda",
                                  {fila({0, 2, 31}), llena},
                                  true,
                                  {{3, 4}, {2, 4}},
                                  {"2.2" + std::string(28, '.') + "2", std::string(CVedDoc::tam, '2')}},
                             Caso{"diagonalCon4NoSeBusca", {"#", ".#"}, true, {}, {"2", ".3"}},
                             Caso{"diagonalArribaIzquierda", {"#", ".#"}, false, {{2, 3}}, {"2", ".2"}},
                             Caso{"diagonalArribaDerecha", {".#", "#"}, false, {{2, 3}}, {".2", "2"}},
                             // Columns 0 and 31 have no neighbour beyond the border, above or in the row.
                             Caso{"sinVecinosTrasLosBordes",
                                  {fila({0, 31}), fila({0, 31})},
                                  false,
                                  {},
                                  {"2..............................3", "2..............................3"}}),
                         [](const ::testing::TestParamInfo<Caso>& info) { return std::string(info.param.nombre); });

TEST(CaminosArboles, VecinosDelMismoTamano)
{
    struct Fila {
        std::string camino, izquierdo, derecho; // "-": no neighbour on that side
    };
    // clang-format off
    const std::vector<Fila> casos = {
        {"", "-", "-"},         {"i", "-", "d"},          {"d", "i", "-"},
        {"iii", "-", "iid"},    {"ddd", "ddi", "-"},      {"id", "ii", "di"},
        {"di", "id", "dd"},     {"idii", "iidd", "idid"}, {"iiddd", "iiddi", "idiii"},
        {"diddd", "diddi", "ddiii"},
    };
    // clang-format on
    const dobles::Banco b;
    const CVedView& vista = b.vista;
    auto texto = [](const VectDin<char>& c) {
        std::string s;
        for (int i = 0; i < c.numElementos(); ++i)
            s += c[i];
        return s;
    };
    for (const Fila& caso : casos) {
        SCOPED_TRACE("camino \"" + caso.camino + "\"");
        const VectDin<char> P = camino(caso.camino);
        EXPECT_EQ(vista.hayVecinoIzq(P), caso.izquierdo != "-");
        EXPECT_EQ(vista.hayVecinoDer(P), caso.derecho != "-");
        if (caso.izquierdo != "-") {
            EXPECT_EQ(texto(vista.caminoIzq(P)), caso.izquierdo);
        }
        if (caso.derecho != "-") {
            EXPECT_EQ(texto(vista.caminoDer(P)), caso.derecho);
        }
    }
}

// A camino step other than 'i' or 'd' is reported and the search does not descend.
TEST(CaminosArboles, PasoDesconocidoAvisaYNoDesciende)
{
    dobles::Banco b;
    ArbolBinario T(1);
    ArbolBinario A(ArbolBinario(5), -1, ArbolBinario(1));
    const VectDin<char> Q = camino("x");
    int contador = 2;

    EXPECT_FALSE(b.vista.buscarArriba(T, A, TipoBusqueda::vertical, Q, contador, 0));
    EXPECT_FALSE(b.vista.buscarDerecha(T, A, Q, contador, 0));

    EXPECT_EQ(b.ventana.mensajes, (std::vector<std::string>{"Se ha producido un ERROR.", "Se ha producido un ERROR."}));
    EXPECT_EQ(T.valorRaiz(), 1);
    EXPECT_EQ(A.hijoDer().valorRaiz(), 1);
    EXPECT_EQ(contador, 2);
    EXPECT_EQ(b.vista.tablaEquivalencias().numElementos(), 0);
}

// The reference the searches are held to: a row's leaves read by column,
// the leaf over each column and where it starts, and the rule for a leaf reached.
struct HojasPorColumna {
    std::array<ArbolBinario*, CVedDoc::tam> hoja{};
    std::array<int, CVedDoc::tam> inicio{};
};

void anotarHojas(HojasPorColumna& hojas, ArbolBinario& arbol, int inicio = 0, int longitud = CVedDoc::tam)
{
    if (arbol.valorRaiz() == -1) {
        anotarHojas(hojas, arbol.hijoIzq(), inicio, longitud / 2);
        anotarHojas(hojas, arbol.hijoDer(), inicio + longitud / 2, longitud / 2);
        return;
    }
    for (int c = inicio; c < inicio + longitud; ++c) {
        hojas.hoja[static_cast<std::size_t>(c)] = &arbol;
        hojas.inicio[static_cast<std::size_t>(c)] = inicio;
    }
}

void anotarPar(Tabla& tabla, int a, int b) { tabla.push_back({std::min(a, b), std::max(a, b)}); }

// A leaf of the row above reached by T's search.
bool visitaArriba(ArbolBinario& T, const ArbolBinario& A, int& contador, Tabla& tabla)
{
    const int t = T.valorRaiz();
    const int a = A.valorRaiz();
    if (t == 1) {
        T.valorRaiz() = a == 0 || a == 1 ? contador++ : a;
        return true;
    }
    if (a != 0 && a != t)
        anotarPar(tabla, a, t);
    return false;
}

// The leaf that touches T's right end.
bool visitaDerecha(ArbolBinario& T, ArbolBinario& A, int& contador, Tabla& tabla)
{
    bool cambiado = false;
    if (T.valorRaiz() == 1) {
        T.valorRaiz() = contador++;
        cambiado = true;
    }
    if (A.valorRaiz() == 1) {
        A.valorRaiz() = T.valorRaiz();
        cambiado = true;
    } else if (A.valorRaiz() != 0 && A.valorRaiz() != T.valorRaiz()) {
        anotarPar(tabla, A.valorRaiz(), T.valorRaiz());
    }
    return cambiado;
}

// T over columns inicio..fin of the row below: the vertical search meets every
// leaf above them right to left; a diagonal one only the leaf at the corner.
bool arribaPorColumnas(ArbolBinario& T, const HojasPorColumna& arriba, TipoBusqueda tipo, int inicio, int fin,
                       int& contador, Tabla& tabla)
{
    auto hojaEn = [&](int c) -> ArbolBinario& { return *arriba.hoja[static_cast<std::size_t>(c)]; };
    switch (tipo) {
    case TipoBusqueda::vertical: {
        bool cambiado = false;
        for (int c = fin; c >= inicio; c = arriba.inicio[static_cast<std::size_t>(c)] - 1) {
            const bool esta = visitaArriba(T, hojaEn(c), contador, tabla);
            cambiado = cambiado || esta;
        }
        return cambiado;
    }
    case TipoBusqueda::superiorIzquierda: return visitaArriba(T, hojaEn(fin), contador, tabla);
    case TipoBusqueda::superiorDerecha: return visitaArriba(T, hojaEn(inicio), contador, tabla);
    }
    return false;
}

// The searches down the tree along a camino against the reading by column: on
// random rows, with random labels on their leaves, and for every piece T can
// be, with every search kind: the same answer, the same labels, the same
// counter and the same entries, in order.
TEST(CaminosArboles, LasBusquedasHallanLasHojasDeLaLecturaPorColumnas)
{
    std::mt19937 gen(5);
    std::bernoulli_distribution objeto(0.55);
    std::uniform_int_distribution<int> etiqueta(1, 6); // 1: not yet labelled
    auto etiquetarHojas = [&](auto&& self, ArbolBinario& a) -> void {
        if (a.valorRaiz() == -1) {
            self(self, a.hijoIzq());
            self(self, a.hijoDer());
        } else if (a.valorRaiz() == 1) {
            a.valorRaiz() = etiqueta(gen);
        }
    };
    auto tabla = [](const VectDin<Par>& t) {
        Tabla r;
        for (int i = 0; i < t.numElementos(); ++i)
            r.push_back({t[i].primero, t[i].segundo});
        return r;
    };
    auto preorden = [](auto&& self, const ArbolBinario& a) -> std::string {
        std::string r = std::to_string(a.valorRaiz()) + ' ';
        if (a.valorRaiz() == -1)
            r += self(self, a.hijoIzq()) + self(self, a.hijoDer());
        return r;
    };
    dobles::Banco escrita;
    for (int prueba = 0; prueba < 60; ++prueba) {
        CVedDoc doc;
        for (int c = 0; c < CVedDoc::tam; ++c)
            doc.imagen[0][c] = (prueba % 7 == 0 ? c / 8 % 2 : objeto(gen)) ? 1 : 0;
        ArbolBinario arriba;
        doc.construirArbol(0, arriba, 0, CVedDoc::tam - 1);
        etiquetarHojas(etiquetarHojas, arriba);

        for (int nivel = 0; (CVedDoc::tam >> nivel) >= 1; ++nivel) {
            const int longitud = CVedDoc::tam >> nivel;
            for (int inicio = 0; inicio < CVedDoc::tam; inicio += longitud) {
                std::string P;
                for (int k = 1; k <= nivel; ++k)
                    P += (inicio / (CVedDoc::tam >> k)) % 2 ? 'd' : 'i';
                struct Busqueda {
                    TipoBusqueda tipo;
                    int inicio;
                };
                std::vector<Busqueda> busquedas = {{TipoBusqueda::vertical, inicio}};
                if (inicio > 0)
                    busquedas.push_back({TipoBusqueda::superiorIzquierda, inicio - longitud});
                if (inicio + longitud < CVedDoc::tam)
                    busquedas.push_back({TipoBusqueda::superiorDerecha, inicio + longitud});
                for (const Busqueda& bq : busquedas) {
                    const VectDin<char> Q = bq.tipo == TipoBusqueda::vertical ? camino(P)
                                            : bq.tipo == TipoBusqueda::superiorIzquierda
                                                ? escrita.vista.caminoIzq(camino(P))
                                                : escrita.vista.caminoDer(camino(P));
                    for (const int t : {1, etiqueta(gen)}) {
                        SCOPED_TRACE("prueba " + std::to_string(prueba) + ", camino \"" + P + "\", busqueda "
                                     + std::to_string(static_cast<int>(bq.tipo)) + ", T " + std::to_string(t));
                        vaciar(AccesoVista::equivalencias(escrita.vista));
                        ArbolBinario arribaEscrita(arriba), arribaColumnas(arriba);
                        ArbolBinario T1(t), T2(t);
                        int contador1 = 7, contador2 = 7;
                        const bool r1 = escrita.vista.buscarArriba(T1, arribaEscrita, bq.tipo, Q, contador1, 0);
                        HojasPorColumna hojas;
                        anotarHojas(hojas, arribaColumnas);
                        Tabla esperada;
                        const bool r2 = arribaPorColumnas(T2, hojas, bq.tipo, bq.inicio, bq.inicio + longitud - 1,
                                                          contador2, esperada);
                        ASSERT_EQ(r1, r2);
                        ASSERT_EQ(T1.valorRaiz(), T2.valorRaiz());
                        ASSERT_EQ(contador1, contador2);
                        ASSERT_EQ(tabla(escrita.vista.tablaEquivalencias()), esperada);
                    }
                }
                // The search to the right, in T's own row: the leaf at the
                // column after T's last one.
                if (inicio + longitud < CVedDoc::tam)
                    for (const int t : {1, etiqueta(gen)}) {
                        SCOPED_TRACE("prueba " + std::to_string(prueba) + ", camino \"" + P + "\", derecha, T "
                                     + std::to_string(t));
                        vaciar(AccesoVista::equivalencias(escrita.vista));
                        ArbolBinario filaEscrita(arriba), filaColumnas(arriba);
                        ArbolBinario T1(t), T2(t);
                        int contador1 = 7, contador2 = 7;
                        const bool r1 = escrita.vista.buscarDerecha(T1, filaEscrita, escrita.vista.caminoDer(camino(P)),
                                                                    contador1, 0);
                        HojasPorColumna hojas;
                        anotarHojas(hojas, filaColumnas);
                        Tabla esperada;
                        const bool r2 = visitaDerecha(T2, *hojas.hoja[static_cast<std::size_t>(inicio + longitud)],
                                                      contador2, esperada);
                        ASSERT_EQ(r1, r2);
                        ASSERT_EQ(T1.valorRaiz(), T2.valorRaiz());
                        ASSERT_EQ(contador1, contador2);
                        ASSERT_EQ(tabla(escrita.vista.tablaEquivalencias()), esperada);
                        ASSERT_EQ(preorden(preorden, filaEscrita), preorden(preorden, filaColumnas));
                    }
            }
        }
    }
}

// What the window shows at one pause.
struct Foto {
    std::vector<std::pair<int, int>> celdasVivas; // (row, column) of every live-drawn label
    std::vector<std::string> textosVivos;
    dobles::Rejilla etiquetas;
    Tabla tabla;
    int redibujos; // since the run started
    bool finalRetenido;
    std::string paso;
};

class PasosArboles : public ::testing::Test {
protected:
    Corrida corrida;
    std::vector<Foto> fotos;
    int redibujosInicio = 0;

    // Row 0: leaf 0-3 takes a new label, hands it to 4-5, which hands it to 6;
    // row 1 (one leaf) meets background first, so takes a new label and three
    // equivalences.
    void SetUp() override { corrida.elegir({"#######", std::string(CVedDoc::tam, '#')}, true); }

    // At each of `pausas` pauses: take a picture, then press `accion`.
    void guion(int pausas, Accion accion)
    {
        for (int i = 0; i < pausas; ++i)
            corrida.ventana.alPulsar([this, accion] {
                fotos.push_back(foto());
                corrida.ventana.enVivo.limpiar();
                corrida.vista.ejecutar(accion == Accion::paso ? ids::pasoSiguiente : ids::terminar);
            });
    }

    Foto foto()
    {
        Foto f;
        for (const auto& e : corrida.ventana.enVivo.etiquetas()) {
            bool hallada = false;
            for (int r = 0; r < CVedDoc::tam && !hallada; ++r)
                for (int c = 0; c < CVedDoc::tam && !hallada; ++c)
                    if (corrida.vista.rectCelda(r, c) == e.rect) {
                        f.celdasVivas.push_back({r, c});
                        hallada = true;
                    }
            if (!hallada)
                f.celdasVivas.push_back({-1, -1});
            f.textosVivos.push_back(e.texto);
        }
        f.etiquetas = etiquetasPorCelda(corrida.doc, modoArbolesBinarios);
        f.tabla = corrida.tabla();
        f.redibujos = corrida.ventana.invalidaciones - redibujosInicio;
        f.finalRetenido = corrida.vista.enResultadoFinal() != 0;
        f.paso = dobles::textoEnPantalla(corrida.vista);
        return f;
    }

    void empezar(int comando)
    {
        // The window has shown the chosen representation before the user presses.
        corrida.ventana.repintarSiHaceFalta();
        redibujosInicio = corrida.ventana.invalidaciones;
        corrida.vista.ejecutar(comando);
        EXPECT_TRUE(corrida.ventana.guion.empty()) << "the run paused fewer times than scripted";
        EXPECT_FALSE(corrida.ventana.guionAgotado) << "the run paused more times than scripted";
        EXPECT_EQ(corrida.vista.enEjecucion(), 0);
    }
};

std::vector<std::pair<int, int>> celdas(int f, int desde, int hasta)
{
    std::vector<std::pair<int, int>> v;
    for (int c = desde; c <= hasta; ++c)
        v.push_back({f, c});
    return v;
}

TEST_F(PasosArboles, PasoAPasoComoUnaPersona)
{
    guion(5, Accion::paso);
    empezar(ids::pasoSiguiente);
    ASSERT_EQ(fotos.size(), 5u);

    // Three pauses in row 0, each after redrawing the whole row live.
    EXPECT_EQ(fotos[0].celdasVivas, celdas(0, 0, 3));
    EXPECT_EQ(fotos[1].celdasVivas, celdas(0, 0, 5));
    EXPECT_EQ(fotos[2].celdasVivas, celdas(0, 0, 6));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fotos[i].textosVivos, std::vector<std::string>(fotos[i].celdasVivas.size(), "2")) << "pausa " << i;
        EXPECT_TRUE(fotos[i].tabla.empty());
        EXPECT_EQ(fotos[i].redibujos, 0);
        EXPECT_FALSE(fotos[i].finalRetenido);
    }
    EXPECT_EQ(fotos[0].paso, "Fila 0, columnas 0 a 3: la hoja recibe la etiqueta nueva 2.");
    EXPECT_EQ(fotos[1].paso, "Fila 0, columnas 4 a 5: la hoja toma la etiqueta 2 de su izquierda.");
    EXPECT_EQ(fotos[2].paso, "Fila 0, columna 6: la hoja toma la etiqueta 2 de su izquierda.");

    // Row 1: its single leaf takes 3; each equivalence redrew all views.
    EXPECT_EQ(fotos[3].celdasVivas, celdas(1, 0, CVedDoc::tam - 1));
    EXPECT_EQ(fotos[3].textosVivos, std::vector<std::string>(CVedDoc::tam, "3"));
    for (int c = 0; c < CVedDoc::tam; ++c)
        EXPECT_EQ(fotos[3].etiquetas[1][c], 3) << "columna " << c;
    EXPECT_EQ(fotos[3].tabla, (Tabla{{2, 3}, {2, 3}, {2, 3}}));
    EXPECT_EQ(fotos[3].redibujos, 3);
    EXPECT_EQ(fotos[3].paso, "Fila 1, columnas 0 a 31: la hoja recibe la etiqueta nueva 3. "
                             "Equivalencias anotadas: (2, 3), (2, 3), (2, 3).");

    // The final hold: resolved labels, the table as recorded, one redraw before it.
    EXPECT_TRUE(fotos[4].finalRetenido);
    EXPECT_TRUE(fotos[4].celdasVivas.empty());
    EXPECT_EQ(fotos[4].redibujos, 4);
    EXPECT_EQ(fotos[4].tabla, (Tabla{{2, 3}, {2, 3}, {2, 3}}));
    EXPECT_EQ(fotos[4].paso, "Resolución de equivalencias: 1 componente; etiqueta final 2.");
    for (int f = 0; f < CVedDoc::tam; ++f)
        for (int c = 0; c < CVedDoc::tam; ++c)
            EXPECT_EQ(fotos[4].etiquetas[f][c], corrida.doc.imagen[f][c] ? 2 : 0) << f << "," << c;

    EXPECT_EQ(corrida.ventana.invalidaciones - redibujosInicio, 5);
}

TEST_F(PasosArboles, TerminarNoRedibujaNiSeDetieneHastaElFinal)
{
    guion(1, Accion::paso);
    empezar(ids::terminar);
    ASSERT_EQ(fotos.size(), 1u);

    EXPECT_TRUE(fotos[0].finalRetenido);
    EXPECT_EQ(fotos[0].redibujos, 1); // only the one before the hold
    EXPECT_EQ(fotos[0].tabla, (Tabla{{2, 3}, {2, 3}, {2, 3}}));
    EXPECT_EQ(corrida.ventana.invalidaciones - redibujosInicio, 2);
}

// Row 1's piece at column 2 takes its label from the left, then meets label 3
// above: an equivalence with no pause of its own, on screen at the final hold
// and told there. Under "Terminar" no step is shown, so the hold tells the
// result alone.
TEST(DescripcionArboles, EquivalenciaTrasLaUltimaPausa)
{
    const std::string resumen = "Resolución de equivalencias: 1 componente; etiqueta final 2.";
    for (const bool conTerminar : {false, true}) {
        SCOPED_TRACE(conTerminar ? "Terminar" : "paso a paso");
        Corrida corrida;
        corrida.elegir({"#.#", "###"}, true);
        if (conTerminar) {
            corrida.terminarHastaElFinal();
        } else {
            corrida.ventana.pulsar(Accion::paso, 5); // two new labels in row 0, two steps in row 1, the hold
            corrida.vista.ejecutar(ids::pasoSiguiente);
        }
        EXPECT_TRUE(corrida.ventana.guion.empty());
        EXPECT_FALSE(corrida.ventana.guionAgotado);
        EXPECT_EQ(corrida.tabla(), (Tabla{{2, 4}, {3, 4}}));
        const std::vector<std::string>& pasos = corrida.ventana.pasos;
        ASSERT_EQ(pasos.size(), conTerminar ? 3u : 7u); // the pauses, the end, then idle
        EXPECT_EQ(pasos[pasos.size() - 3], conTerminar ? resumen : "Equivalencia anotada: (3, 4). " + resumen);
    }
}

} // namespace
