// Command-line parsing: every mode, its options in any order, and wrong calls.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "consola/Consola.h"

namespace {

using consola::Modo;
using Args = std::vector<std::string>;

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
    const std::vector<Valida> casos = {
        {{}, Modo::ventana, ""},
        {{"imagen.ved"}, Modo::ventana, "imagen.ved"},
        {{"--help"}, Modo::ayuda, ""},
        {{"-h"}, Modo::ayuda, ""},
        {{"--version"}, Modo::version, ""},
        {{"--representaciones", "a.ved"}, Modo::representaciones, "a.ved"},
        {{"a.ved", "--representaciones"}, Modo::representaciones, "a.ved"},
        {{"--etiquetar", "secuencias", "a.ved"}, Modo::etiquetar, "a.ved", 1},
        {{"--etiquetar", "arboles", "--adyacencia", "8", "a.ved"}, Modo::etiquetar, "a.ved", 2, false},
        {{"a.ved", "--pasos", "--adyacencia=4", "--equivalencias", "--etiquetar=mats"},
         Modo::etiquetar, "a.ved", 3, true, true, true},
        {{"--etiquetar", "cuaternario", "--", "-raro.ved"}, Modo::etiquetar, "-raro.ved", 4},
        {{"--exportar", "s.png", "a.ved"}, Modo::exportar, "a.ved", 0, true, false, false, "s.png", true},
        {{"a.ved", "--disposicion", "pequena", "--exportar", "s.png"},
         Modo::exportar, "a.ved", 0, true, false, false, "s.png", false},
        {{"--exportar", "s.png", "--etiquetar", "mats", "--adyacencia", "8", "--disposicion", "grande", "a.ved"},
         Modo::exportar, "a.ved", 3, false, false, false, "s.png", true},
    };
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
    }
}

TEST(Analizar, LlamadasIncorrectasExplicanQueFalla)
{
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
        {{"--version", "a.ved"}, "«--version» no admite otros argumentos"},
        {{"--version", "--representaciones", "a.ved"}, "«--version» no admite otros argumentos"},
        {{"--version=2"}, "«--version» no lleva valor"},
    };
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
    for (const char* o : {"--representaciones", "--etiquetar", "--adyacencia", "--equivalencias", "--pasos",
                          "--exportar", "--disposicion", "--help", "secuencias", "arboles", "mats", "cuaternario",
                          "grande", "pequena", "--version"})
        EXPECT_NE(ayuda.find(o), std::string::npos) << o;
}

TEST(Version, EsLaDelProgramaYSeCompruebaAlEscribirla)
{
    EXPECT_EQ(consola::textoVersion(), "ved 1.0\n");

    std::ostringstream salida, errores;
    EXPECT_EQ(consola::escribirTexto("ved 1.0\n", salida, errores), consola::salidaBien);
    EXPECT_EQ(salida.str(), "ved 1.0\n");
    EXPECT_TRUE(errores.str().empty());

    // An output that refuses the text (a full disk, a closed pipe) is an error.
    std::ostream cerrada(nullptr);
    EXPECT_EQ(consola::escribirTexto("ved 1.0\n", cerrada, errores), consola::salidaArchivo);
    EXPECT_EQ(errores.str(), "ved: no se ha podido escribir el resultado.\n");
}

} // namespace
