// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/LectorPng.h"

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace aplicacion::png {

namespace {

constexpr std::uint32_t tam = 32;
constexpr std::string_view firma("\x89PNG\r\n\x1a\n", 8);

std::uint32_t grande(std::string_view b, std::size_t en)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v = v << 8 | static_cast<unsigned char>(b[en + i]);
    return v;
}

void ponerGrande(std::string& s, std::uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        s += static_cast<char>(v >> (8 * i));
}

std::uint32_t crc(std::string_view tipoYDatos)
{
    return static_cast<std::uint32_t>(
        ::crc32(0L, reinterpret_cast<const Bytef*>(tipoYDatos.data()), static_cast<uInt>(tipoYDatos.size())));
}

void ponerTrozo(std::string& s, std::string_view tipo, std::string_view datos)
{
    ponerGrande(s, static_cast<std::uint32_t>(datos.size()));
    const std::string tipoYDatos = std::string(tipo) + std::string(datos);
    s += tipoYDatos;
    ponerGrande(s, crc(tipoYDatos));
}

// Bits per pixel for a colour type and depth the format allows; 0 otherwise.
std::uint32_t bitsPorPixel(unsigned tipoColor, unsigned profundidad)
{
    auto una = [&](std::initializer_list<unsigned> validas) {
        for (const unsigned v : validas)
            if (v == profundidad)
                return true;
        return false;
    };
    switch (tipoColor) {
    case 0: return una({1, 2, 4, 8, 16}) ? profundidad : 0;
    case 2: return una({8, 16}) ? 3 * profundidad : 0;
    case 3: return una({1, 2, 4, 8}) ? profundidad : 0;
    case 4: return una({8, 16}) ? 2 * profundidad : 0;
    case 6: return una({8, 16}) ? 4 * profundidad : 0;
    default: return 0;
    }
}

// What the rows inflate to: each row of each pass, a filter byte first.
std::size_t bytesDeFilas(std::uint32_t bits, bool entrelazada)
{
    auto pasada = [&](std::uint32_t x0, std::uint32_t y0, std::uint32_t dx, std::uint32_t dy) -> std::size_t {
        const std::uint32_t ancho = (tam - x0 + dx - 1) / dx, alto = (tam - y0 + dy - 1) / dy;
        return ancho == 0 || alto == 0 ? 0 : alto * (1 + (ancho * bits + 7) / 8);
    };
    if (!entrelazada)
        return pasada(0, 0, 1, 1);
    return pasada(0, 0, 8, 8) + pasada(4, 0, 8, 8) + pasada(0, 4, 4, 8) + pasada(2, 0, 4, 4) + pasada(0, 2, 2, 4)
           + pasada(1, 0, 2, 2) + pasada(0, 1, 1, 2);
}

class Inflado {
public:
    explicit Inflado(std::size_t esperado) : salida(esperado, '\0')
    {
        z.next_out = reinterpret_cast<Bytef*>(salida.data());
        z.avail_out = static_cast<uInt>(salida.size());
        iniciado = ::inflateInit(&z) == Z_OK;
        bien = iniciado;
    }
    ~Inflado()
    {
        if (iniciado)
            ::inflateEnd(&z);
    }
    Inflado(const Inflado&) = delete;
    Inflado& operator=(const Inflado&) = delete;

    // False once the stream is broken or ends short of the rows.
    bool anadir(std::string_view datos)
    {
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(datos.data()));
        z.avail_in = static_cast<uInt>(datos.size());
        while (bien && z.avail_in > 0 && !completo()) {
            const int r = ::inflate(&z, Z_NO_FLUSH);
            if (completo())
                break; // whatever follows the rows, the checksum included, is not read
            if (r == Z_BUF_ERROR)
                break; // it wants the next chunk
            if (r != Z_OK)
                bien = false; // broken, or ended short of the rows
        }
        return bien;
    }
    bool completo() const { return z.avail_out == 0; }
    const std::string& filas() const { return salida; }

private:
    std::string salida;
    z_stream z{};
    bool iniciado = false;
    bool bien = false; // until the stream breaks
};

} // namespace

bool acotar(std::string_view b, Acotada& acotada, std::string& motivo)
{
    auto danada = [&](const char* texto) {
        motivo = texto;
        return false;
    };
    const char* cabeceraIlegible = "la imagen está dañada (su cabecera no se puede leer)";
    const char* incompleta = "la imagen está dañada o incompleta";
    if (b.substr(0, firma.size()) != firma)
        return danada("no es una imagen PNG ni BMP");
    std::size_t p = firma.size();
    // Each chunk: length, type, data, checksum; the first must be the 13-byte header.
    auto trozoEntero = [&](std::size_t en) {
        return b.size() - en >= 12 && grande(b, en) <= 0x7fffffffu && b.size() - en - 12 >= grande(b, en);
    };
    if (!trozoEntero(p) || b.substr(p + 4, 4) != "IHDR" || grande(b, p) != 13)
        return danada(cabeceraIlegible);
    const std::uint32_t ancho = grande(b, p + 8), alto = grande(b, p + 12);
    if (ancho == 0 || alto == 0 || ancho > 0x7fffffffu || alto > 0x7fffffffu)
        return danada(cabeceraIlegible);
    if (ancho != tam || alto != tam) {
        motivo = "la imagen mide " + std::to_string(ancho) + " × " + std::to_string(alto)
                 + " píxeles y Ved solo abre imágenes de 32 × 32";
        return false;
    }
    const auto profundidad = static_cast<unsigned char>(b[p + 16]);
    const auto tipoColor = static_cast<unsigned char>(b[p + 17]);
    const auto entrelazado = static_cast<unsigned char>(b[p + 20]);
    const std::uint32_t bits = bitsPorPixel(tipoColor, profundidad);
    if (bits == 0 || entrelazado > 1)
        return danada(cabeceraIlegible);

    // Before the pixel data: the header, the palette, the transparency and any
    // chunk the decoder must understand are kept as they are (so it still
    // judges them); text and other notes are left out.
    std::string r(firma);
    Inflado inflado(bytesDeFilas(bits, entrelazado == 1));
    std::optional<std::array<std::uint16_t, 3>> transparente;
    bool enDatos = false;
    while (!inflado.completo()) {
        if (!trozoEntero(p))
            return danada(incompleta);
        const std::uint32_t largo = grande(b, p);
        const std::string_view tipo = b.substr(p + 4, 4);
        const std::string_view datos = b.substr(p + 8, largo);
        if (tipo == "IDAT") {
            if (grande(b, p + 8 + largo) != crc(b.substr(p + 4, 4 + largo)) || !inflado.anadir(datos))
                return danada(incompleta);
            enDatos = true;
        } else if (enDatos || tipo == "IEND") {
            return danada(incompleta); // the rows end before the image does
        } else if (tipo == "tRNS" && tipoColor == 2 && profundidad == 16 && largo == 6) {
            transparente = {static_cast<std::uint16_t>(grande(b, p + 8) >> 16),
                            static_cast<std::uint16_t>(grande(b, p + 10) >> 16),
                            static_cast<std::uint16_t>(grande(b, p + 12) >> 16)};
        } else if (tipo == "tRNS" || (static_cast<unsigned char>(tipo[0]) & 0x20u) == 0) {
            r.append(b.substr(p, 12 + largo));
        }
        p += 12 + largo;
    }

    const std::string& filas = inflado.filas();
    std::vector<Bytef> comprimidas(::compressBound(static_cast<uLong>(filas.size())));
    uLongf largo = static_cast<uLongf>(comprimidas.size());
    if (::compress2(comprimidas.data(), &largo, reinterpret_cast<const Bytef*>(filas.data()),
                    static_cast<uLong>(filas.size()), Z_DEFAULT_COMPRESSION)
        != Z_OK)
        return danada(incompleta);
    ponerTrozo(r, "IDAT", std::string_view(reinterpret_cast<const char*>(comprimidas.data()), largo));
    ponerTrozo(r, "IEND", {});
    acotada.bytes = std::move(r);
    acotada.transparente = transparente;
    return true;
}

} // namespace aplicacion::png
