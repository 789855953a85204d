// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ExportarPasosPDF.h"

#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>

#include <sys/stat.h>
#include <sys/statfs.h>

#include <algorithm>
#include <cerrno>

#include "aplicacion/ExportarPasosPagina.h"
#include "aplicacion/LienzoExportacion.h"
#include "aplicacion/SuperficieVectorial.h"
#include "documento/EscrituraSegura.h"
#include "documento/TextosArchivo.h"
#include "leccion/Pseudocodigo.h"
#include "marco/FalloArchivo.h"
#include "vista/Adornos.h"

namespace pasos {

namespace {

using archivos::citar;

// What an existing path leads to (through links); normal also when nothing is there yet.
marco::TipoArchivo tipoDe(const std::string& ruta)
{
    struct stat info {};
    if (::stat(ruta.c_str(), &info) != 0)
        return marco::TipoArchivo::normal;
    struct statfs sistema {};
    const long tipo = ::statfs(ruta.c_str(), &sistema) == 0 ? static_cast<long>(sistema.f_type) : 0;
    return marco::tipoArchivo(info.st_mode, tipo);
}

std::string carpetaDe(const std::string& ruta)
{
    const auto barra = ruta.rfind('/');
    if (barra == std::string::npos)
        return ".";
    return barra == 0 ? "/" : ruta.substr(0, barra);
}

} // namespace

std::string motivo(int error)
{
    if (error == 0)
        return "no se ha podido escribir";
    archivos::FalloEscritura fallo;
    fallo.numeroError = error;
    return archivos::motivoEscritura(fallo);
}

std::string noSeEscribe(const std::string& ruta, const std::string& por)
{
    return "no se puede escribir " + citar(ruta) + ": " + por;
}

bool EscritorPDF::abrir(const std::string& salida, const QString& pie, const std::string& intocable, int pasosPorPagina,
                        int modoCodigo, bool conNumeros, std::string& error)
{
    numeros = conNumeros;
    ruta = salida;
    porPagina = pasosPorPagina;
    modo = modoCodigo;
    entrada = intocable;
    textoPie = pie;
    // What the save would refuse is told before the run, not after it.
    if (const marco::TipoArchivo tipo = tipoDe(salida); tipo != marco::TipoArchivo::normal) {
        archivos::FalloEscritura fallo;
        fallo.motivo = archivos::FalloEscritura::Motivo::noNormal;
        fallo.tipo = tipo;
        error = noSeEscribe(salida, archivos::motivoEscritura(fallo));
        return false;
    }
    struct stat carpeta {};
    if (::stat(carpetaDe(salida).c_str(), &carpeta) != 0 || !S_ISDIR(carpeta.st_mode)) {
        error = noSeEscribe(salida, motivo(ENOENT));
        return false;
    }
    memoria.setBuffer(&bytes);
    memoria.open(QIODevice::WriteOnly);
    pdf = std::make_unique<QPdfWriter>(&memoria);
    pdf->setCreator(QStringLiteral("Ved"));
    pdf->setTitle(pie.isEmpty() ? QStringLiteral("Pasos del etiquetado") : pie);
    pdf->setResolution(300);
    // The picture is wider than high: a landscape page gives it the most room.
    pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                   QPageLayout::Millimeter));
    if (!pintor.begin(pdf.get())) {
        error = noSeEscribe(salida, "no se puede crear el PDF");
        return false;
    }
    medir();
    return true;
}

bool EscritorPDF::pagina(int indice, int numero, int total, const std::string& texto,
                         const std::vector<int>& encendidas, LienzoExportacion& lienzo, std::string& error)
{
    const int enPagina = indice % porPagina;
    if (indice == 0)
        reservarMemoria(total);
    if (indice > 0 && enPagina == 0 && !pdf->newPage()) {
        error = noSeEscribe(ruta, "no se puede añadir una página");
        return false;
    }
    const QRect hoja(QPoint(0, 0), QSize(pdf->width(), pdf->height()));
    if (porPagina == 1 && modo == 0) {
        dibujar(hoja, altoPie, numero, total, texto, lienzo);
        pie(hoja);
        return true;
    }
    QRect celda = celdaDePagina(hoja.adjusted(0, 0, 0, -altoPie), porPagina, enPagina, hueco);
    if (modo != 0) {
        // The procedure on the right, the step on the left, as a student reads them.
        const int anchoCodigo = celda.width() * 2 / 5;
        const QRect codigo(celda.right() - anchoCodigo + 1, celda.top(), anchoCodigo, celda.height());
        dibujarPseudocodigo(pintor, pdf.get(), codigo, modo, encendidas);
        celda.setRight(codigo.left() - hueco / 2);
    }
    std::string cuerpo = texto;
    if (modo != 0 && !encendidas.empty())
        cuerpo += "\n\nAlgoritmo: " + leccion::textoLineas(encendidas);
    dibujar(celda, 0, numero, total, cuerpo, lienzo);
    if (enPagina == 0)
        pie(hoja);
    return true;
}

// The PDF grows in memory until it is written out whole. Growing the buffer
// copies all of it, which in a long run took one page 10 ms and more: room
// for what the steps usually take is made at once. Untouched room costs no
// memory, and a run that needs more still grows as before.
void EscritorPDF::reservarMemoria(int pasos)
{
    constexpr qsizetype porPaso = 16 * 1024;
    constexpr qsizetype tope = qsizetype{256} * 1024 * 1024;
    bytes.reserve(std::min(tope, porPaso * std::max(pasos, 1) + 64 * 1024));
}

bool EscritorPDF::cerrar(std::string& error)
{
    pintor.end();
    pdf.reset();
    memoria.close();
    archivos::retirarTemporalesAbandonados(carpetaDe(ruta));
    // The last write is not cut by Ctrl+C: it acts once the PDF is in place.
    const archivos::SenalesEnEspera espera;
    archivos::FalloEscritura fallo;
    if (!archivos::escribirArchivo(ruta, bytes.constData(), static_cast<std::size_t>(bytes.size()), fallo, entrada)) {
        error = noSeEscribe(ruta, archivos::motivoEscritura(fallo));
        return false;
    }
    return true;
}

void EscritorPDF::dibujar(const QRect& area, int reservaPie, int numero, int total, const std::string& texto,
                          LienzoExportacion& lienzo)
{
    const QString titulo = QStringLiteral("Paso %1 de %2").arg(numero).arg(total);
    const QString cuerpo = QString::fromStdString(texto);
    constexpr int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
    int altoCuerpo = 0;
    for (double puntos = puntosCuerpo;; puntos -= 1) {
        letraCuerpo.setPointSizeF(puntos);
        altoCuerpo = QFontMetrics(letraCuerpo, pdf.get())
                         .boundingRect(QRect(0, 0, area.width(), area.height() * 100), flags, cuerpo)
                         .height();
        if (area.height() - altoTitulo - altoCuerpo - reservaPie - 2 * hueco >= area.height() / 2 || puntos <= 6)
            break;
    }
    const int altoImagen = std::max(1, area.height() - altoTitulo - altoCuerpo - reservaPie - 2 * hueco);
    const QRectF destino = dibujarImagen(QRectF(area.left(), area.top(), area.width(), altoImagen), lienzo);

    int y = int(destino.bottom()) + hueco;
    pintor.setPen(Qt::black);
    pintor.setFont(letraTitulo);
    pintor.drawText(QRect(area.left(), y, area.width(), altoTitulo), Qt::AlignLeft | Qt::AlignTop, titulo);
    y += altoTitulo + hueco / 2;
    pintor.setFont(letraCuerpo);
    pintor.drawText(QRect(area.left(), y, area.width(), area.bottom() - reservaPie - y + 1), flags, cuerpo);
}

QRectF EscritorPDF::dibujarImagen(const QRectF& caja, LienzoExportacion& lienzo)
{
    if (!numeros)
        return lienzo.dibujarEn(pintor, caja);
    const adornos::Bandas b = adornos::bandasNumeros();
    const QSize extension = lienzo.imagen().size();
    const double ancho = extension.width() + b.izquierda + b.derecha;
    const double alto = extension.height() + b.arriba + b.abajo;
    const double escala = std::min(caja.width() / ancho, caja.height() / alto);
    const QPointF origen = caja.topLeft() + QPointF(b.izquierda * escala, b.arriba * escala);
    lienzo.dibujarEn(pintor, QRectF(origen, QSizeF(extension) * escala));
    pintor.save();
    pintor.translate(origen);
    pintor.scale(escala, escala);
    // The window's own type at the window's size, as the picture's.
    QFont propia = pintor.font();
    if (propia.pixelSize() <= 0) {
        const QImage muestra(1, 1, QImage::Format_RGB32);
        propia.setPixelSize(std::max(1, qRound(propia.pointSizeF() * muestra.logicalDpiY() / 72.0)));
        pintor.setFont(propia);
    }
    {
        impresion::SuperficieVectorial s(pintor);
        adornos::dibujarNumeros(s, lienzo.vistaDibujada());
    }
    pintor.restore();
    return {caja.topLeft(), QSizeF(ancho * escala, alto * escala)};
}

void EscritorPDF::pie(const QRect& area)
{
    if (!textoPie.isEmpty()) {
        pintor.setPen(QColor(100, 100, 100));
        pintor.setFont(letraPie);
        pintor.drawText(area, Qt::AlignRight | Qt::AlignBottom, textoPie);
    }
}

void EscritorPDF::medir()
{
    letraTitulo = QFont(QStringLiteral("Sans Serif"));
    letraTitulo.setStyleHint(QFont::SansSerif);
    // Several steps on a page take smaller type, so that their pictures keep the room.
    const double menos = porPagina == 1 ? 0 : porPagina == 2 ? 2 : porPagina == 4 ? 3 : 4;
    puntosCuerpo = 12 - menos;
    letraTitulo.setPointSizeF(14 - menos);
    letraTitulo.setBold(true);
    letraCuerpo = letraTitulo;
    letraCuerpo.setBold(false);
    letraPie = letraCuerpo;
    letraPie.setPointSizeF(8);
    hueco = pdf->height() / (porPagina == 1 ? 40 : 60);
    altoTitulo = QFontMetrics(letraTitulo, pdf.get()).height();
    altoPie = textoPie.isEmpty() ? 0 : QFontMetrics(letraPie, pdf.get()).height() + hueco / 2;
}

} // namespace pasos
