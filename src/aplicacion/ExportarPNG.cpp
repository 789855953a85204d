// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ExportarPNG.h"

#include <zlib.h>

#include <array>
#include <vector>

namespace pasos {

namespace {

constexpr int nivelZlib = 5;

void anadir32(QByteArray& salida, quint32 v)
{
    const char b[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    salida.append(b, 4);
}

// Length, type, data and the CRC of type and data.
void trozo(QByteArray& salida, const char* tipo, const char* datos, qsizetype cuantos)
{
    anadir32(salida, static_cast<quint32>(cuantos));
    const qsizetype inicio = salida.size();
    salida.append(tipo, 4);
    if (cuantos > 0)
        salida.append(datos, cuantos);
    const auto* desde = reinterpret_cast<const Bytef*>(salida.constData() + inicio);
    anadir32(salida, static_cast<quint32>(crc32(0, desde, static_cast<uInt>(salida.size() - inicio))));
}

// The colours seen so far, in the order first seen, looked up in an
// open-addressed table of twice the palette's room.
class Paleta {
public:
    // The index of `c`, added if new; -1 past 256 colours.
    int indice(QRgb c)
    {
        if (hayUltimo && c == ultimo)
            return indiceUltimo;
        std::size_t h = ((c * 0x9e3779b1u) >> 23) & (huecos - 1);
        while (valor[h] >= 0 && clave[h] != c)
            h = (h + 1) & (huecos - 1);
        if (valor[h] < 0) {
            if (colores.size() == 256)
                return -1;
            clave[h] = c;
            valor[h] = static_cast<short>(colores.size());
            colores.push_back(c);
        }
        ultimo = c;
        indiceUltimo = valor[h];
        hayUltimo = true;
        return indiceUltimo;
    }

    std::vector<QRgb> colores;

private:
    static constexpr std::size_t huecos = 512;
    std::array<QRgb, huecos> clave{};
    std::array<short, huecos> valor = [] {
        std::array<short, huecos> v{};
        v.fill(-1);
        return v;
    }();
    QRgb ultimo = 0;
    short indiceUltimo = 0;
    bool hayUltimo = false;
};

// The rows as the IDAT stream takes them: each its filter byte, then its
// bytes less those of the row above ("Up"); false past 256 colours.
bool filasConPaleta(const QImage& imagen, Paleta& paleta, std::vector<unsigned char>& crudo)
{
    const int ancho = imagen.width(), alto = imagen.height();
    const std::size_t largo = static_cast<std::size_t>(ancho) + 1;
    crudo.resize(largo * static_cast<std::size_t>(alto));
    // The indices of the row above; above the first row, zeros.
    std::vector<unsigned char> arriba(static_cast<std::size_t>(ancho), 0), fila(static_cast<std::size_t>(ancho));
    for (int y = 0; y < alto; ++y) {
        const auto* origen = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
        unsigned char* destino = crudo.data() + static_cast<std::size_t>(y) * largo;
        *destino++ = 2;
        for (int x = 0; x < ancho; ++x) {
            const int i = paleta.indice(origen[x] | 0xff000000u);
            if (i < 0)
                return false;
            const auto k = static_cast<std::size_t>(x);
            fila[k] = static_cast<unsigned char>(i);
            destino[k] = static_cast<unsigned char>(i - arriba[k]);
        }
        fila.swap(arriba);
    }
    return true;
}

void filasEnColor(const QImage& imagen, std::vector<unsigned char>& crudo)
{
    const int ancho = imagen.width(), alto = imagen.height();
    const std::size_t largo = static_cast<std::size_t>(ancho) * 3 + 1;
    crudo.resize(largo * static_cast<std::size_t>(alto));
    for (int y = 0; y < alto; ++y) {
        const auto* origen = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
        const auto* previa = y > 0 ? reinterpret_cast<const QRgb*>(imagen.constScanLine(y - 1)) : nullptr;
        unsigned char* destino = crudo.data() + static_cast<std::size_t>(y) * largo;
        *destino++ = 2;
        for (int x = 0; x < ancho; ++x) {
            const QRgb c = origen[x], a = previa ? previa[x] : 0;
            *destino++ = static_cast<unsigned char>(qRed(c) - qRed(a));
            *destino++ = static_cast<unsigned char>(qGreen(c) - qGreen(a));
            *destino++ = static_cast<unsigned char>(qBlue(c) - qBlue(a));
        }
    }
}

// One compressor and its buffers for every picture of a handout: a folder of
// thousands of pages would otherwise ask the system for fresh memory at each.
class Compresor {
public:
    Compresor() { listo = deflateInit(&flujo, nivelZlib) == Z_OK; }
    ~Compresor()
    {
        if (listo)
            deflateEnd(&flujo);
    }
    Compresor(const Compresor&) = delete;
    Compresor& operator=(const Compresor&) = delete;

    // The zlib stream of `crudo` into `salida`; false if zlib fails.
    bool comprimir()
    {
        if (!listo || deflateReset(&flujo) != Z_OK)
            return false;
        salida.resize(deflateBound(&flujo, static_cast<uLong>(crudo.size())));
        flujo.next_in = crudo.data();
        flujo.avail_in = static_cast<uInt>(crudo.size());
        flujo.next_out = salida.data();
        flujo.avail_out = static_cast<uInt>(salida.size());
        if (deflate(&flujo, Z_FINISH) != Z_STREAM_END)
            return false;
        salida.resize(flujo.total_out);
        return true;
    }

    std::vector<unsigned char> crudo, salida;

private:
    z_stream flujo{};
    bool listo = false;
};

} // namespace

QByteArray codificarPNG(const QImage& original)
{
    const QImage imagen = original.format() == QImage::Format_RGB32 || original.format() == QImage::Format_ARGB32
                              ? original
                              : original.convertToFormat(QImage::Format_RGB32);
    thread_local Compresor compresor;
    Paleta paleta;
    const bool conPaleta = filasConPaleta(imagen, paleta, compresor.crudo);
    if (!conPaleta)
        filasEnColor(imagen, compresor.crudo);
    if (!compresor.comprimir())
        return {};

    QByteArray salida("\x89PNG\r\n\x1a\n", 8);
    salida.reserve(static_cast<qsizetype>(compresor.salida.size()) + 1024);
    QByteArray cabecera;
    anadir32(cabecera, static_cast<quint32>(imagen.width()));
    anadir32(cabecera, static_cast<quint32>(imagen.height()));
    // 8 bits per sample; palette (3) or RGB (2); deflate, adaptive filters, no interlace.
    const char resto[5] = {8, char(conPaleta ? 3 : 2), 0, 0, 0};
    cabecera.append(resto, 5);
    trozo(salida, "IHDR", cabecera.constData(), cabecera.size());
    if (conPaleta) {
        QByteArray colores;
        for (const QRgb c : paleta.colores) {
            colores.append(char(qRed(c)));
            colores.append(char(qGreen(c)));
            colores.append(char(qBlue(c)));
        }
        trozo(salida, "PLTE", colores.constData(), colores.size());
    }
    trozo(salida, "IDAT", reinterpret_cast<const char*>(compresor.salida.data()),
          static_cast<qsizetype>(compresor.salida.size()));
    trozo(salida, "IEND", nullptr, 0);
    return salida;
}

} // namespace pasos
