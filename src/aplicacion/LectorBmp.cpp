// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/LectorBmp.h"

#include <cstddef>
#include <vector>

namespace aplicacion::bmp {

namespace {

constexpr std::uint32_t negroOpaco = 0xff000000u;

std::uint32_t entero(std::string_view b, std::size_t en, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(b[en + static_cast<std::size_t>(i)]);
    return v;
}

// One colour channel as a bit field of the pixel word, scaled to 0..255.
struct Campo {
    std::uint32_t mascara = 0;
    int desplazamiento = 0;
    std::uint32_t maximo = 0;

    explicit Campo(std::uint32_t m) : mascara(m)
    {
        if (m == 0)
            return;
        while (((m >> desplazamiento) & 1u) == 0)
            ++desplazamiento;
        maximo = m >> desplazamiento;
    }
    std::uint32_t valor(std::uint32_t palabra, std::uint32_t siFalta) const
    {
        if (maximo == 0)
            return siFalta;
        const std::uint64_t v = (palabra & mascara) >> desplazamiento;
        return static_cast<std::uint32_t>((v * 255 + maximo / 2) / maximo);
    }
};

struct Cabecera {
    std::int64_t ancho = 0, alto = 0;
    bool deArribaAbajo = false;
    int bits = 0;
    std::uint32_t compresion = 0;
    std::size_t inicioPaleta = 0;
    int bytesPorColor = 4;
    std::size_t colores = 0;
    std::uint32_t mascaras[4] = {};
    bool conMascaras = false;
};

constexpr std::uint32_t sinComprimir = 0, rle8 = 1, rle4 = 2, camposDeBits = 3, camposConAlfa = 6;

// The palette, `colores` entries; an index past its end reads as background,
// as Qt has always read it. Empty above 8 bits per pixel.
std::vector<std::uint32_t> paleta(std::string_view b, const Cabecera& c)
{
    std::vector<std::uint32_t> r(c.bits <= 8 ? std::size_t{1} << c.bits : 0, 0x00ffffffu);
    for (std::size_t i = 0; i < c.colores; ++i) {
        const std::size_t en = c.inicioPaleta + i * static_cast<std::size_t>(c.bytesPorColor);
        r[i] = negroOpaco | entero(b, en, 3);
    }
    return r;
}

// Run-length coded rows into palette indices, every pixel first index 0: the
// pixels a delta jumps over, or an early end of line or of bitmap leaves out.
// A run past the right edge is clipped; the data ending early ends the bitmap.
std::vector<unsigned char> indicesRle(std::string_view d, bool cuatroBits)
{
    std::vector<unsigned char> indices(static_cast<std::size_t>(tam * tam), 0);
    std::size_t p = 0;
    int x = 0, y = 0; // y counts rows from the bottom, as stored
    auto poner = [&](unsigned char indice) {
        if (x < tam && y < tam)
            indices[static_cast<std::size_t>(y * tam + x)] = indice;
        ++x;
    };
    while (y < tam && p + 1 < d.size()) {
        const auto n = static_cast<unsigned char>(d[p]);
        const auto v = static_cast<unsigned char>(d[p + 1]);
        p += 2;
        if (n > 0) {
            for (int i = 0; i < n && x < tam; ++i)
                poner(cuatroBits ? static_cast<unsigned char>(i % 2 == 0 ? v >> 4 : v & 0x0f) : v);
        } else if (v == 0) {
            x = 0;
            ++y;
        } else if (v == 1) {
            break;
        } else if (v == 2) {
            if (p + 1 >= d.size())
                break;
            x += static_cast<unsigned char>(d[p]);
            y += static_cast<unsigned char>(d[p + 1]);
            p += 2;
        } else {
            const std::size_t bytes = cuatroBits ? (v + 1u) / 2 : v;
            for (int i = 0; i < v; ++i) {
                const std::size_t en = p + (cuatroBits ? static_cast<std::size_t>(i / 2) : static_cast<std::size_t>(i));
                if (en >= d.size())
                    break;
                const auto byte = static_cast<unsigned char>(d[en]);
                poner(cuatroBits ? static_cast<unsigned char>(i % 2 == 0 ? byte >> 4 : byte & 0x0f) : byte);
            }
            p += (bytes + 1) / 2 * 2; // absolute runs keep to 16-bit words
        }
    }
    return indices;
}

bool leerCabecera(std::string_view b, Cabecera& c, std::string& motivo)
{
    auto danada = [&] {
        motivo = "la imagen está dañada (su cabecera no se puede leer)";
        return false;
    };
    if (b.size() < 18)
        return danada();
    const std::uint32_t tamCabecera = entero(b, 14, 4);
    const std::size_t finCabecera = 14 + static_cast<std::size_t>(tamCabecera);
    if (b.size() < finCabecera)
        return danada();
    if (tamCabecera == 12) {
        // OS/2 1.x: 16-bit sizes, never compressed, three bytes per palette colour.
        c.ancho = entero(b, 18, 2);
        c.alto = entero(b, 20, 2);
        c.bits = static_cast<int>(entero(b, 24, 2));
        c.bytesPorColor = 3;
    } else if (tamCabecera == 40 || tamCabecera == 52 || tamCabecera == 56 || tamCabecera == 64 || tamCabecera == 108
               || tamCabecera == 124) {
        c.ancho = static_cast<std::int32_t>(entero(b, 18, 4));
        c.alto = static_cast<std::int32_t>(entero(b, 22, 4));
        c.bits = static_cast<int>(entero(b, 28, 2));
        c.compresion = entero(b, 30, 4);
        c.colores = entero(b, 46, 4);
        // OS/2 2.x numbers its compressions differently: 3 and 4 are codings Ved does not read.
        if (tamCabecera == 64 && (c.compresion == camposDeBits || c.compresion == 4))
            c.compresion = 0xffffffffu;
    } else {
        motivo = "la imagen BMP tiene una cabecera de " + std::to_string(tamCabecera)
                 + " bytes, de un tipo que Ved no lee";
        return false;
    }
    c.inicioPaleta = finCabecera;
    if (c.alto < 0) {
        c.deArribaAbajo = true;
        c.alto = -c.alto;
    }
    if (c.ancho <= 0 || c.alto == 0)
        return danada();
    if (c.ancho != tam || c.alto != tam) {
        motivo = "la imagen mide " + std::to_string(c.ancho) + " × " + std::to_string(c.alto)
                 + " píxeles y Ved solo abre imágenes de 32 × 32";
        return false;
    }
    const bool rle = c.compresion == rle8 || c.compresion == rle4;
    const bool campos = c.compresion == camposDeBits || c.compresion == camposConAlfa;
    const bool valida = (c.compresion == sinComprimir
                         && (c.bits == 1 || c.bits == 4 || c.bits == 8 || c.bits == 16 || c.bits == 24 || c.bits == 32))
                        || (c.compresion == rle8 && c.bits == 8) || (c.compresion == rle4 && c.bits == 4)
                        || (campos && (c.bits == 16 || c.bits == 32));
    if (!valida) {
        motivo = "la imagen BMP usa " + std::to_string(c.bits) + " bits por píxel con una compresión que Ved no lee";
        return false;
    }
    if (rle && c.deArribaAbajo)
        return danada(); // a run-length bitmap is always stored bottom-up
    if (campos) {
        // The masks close the header; a plain 40-byte header has them right after it.
        const int cuantas = c.compresion == camposConAlfa || tamCabecera >= 56 ? 4 : 3;
        const std::size_t en = tamCabecera >= 52 ? 54 : finCabecera;
        if (b.size() < en + 4 * static_cast<std::size_t>(cuantas))
            return danada();
        for (int i = 0; i < cuantas; ++i)
            c.mascaras[i] = entero(b, en + 4 * static_cast<std::size_t>(i), 4);
        c.conMascaras = true;
        if (tamCabecera < 52)
            c.inicioPaleta = en + 4 * static_cast<std::size_t>(cuantas);
    }
    if (c.bits <= 8) {
        const std::size_t maximo = std::size_t{1} << c.bits;
        if (c.colores == 0 || c.colores > maximo)
            c.colores = maximo;
        if (b.size() < c.inicioPaleta + c.colores * static_cast<std::size_t>(c.bytesPorColor))
            return danada();
    } else {
        c.colores = 0;
    }
    return true;
}

} // namespace

bool leer(std::string_view b, Pixeles& pixeles, std::string& motivo)
{
    if (b.size() < 2 || b[0] != 'B' || b[1] != 'M') {
        motivo = "no es una imagen PNG ni BMP";
        return false;
    }
    Cabecera c;
    if (!leerCabecera(b, c, motivo))
        return false;
    const std::size_t inicio = entero(b, 10, 4);
    auto incompleta = [&] {
        motivo = "la imagen está dañada o incompleta";
        return false;
    };
    if (inicio < 14 || inicio > b.size())
        return incompleta();
    const std::vector<std::uint32_t> colores = paleta(b, c);
    // Stored row `y` (from the bottom unless top-down) is shown as row `fila`.
    auto fila = [&](int y) { return c.deArribaAbajo ? y : tam - 1 - y; };
    Pixeles r{};

    if (c.compresion == rle8 || c.compresion == rle4) {
        // Only the header's file size says where the coded data ends.
        const std::size_t tamArchivo = entero(b, 2, 4);
        if (tamArchivo == 0 || b.size() < tamArchivo)
            return incompleta();
        const std::vector<unsigned char> indices = indicesRle(b.substr(inicio), c.compresion == rle4);
        for (int y = 0; y < tam; ++y)
            for (int x = 0; x < tam; ++x)
                r[static_cast<std::size_t>(fila(y))][static_cast<std::size_t>(x)] =
                    colores[indices[static_cast<std::size_t>(y * tam + x)] & ((1u << c.bits) - 1)];
        pixeles = r;
        return true;
    }

    const std::size_t porFila = (static_cast<std::size_t>(tam * c.bits) + 31) / 32 * 4;
    if (b.size() - inicio < porFila * tam)
        return incompleta();
    // Without masks of their own, 16 bits are 5-5-5 and 32 bits are 8-8-8 with an unused byte.
    const bool dieciseis = c.bits == 16;
    const Campo rojo(c.conMascaras ? c.mascaras[0] : dieciseis ? 0x7c00u : 0xff0000u);
    const Campo verde(c.conMascaras ? c.mascaras[1] : dieciseis ? 0x03e0u : 0x00ff00u);
    const Campo azul(c.conMascaras ? c.mascaras[2] : dieciseis ? 0x001fu : 0x0000ffu);
    const Campo alfa(c.conMascaras ? c.mascaras[3] : 0u);
    for (int y = 0; y < tam; ++y) {
        const std::size_t base = inicio + static_cast<std::size_t>(y) * porFila;
        auto& destino = r[static_cast<std::size_t>(fila(y))];
        for (int x = 0; x < tam; ++x) {
            const auto ux = static_cast<std::size_t>(x);
            std::uint32_t p = 0;
            switch (c.bits) {
            case 1: p = colores[(static_cast<unsigned char>(b[base + ux / 8]) >> (7 - x % 8)) & 1u]; break;
            case 4: p = colores[(static_cast<unsigned char>(b[base + ux / 2]) >> (x % 2 == 0 ? 4 : 0)) & 0x0fu]; break;
            case 8: p = colores[static_cast<unsigned char>(b[base + ux])]; break;
            case 24: p = negroOpaco | entero(b, base + 3 * ux, 3); break;
            default: {
                const std::uint32_t palabra = entero(b, base + ux * static_cast<std::size_t>(c.bits / 8), c.bits / 8);
                p = alfa.valor(palabra, 255) << 24 | rojo.valor(palabra, 0) << 16 | verde.valor(palabra, 0) << 8
                    | azul.valor(palabra, 0);
            }
            }
            destino[ux] = p;
        }
    }
    pixeles = r;
    return true;
}

} // namespace aplicacion::bmp
