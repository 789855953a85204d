// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ExportarPNG.h"

#include <array>
#include <cstring>
#include <vector>

namespace pasos {

namespace {

constexpr int nivelZlib = 5;

const std::array<quint32, 256>& tablaCrc()
{
    static const std::array<quint32, 256> tabla = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return tabla;
}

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
    salida.append(datos, cuantos);
    const auto& tabla = tablaCrc();
    quint32 c = 0xffffffffu;
    for (qsizetype i = inicio; i < salida.size(); ++i)
        c = tabla[(c ^ static_cast<unsigned char>(salida[i])) & 0xff] ^ (c >> 8);
    anadir32(salida, c ^ 0xffffffffu);
}

// One byte per pixel, the index of its colour in `paleta`; false past 256 colours.
bool indexar(const QImage& imagen, std::vector<QRgb>& paleta, std::vector<unsigned char>& indices)
{
    // Colours looked up in an open-addressed table of twice the palette's room.
    constexpr std::size_t huecos = 512;
    std::array<QRgb, huecos> clave{};
    std::array<short, huecos> valor;
    valor.fill(-1);
    const int ancho = imagen.width();
    indices.resize(static_cast<std::size_t>(ancho) * imagen.height());
    QRgb ultimo = 0;
    unsigned char indiceUltimo = 0;
    bool hayUltimo = false;
    for (int y = 0; y < imagen.height(); ++y) {
        const auto* fila = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
        unsigned char* destino = indices.data() + static_cast<std::size_t>(y) * ancho;
        for (int x = 0; x < ancho; ++x) {
            const QRgb c = fila[x] | 0xff000000u;
            if (!hayUltimo || c != ultimo) {
                std::size_t h = ((c * 0x9e3779b1u) >> 23) & (huecos - 1);
                while (valor[h] >= 0 && clave[h] != c)
                    h = (h + 1) & (huecos - 1);
                if (valor[h] < 0) {
                    if (paleta.size() == 256)
                        return false;
                    clave[h] = c;
                    valor[h] = static_cast<short>(paleta.size());
                    paleta.push_back(c);
                }
                ultimo = c;
                indiceUltimo = static_cast<unsigned char>(valor[h]);
                hayUltimo = true;
            }
            destino[x] = indiceUltimo;
        }
    }
    return true;
}

} // namespace

QByteArray codificarPNG(const QImage& original)
{
    const QImage imagen = original.format() == QImage::Format_RGB32 || original.format() == QImage::Format_ARGB32
                              ? original
                              : original.convertToFormat(QImage::Format_RGB32);
    const int ancho = imagen.width(), alto = imagen.height();
    std::vector<QRgb> paleta;
    std::vector<unsigned char> indices;
    const bool conPaleta = indexar(imagen, paleta, indices);
    const int porPixel = conPaleta ? 1 : 3;
    const std::size_t largoFila = static_cast<std::size_t>(ancho) * porPixel;

    // Each row: its filter byte, then its bytes less those of the row above.
    std::vector<unsigned char> fila(largoFila), anterior(largoFila, 0);
    QByteArray crudo;
    crudo.resize(static_cast<qsizetype>((largoFila + 1) * alto));
    auto* p = reinterpret_cast<unsigned char*>(crudo.data());
    for (int y = 0; y < alto; ++y) {
        if (conPaleta) {
            std::memcpy(fila.data(), indices.data() + static_cast<std::size_t>(y) * ancho, largoFila);
        } else {
            const auto* origen = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
            for (int x = 0; x < ancho; ++x) {
                fila[3 * x] = static_cast<unsigned char>(qRed(origen[x]));
                fila[3 * x + 1] = static_cast<unsigned char>(qGreen(origen[x]));
                fila[3 * x + 2] = static_cast<unsigned char>(qBlue(origen[x]));
            }
        }
        *p++ = 2; // Up
        for (std::size_t i = 0; i < largoFila; ++i)
            *p++ = static_cast<unsigned char>(fila[i] - anterior[i]);
        fila.swap(anterior);
    }

    QByteArray salida("\x89PNG\r\n\x1a\n", 8);
    QByteArray cabecera;
    anadir32(cabecera, static_cast<quint32>(ancho));
    anadir32(cabecera, static_cast<quint32>(alto));
    // 8 bits per sample; palette (3) or RGB (2); deflate, adaptive filters, no interlace.
    const char resto[5] = {8, char(conPaleta ? 3 : 2), 0, 0, 0};
    cabecera.append(resto, 5);
    trozo(salida, "IHDR", cabecera.constData(), cabecera.size());
    if (conPaleta) {
        QByteArray colores;
        for (const QRgb c : paleta) {
            colores.append(char(qRed(c)));
            colores.append(char(qGreen(c)));
            colores.append(char(qBlue(c)));
        }
        trozo(salida, "PLTE", colores.constData(), colores.size());
    }
    // qCompress gives a zlib stream after four bytes of length of its own.
    const QByteArray comprimido = qCompress(crudo, nivelZlib);
    trozo(salida, "IDAT", comprimido.constData() + 4, comprimido.size() - 4);
    trozo(salida, "IEND", nullptr, 0);
    return salida;
}

} // namespace pasos
