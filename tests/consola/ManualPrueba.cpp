// SPDX-License-Identifier: GPL-3.0-or-later
// The manual page says what --help says: every sentence of the help is in the
// page, whatever its layout (spacing, line breaks and roff markup aside).

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "consola/Consola.h"

namespace {

void reemplazar(std::string& s, const std::string& de, const std::string& por)
{
    for (std::size_t i = s.find(de); i != std::string::npos; i = s.find(de, i + por.size()))
        s.replace(i, de.size(), por);
}

// Text without roff requests, escapes or comments (white space is dropped later).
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
    for (const char* fuente : {"\\fB", "\\fI", "\\fR", "\\fP", "\\&"})
        reemplazar(plano, fuente, "");
    reemplazar(plano, "\\-", "-");
    return plano;
}

// Lower case (ASCII), without white space or quotes.
std::string compacto(const std::string& s)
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
    std::string actual;
    auto cortar = [&] {
        const std::string f = compacto(actual);
        if (f.size() >= 12) // headings like "Uso:" or "Modos:" are the page's own
            r.push_back(f);
        actual.clear();
    };
    for (std::size_t i = 0; i < ayuda.size(); ++i) {
        const char c = ayuda[i];
        const bool finDeTexto = i + 1 == ayuda.size();
        const char siguiente = finDeTexto ? '\n' : ayuda[i + 1];
        if ((c == '.' || c == ':' || c == ';') && std::isspace(static_cast<unsigned char>(siguiente)))
            cortar();
        else if (c == '\n' && siguiente == '\n')
            cortar();
        else
            actual += c;
    }
    cortar();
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
