// SPDX-License-Identifier: GPL-3.0-or-later
// The manual page says what --help says, in the same place: every sentence of
// an option's item in the help stands in that option's item of the page, and
// every other sentence outside the items; spacing, line breaks and roff markup aside.

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <map>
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

// Where a text stands: the first word of the option item it is in ("--exportar",
// "-h", "ALGORITMO"), or "" outside the items.
using Lugares = std::map<std::string, std::string>;

std::string primeraPalabra(const std::string& s)
{
    std::istringstream palabras(s);
    std::string p;
    palabras >> p;
    while (!p.empty() && (p.back() == ',' || p.back() == '"'))
        p.pop_back();
    return p;
}

// The help's items begin, after "Modos:", at a line indented by two spaces;
// deeper lines go on with the item, a line at the margin or a blank one ends it.
Lugares lugaresAyuda(const std::string& ayuda)
{
    Lugares lugares;
    std::istringstream lineas(ayuda);
    std::string linea, clave;
    bool enOpciones = false;
    while (std::getline(lineas, linea)) {
        enOpciones = enOpciones || linea == "Modos:";
        if (linea.empty() || linea[0] != ' ')
            clave.clear();
        else if (enOpciones && linea.rfind("  ", 0) == 0 && linea[2] != ' ')
            clave = primeraPalabra(linea);
        lugares[clave] += linea + '\n';
    }
    return lugares;
}

// The page's items are its ".TP" paragraphs, named by their tag line; a
// section or a plain paragraph ends them.
Lugares lugaresManual(const std::string& roff)
{
    Lugares lugares;
    std::istringstream lineas(roff);
    std::string linea, clave;
    bool etiqueta = false;
    while (std::getline(lineas, linea)) {
        if (linea == ".TP") {
            etiqueta = true;
            continue;
        }
        if (linea.rfind(".SH", 0) == 0 || linea.rfind(".SS", 0) == 0 || linea == ".PP")
            clave.clear();
        if (etiqueta)
            clave = primeraPalabra(textoPlano(linea));
        etiqueta = false;
        lugares[clave] += linea + '\n';
    }
    return lugares;
}

} // namespace

TEST(Manual, DiceLoMismoQueLaAyudaEnElMismoLugar)
{
    std::ifstream archivo(VED_MANUAL);
    ASSERT_TRUE(archivo) << VED_MANUAL;
    std::stringstream contenido;
    contenido << archivo.rdbuf();
    const Lugares pagina = lugaresManual(contenido.str());

    const Lugares ayuda = lugaresAyuda(consola::textoAyuda());
    EXPECT_GT(ayuda.size(), 10u);
    for (const auto& [clave, texto] : ayuda) {
        const auto lugar = pagina.find(clave);
        ASSERT_NE(lugar, pagina.end()) << "la página de manual no tiene el apartado «" << clave << "»";
        const std::string enPagina = compacto(textoPlano(lugar->second));
        for (const std::string& f : fragmentos(texto))
            EXPECT_NE(enPagina.find(f), std::string::npos)
                << "falta en la página de manual " << (clave.empty() ? "fuera de los apartados" : "bajo " + clave)
                << ": " << f;
    }
}

// Only the picture of the window can go to the standard output.
TEST(Ayuda, LaSalidaEstandarEsDeExportar)
{
    const Lugares ayuda = lugaresAyuda(consola::textoAyuda());
    const std::string frase = compacto("Con «-» en lugar de SALIDA.png, el PNG va a la salida estándar.");
    EXPECT_NE(compacto(ayuda.at("--exportar")).find(frase), std::string::npos);
    for (const auto& [clave, texto] : ayuda) {
        if (clave != "--exportar") {
            EXPECT_EQ(compacto(texto).find(frase), std::string::npos) << clave;
        }
    }
}
