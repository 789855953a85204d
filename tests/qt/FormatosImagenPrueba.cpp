// SPDX-License-Identifier: GPL-3.0-or-later
// PNG and BMP images, the formats that need Qt: round trips through every
// format, pictures written by other programs, and every bad file refused with
// the document unchanged.

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "dobles/Imagenes.h"
#include "documento/FuentesImagen.h"

namespace {

constexpr int tam = CVedDoc::tam;

std::string ruta(const QTemporaryDir& d, const char* nombre)
{
    return d.filePath(QString::fromLatin1(nombre)).toStdString();
}

QByteArray leer(const std::string& r)
{
    QFile f(QString::fromStdString(r));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escribir(const std::string& r, const QByteArray& bytes)
{
    QFile f(QString::fromStdString(r));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray codificar(const QImage& imagen, const char* formato)
{
    QByteArray datos;
    QBuffer b(&datos);
    b.open(QIODevice::WriteOnly);
    EXPECT_TRUE(imagen.save(&b, formato));
    return datos;
}

std::string estado(const CVedDoc& doc)
{
    return dobles::textoImagen(doc) + doc.ruta() + (doc.estaModificado() ? " modificado" : " sin cambios");
}

TEST(FormatosImagen, IdaYVueltaPorCadaFormatoDejaLaMismaImagen)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    std::vector<std::vector<std::string>> imagenes;
    for (const char* nombre : {"tablero", "espiral", "peine", "lleno", "vacio"})
        imagenes.push_back(dobles::imagenEstructurada(nombre));
    for (unsigned semilla = 1; semilla <= 3; ++semilla) {
        CVedDoc d;
        dobles::prepararAleatoria(d, semilla, 0.5);
        std::vector<std::string> filas;
        for (const auto& f : d.imagen) {
            std::string s;
            for (const signed char c : f)
                s += c ? '#' : '.';
            filas.push_back(s);
        }
        imagenes.push_back(filas);
    }
    const char* camino[] = {"a.pbm", "b.png", "c.bmp", "d.ved", "e.png", "f.pbm", "g.ved"};
    for (const auto& filas : imagenes) {
        CVedDoc doc;
        dobles::prepararImagen(doc, filas);
        const std::string original = dobles::textoImagen(doc);
        ASSERT_TRUE(doc.alGuardarDocumento(ruta(carpeta, "origen.ved")));
        std::string desde = ruta(carpeta, "origen.ved");
        for (const char* paso : camino) {
            SCOPED_TRACE(paso);
            CVedDoc leido;
            std::string motivo;
            ASSERT_TRUE(imagenes::abrir(leido, desde, motivo)) << motivo;
            EXPECT_EQ(dobles::textoImagen(leido), original);
            ASSERT_TRUE(imagenes::escribir(leido, ruta(carpeta, paso), motivo)) << motivo;
            desde = ruta(carpeta, paso);
        }
        EXPECT_EQ(leer(ruta(carpeta, "g.ved")), leer(ruta(carpeta, "origen.ved")));
        // One pixel per cell: black object, white background.
        const QImage png(QString::fromStdString(ruta(carpeta, "b.png")));
        ASSERT_EQ(png.size(), QSize(tam, tam));
        for (int f = 0; f < tam; ++f)
            for (int c = 0; c < tam; ++c)
                ASSERT_EQ(png.pixel(c, f), doc.imagen[f][c] ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    }
}

// What another program may write: any pixel format, grey levels, transparency.
TEST(FormatosImagen, UnPixelMasOscuroQueElGrisMedioEsObjeto)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    QImage color(tam, tam, QImage::Format_ARGB32);
    color.fill(qRgba(255, 255, 255, 255));
    color.setPixel(0, 0, qRgba(127, 127, 127, 255)); // darker than mid-grey
    color.setPixel(1, 0, qRgba(128, 128, 128, 255)); // mid-grey itself
    color.setPixel(2, 0, qRgba(200, 0, 0, 255));     // dark red
    color.setPixel(3, 0, qRgba(255, 255, 0, 255));   // yellow
    color.setPixel(4, 0, qRgba(0, 0, 0, 0));         // black, but transparent
    color.setPixel(5, 0, qRgba(0, 0, 0, 200));       // mostly opaque black
    color.setPixel(31, 31, qRgba(0, 0, 0, 255));
    // Row 1, colours only: luma 149.7 (pure green), 127.4 and 128.0 by Rec. 601 weights.
    color.setPixel(0, 1, qRgba(0, 255, 0, 255));
    color.setPixel(1, 1, qRgba(0, 217, 0, 255));
    color.setPixel(2, 1, qRgba(0, 218, 0, 255));
    const std::string esperado = "#.#..#" + std::string(26, '.') + "\n";
    const std::string fila1 = ".#." + std::string(29, '.') + "\n";
    struct Caso {
        const char* nombre;
        QByteArray bytes;
    };
    // clang-format off
    const Caso casos[] = {
        {"argb.png", codificar(color, "PNG")},
        {"rgb.bmp", codificar(color.convertToFormat(QImage::Format_RGB32), "BMP")},
        {"indexada.png", codificar(color.convertToFormat(QImage::Format_Indexed8), "PNG")},
        {"gris.png", codificar(color.convertToFormat(QImage::Format_Grayscale8), "PNG")},
    };
    // clang-format on
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nombre);
        escribir(ruta(carpeta, k.nombre), k.bytes);
        CVedDoc doc;
        std::string motivo;
        ASSERT_TRUE(imagenes::abrir(doc, ruta(carpeta, k.nombre), motivo)) << motivo;
        const std::string texto = dobles::textoImagen(doc);
        const bool sinAlfa = std::string(k.nombre) != "argb.png" && std::string(k.nombre) != "indexada.png";
        // Without an alpha channel the transparent black is plain black.
        std::string fila0 = esperado;
        if (sinAlfa)
            fila0[4] = '#';
        EXPECT_EQ(texto.substr(0, 33), fila0);
        EXPECT_EQ(texto.substr(texto.size() - 2), "#\n");
        if (std::string(k.nombre) == "indexada.png" || std::string(k.nombre) == "gris.png")
            continue; // converted on the way, its greens are no longer these
        EXPECT_EQ(texto.substr(33, 33), fila1);
        EXPECT_EQ(std::count(texto.begin(), texto.end(), '#'), std::count(fila0.begin(), fila0.end(), '#') + 2);
    }
}

QByteArray grande(quint32 v)
{
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>(v >> (24 - 8 * i));
    return b;
}

quint32 crc(const QByteArray& d)
{
    quint32 c = 0xffffffffu;
    for (const char byte : d) {
        c ^= static_cast<unsigned char>(byte);
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
    }
    return ~c;
}

QByteArray trozo(const QByteArray& tipoYDatos)
{
    return grande(static_cast<quint32>(tipoYDatos.size() - 4)) + tipoYDatos + grande(crc(tipoYDatos));
}

const QByteArray firmaPng("\x89PNG\r\n\x1a\n", 8);

QByteArray ihdr(quint32 ancho, quint32 alto, int profundidad, int tipoColor)
{
    return trozo(QByteArray("IHDR") + grande(ancho) + grande(alto) + static_cast<char>(profundidad)
                 + static_cast<char>(tipoColor) + QByteArray(3, '\0'));
}

// A PNG whose header announces `ancho` x `alto`, with correct checksums and next to no pixel data.
QByteArray cabeceraPng(quint32 ancho, quint32 alto)
{
    // A few bytes of (not even valid) pixel data: a reader that decoded first would fail later.
    return firmaPng + ihdr(ancho, alto, 8, 0) + trozo(QByteArray("IDAT\x78\x9c\x03\x00", 8)) + trozo("IEND");
}

// A BMP 32 pixels wide, as Windows and OS/2 programs write them: `cabecera`
// bytes of header (12 for OS/2 1.x), the palette (0xRRGGBB), the masks (after
// a 40-byte header, inside a longer one), then `pixeles` as stored.
struct Bmp {
    int cabecera = 40;
    int bits = 1;
    int compresion = 0;
    int alto = tam;
    std::vector<quint32> paleta{0xffffff, 0x000000};
    std::vector<quint32> mascaras{};
    QByteArray pixeles{};

    QByteArray bytes() const
    {
        auto poner = [](QByteArray& b, int en, quint32 v, int n) {
            for (int i = 0; i < n; ++i)
                b[en + i] = static_cast<char>(v >> (8 * i));
        };
        // A header shorter than 40 bytes (other than OS/2's) is the start of one, cut short.
        QByteArray b(14 + std::max(cabecera, 40), '\0');
        b[0] = 'B';
        b[1] = 'M';
        poner(b, 14, static_cast<quint32>(cabecera), 4);
        if (cabecera == 12) {
            poner(b, 18, tam, 2);
            poner(b, 20, static_cast<quint32>(alto), 2);
            poner(b, 22, 1, 2);
            poner(b, 24, static_cast<quint32>(bits), 2);
        } else {
            poner(b, 18, tam, 4);
            poner(b, 22, static_cast<quint32>(alto), 4);
            poner(b, 26, 1, 2);
            poner(b, 28, static_cast<quint32>(bits), 2);
            poner(b, 30, static_cast<quint32>(compresion), 4);
            poner(b, 34, static_cast<quint32>(pixeles.size()), 4);
            poner(b, 46, bits <= 8 ? static_cast<quint32>(paleta.size()) : 0, 4);
        }
        b.truncate(14 + cabecera);
        for (std::size_t i = 0; i < mascaras.size(); ++i) {
            if (cabecera == 40)
                b.append(4, '\0');
            poner(b, 54 + 4 * static_cast<int>(i), mascaras[i], 4);
        }
        for (const quint32 c : bits <= 8 ? paleta : std::vector<quint32>{}) {
            b.append(static_cast<char>(c)).append(static_cast<char>(c >> 8)).append(static_cast<char>(c >> 16));
            if (cabecera != 12)
                b.append('\0');
        }
        poner(b, 10, static_cast<quint32>(b.size()), 4);
        b += pixeles;
        poner(b, 2, static_cast<quint32>(b.size()), 4);
        return b;
    }
};

// The stored rows of a picture, bottom row first unless `deArribaAbajo`:
// `valor(fila, columna)` packed at `bits` per pixel, each row padded to 4 bytes.
QByteArray filasBmp(int bits, bool deArribaAbajo, const std::function<quint32(int, int)>& valor)
{
    QByteArray r;
    for (int y = 0; y < tam; ++y) {
        const int f = deArribaAbajo ? y : tam - 1 - y;
        QByteArray fila;
        quint32 acumulado = 0;
        int llenos = 0;
        for (int c = 0; c < tam; ++c) {
            const quint32 v = valor(f, c);
            if (bits < 8) {
                acumulado = acumulado << bits | v;
                llenos += bits;
                if (llenos == 8) {
                    fila.append(static_cast<char>(acumulado));
                    acumulado = 0;
                    llenos = 0;
                }
            } else {
                for (int i = 0; i < bits / 8; ++i)
                    fila.append(static_cast<char>(v >> (8 * i)));
            }
        }
        while (fila.size() % 4 != 0)
            fila.append('\0');
        r += fila;
    }
    return r;
}

// Run-length coded, bottom row first: each pixel its own run, rows ended and the bitmap closed.
QByteArray filasRle(bool cuatroBits, const std::function<quint32(int, int)>& indice)
{
    QByteArray r;
    for (int f = tam - 1; f >= 0; --f) {
        for (int c = 0; c < tam; c += cuatroBits ? 2 : 1) {
            const quint32 byte = cuatroBits ? indice(f, c) << 4 | indice(f, c + 1) : indice(f, c);
            r.append(static_cast<char>(cuatroBits ? 2 : 1)).append(static_cast<char>(byte));
        }
        r.append(2, '\0');
    }
    return r.append('\0').append('\1');
}

TEST(FormatosImagen, LoQueNoEsUnaImagenDe32Por32SeRechazaSinCambiarNada)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    QImage pequena(31, 32, QImage::Format_RGB32);
    pequena.fill(Qt::black);
    QImage buena(tam, tam, QImage::Format_RGB32);
    buena.fill(Qt::black);
    const QByteArray png = codificar(buena, "PNG");
    const QByteArray bmp = codificar(buena, "BMP");
    const struct {
        const char* nombre;
        QByteArray bytes;
        const char* motivo;
    } casos[] = {
        {"pequena.png", codificar(pequena, "PNG"),
         "la imagen mide 31 × 32 píxeles y Ved solo abre imágenes de 32 × 32"},
        {"grande.bmp", codificar(QImage(64, 48, QImage::Format_RGB32), "BMP"), "mide 64 × 48 píxeles"},
        {"enorme.png", cabeceraPng(100000, 100000), "mide 100000 × 100000 píxeles"},
        {"cortada.png", png.left(png.size() / 2), "dañada"},
        {"sin_cola.png", png.left(png.size() - 20), "dañada"},
        {"cortada.bmp", bmp.left(bmp.size() / 2), "dañada o incompleta"},
        {"alta.bmp", Bmp{.alto = -40, .pixeles = QByteArray(40 * 4, '\0')}.bytes(), "mide 32 × 40 píxeles"},
        {"cabecera32.bmp", Bmp{.cabecera = 32, .pixeles = QByteArray(tam * 4, '\0')}.bytes(),
         "la imagen BMP tiene una cabecera de 32 bytes"},
        {"rle_recortada.bmp",
         Bmp{.bits = 8, .compresion = 1, .pixeles = QByteArray("\x20\x01\0\1", 4)}.bytes().chopped(2),
         "dañada o incompleta"},
        {"texto.png", QByteArray("no soy una imagen"), "no es una imagen PNG ni BMP"},
        {"jpeg.bmp", codificar(buena, "JPEG"), "no es una imagen PNG ni BMP"},
    };
    CVedDoc doc;
    dobles::prepararImagen(doc, {"#.#"});
    doc.ponerRuta("/ruta/anterior.ved");
    doc.ponerModificado();
    const std::string antes = estado(doc);
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        escribir(ruta(carpeta, k.nombre), k.bytes);
        std::string motivo;
        EXPECT_FALSE(imagenes::abrir(doc, ruta(carpeta, k.nombre), motivo));
        EXPECT_NE(motivo.find(k.motivo), std::string::npos) << motivo;
        EXPECT_NE(motivo.find(k.nombre), std::string::npos) << motivo;
        EXPECT_EQ(estado(doc), antes);
    }
}

// Leaves freed memory full of `byte`, where the next image will likely be
// decoded: a reader that leaves pixels unwritten then shows it.
void ensuciarMemoria(unsigned char byte)
{
    std::vector<void*> bloques;
    for (const std::size_t t : {1024, 1152, 4096, 4224, 8192, 8320, 16384})
        for (int i = 0; i < 8; ++i) {
            void* p = std::malloc(t);
            std::memset(p, byte, t);
            bloques.push_back(p);
        }
    for (void* p : bloques)
        std::free(p);
}

// What `bytes` gives (the image, or why not) on each of four opens over
// memory left dirty in four ways: the same every time.
std::string abrirCuatroVeces(const QTemporaryDir& carpeta, const char* nombre, const QByteArray& bytes)
{
    escribir(ruta(carpeta, nombre), bytes);
    std::string primera;
    for (const unsigned char byte : {0x00, 0x01, 0x55, 0xff}) {
        ensuciarMemoria(byte);
        CVedDoc doc;
        std::string motivo;
        const std::string r = imagenes::abrir(doc, ruta(carpeta, nombre), motivo) ? dobles::textoImagen(doc) : motivo;
        if (byte == 0x00)
            primera = r;
        else
            EXPECT_EQ(r, primera) << "con la memoria llena de " << int(byte);
    }
    return primera;
}

// Rows from the top: `filas` holds the rows with object cells, the rest are background.
std::string texto(const std::vector<std::pair<int, std::string>>& filas)
{
    std::vector<std::string> dibujo(tam);
    for (const auto& [f, fila] : filas)
        dibujo[static_cast<std::size_t>(f)] = fila;
    CVedDoc doc;
    dobles::prepararImagen(doc, dibujo);
    return dobles::textoImagen(doc);
}

TEST(FormatosImagen, CadaVarianteDeBmpDaLaMismaImagen)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    CVedDoc modelo;
    dobles::prepararImagen(modelo, dobles::imagenEscalera());
    const std::string esperado = dobles::textoImagen(modelo);
    auto es = [&](int f, int c) { return modelo.imagen[f][c] != 0; };
    // Object cells one way, background cells one of two ways by column.
    auto segun = [&](quint32 objeto, quint32 fondoPar, quint32 fondoImpar) {
        return [=](int f, int c) { return es(f, c) ? objeto : c % 2 == 0 ? fondoPar : fondoImpar; };
    };
    // White, pure green (background) and navy (object).
    const std::vector<quint32> tres{0xffffff, 0x00ff00, 0x000080};
    std::vector<quint32> dieciseis(16, 0xffffff);
    dieciseis[5] = 0x400000;
    const struct {
        const char* nombre;
        Bmp bmp;
    } casos[] = {
        {"1 bit", {.pixeles = filasBmp(1, false, segun(1, 0, 0))}},
        {"1 bit, paleta al revés", {.paleta = {0, 0xffffff}, .pixeles = filasBmp(1, false, segun(0, 1, 1))}},
        {"1 bit, OS/2 1.x", {.cabecera = 12, .pixeles = filasBmp(1, false, segun(1, 0, 0))}},
        {"1 bit, OS/2 2.x", {.cabecera = 64, .pixeles = filasBmp(1, false, segun(1, 0, 0))}},
        {"1 bit, de arriba abajo", {.alto = -tam, .pixeles = filasBmp(1, true, segun(1, 0, 0))}},
        {"4 bits", {.bits = 4, .paleta = dieciseis, .pixeles = filasBmp(4, false, segun(5, 0, 9))}},
        {"4 bits RLE", {.bits = 4, .compresion = 2, .paleta = dieciseis, .pixeles = filasRle(true, segun(5, 0, 9))}},
        {"8 bits", {.bits = 8, .paleta = tres, .pixeles = filasBmp(8, false, segun(2, 0, 1))}},
        {"8 bits RLE", {.bits = 8, .compresion = 1, .paleta = tres, .pixeles = filasRle(false, segun(2, 0, 1))}},
        {"16 bits 5-5-5", {.bits = 16, .pixeles = filasBmp(16, false, segun(0x0000, 0x7fff, 0x03e0))}},
        {"16 bits 5-6-5",
         {.bits = 16,
          .compresion = 3,
          .mascaras = {0xf800, 0x07e0, 0x001f},
          .pixeles = filasBmp(16, false, segun(0x0010, 0xffff, 0x07e0))}},
        {"24 bits", {.bits = 24, .pixeles = filasBmp(24, false, segun(0x000080, 0xffffff, 0x00ff00))}},
        {"24 bits, de arriba abajo",
         {.bits = 24, .alto = -tam, .pixeles = filasBmp(24, true, segun(0x000080, 0xffffff, 0x00ff00))}},
        // The fourth byte is unused without masks: black with it zero is still black.
        {"32 bits", {.bits = 32, .pixeles = filasBmp(32, false, segun(0x00000000, 0x00ffffff, 0xffffffff))}},
        {"32 bits con alfa",
         {.cabecera = 124,
          .bits = 32,
          .compresion = 3,
          .mascaras = {0xff0000, 0xff00, 0xff, 0xff000000},
          .pixeles = filasBmp(32, false, segun(0xff000000, 0x00000000, 0xffffffff))}},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        EXPECT_EQ(abrirCuatroVeces(carpeta, "variante.bmp", k.bmp.bytes()), esperado);
    }
}

// A run-length bitmap may end its rows, or the whole bitmap, early, or jump
// ahead: the pixels it leaves out take palette index 0, here white.
TEST(FormatosImagen, LoQueUnBmpComprimidoNoDiceEsFondoEnCadaApertura)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    std::vector<quint32> negros(256, 0x000000);
    negros[0] = 0xffffff;
    const std::string lleno(tam, '#');
    const struct {
        const char* nombre;
        int bits;
        QByteArray datos;
        std::string esperado;
    } casos[] = {
        {"fin en seguida", 8, QByteArray("\0\1", 2), texto({})},
        {"un salto", 8, QByteArray("\x02\x01\0\2\x05\x05\x01\x07\0\1", 10), texto({{31, "##"}, {26, ".......#"}})},
        {"una fila y fin", 8, QByteArray("\x20\x01\0\0\0\1", 6), texto({{31, lleno}})},
        {"sin marca de fin", 8, QByteArray("\x20\x01", 2), texto({{31, lleno}})},
        {"fila corta", 8, QByteArray("\x03\x09\0\0\x01\x09\0\1", 8), texto({{31, "###"}, {30, "#"}})},
        {"4 bits, fin en seguida", 4, QByteArray("\x04\x10\0\1", 4), texto({{31, "#.#."}})},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        const Bmp bmp{.bits = k.bits,
                      .compresion = k.bits == 8 ? 1 : 2,
                      .paleta = std::vector<quint32>(negros.begin(), negros.begin() + (1 << k.bits)),
                      .pixeles = k.datos};
        EXPECT_EQ(abrirCuatroVeces(carpeta, "rle.bmp", bmp.bytes()), k.esperado);
    }
}

// Pixel data as a zlib stream of stored blocks, the last one marked final unless `abierto`.
QByteArray zlibSinComprimir(const QByteArray& crudo, bool abierto = false)
{
    QByteArray r("\x78\x01", 2);
    for (qsizetype i = 0; i < crudo.size() || i == 0; i += 65535) {
        const QByteArray trozo = crudo.mid(i, 65535);
        const bool ultimo = i + 65535 >= crudo.size();
        const auto n = static_cast<quint16>(trozo.size());
        r.append(static_cast<char>(ultimo && !abierto ? 1 : 0));
        r.append(static_cast<char>(n)).append(static_cast<char>(n >> 8));
        r.append(static_cast<char>(~n)).append(static_cast<char>(~n >> 8));
        r += trozo;
    }
    quint32 a = 1, b = 0;
    for (const char c : crudo) {
        a = (a + static_cast<unsigned char>(c)) % 65521;
        b = (b + a) % 65521;
    }
    return abierto ? r : r + grande(b << 16 | a);
}

// Rows of `bytesPorPixel` bytes each filtered with "none": `pixel(fila, columna)` as stored.
QByteArray filasPng(int bytesPorPixel, const std::function<QByteArray(int, int)>& pixel)
{
    QByteArray r;
    for (int f = 0; f < tam; ++f) {
        r.append('\0');
        for (int c = 0; c < tam; ++c)
            r += pixel(f, c).left(bytesPorPixel);
    }
    return r;
}

TEST(FormatosImagen, UnPngSoloSeLeeHastaSuUltimaFila)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    CVedDoc modelo;
    dobles::prepararImagen(modelo, dobles::imagenEscalera());
    const QByteArray filas = filasPng(1,
                                      [&](int f, int c) { return QByteArray(1, modelo.imagen[f][c] ? '\0' : '\xff'); });
    // The rows, then a stream that goes on and on and a chunk whose checksum is
    // wrong: a reader that inflated everything would take long and then refuse.
    QByteArray sobra = QByteArray("IDAT") + QByteArray(4096, '\0');
    sobra = trozo(sobra).chopped(4) + grande(crc(sobra) ^ 1);
    const QByteArray png = firmaPng + ihdr(tam, tam, 8, 0) + trozo("IDAT" + zlibSinComprimir(filas, true)) + sobra
                           + trozo(QByteArray("IDAT") + QByteArray(100000, '\x5a')) + trozo("IEND");
    EXPECT_EQ(abrirCuatroVeces(carpeta, "sobra.png", png), dobles::textoImagen(modelo));

    // Cut short of its rows it is refused, whatever comes after.
    const QByteArray corta = firmaPng + ihdr(tam, tam, 8, 0) + trozo("IDAT" + zlibSinComprimir(filas.left(500)))
                             + trozo("IEND");
    EXPECT_EQ(abrirCuatroVeces(carpeta, "corta.png", corta), "No se puede abrir " + std::string("«")
                                                                 + ruta(carpeta, "corta.png")
                                                                 + "»: la imagen está dañada o incompleta.");
}

// 16-bit RGB with one colour named transparent: compared at all 16 bits.
TEST(FormatosImagen, ElColorTransparenteDeUnPngDe16BitsEsFondo)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    const QByteArray negro(6, '\0'), transparente("\0\0\0\0\0\x01", 6), blanco(6, '\xff');
    const QByteArray filas = filasPng(6, [&](int f, int c) {
        return f == 0 && c < 3 ? negro : f == 1 ? transparente : blanco;
    });
    const QByteArray png = firmaPng + ihdr(tam, tam, 16, 2) + trozo("tRNS" + transparente)
                           + trozo("IDAT" + zlibSinComprimir(filas)) + trozo("IEND");
    EXPECT_EQ(abrirCuatroVeces(carpeta, "transparente.png", png), texto({{0, "###"}}));
}

} // namespace
