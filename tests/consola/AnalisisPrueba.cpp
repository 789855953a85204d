// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line parsing: every mode, its options in any order, and wrong calls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "consola/Consola.h"

namespace {

using consola::Modo;
using Args = std::vector<std::string>;

// A call that parses, and the order it gives; unnamed fields keep their defaults.
struct Valida {
    Args args;
    Modo modo;
    std::string archivo{};
    int algoritmo = 0;
    bool adyacencia4 = true;
    bool equivalencias = false;
    bool pasos = false;
    std::string salida{};
    bool grande = true;
    int porPagina = 1;
    bool soloClave = false;
    bool conAlgoritmo = false;
};

std::string unir(const Args& a)
{
    std::string s = "ved";
    for (const auto& x : a)
        s += " " + x;
    return s;
}

TEST(Analizar, LlamadasValidas)
{
    // clang-format off
    const std::vector<Valida> casos = {
        {.args = {}, .modo = Modo::ventana},
        {.args = {"imagen.ved"}, .modo = Modo::ventana, .archivo = "imagen.ved"},
        {.args = {"--help"}, .modo = Modo::ayuda},
        {.args = {"-h"}, .modo = Modo::ayuda},
        {.args = {"--version"}, .modo = Modo::version},
        {.args = {"--representaciones", "a.ved"}, .modo = Modo::representaciones, .archivo = "a.ved"},
        {.args = {"a.ved", "--representaciones"}, .modo = Modo::representaciones, .archivo = "a.ved"},
        {.args = {"--etiquetar", "secuencias", "a.ved"}, .modo = Modo::etiquetar, .archivo = "a.ved", .algoritmo = 1},
        {.args = {"--etiquetar", "arboles", "--adyacencia", "8", "a.ved"},
         .modo = Modo::etiquetar, .archivo = "a.ved", .algoritmo = 2, .adyacencia4 = false},
        {.args = {"a.ved", "--pasos", "--adyacencia=4", "--equivalencias", "--etiquetar=mats"},
         .modo = Modo::etiquetar, .archivo = "a.ved", .algoritmo = 3, .adyacencia4 = true, .equivalencias = true,
         .pasos = true},
        {.args = {"--etiquetar", "cuaternario", "--", "-raro.ved"},
         .modo = Modo::etiquetar, .archivo = "-raro.ved", .algoritmo = 4},
        {.args = {"--exportar", "s.png", "a.ved"},
         .modo = Modo::exportar, .archivo = "a.ved", .salida = "s.png", .grande = true},
        {.args = {"--exportar", "-", "a.ved"}, .modo = Modo::exportar, .archivo = "a.ved", .salida = "-"},
        {.args = {"a.ved", "--disposicion", "pequena", "--exportar", "s.png"},
         .modo = Modo::exportar, .archivo = "a.ved", .salida = "s.png", .grande = false},
        {.args = {"--exportar", "s.png", "--etiquetar", "mats", "--adyacencia", "8", "--disposicion", "grande",
                  "a.ved"},
         .modo = Modo::exportar, .archivo = "a.ved", .algoritmo = 3, .adyacencia4 = false, .salida = "s.png",
         .grande = true},
        {.args = {"--exportar-pasos", "clase.pdf", "--etiquetar", "secuencias", "a.ved"},
         .modo = Modo::exportarPasos, .archivo = "a.ved", .algoritmo = 1, .salida = "clase.pdf"},
        {.args = {"a.ved", "--disposicion=pequena", "--etiquetar", "cuaternario", "--exportar-pasos=pasos",
                  "--adyacencia", "8"},
         .modo = Modo::exportarPasos, .archivo = "a.ved", .algoritmo = 4, .adyacencia4 = false, .salida = "pasos",
         .grande = false},
        {.args = {"--exportar-pasos", "c.pdf", "--por-pagina", "4", "--solo-clave", "--etiquetar", "mats", "a.ved"},
         .modo = Modo::exportarPasos, .archivo = "a.ved", .algoritmo = 3, .salida = "c.pdf", .porPagina = 4,
         .soloClave = true},
        {.args = {"--con-algoritmo", "--por-pagina=6", "--exportar-pasos=c.pdf", "--etiquetar=arboles", "a.ved"},
         .modo = Modo::exportarPasos, .archivo = "a.ved", .algoritmo = 2, .salida = "c.pdf", .porPagina = 6,
         .conAlgoritmo = true},
    };
    // clang-format on
    for (const Valida& c : casos) {
        SCOPED_TRACE(unir(c.args));
        const consola::Analisis a = consola::analizar(c.args);
        ASSERT_TRUE(a.valida) << a.error;
        EXPECT_EQ(a.orden.modo, c.modo);
        EXPECT_EQ(a.orden.archivo, c.archivo);
        EXPECT_EQ(a.orden.algoritmo, c.algoritmo);
        EXPECT_EQ(a.orden.adyacencia4, c.adyacencia4);
        EXPECT_EQ(a.orden.equivalencias, c.equivalencias);
        EXPECT_EQ(a.orden.pasos, c.pasos);
        EXPECT_EQ(a.orden.salida, c.salida);
        EXPECT_EQ(a.orden.disposicionGrande, c.grande);
        EXPECT_EQ(a.orden.porPagina, c.porPagina);
        EXPECT_EQ(a.orden.soloClave, c.soloClave);
        EXPECT_EQ(a.orden.conAlgoritmo, c.conAlgoritmo);
    }
}

// Labeling takes a batch: every file, in the order given, options anywhere.
TEST(Analizar, VariosArchivosParaEtiquetar)
{
    const consola::Analisis a =
        consola::analizar({"--etiquetar", "arboles", "b.ved", "--pasos", "a.ved", "--", "-c.ved"});
    ASSERT_TRUE(a.valida) << a.error;
    EXPECT_EQ(a.orden.modo, Modo::etiquetar);
    EXPECT_EQ(a.orden.archivo, "b.ved");
    EXPECT_EQ(a.orden.archivos, (std::vector<std::string>{"b.ved", "a.ved", "-c.ved"}));
}

TEST(Analizar, LlamadasIncorrectasExplicanQueFalla)
{
    // clang-format off
    const std::vector<std::pair<Args, std::string>> casos = {
        {{"--etiquetar", "x", "a.ved"},
         "ved: algoritmo desconocido «x»; use secuencias, arboles, mats o cuaternario. Pruebe «ved --help»."},
        {{"--etiquetar"}, "falta el algoritmo"},
        {{"--etiquetar", "--pasos", "a.ved"}, "falta el algoritmo"},
        {{"--etiquetar", "mats", "--adyacencia", "6", "a.ved"}, "adyacencia desconocida «6»"},
        {{"--etiquetar", "mats", "--adyacencia"}, "falta el tipo de adyacencia"},
        {{"--etiquetar", "mats"}, "falta el archivo de imagen"},
        {{"--representaciones"}, "falta el archivo de imagen"},
        {{"--representaciones", "a.ved", "b.ved"}, "sobra el argumento «b.ved»"},
        {{"a.ved", "b.ved"}, "sobra el argumento «b.ved»"},
        {{"--exportar", "s.png", "--etiquetar", "mats", "a.ved", "b.ved"}, "sobra el argumento «b.ved»"},
        {{"--etiquetar", "mats", "a.ved", ""}, "el nombre del archivo de imagen está vacío"},
        {{"--colores", "a.ved"}, "opción desconocida «--colores»"},
        {{"-x"}, "opción desconocida «-x»"},
        {{"--representaciones", "--etiquetar", "mats", "a.ved"}, "elija un solo modo"},
        {{"--representaciones", "--exportar", "s.png", "a.ved"}, "elija un solo modo"},
        {{"--representaciones", "--representaciones", "a.ved"}, "aparece dos veces"},
        {{"--etiquetar", "mats", "--etiquetar", "arboles", "a.ved"}, "aparece dos veces"},
        {{"--help", "a.ved"}, "«--help» no admite otros argumentos"},
        {{"--help", "--representaciones", "a.ved"}, "«--help» no admite otros argumentos"},
        {{"--representaciones", "--pasos", "a.ved"}, "«--pasos» solo sirve con «--etiquetar»"},
        {{"--adyacencia", "8", "a.ved"}, "«--adyacencia» solo sirve junto con «--etiquetar»"},
        {{"--exportar", "s.png", "--adyacencia", "8", "a.ved"}, "«--adyacencia» solo sirve junto con «--etiquetar»"},
        {{"--exportar", "s.png", "--etiquetar", "mats", "--equivalencias", "a.ved"}, "«--equivalencias» solo sirve"},
        {{"--etiquetar", "mats", "--disposicion", "grande", "a.ved"}, "«--disposicion» solo sirve junto con «--exportar»"},
        {{"--exportar", "s.png", "--disposicion", "mediana", "a.ved"}, "disposición desconocida «mediana»"},
        {{"--exportar"}, "falta el archivo de salida"},
        {{"--exportar", "--etiquetar", "mats", "a.ved"}, "falta el archivo de salida"},
        {{"--pasos=si", "a.ved"}, "no lleva valor"},
        {{"--exportar-pasos", "p.pdf", "a.ved"}, "«--exportar-pasos» necesita «--etiquetar ALGORITMO»"},
        {{"--exportar-pasos", "--etiquetar", "mats", "a.ved"}, "falta el PDF o la carpeta de salida"},
        {{"--exportar-pasos", "p.pdf", "--exportar", "s.png", "--etiquetar", "mats", "a.ved"}, "elija un solo modo"},
        {{"--exportar-pasos", "p.pdf", "--etiquetar", "mats", "--pasos", "a.ved"}, "«--pasos» solo sirve"},
        {{"--exportar-pasos", "p.pdf", "--exportar-pasos", "q.pdf", "--etiquetar", "mats", "a.ved"},
         "aparece dos veces"},
        {{"--exportar-pasos", "p.pdf", "--etiquetar", "mats"}, "falta el archivo de imagen"},
        {{"--exportar-pasos", "-", "--etiquetar", "mats", "a.ved"},
         "ved: «-» solo vale con --exportar. Pruebe «ved --help»."},
        {{"--etiquetar", "mats", "--exportar-pasos=-", "a.ved"}, "«-» solo vale con --exportar"},
        {{"--exportar-pasos", "p.pdf", "--por-pagina", "3", "--etiquetar", "mats", "a.ved"},
         "ved: número de pasos por página no válido «3»; use 1, 2, 4 o 6. Pruebe «ved --help»."},
        {{"--exportar-pasos", "p.pdf", "--etiquetar", "mats", "a.ved", "--por-pagina"},
         "ved: falta el número de pasos por página tras «--por-pagina»; use 1, 2, 4 o 6. Pruebe «ved --help»."},
        {{"--por-pagina", "4", "--exportar", "s.png", "a.ved"},
         "ved: «--por-pagina» solo sirve junto con «--exportar-pasos». Pruebe «ved --help»."},
        {{"--etiquetar", "mats", "--solo-clave", "a.ved"},
         "ved: «--solo-clave» solo sirve junto con «--exportar-pasos». Pruebe «ved --help»."},
        {{"--con-algoritmo", "a.ved"},
         "ved: «--con-algoritmo» solo sirve junto con «--exportar-pasos». Pruebe «ved --help»."},
        {{"--exportar-pasos", "p.pdf", "--solo-clave=si", "--etiquetar", "mats", "a.ved"}, "no lleva valor"},
        {{"--help", "--estadisticas"}, "«--help» no admite otros argumentos"},
        {{"--version", "--estadisticas"}, "«--version» no admite otros argumentos"},
        {{"--help", "--ejemplo", "u", "a.ved"}, "«--help» no admite otros argumentos"},
        {{"--version", "a.ved"}, "«--version» no admite otros argumentos"},
        {{"--version", "--representaciones", "a.ved"}, "«--version» no admite otros argumentos"},
        {{"--version=2"}, "«--version» no lleva valor"},
    };
    // clang-format on
    for (const auto& [args, texto] : casos) {
        SCOPED_TRACE(unir(args));
        const consola::Analisis a = consola::analizar(args);
        EXPECT_FALSE(a.valida);
        EXPECT_NE(a.error.find(texto), std::string::npos) << a.error;
        EXPECT_EQ(a.error.rfind("ved: ", 0), 0u) << a.error;
        EXPECT_NE(a.error.find("Pruebe «ved --help»."), std::string::npos) << a.error;
    }
}

TEST(Ayuda, DescribeCadaOpcion)
{
    const std::string ayuda = consola::textoAyuda();
    for (const char* o :
         {"--representaciones", "--etiquetar", "--adyacencia", "--equivalencias", "--pasos", "--exportar",
          "--exportar-pasos", "--disposicion", "--por-pagina", "--solo-clave", "--con-algoritmo", "--help",
          "secuencias", "arboles", "mats", "cuaternario", "grande", "pequena", "--version"})
        EXPECT_NE(ayuda.find(o), std::string::npos) << o;
}

TEST(Version, EsLaDelPrograma) { EXPECT_EQ(consola::textoVersion(), "ved 1.0\n"); }

} // namespace

namespace {

TEST(Analizar, ConvertirEjemplosYEstadisticas)
{
    struct Caso {
        Args args;
        Modo modo;
        std::string archivo;
        std::string salida{};
        bool estadisticas = false;
    };
    // clang-format off
    const std::vector<Caso> validas = {
        {{"--convertir", "a.ved", "b.png"}, Modo::convertir, "a.ved", "b.png"},
        {{"a.pbm", "--convertir", "b.ved"}, Modo::convertir, "a.pbm", "b.ved"},
        {{"--convertir", "ejemplo:u", "u.pbm"}, Modo::convertir, "ejemplo:u", "u.pbm"},
        {{"--convertir", "--ejemplo", "u", "u.PBM"}, Modo::convertir, "ejemplo:u", "u.PBM"},
        {{"--convertir", "--", "-a.ved", "-b.bmp"}, Modo::convertir, "-a.ved", "-b.bmp"},
        {{"--ejemplos"}, Modo::ejemplos, ""},
        {{"--algoritmo", "cuaternario"}, Modo::algoritmo, ""},
        {{"--etiquetar", "mats", "--pasos", "--con-lineas", "a.ved"}, Modo::etiquetar, "a.ved"},
        {{"--ejemplo", "tablero"}, Modo::ventana, "ejemplo:tablero"},
        {{"--ejemplo=espiral", "--etiquetar", "mats"}, Modo::etiquetar, "ejemplo:espiral"},
        {{"--etiquetar", "arboles", "--estadisticas", "a.ved"}, Modo::etiquetar, "a.ved", "", true},
    };
    // clang-format on
    for (const Caso& c : validas) {
        SCOPED_TRACE(unir(c.args));
        const consola::Analisis a = consola::analizar(c.args);
        ASSERT_TRUE(a.valida) << a.error;
        EXPECT_EQ(a.orden.modo, c.modo);
        EXPECT_EQ(a.orden.archivo, c.archivo);
        EXPECT_EQ(a.orden.salida, c.salida);
        EXPECT_EQ(a.orden.estadisticas, c.estadisticas);
    }

    // clang-format off
    const std::vector<std::pair<Args, std::string>> incorrectas = {
        {{"--convertir"}, "faltan la entrada y la salida"},
        {{"--convertir", "a.ved"}, "falta el archivo de salida"},
        {{"--convertir", "a.ved", "b.png", "c.png"}, "sobra el argumento «c.png»"},
        {{"--convertir", "a.ved", "b.jpg"}, "no se sabe convertir a «b.jpg»"},
        {{"--convertir", "a.ved", "b"}, "no se sabe convertir a «b»"},
        {{"--convertir=x", "a.ved", "b.png"}, "no lleva valor"},
        {{"--convertir", "--etiquetar", "mats", "a.ved", "b.png"}, "elija un solo modo"},
        {{"--convertir", "--convertir", "a.ved", "b.png"}, "aparece dos veces"},
        {{"--ejemplos", "a.ved"}, "«--ejemplos» no admite otros argumentos"},
        {{"--ejemplos", "--representaciones", "a.ved"}, "«--ejemplos» no admite otros argumentos"},
        {{"--ejemplo"}, "falta el nombre del ejemplo"},
        {{"--algoritmo"}, "falta el algoritmo tras «--algoritmo»"},
        {{"--algoritmo", "burbuja"}, "algoritmo desconocido «burbuja»"},
        {{"--algoritmo", "mats", "a.ved"}, "«--algoritmo» no admite otros argumentos"},
        {{"--algoritmo", "mats", "--etiquetar", "mats", "a.ved"}, "«--algoritmo» no admite otros argumentos"},
        {{"--etiquetar", "mats", "--con-lineas", "a.ved"}, "«--con-lineas» solo sirve junto con «--pasos»"},
        {{"--etiquetar", "mats", "--pasos", "--con-lineas=1", "a.ved"}, "no lleva valor"},
        {{"--ejemplo", "u", "a.ved"}, "«--ejemplo» ya indica la imagen"},
        {{"--estadisticas", "a.ved"}, "«--estadisticas» solo sirve con «--etiquetar»"},
        {{"--exportar", "s.png", "--etiquetar", "mats", "--estadisticas", "a.ved"}, "«--estadisticas» solo sirve"},
    };
    // clang-format on
    for (const auto& [args, texto] : incorrectas) {
        SCOPED_TRACE(unir(args));
        const consola::Analisis a = consola::analizar(args);
        EXPECT_FALSE(a.valida);
        EXPECT_NE(a.error.find(texto), std::string::npos) << a.error;
    }
    const std::string ayuda = consola::textoAyuda();
    for (const char* o : {"--convertir", "--ejemplos", "--ejemplo NOMBRE", "ejemplo:NOMBRE", "--estadisticas", ".pbm",
                          "--algoritmo ALGORITMO", "--con-lineas"})
        EXPECT_NE(ayuda.find(o), std::string::npos) << o;
}

} // namespace

namespace {

// The exercise sheet: random images told by their three options, or files,
// never both; its own options refused elsewhere.
TEST(Analizar, HojaDeEjercicios)
{
    struct Caso {
        Args args;
        int algoritmo;
        std::vector<std::string> archivos{};
        int cantidad = 1;
        int densidad = 40;
        int semilla = 1;
        bool adyacencia4 = true;
    };
    // clang-format off
    const std::vector<Caso> validas = {
        {{"--ejercicios", "h.pdf", "--etiquetar", "mats"}, 3},
        {{"--semilla=0", "--etiquetar", "arboles", "--cantidad", "999", "--ejercicios=h.pdf", "--densidad", "95",
          "--adyacencia", "8"},
         2, {}, 999, 95, 0, false},
        {{"--ejercicios", "h.pdf", "--etiquetar", "secuencias", "--cantidad", "1", "--densidad", "5", "--semilla",
          "999999999"},
         1, {}, 1, 5, 999999999},
        {{"--ejercicios", "h.pdf", "b.ved", "--etiquetar", "cuaternario", "a.ved", "--", "-c.ved"},
         4, {"b.ved", "a.ved", "-c.ved"}},
        {{"--ejercicios", "h.pdf", "--etiquetar", "mats", "--ejemplo", "tablero"}, 3, {"ejemplo:tablero"}},
    };
    // clang-format on
    for (const Caso& c : validas) {
        SCOPED_TRACE(unir(c.args));
        const consola::Analisis a = consola::analizar(c.args);
        ASSERT_TRUE(a.valida) << a.error;
        EXPECT_EQ(a.orden.modo, Modo::ejercicios);
        EXPECT_EQ(a.orden.salida, "h.pdf");
        EXPECT_EQ(a.orden.algoritmo, c.algoritmo);
        EXPECT_EQ(a.orden.adyacencia4, c.adyacencia4);
        EXPECT_EQ(a.orden.archivos, c.archivos);
        EXPECT_EQ(a.orden.cantidad, c.cantidad);
        EXPECT_EQ(a.orden.densidad, c.densidad);
        EXPECT_EQ(a.orden.semilla, c.semilla);
    }

    const Args hoja = {"--ejercicios", "h.pdf", "--etiquetar", "mats"};
    auto con = [&](const Args& mas) {
        Args r = hoja;
        r.insert(r.end(), mas.begin(), mas.end());
        return r;
    };
    const std::string aleatorias = "ved: con archivos, cada archivo es un ejercicio: «--cantidad», «--densidad» y "
                                   "«--semilla» solo sirven para imágenes aleatorias. Pruebe «ved --help».";
    // clang-format off
    const std::vector<std::pair<Args, std::string>> incorrectas = {
        {{"--ejercicios", "h.pdf"},
         "ved: «--ejercicios» necesita «--etiquetar ALGORITMO»: secuencias, arboles, mats o cuaternario. "
         "Pruebe «ved --help»."},
        {{"--ejercicios", "--etiquetar", "mats"}, "ved: falta el PDF de salida tras «--ejercicios». Pruebe «ved --help»."},
        {{"--etiquetar", "mats", "--ejercicios="}, "ved: falta el PDF de salida tras «--ejercicios». Pruebe «ved --help»."},
        {{"--ejercicios", "-", "--etiquetar", "mats"}, "ved: «-» solo vale con --exportar. Pruebe «ved --help»."},
        {con({"--cantidad", "0"}), "ved: la cantidad de ejercicios debe estar entre 1 y 999. Pruebe «ved --help»."},
        {con({"--cantidad", "10000"}), "ved: la cantidad de ejercicios debe estar entre 1 y 999. Pruebe «ved --help»."},
        {con({"--cantidad", "99999999999999999999999"}),
         "ved: la cantidad de ejercicios debe estar entre 1 y 999. Pruebe «ved --help»."},
        {con({"--densidad", "4"}), "ved: la densidad debe estar entre 5 y 95 (por ciento). Pruebe «ved --help»."},
        {con({"--densidad=96"}), "ved: la densidad debe estar entre 5 y 95 (por ciento). Pruebe «ved --help»."},
        {con({"--semilla", "-1"}), "ved: la semilla debe estar entre 0 y 999999999. Pruebe «ved --help»."},
        {con({"--semilla", "1000000000"}), "ved: la semilla debe estar entre 0 y 999999999. Pruebe «ved --help»."},
        {con({"--cantidad", "dos"}), "ved: «dos» no es un número entero para «--cantidad». Pruebe «ved --help»."},
        {con({"--densidad", "4.5"}), "ved: «4.5» no es un número entero para «--densidad». Pruebe «ved --help»."},
        {con({"--semilla=-"}), "ved: «-» no es un número entero para «--semilla». Pruebe «ved --help»."},
        {con({"--semilla"}), "ved: falta el valor tras «--semilla». Pruebe «ved --help»."},
        {con({"--cantidad", "--semilla", "3"}), "ved: falta el valor tras «--cantidad». Pruebe «ved --help»."},
        {con({"--densidad", "50", "--densidad", "60"}), "ved: la opción «--densidad» aparece dos veces. Pruebe «ved --help»."},
        {con({"--cantidad", "2", "a.ved"}), aleatorias},
        {con({"a.ved", "--densidad", "50"}), aleatorias},
        {con({"--semilla", "3", "--ejemplo", "tablero"}), aleatorias},
        {con({"--pasos"}), "«--pasos» solo sirve con «--etiquetar»"},
        {con({"--disposicion", "grande"}), "«--disposicion» solo sirve junto con «--exportar»"},
        {con({"--exportar", "s.png"}), "elija un solo modo"},
        {{"--cantidad", "3", "--etiquetar", "mats", "a.ved"},
         "ved: «--cantidad» solo sirve con «--ejercicios». Pruebe «ved --help»."},
        {{"--exportar", "s.png", "--densidad", "50", "a.ved"},
         "ved: «--densidad» solo sirve con «--ejercicios». Pruebe «ved --help»."},
        {{"--semilla", "3"}, "ved: «--semilla» solo sirve con «--ejercicios». Pruebe «ved --help»."},
        {{"--help", "--cantidad", "3"}, "«--help» no admite otros argumentos"},
    };
    // clang-format on
    for (const auto& [args, texto] : incorrectas) {
        SCOPED_TRACE(unir(args));
        const consola::Analisis a = consola::analizar(args);
        EXPECT_FALSE(a.valida);
        EXPECT_NE(a.error.find(texto), std::string::npos) << a.error;
    }

    // A thousand files are a thousand exercises: one too many.
    Args mil = hoja;
    for (int k = 0; k < 1000; ++k)
        mil.push_back("e" + std::to_string(k) + ".ved");
    EXPECT_EQ(consola::analizar(mil).error,
              "ved: demasiados archivos: como mucho 999 ejercicios. Pruebe «ved --help».");
    mil.pop_back();
    EXPECT_TRUE(consola::analizar(mil).valida);

    const std::string ayuda = consola::textoAyuda();
    for (const char* o : {"--ejercicios SALIDA.pdf", "--cantidad N", "--densidad P", "--semilla S"})
        EXPECT_NE(ayuda.find(o), std::string::npos) << o;
}

} // namespace
