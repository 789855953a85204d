// SPDX-License-Identifier: GPL-3.0-or-later
// Portable bitmaps: both kinds read, every damaged or foreign file refused
// with a reason and nothing changed, and what Ved writes reads back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dobles/Imagenes.h"
#include "documento/Pbm.h"

namespace {

constexpr int tam = CVedDoc::tam;

Celdas celdasDe(const std::vector<std::string>& filas)
{
    CVedDoc doc;
    dobles::dibujarImagen(doc, filas);
    return doc.imagen;
}

// Raw PBM: rows of 4 bytes, the first cell in the high bit.
std::string crudo(const Celdas& c, const std::string& cabecera = "P4\n32 32\n")
{
    std::string s = cabecera;
    for (int f = 0; f < tam; ++f)
        for (int b = 0; b < 4; ++b) {
            unsigned char byte = 0;
            for (int k = 0; k < 8; ++k)
                byte = static_cast<unsigned char>(byte << 1 | (c[f][b * 8 + k] ? 1 : 0));
            s += static_cast<char>(byte);
        }
    return s;
}

// Plain PBM the way other programs write it: digits apart, 35 to a line.
std::string llano(const Celdas& c, const std::string& cabecera = "P1\n# otro programa\n32 32\n")
{
    std::string s = cabecera;
    int n = 0;
    for (const auto& fila : c)
        for (const signed char v : fila)
            s += std::string(v ? "1" : "0") + (++n % 35 == 0 ? "\n" : " ");
    return s + "\n";
}

TEST(Pbm, LosDosTiposSeLeenYLoEscritoSeReleeIgual)
{
    const Celdas esquina = celdasDe({"##", "#."});
    const Celdas tablero = celdasDe(dobles::imagenEstructurada("tablero"));
    const Celdas espiral = celdasDe(dobles::imagenEstructurada("espiral"));
    Celdas lleno{};
    for (auto& fila : lleno)
        fila.fill(1);
    for (const Celdas& c : {esquina, tablero, espiral, lleno, Celdas{}}) {
        for (const std::string& bytes :
             {textoPbm(c), crudo(c), llano(c), crudo(c, "P4 # tamaño\n  32\t32 "), llano(c, "P1 32 32 ")}) {
            Celdas leidas{};
            leidas[5][5] = 1 - c[5][5]; // something to overwrite
            std::string motivo;
            ASSERT_TRUE(leerPbm(bytes, leidas, motivo)) << motivo << "\n" << bytes.substr(0, 40);
            EXPECT_EQ(dobles::textoCeldas(leidas), dobles::textoCeldas(c)) << bytes.substr(0, 40);
        }
    }
    // Ved writes plain rows of 32 digits, under a header any reader takes.
    const std::string s = textoPbm(esquina);
    EXPECT_EQ(s.rfind("P1\n", 0), 0u);
    EXPECT_NE(s.find("\n32 32\n11000000000000000000000000000000\n10000000000000000000000000000000\n"),
              std::string::npos);
}

TEST(Pbm, LoQueNoEsUnaImagenDe32Por32SeRechazaYNadaCambia)
{
    const Celdas c = celdasDe(dobles::imagenEstructurada("peine"));
    std::string p1 = textoPbm(c);
    const struct {
        const char* caso;
        std::string bytes;
        const char* motivo;
    } casos[] = {
        {"vacío", "", "no es una imagen PBM"},
        {"otro tipo de PBM", "P2\n32 32\n255\n", "no es una imagen PBM"},
        {"un .ved", std::string(1024, '\1'), "no es una imagen PBM"},
        {"cabecera pegada", "P132 32\n", "la cabecera no es válida"},
        {"sin alto", "P1\n32\n", "falta"},
        {"más ancha", "P1\n64 32\n", "mide 64 × 32 píxeles"},
        {"más alta", "P4 32 33\n", "mide 32 × 33 píxeles"},
        {"cabecera desmesurada", "P4\n99999999999999999999999999 4294967296\n", "mide 999999999999… × 4294967296"},
        {"P1 truncado", p1.substr(0, p1.size() / 2), "incompleta"},
        {"P4 truncado", crudo(c).substr(0, 100), "incompleta"},
        {"P4 sin celdas", "P4\n32 32", "incompleta"},
        {"dígito ajeno", "P1\n32 32\n2", "solo pueden ser 0 o 1"},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        Celdas leidas = c;
        std::string motivo;
        EXPECT_FALSE(leerPbm(k.bytes, leidas, motivo));
        EXPECT_NE(motivo.find(k.motivo), std::string::npos) << motivo;
        EXPECT_EQ(dobles::textoCeldas(leidas), dobles::textoCeldas(c));
    }
}

} // namespace
