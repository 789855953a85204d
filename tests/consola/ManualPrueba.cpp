// The manual page says what --help says: every sentence of the help is in the
// page, whatever its layout (spacing, line breaks and roff markup aside).

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "consola/Consola.h"

namespace {

// Text without roff requests, escapes or any white space, in lower case (ASCII).
std::string textoPlano(const std::string& roff)
{
    std::istringstream lineas(roff);
    std::string linea, plano;
    while (std::getline(lineas, linea)) {
        if (linea.rfind(".\\\"", 0) == 0)
            continue; // a comment
        if (!linea.empty() && linea[0] == '.') {
            const auto espacio = linea.find(' ');
            linea = espacio == std::string::npos ? "" : linea.substr(espacio + 1); // the request's arguments
        }
        plano += linea + '\n';
    }
    plano = std::regex_replace(plano, std::regex(R"(\\f[BIRP])"), "");
    plano = std::regex_replace(plano, std::regex(R"(\\-)"), "-");
    plano = std::regex_replace(plano, std::regex(R"(\\&)"), "");
    return plano;
}

std::string compacto(std::string s)
{
    std::string r;
    for (const char c : s)
        if (!std::isspace(static_cast<unsigned char>(c)) && c != '"')
            r += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// The help's paragraphs cut at every ".", ":" or ";" that ends a sentence or a clause.
std::vector<std::string> fragmentos(const std::string& ayuda)
{
    std::vector<std::string> r;
    const std::regex corte(R"([.:;](\s|$)|\n\n)");
    for (std::sregex_token_iterator i(ayuda.begin(), ayuda.end(), corte, -1), fin; i != fin; ++i) {
        const std::string f = compacto(*i);
        if (f.size() >= 12) // headings like "Uso:" or "Modos:" are the page's own
            r.push_back(f);
    }
    return r;
}

} // namespace

TEST(Manual, DiceLoMismoQueLaAyuda)
{
    std::ifstream archivo(VED_MANUAL);
    ASSERT_TRUE(archivo) << VED_MANUAL;
    std::stringstream contenido;
    contenido << archivo.rdbuf();
    const std::string pagina = compacto(textoPlano(contenido.str()));

    const std::vector<std::string> partes = fragmentos(consola::textoAyuda());
    EXPECT_GT(partes.size(), 10u);
    for (const std::string& f : partes)
        EXPECT_NE(pagina.find(f), std::string::npos) << "falta en la página de manual: " << f;
}
