// SPDX-License-Identifier: GPL-3.0-or-later
// PNG and BMP images, the formats that need Qt: round trips through every
// format, pictures written by other programs, and every bad file refused with
// the document unchanged.

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
    const std::string esperado = "#.#..#" + std::string(26, '.') + "\n";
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
        EXPECT_EQ(std::count(texto.begin(), texto.end(), '#'), std::count(fila0.begin(), fila0.end(), '#') + 1);
    }
}

// A PNG whose header announces `ancho` x `alto`, with correct checksums and next to no pixel data.
QByteArray cabeceraPng(quint32 ancho, quint32 alto)
{
    auto crc = [](const QByteArray& d) {
        quint32 c = 0xffffffffu;
        for (const char byte : d) {
            c ^= static_cast<unsigned char>(byte);
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return ~c;
    };
    auto grande = [](quint32 v) {
        QByteArray b(4, '\0');
        for (int i = 0; i < 4; ++i)
            b[i] = static_cast<char>(v >> (24 - 8 * i));
        return b;
    };
    auto trozo = [&](const QByteArray& tipoYDatos) {
        return grande(static_cast<quint32>(tipoYDatos.size() - 4)) + tipoYDatos + grande(crc(tipoYDatos));
    };
    const QByteArray ihdr = QByteArray("IHDR") + grande(ancho) + grande(alto) + QByteArray("\x08\x00\x00\x00\x00", 5);
    // A few bytes of (not even valid) pixel data: a reader that decoded first would fail later.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + trozo(ihdr) + trozo(QByteArray("IDAT\x78\x9c\x03\x00", 8))
           + trozo(QByteArray("IEND"));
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

} // namespace
