// SPDX-License-Identifier: GPL-3.0-or-later
// Labeling by quadtree driven as a person would: choose the mode, press
// "Paso siguiente" or "Terminar", and check every pause, the labels and the
// table (the components of many images are checked with the other labelings).

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "dobles/Banco.h"
#include "documento/EtiquetasCeldas.h"

namespace {

using Accion = dobles::VentanaGuionada::Accion;
using Entradas = std::vector<std::pair<int, int>>;

struct Banco : dobles::Banco {
    void elegir(const std::vector<std::string>& imagen, bool adyacencia4)
    {
        dobles::Banco::elegir(imagen, ids::arbolesCuaternarios, adyacencia4);
    }
    void elegir(bool adyacencia4) { dobles::Banco::elegir(ids::arbolesCuaternarios, adyacencia4); }

    // Steps through the whole run; returns what each press showed, from the
    // press that starts the run to the final hold.
    std::vector<std::string> pasoAPaso()
    {
        ventana.pasos.clear();
        // One press per pause; a press too many would stay in the script.
        for (int i = 0; i < 4 * CVedDoc::tam * CVedDoc::tam; ++i)
            ventana.alPulsar([this] {
                repintadoEnPausa.push_back(!ventana.repintePendiente && ventana.repintados > repintadosAntes);
                repintadosAntes = ventana.repintados;
                vista.ejecutar(ids::pasoSiguiente);
            });
        vista.ejecutar(ids::pasoSiguiente);
        sobrantes = static_cast<int>(ventana.guion.size());
        ventana.guion.clear();
        return mostrados();
    }

    std::vector<std::string> mostrados() const
    {
        std::vector<std::string> r;
        for (const auto& p : ventana.pasos)
            if (!p.empty() && p.rfind("Fin del etiquetado", 0) != 0)
                r.push_back(p);
        return r;
    }

    EtiquetasCeldas etiquetas() const { return etiquetasPorCelda(doc, modoCuaternario); }

    std::vector<bool> repintadoEnPausa;
    int repintadosAntes = 0;
    int sobrantes = 0;
};

// Labels as a picture: '.' for 0, the digit for labels up to 9.
std::string dibujoEtiquetas(const EtiquetasCeldas& e)
{
    std::string s;
    for (int f = 0; f < CVedDoc::tam; ++f) {
        for (int c = 0; c < CVedDoc::tam; ++c)
            s += e[f][c] == 0 ? '.' : e[f][c] < 10 ? static_cast<char>('0' + e[f][c]) : '+';
        s += '\n';
    }
    return s;
}

std::string lienzo(const std::vector<std::string>& filas)
{
    std::string s;
    for (int f = 0; f < CVedDoc::tam; ++f) {
        std::string fila = f < static_cast<int>(filas.size()) ? filas[f] : "";
        fila.resize(CVedDoc::tam, '.');
        s += fila + '\n';
    }
    return s;
}

// Leaves of several sizes, equivalences and corner touches, in few steps.
// clang-format off
const std::vector<std::string> mezcla = {
    "##.#..##",
    ".#.##..#",
    "#..#.###",
    "###..#.#",
    "....####",
    "#.#.#...",
};
// clang-format on

// clang-format off
const std::vector<std::string> ejemplo = {
    "#.#",
    "###",
};
// clang-format on

TEST(EtiquetadoCuaternario, EjemploConCuatroVecinas)
{
    Banco b;
    b.elegir(ejemplo, true);
    // clang-format off
    const std::vector<std::string> esperados = {
        "Hoja (fila 0, columna 0, lado 1): recibe la etiqueta nueva 2.",
        "Vecina al sur (fila 1, columna 0, lado 1): toma la etiqueta 2.",
        "Vecina al este (fila 1, columna 1, lado 1): toma la etiqueta 2.",
        "Vecina al este (fila 1, columna 2, lado 1): toma la etiqueta 2.",
        "Hoja (fila 0, columna 2, lado 1): recibe la etiqueta nueva 3.",
        "Vecina al sur (fila 1, columna 2, lado 1): lleva la etiqueta 2. Equivalencia anotada: (2, 3).",
        "Resolución de equivalencias: 1 componente; etiqueta final 2.",
    };
    // clang-format on
    EXPECT_EQ(b.pasoAPaso(), esperados);
    EXPECT_EQ(b.sobrantes, 4 * CVedDoc::tam * CVedDoc::tam - 7) << "one press per pause, the final hold included";
    EXPECT_EQ(b.tabla(), (Entradas{{2, 3}}));
    EXPECT_EQ(dibujoEtiquetas(b.etiquetas()), lienzo({"2.2", "222"}));
    // Every pause waits on a picture repainted after the step's change.
    ASSERT_EQ(b.repintadoEnPausa.size(), esperados.size());
    for (std::size_t i = 0; i < b.repintadoEnPausa.size(); ++i)
        EXPECT_TRUE(b.repintadoEnPausa[i]) << "pause " << i + 1;
}

TEST(EtiquetadoCuaternario, EjemploConOchoVecinas)
{
    Banco b;
    b.elegir(ejemplo, false);
    // clang-format off
    const std::vector<std::string> esperados = {
        "Hoja (fila 0, columna 0, lado 1): recibe la etiqueta nueva 2.",
        "Vecina al sur (fila 1, columna 0, lado 1): toma la etiqueta 2.",
        "Vecina al sureste (fila 1, columna 1, lado 1): toma la etiqueta 2.",
        "Vecina al este (fila 1, columna 2, lado 1): toma la etiqueta 2.",
        "Hoja (fila 0, columna 2, lado 1): recibe la etiqueta nueva 3.",
        "Vecina al sur (fila 1, columna 2, lado 1): lleva la etiqueta 2. Equivalencia anotada: (2, 3).",
        "Vecina al suroeste (fila 1, columna 1, lado 1): lleva la etiqueta 2. Equivalencia anotada: (2, 3).",
        "Resolución de equivalencias: 1 componente; etiqueta final 2.",
    };
    // clang-format on
    EXPECT_EQ(b.pasoAPaso(), esperados);
    EXPECT_EQ(b.tabla(), (Entradas{{2, 3}, {2, 3}}));
    EXPECT_EQ(dibujoEtiquetas(b.etiquetas()), lienzo({"2.2", "222"}));
}

TEST(EtiquetadoCuaternario, CasosLimite)
{
    struct Caso {
        const char* nombre;
        std::vector<std::string> imagen;
        bool adyacencia4;
        std::vector<std::string> pasos;
        Entradas entradas;
        std::vector<std::string> etiquetas;
    };
    const std::vector<std::string> lleno = dobles::imagenEstructurada("lleno");
    const std::vector<std::string> todoDos(CVedDoc::tam, std::string(CVedDoc::tam, '2'));
    // clang-format off
    const std::vector<Caso> casos = {
        {"sin objeto", {}, true, {"Resolución de equivalencias: no hay componentes."}, {}, {}},
        {"imagen llena, 4", lleno, true,
         {"Hoja (fila 0, columna 0, lado 32): recibe la etiqueta nueva 2.", "Resolución de equivalencias: 1 componente; etiqueta final 2."}, {}, todoDos},
        {"imagen llena, 8", lleno, false,
         {"Hoja (fila 0, columna 0, lado 32): recibe la etiqueta nueva 2.", "Resolución de equivalencias: 1 componente; etiqueta final 2."}, {}, todoDos},
        {"diagonal, 4", {"#.", ".#"}, true,
         {"Hoja (fila 0, columna 0, lado 1): recibe la etiqueta nueva 2.", "Hoja (fila 1, columna 1, lado 1): recibe la etiqueta nueva 3.",
          "Resolución de equivalencias: 2 componentes; etiquetas finales 2 y 3."},
         {}, {"2.", ".3"}},
        {"diagonal, 8", {"#.", ".#"}, false,
         {"Hoja (fila 0, columna 0, lado 1): recibe la etiqueta nueva 2.",
          "Vecina al sureste (fila 1, columna 1, lado 1): toma la etiqueta 2.", "Resolución de equivalencias: 1 componente; etiqueta final 2."},
         {}, {"2.", ".2"}},
        {"etiquetas sin renumerar", {"#.#", "###", "", "", "", ".....#"}, true,
         {"Hoja (fila 0, columna 0, lado 1): recibe la etiqueta nueva 2.",
          "Vecina al sur (fila 1, columna 0, lado 1): toma la etiqueta 2.",
          "Vecina al este (fila 1, columna 1, lado 1): toma la etiqueta 2.",
          "Vecina al este (fila 1, columna 2, lado 1): toma la etiqueta 2.",
          "Hoja (fila 0, columna 2, lado 1): recibe la etiqueta nueva 3.",
          "Vecina al sur (fila 1, columna 2, lado 1): lleva la etiqueta 2. Equivalencia anotada: (2, 3).",
          "Hoja (fila 5, columna 5, lado 1): recibe la etiqueta nueva 4.", "Resolución de equivalencias: 2 componentes; etiquetas finales 2 y 4."},
         {{2, 3}}, {"2.2", "222", "", "", "", ".....4"}},
    };
    // clang-format on
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Banco b;
        b.elegir(caso.imagen, caso.adyacencia4);
        EXPECT_EQ(b.pasoAPaso(), caso.pasos);
        EXPECT_EQ(b.tabla(), caso.entradas);
        EXPECT_EQ(dibujoEtiquetas(b.etiquetas()), lienzo(caso.etiquetas));
        EXPECT_FALSE(b.vista.enEjecucion());
    }
}

// Each way a neighbour is found, shown by a picture and what the run shows.
TEST(EtiquetadoCuaternario, CasosDeVecinas)
{
    struct Caso {
        const char* nombre;
        std::vector<std::string> imagen;
        bool adyacencia4;
        std::vector<std::string> pasos; // the final hold left out
        Entradas entradas;
        std::vector<std::string> etiquetas;
    };
    std::vector<std::string> bordes(CVedDoc::tam, std::string(CVedDoc::tam, '.'));
    std::vector<std::string> bordesEtiquetas(CVedDoc::tam, std::string(CVedDoc::tam, '.'));
    const struct {
        int f, c, e;
    } celdasBorde[] = {{0, 0, 2}, {0, 6, 3}, {6, 0, 4}, {5, 31, 5}, {31, 5, 6}, {31, 31, 7}};
    for (const auto& [f, c, e] : celdasBorde) {
        bordes[f][c] = '#';
        bordesEtiquetas[f][c] = static_cast<char>('0' + e);
    }
    const std::vector<std::string> costado = {"...#####", "....####", "...#####", "...#####"};
    // clang-format off
    const std::vector<std::string> pasosCostado = {
        "Hoja (fila 0, columna 3, lado 1): recibe la etiqueta nueva 2.",
        "Vecina al este (fila 0, columna 4, lado 4): toma la etiqueta 2.",
        "Hoja (fila 2, columna 3, lado 1): recibe la etiqueta nueva 3.",
        "Vecina al este (fila 0, columna 4, lado 4): lleva la etiqueta 2. Equivalencia anotada: (2, 3).",
        "Vecina al sur (fila 3, columna 3, lado 1): toma la etiqueta 3.",
        "Vecina al este (fila 0, columna 4, lado 4): lleva la etiqueta 2. Equivalencia anotada: (2, 3).",
    };
    // clang-format on
    const std::vector<std::string> etiquetasCostado = {"...22222", "....2222", "...22222", "...22222"};
    // clang-format off
    const std::vector<Caso> casos = {
        {"los bordes cortan la busqueda", bordes, false,
         {"Hoja (fila 0, columna 0, lado 1): recibe la etiqueta nueva 2.", "Hoja (fila 0, columna 6, lado 1): recibe la etiqueta nueva 3.",
          "Hoja (fila 6, columna 0, lado 1): recibe la etiqueta nueva 4.", "Hoja (fila 5, columna 31, lado 1): recibe la etiqueta nueva 5.",
          "Hoja (fila 31, columna 5, lado 1): recibe la etiqueta nueva 6.", "Hoja (fila 31, columna 31, lado 1): recibe la etiqueta nueva 7."},
         {}, bordesEtiquetas},
        {"hermana al suroeste", {".#", "#."}, false,
         {"Hoja (fila 0, columna 1, lado 1): recibe la etiqueta nueva 2.",
          "Vecina al suroeste (fila 1, columna 0, lado 1): toma la etiqueta 2."},
         {}, {".2", "2."}},
        {"esquina sureste por el este del padre", {".#.", "..#"}, false,
         {"Hoja (fila 0, columna 1, lado 1): recibe la etiqueta nueva 2.",
          "Vecina al sureste (fila 1, columna 2, lado 1): toma la etiqueta 2."},
         {}, {".2.", "..2"}},
        {"esquina suroeste por el oeste del padre", {"..#", ".#."}, false,
         {"Hoja (fila 1, columna 1, lado 1): recibe la etiqueta nueva 2.", "Hoja (fila 0, columna 2, lado 1): recibe la etiqueta nueva 3.",
          "Vecina al suroeste (fila 1, columna 1, lado 1): lleva la etiqueta 2. Equivalencia anotada: (2, 3)."},
         {{2, 3}}, {"..2", ".2."}},
        {"diagonal que para en una hoja mayor", {"", ".#", "..##", "..##"}, false,
         {"Hoja (fila 1, columna 1, lado 1): recibe la etiqueta nueva 2.",
          "Vecina al sureste (fila 2, columna 2, lado 2): toma la etiqueta 2."},
         {}, {"", ".2", "..22", "..22"}},
        {"esquina sureste lejana por el este", {"", "...#", "....##", "....##"}, false,
         {"Hoja (fila 1, columna 3, lado 1): recibe la etiqueta nueva 2.",
          "Vecina al sureste (fila 2, columna 4, lado 2): toma la etiqueta 2."},
         {}, {"", "...2", "....22", "....22"}},
        {"esquina suroeste lejana con giro", {"", "", "", "", "", "", "", "..#", ".#"}, false,
         {"Hoja (fila 7, columna 2, lado 1): recibe la etiqueta nueva 2.",
          "Vecina al suroeste (fila 8, columna 1, lado 1): toma la etiqueta 2."},
         {}, {"", "", "", "", "", "", "", "..2", ".2"}},
        {"esquina suroeste lejana en una hoja mayor", {"", "", "", "", "", "", "", "..#", "##", "##"}, false,
         {"Hoja (fila 7, columna 2, lado 1): recibe la etiqueta nueva 2.",
          "Vecina al suroeste (fila 8, columna 0, lado 2): toma la etiqueta 2."},
         {}, {"", "", "", "", "", "", "", "..2", "22", "22"}},
        {"hoja grande tocada por varias, 4", costado, true, pasosCostado, {{2, 3}, {2, 3}}, etiquetasCostado},
        {"hoja grande tocada por varias, 8", costado, false, pasosCostado, {{2, 3}, {2, 3}}, etiquetasCostado},
    };
    // clang-format on
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        Banco b;
        b.elegir(caso.imagen, caso.adyacencia4);
        std::vector<std::string> pasos = b.pasoAPaso();
        ASSERT_FALSE(pasos.empty());
        pasos.pop_back();
        EXPECT_EQ(pasos, caso.pasos);
        EXPECT_EQ(b.tabla(), caso.entradas);
        EXPECT_EQ(dibujoEtiquetas(b.etiquetas()), lienzo(caso.etiquetas));
    }
}

TEST(EtiquetadoCuaternario, RepetirLaEjecucionDaLoMismo)
{
    Banco b;
    b.elegir(mezcla, false);
    const auto pasos = b.pasoAPaso();
    const auto entradas = b.tabla();
    const auto etiquetas = b.etiquetas();
    ASSERT_GT(pasos.size(), 10u);
    ASSERT_FALSE(entradas.empty());

    b.vista.ejecutar(ids::arbolesCuaternarios);
    EXPECT_EQ(b.pasoAPaso(), pasos);
    EXPECT_EQ(b.tabla(), entradas);
    EXPECT_EQ(b.etiquetas(), etiquetas);
}

// "Terminar" after any number of pauses: no further pause until the final
// hold, and the same final labels as the stepped run.
TEST(EtiquetadoCuaternario, TerminarEnCualquierMomento)
{
    for (bool adyacencia4 : {true, false}) {
        SCOPED_TRACE(adyacencia4 ? "4" : "8");
        Banco pasoAPaso;
        pasoAPaso.elegir(mezcla, adyacencia4);
        const int pausas = static_cast<int>(pasoAPaso.pasoAPaso().size()) - 1; // without the final hold
        const auto esperadas = pasoAPaso.etiquetas();
        ASSERT_GT(pausas, 10);

        for (int k = 0; k <= pausas; ++k) {
            SCOPED_TRACE(k);
            Banco b;
            b.elegir(mezcla, adyacencia4);
            if (k == 0) {
                b.ventana.pulsar(Accion::paso); // ends the final hold
                b.vista.ejecutar(ids::terminar);
            } else {
                b.ventana.pulsar(Accion::paso, k - 1);
                b.ventana.pulsar(Accion::terminar);
                b.ventana.pulsar(Accion::paso); // ends the final hold
                b.vista.ejecutar(ids::pasoSiguiente);
            }
            EXPECT_TRUE(b.ventana.guion.empty());
            EXPECT_FALSE(b.ventana.guionAgotado);
            EXPECT_EQ(static_cast<int>(b.mostrados().size()), k + 1) << "pauses shown, the final hold included";
            EXPECT_EQ(b.etiquetas(), esperadas);
        }
    }
}

} // namespace
