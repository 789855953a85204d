// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ExportarPNG.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace pasos {

namespace {

constexpr int nivelZlib = 6;
// For a picture of a series that changed nearly all over (a run's final
// hold repaints every label): a level twice as fast, for a page about a
// tenth larger, so that no page of a handout takes much longer than the rest.
constexpr int nivelZlibRapido = 4;
// Rows compressed together: a band is kept whole while its bytes and the
// window before it stay the same. Small bands compress again little of a
// picture that changed in one place; each costs a few bytes of its own (its
// code tables and the mark that lets the next one follow).
constexpr std::size_t filasPorBanda = 32;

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
// open-addressed table of twice the palette's room. Colours are only ever
// added, so an index once given stays right for every later picture.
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

    void vaciar() { *this = Paleta(); }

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

// What deflate may look back on.
constexpr std::size_t ventana = 32768;

struct Banda {
    std::vector<unsigned char> bytes; // raw deflate, ending on a byte
    uLong adler = 1;                  // of the rows it holds
    bool vigente = false;
};

} // namespace

struct CodificadorPNG::Estado {
    Estado() { listo = deflateInit2(&flujo, nivelZlib, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK; }
    ~Estado()
    {
        if (listo)
            deflateEnd(&flujo);
    }

    void dimensionar(int nuevoAncho, int nuevoAlto);
    bool indexar(const QImage& imagen, bool soloCambios);
    void filtrarConPaleta();
    void anularBandasCambiadas();
    void filasEnColor(const QImage& imagen);
    bool comprimir(int banda, int nivel);
    QByteArray ensamblar() const;

    z_stream flujo{};
    bool listo = false;
    int ancho = 0, alto = 0;
    std::size_t largo = 0; // of a filtered row, its filter byte included
    bool conPaleta = false;
    // The last picture in palette mode: its pixels and their indices, valid for the next one.
    bool previaValida = false;
    Paleta paleta;
    std::vector<QRgb> pixeles;
    std::vector<unsigned char> indices;
    std::vector<char> cambiada; // rows whose pixels differ from the last picture's
    std::vector<char> nueva;    // rows whose filtered bytes may differ
    std::vector<unsigned char> crudo;
    std::vector<Banda> bandas;
};

void CodificadorPNG::Estado::dimensionar(int nuevoAncho, int nuevoAlto)
{
    if (nuevoAncho == ancho && nuevoAlto == alto)
        return;
    ancho = nuevoAncho;
    alto = nuevoAlto;
    previaValida = false;
    const auto n = static_cast<std::size_t>(ancho) * static_cast<std::size_t>(alto);
    pixeles.assign(n, 0);
    indices.assign(n, 0);
    cambiada.assign(static_cast<std::size_t>(alto), 1);
    nueva.assign(static_cast<std::size_t>(alto), 1);
    bandas.assign((static_cast<std::size_t>(alto) + filasPorBanda - 1) / filasPorBanda, Banda{});
}

// The palette indices of the rows that differ from the last picture's, or
// of all; false past 256 colours.
bool CodificadorPNG::Estado::indexar(const QImage& imagen, bool soloCambios)
{
    const auto w = static_cast<std::size_t>(ancho);
    for (int y = 0; y < alto; ++y) {
        const auto* origen = reinterpret_cast<const QRgb*>(imagen.constScanLine(y));
        QRgb* antes = pixeles.data() + static_cast<std::size_t>(y) * w;
        if (soloCambios && std::memcmp(origen, antes, w * sizeof(QRgb)) == 0) {
            cambiada[static_cast<std::size_t>(y)] = 0;
            continue;
        }
        cambiada[static_cast<std::size_t>(y)] = 1;
        unsigned char* fila = indices.data() + static_cast<std::size_t>(y) * w;
        for (std::size_t x = 0; x < w; ++x) {
            const int i = paleta.indice(origen[x] | 0xff000000u);
            if (i < 0)
                return false;
            fila[x] = static_cast<unsigned char>(i);
        }
        std::memcpy(antes, origen, w * sizeof(QRgb));
    }
    return true;
}

// Each changed row, and the one under it, as its filter byte and its indices
// less those of the row above.
void CodificadorPNG::Estado::filtrarConPaleta()
{
    const auto w = static_cast<std::size_t>(ancho);
    for (int y = 0; y < alto; ++y) {
        const auto k = static_cast<std::size_t>(y);
        nueva[k] = cambiada[k] || (y > 0 && cambiada[k - 1]);
        if (!nueva[k])
            continue;
        const unsigned char* fila = indices.data() + k * w;
        unsigned char* destino = crudo.data() + k * largo;
        *destino++ = 2;
        if (y == 0) {
            std::memcpy(destino, fila, w);
            continue;
        }
        const unsigned char* arriba = fila - w;
        for (std::size_t x = 0; x < w; ++x)
            destino[x] = static_cast<unsigned char>(fila[x] - arriba[x]);
    }
}

// A band is compressed with the window of bytes before it as its
// dictionary, as the reader has them: it compresses as well as in one piece,
// and it is kept only while those bytes and its own stay as they were.
void CodificadorPNG::Estado::anularBandasCambiadas()
{
    for (std::size_t b = 0; b < bandas.size(); ++b) {
        const std::size_t desde = b * filasPorBanda * largo;
        const std::size_t primera = desde > ventana ? (desde - ventana) / largo : 0;
        const std::size_t fin = std::min(static_cast<std::size_t>(alto), (b + 1) * filasPorBanda);
        if (std::find(nueva.begin() + static_cast<std::ptrdiff_t>(primera),
                      nueva.begin() + static_cast<std::ptrdiff_t>(fin), 1)
            != nueva.begin() + static_cast<std::ptrdiff_t>(fin))
            bandas[b].vigente = false;
    }
}

void CodificadorPNG::Estado::filasEnColor(const QImage& imagen)
{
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

// Band `b` on its own: every band but the last ends with an empty stored
// block, so that the next one may follow it whether compressed now or kept.
bool CodificadorPNG::Estado::comprimir(int b, int nivel)
{
    Banda& banda = bandas[static_cast<std::size_t>(b)];
    const bool ultima = b + 1 == static_cast<int>(bandas.size());
    const std::size_t desde = static_cast<std::size_t>(b) * filasPorBanda * largo;
    const std::size_t hasta = std::min(crudo.size(), desde + filasPorBanda * largo);
    if (!listo || deflateReset(&flujo) != Z_OK || deflateParams(&flujo, nivel, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    if (desde > 0) {
        const std::size_t previos = std::min(desde, ventana);
        if (deflateSetDictionary(&flujo, crudo.data() + desde - previos, static_cast<uInt>(previos)) != Z_OK)
            return false;
    }
    banda.bytes.resize(deflateBound(&flujo, static_cast<uLong>(hasta - desde)) + 16);
    flujo.next_in = crudo.data() + desde;
    flujo.avail_in = static_cast<uInt>(hasta - desde);
    flujo.next_out = banda.bytes.data();
    flujo.avail_out = static_cast<uInt>(banda.bytes.size());
    const int r = deflate(&flujo, ultima ? Z_FINISH : Z_FULL_FLUSH);
    if ((ultima && r != Z_STREAM_END) || (!ultima && (r != Z_OK || flujo.avail_in != 0 || flujo.avail_out == 0)))
        return false;
    banda.bytes.resize(flujo.total_out);
    banda.adler = adler32(adler32(0, nullptr, 0), crudo.data() + desde, static_cast<uInt>(hasta - desde));
    banda.vigente = true;
    return true;
}

QByteArray CodificadorPNG::Estado::ensamblar() const
{
    std::size_t comprimidos = 0;
    for (const Banda& b : bandas)
        comprimidos += b.bytes.size();
    QByteArray salida("\x89PNG\r\n\x1a\n", 8);
    salida.reserve(static_cast<qsizetype>(comprimidos) + 1024);
    QByteArray cabecera;
    anadir32(cabecera, static_cast<quint32>(ancho));
    anadir32(cabecera, static_cast<quint32>(alto));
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
    // The zlib stream: its header, the bands one after another, the Adler-32 of all rows.
    anadir32(salida, static_cast<quint32>(comprimidos + 6));
    const qsizetype inicio = salida.size();
    salida.append("IDAT\x78\x9c", 6); // deflate, 32 KiB window, default level
    uLong adler = adler32(0, nullptr, 0);
    const std::size_t porBanda = filasPorBanda * largo;
    for (std::size_t b = 0; b < bandas.size(); ++b) {
        salida.append(reinterpret_cast<const char*>(bandas[b].bytes.data()),
                      static_cast<qsizetype>(bandas[b].bytes.size()));
        const std::size_t cuantos = std::min(porBanda, crudo.size() - b * porBanda);
        adler = adler32_combine(adler, bandas[b].adler, static_cast<z_off_t>(cuantos));
    }
    anadir32(salida, static_cast<quint32>(adler));
    const auto* desde = reinterpret_cast<const Bytef*>(salida.constData() + inicio);
    anadir32(salida, static_cast<quint32>(crc32(0, desde, static_cast<uInt>(salida.size() - inicio))));
    trozo(salida, "IEND", nullptr, 0);
    return salida;
}

CodificadorPNG::CodificadorPNG() : estado(std::make_unique<Estado>()) {}
CodificadorPNG::~CodificadorPNG() = default;

QByteArray CodificadorPNG::codificar(const QImage& original)
{
    const QImage imagen = original.format() == QImage::Format_RGB32 || original.format() == QImage::Format_ARGB32
                              ? original
                              : original.convertToFormat(QImage::Format_RGB32);
    if (imagen.isNull())
        return {};
    Estado& e = *estado;
    e.dimensionar(imagen.width(), imagen.height());
    e.conPaleta = e.indexar(imagen, e.previaValida);
    if (!e.conPaleta) {
        // Past 256 colours with those of the pictures before: this one's alone.
        e.paleta.vaciar();
        e.conPaleta = e.indexar(imagen, false);
    }
    const std::size_t largo = static_cast<std::size_t>(e.ancho) * (e.conPaleta ? 1 : 3) + 1;
    if (largo != e.largo || !e.previaValida || !e.conPaleta) {
        e.largo = largo;
        e.crudo.resize(largo * static_cast<std::size_t>(e.alto));
        std::fill(e.cambiada.begin(), e.cambiada.end(), 1);
        for (Banda& b : e.bandas)
            b.vigente = false;
    }
    if (e.conPaleta) {
        e.filtrarConPaleta();
        e.anularBandasCambiadas();
    } else {
        e.filasEnColor(imagen);
    }
    const bool enSerie = e.previaValida && e.conPaleta;
    // A picture in full colour leaves nothing the next one could keep.
    e.previaValida = e.conPaleta;
    const auto nuevas = std::count_if(e.bandas.begin(), e.bandas.end(), [](const Banda& b) { return !b.vigente; });
    const int nivel = enSerie && nuevas * 4 > static_cast<std::ptrdiff_t>(e.bandas.size()) * 3 ? nivelZlibRapido
                                                                                               : nivelZlib;
    for (std::size_t b = 0; b < e.bandas.size(); ++b)
        if (!e.bandas[b].vigente && !e.comprimir(static_cast<int>(b), nivel)) {
            e.previaValida = false;
            return {};
        }
    return e.ensamblar();
}

QByteArray codificarPNG(const QImage& imagen)
{
    CodificadorPNG codificador;
    return codificador.codificar(imagen);
}

} // namespace pasos
