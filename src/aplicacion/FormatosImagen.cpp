// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/FormatosImagen.h"

#include <QBuffer>
#include <QByteArray>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "aplicacion/Imprimir.h"
#include "aplicacion/LectorBmp.h"
#include "aplicacion/LectorPng.h"
#include "documento/EscrituraSegura.h"
#include "documento/FuentesImagen.h"
#include "documento/Pbm.h"
#include "documento/TextosArchivo.h"
#include "marco/qt/ModuloImpresion.h"
#include "marco/qt/SuperficieQt.h"
#include "vista/VedView.h"

namespace {

constexpr int tam = CVedDoc::tam;

QString desdeUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// "Darker than mid grey" by the luma rounded (Rec. 601 weights), seen on white:
// a transparent pixel is background. In thousandths of a level, all integer,
// so pure green (luma 149.7) is background and grey 127 is object.
bool esObjeto(QRgb p)
{
    const long luma = 299L * qRed(p) + 587L * qGreen(p) + 114L * qBlue(p); // 0 .. 255000
    const long alfa = qAlpha(p);
    return luma * alfa + 255000L * (255 - alfa) < 127500L * 255;
}

void callarNotas(QtMsgType tipo, const QMessageLogContext&, const QString& texto)
{
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
        std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
}

// The decoders' own notes on a damaged file are English and say less than the
// Spanish reason given instead; libpng writes its notes straight to the error
// output, so that is set aside while a file is decoded.
class SinNotasDeDecodificadores {
public:
    SinNotasDeDecodificadores()
    {
        std::fflush(stderr);
        guardada = ::dup(STDERR_FILENO);
        const int nula = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (guardada >= 0 && nula >= 0)
            ::dup2(nula, STDERR_FILENO);
        if (nula >= 0)
            ::close(nula);
    }
    ~SinNotasDeDecodificadores()
    {
        std::fflush(stderr);
        if (guardada >= 0) {
            ::dup2(guardada, STDERR_FILENO);
            ::close(guardada);
        }
        qInstallMessageHandler(anterior);
    }
    SinNotasDeDecodificadores(const SinNotasDeDecodificadores&) = delete;
    SinNotasDeDecodificadores& operator=(const SinNotasDeDecodificadores&) = delete;

private:
    QtMessageHandler anterior = qInstallMessageHandler(callarNotas);
    int guardada = -1;
};

bool leerBmp(std::string_view bytes, Celdas& celdas, std::string& motivo)
{
    aplicacion::bmp::Pixeles pixeles{};
    if (!aplicacion::bmp::leer(bytes, pixeles, motivo))
        return false;
    Celdas r{};
    for (int f = 0; f < tam; ++f)
        for (int c = 0; c < tam; ++c)
            r[f][c] = esObjeto(pixeles[f][c]) ? 1 : 0;
    celdas = r;
    return true;
}

bool leerPng(std::string_view bytes, Celdas& celdas, std::string& motivo)
{
    aplicacion::png::Acotada acotada;
    if (!aplicacion::png::acotar(bytes, acotada, motivo))
        return false;
    const SinNotasDeDecodificadores silencio;
    QByteArray datos(acotada.bytes.data(), static_cast<qsizetype>(acotada.bytes.size()));
    QBuffer buffer(&datos);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lector(&buffer, "png");
    QImage imagen;
    if (!lector.read(&imagen) || imagen.size() != QSize(tam, tam)) {
        motivo = "la imagen está dañada o incompleta";
        return false;
    }
    Celdas r{};
    if (const auto& t = acotada.transparente) {
        // Compared at the file's own 16 bits, as the format asks.
        imagen = imagen.convertToFormat(QImage::Format_RGBA64);
        for (int f = 0; f < tam; ++f)
            for (int c = 0; c < tam; ++c) {
                const QRgba64 p = imagen.pixelColor(c, f).rgba64();
                const bool fondo = p.red() == (*t)[0] && p.green() == (*t)[1] && p.blue() == (*t)[2];
                r[f][c] = !fondo && esObjeto(p.toArgb32()) ? 1 : 0;
            }
    } else {
        imagen = imagen.convertToFormat(QImage::Format_ARGB32);
        for (int f = 0; f < tam; ++f)
            for (int c = 0; c < tam; ++c)
                r[f][c] = esObjeto(imagen.pixel(c, f)) ? 1 : 0;
    }
    celdas = r;
    return true;
}

// By the first bytes, whatever the file's name says.
bool leerMapaBits(std::string_view bytes, Celdas& celdas, std::string& motivo)
{
    if (bytes.substr(0, 2) == "BM")
        return leerBmp(bytes, celdas, motivo);
    if (bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1a\n", 8))
        return leerPng(bytes, celdas, motivo);
    motivo = "no es una imagen PNG ni BMP";
    return false;
}

bool escribirMapaBits(const Celdas& celdas, imagenes::Formato formato, std::string& bytes)
{
    QImage imagen(tam, tam, QImage::Format_Grayscale8);
    for (int f = 0; f < tam; ++f)
        for (int c = 0; c < tam; ++c)
            imagen.setPixel(c, f, celdas[f][c] ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    QByteArray datos;
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    if (!imagen.save(&buffer, formato == imagenes::Formato::png ? "PNG" : "BMP"))
        return false;
    bytes.assign(datos.constData(), static_cast<std::size_t>(datos.size()));
    return true;
}

// The index lists one example per line, "nombre|título|nota", in menu order; each
// image is a plain PBM next to it.
std::vector<imagenes::Ejemplo> leerEjemplos()
{
    std::vector<imagenes::Ejemplo> r;
    QFile indice(QStringLiteral(":/ejemplos/ejemplos.txt"));
    if (!indice.open(QIODevice::ReadOnly | QIODevice::Text))
        return r;
    QTextStream lineas(&indice);
    lineas.setEncoding(QStringConverter::Utf8);
    while (!lineas.atEnd()) {
        const QString linea = lineas.readLine().trimmed();
        if (linea.isEmpty() || linea.startsWith(QLatin1Char('#')))
            continue;
        const QStringList campos = linea.split(QLatin1Char('|'));
        if (campos.size() != 3)
            continue;
        imagenes::Ejemplo e;
        e.nombre = campos[0].trimmed().toStdString();
        e.titulo = campos[1].trimmed().toStdString();
        e.nota = campos[2].trimmed().toStdString();
        QFile imagen(QStringLiteral(":/ejemplos/%1.pbm").arg(desdeUtf8(e.nombre)));
        std::string motivo;
        if (!imagen.open(QIODevice::ReadOnly)) {
            qWarning().noquote() << "ved: falta la imagen del ejemplo" << desdeUtf8(e.nombre);
            continue;
        }
        const QByteArray bytes = imagen.readAll();
        if (!leerPbm(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), e.celdas, motivo)) {
            qWarning().noquote() << "ved: el ejemplo" << desdeUtf8(e.nombre)
                                 << "no se puede leer:" << desdeUtf8(motivo);
            continue;
        }
        r.push_back(std::move(e));
    }
    return r;
}

const std::vector<imagenes::Ejemplo>& ejemplosIncluidos()
{
    static const std::vector<imagenes::Ejemplo> lista = leerEjemplos();
    return lista;
}

// Through a temporary file that replaces the target only when complete.
bool guardarBytes(const QString& ruta, const QByteArray& datos, QString& motivo)
{
    const std::string nombre = QFile::encodeName(ruta).toStdString();
    archivos::FalloEscritura fallo;
    if (!archivos::escribirArchivo(nombre, datos.constData(), static_cast<std::size_t>(datos.size()), fallo)) {
        motivo =
            QStringLiteral("No se puede escribir «%1»: %2.").arg(ruta, desdeUtf8(archivos::motivoEscritura(fallo)));
        return false;
    }
    return true;
}

// The picture the window shows, `dibujo`, on a vector device.
void repintarEn(QPaintDevice& dispositivo, CVedView& vista, const QSize& tamano, const QImage& dibujo)
{
    QPainter pintor(&dispositivo);
    impresion::dibujarVista(pintor, QRectF(QPointF(0, 0), QSizeF(tamano)), vista, &dibujo);
    pintor.end();
}

} // namespace

// The resource lives in a static library: nothing would pull it into the program otherwise.
static void iniciarRecursos() { Q_INIT_RESOURCE(ejemplos); }

namespace aplicacion {

void registrarFormatosImagen()
{
    iniciarRecursos();
    imagenes::registrar({leerMapaBits, escribirMapaBits, ejemplosIncluidos});
}

bool exportarDibujo(const QImage& dibujo, CVedView& vista, const QString& ruta, QString& motivo)
{
    const QString extension = QFileInfo(ruta).suffix().toLower();
    const marco::Tamano t = vista.extension();
    const QSize tamano(t.ancho, t.alto);
    QByteArray datos;
    QBuffer buffer(&datos);
    buffer.open(QIODevice::WriteOnly);
    if (extension == QLatin1String("png")) {
        if (!dibujo.save(&buffer, "PNG")) {
            motivo = QStringLiteral("No se puede escribir «%1»: el dibujo no se ha podido codificar.").arg(ruta);
            return false;
        }
    } else if (extension == QLatin1String("svg")) {
        QString falta;
        const marco::ModuloImpresion* modulo = marco::moduloImpresion(&falta);
        if (!modulo) {
            motivo = QStringLiteral("No se puede escribir «%1»: %2.").arg(ruta, falta);
            return false;
        }
        modulo->escribirSvg(buffer, tamano, QStringLiteral("Ved"), QStringLiteral("Dibujo de la ventana de Ved"),
                            [&](QPaintDevice& svg) { repintarEn(svg, vista, tamano, dibujo); });
    } else if (extension == QLatin1String("pdf")) {
        // One point per picture pixel, on a page of exactly the picture's size.
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("Ved"));
        pdf.setTitle(QStringLiteral("Ved"));
        pdf.setResolution(72);
        pdf.setPageLayout(QPageLayout(QPageSize(QSizeF(t.ancho, t.alto), QPageSize::Point), QPageLayout::Portrait,
                                      QMarginsF(0, 0, 0, 0)));
        repintarEn(pdf, vista, tamano, dibujo);
    } else {
        motivo = QStringLiteral("No se puede escribir «%1»: use la extensión .pbm, .png, .svg o .pdf.").arg(ruta);
        return false;
    }
    buffer.close();
    return guardarBytes(ruta, datos, motivo);
}

} // namespace aplicacion
