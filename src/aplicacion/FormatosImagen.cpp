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
#include <QSvgGenerator>
#include <QTextStream>

#include <cerrno>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "aplicacion/Imprimir.h"
#include "documento/EscrituraSegura.h"
#include "documento/FuentesImagen.h"
#include "documento/Pbm.h"
#include "documento/TextosArchivo.h"
#include "marco/qt/SuperficieQt.h"
#include "vista/VedView.h"

namespace {

constexpr int tam = CVedDoc::tam;

QString desdeUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

quint32 palabra(std::string_view b, std::size_t en, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | static_cast<unsigned char>(b[en + static_cast<std::size_t>(i)]);
    return v;
}

// Qt decodes a cut-short BMP without a word, leaving whatever memory held in
// the missing rows: a BMP must hold all the bytes its header promises.
// Called once the header has said 32 x 32.
bool bmpCompleto(std::string_view b)
{
    if (b.size() < 26)
        return false;
    const quint64 tamanoArchivo = palabra(b, 2, 4);
    const quint64 inicioPixeles = palabra(b, 10, 4);
    const bool cabeceraVieja = palabra(b, 14, 4) < 40; // OS/2: 16-bit fields, never compressed
    if (!cabeceraVieja && b.size() < 34)
        return false;
    const quint64 bits = cabeceraVieja ? palabra(b, 24, 2) : palabra(b, 28, 2);
    const quint32 compresion = cabeceraVieja ? 0 : palabra(b, 30, 4);
    if (compresion == 0 || compresion == 3) {
        const quint64 fila = (tam * bits + 31) / 32 * 4;
        return b.size() >= inicioPixeles + fila * tam;
    }
    // Run-length coded: only the file size in the header tells.
    return tamanoArchivo != 0 && b.size() >= tamanoArchivo;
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

bool leerMapaBits(std::string_view bytes, Celdas& celdas, std::string& motivo)
{
    const SinNotasDeDecodificadores silencio;
    QByteArray datos(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&datos);
    buffer.open(QIODevice::ReadOnly);
    QImageReader lector(&buffer);
    const QByteArray formato = lector.format();
    if (formato != "png" && formato != "bmp") {
        motivo = "no es una imagen PNG ni BMP";
        return false;
    }
    // The size comes from the header alone: a huge one is refused before any decoding.
    const QSize t = lector.size();
    if (!t.isValid()) {
        motivo = "la imagen está dañada (su cabecera no se puede leer)";
        return false;
    }
    if (t != QSize(tam, tam)) {
        motivo = "la imagen mide " + std::to_string(t.width()) + " × " + std::to_string(t.height())
                 + " píxeles y Ved solo abre imágenes de 32 × 32";
        return false;
    }
    QImage imagen;
    if ((formato == "bmp" && !bmpCompleto(bytes)) || !lector.read(&imagen) || imagen.size() != QSize(tam, tam)) {
        motivo = "la imagen está dañada o incompleta";
        return false;
    }
    imagen = imagen.convertToFormat(QImage::Format_ARGB32);
    Celdas r{};
    for (int f = 0; f < tam; ++f)
        for (int c = 0; c < tam; ++c) {
            // Seen on white: a transparent pixel is background.
            const QRgb p = imagen.pixel(c, f);
            const int alfa = qAlpha(p);
            const int gris = (qGray(p) * alfa + 255 * (255 - alfa)) / 255;
            r[f][c] = gris < 128 ? 1 : 0; // darker than mid-grey
        }
    celdas = r;
    return true;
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
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(tamano);
        svg.setViewBox(QRect(QPoint(0, 0), tamano));
        svg.setTitle(QStringLiteral("Ved"));
        svg.setDescription(QStringLiteral("Dibujo de la ventana de Ved"));
        repintarEn(svg, vista, tamano, dibujo);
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
