// SPDX-License-Identifier: GPL-3.0-or-later
#include "documento/Pbm.h"

#include <cctype>
#include <cstddef>
#include <optional>

namespace {

constexpr int tam = CVedDoc::tam;

bool esBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

class Lector {
public:
    explicit Lector(std::string_view bytes) : b(bytes) {}

    // Blanks and comments ("#" to the end of the line) between header fields.
    void saltarSeparadores()
    {
        while (p < b.size()) {
            if (esBlanco(b[p])) {
                ++p;
            } else if (b[p] == '#') {
                while (p < b.size() && b[p] != '\n' && b[p] != '\r')
                    ++p;
            } else {
                break;
            }
        }
    }

    // A decimal number as written, at most a few digits more than any sane
    // size needs; longer runs of digits are kept whole for the message.
    std::optional<std::string> numero()
    {
        saltarSeparadores();
        const std::size_t inicio = p;
        while (p < b.size() && std::isdigit(static_cast<unsigned char>(b[p])))
            ++p;
        if (p == inicio)
            return std::nullopt;
        return std::string(b.substr(inicio, p - inicio));
    }

    std::string_view b;
    std::size_t p = 0;
};

// "0032" reads as 32; anything that is not 32 keeps its digits for the message.
bool es32(const std::string& digitos)
{
    std::size_t i = 0;
    while (i + 1 < digitos.size() && digitos[i] == '0')
        ++i;
    return digitos.substr(i) == "32";
}

std::string comoSeEscribio(const std::string& digitos)
{
    std::size_t i = 0;
    while (i + 1 < digitos.size() && digitos[i] == '0')
        ++i;
    const std::string s = digitos.substr(i);
    return s.size() > 12 ? s.substr(0, 12) + "…" : s;
}

} // namespace

bool leerPbm(std::string_view bytes, Celdas& celdas, std::string& motivo)
{
    if (bytes.size() < 2 || bytes[0] != 'P' || (bytes[1] != '1' && bytes[1] != '4')) {
        motivo = "no es una imagen PBM (no empieza por «P1» ni por «P4»)";
        return false;
    }
    const bool crudo = bytes[1] == '4';
    Lector l(bytes);
    l.p = 2;
    if (l.p < bytes.size() && !esBlanco(bytes[l.p]) && bytes[l.p] != '#') {
        motivo = "no es una imagen PBM (la cabecera no es válida)";
        return false;
    }
    const std::optional<std::string> ancho = l.numero();
    const std::optional<std::string> alto = ancho ? l.numero() : std::nullopt;
    if (!ancho || !alto) {
        motivo = "la cabecera de la imagen PBM está incompleta o no es válida (faltan el ancho y el alto)";
        return false;
    }
    if (!es32(*ancho) || !es32(*alto)) {
        motivo = "la imagen mide " + comoSeEscribio(*ancho) + " × " + comoSeEscribio(*alto)
                 + " píxeles y Ved solo abre imágenes de 32 × 32";
        return false;
    }

    Celdas r{};
    if (crudo) {
        // Exactly one blank ends the header; then 4 bytes per row, first cell in the high bit.
        if (l.p >= bytes.size() || !esBlanco(bytes[l.p])) {
            motivo = "la imagen PBM está incompleta (faltan las celdas)";
            return false;
        }
        ++l.p;
        constexpr std::size_t porFila = (tam + 7) / 8;
        if (bytes.size() - l.p < porFila * tam) {
            motivo = "la imagen PBM está incompleta (faltan celdas)";
            return false;
        }
        for (int f = 0; f < tam; ++f)
            for (int c = 0; c < tam; ++c) {
                const auto byte = static_cast<unsigned char>(bytes[l.p + f * porFila + c / 8]);
                r[f][c] = static_cast<signed char>((byte >> (7 - c % 8)) & 1);
            }
    } else {
        // One digit per cell; blanks (and, as most readers allow, comments) between them.
        for (int i = 0; i < tam * tam; ++i) {
            l.saltarSeparadores();
            if (l.p >= bytes.size()) {
                motivo = "la imagen PBM está incompleta (faltan celdas)";
                return false;
            }
            const char d = bytes[l.p++];
            if (d != '0' && d != '1') {
                motivo = "la imagen PBM no es válida (las celdas solo pueden ser 0 o 1)";
                return false;
            }
            r[i / tam][i % tam] = static_cast<signed char>(d - '0');
        }
    }
    celdas = r;
    return true;
}

std::string textoPbm(const Celdas& celdas)
{
    std::string s = "P1\n# Imagen de Ved\n32 32\n";
    for (const auto& fila : celdas) {
        for (const signed char c : fila)
            s += c ? '1' : '0';
        s += '\n';
    }
    return s;
}
