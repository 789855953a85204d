// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/Imprimir.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>

#include <algorithm>

#include "aplicacion/ExportarPasos.h"
#include "aplicacion/SuperficieVectorial.h"
#include "leccion/EnsayoEjecucion.h"
#include "marco/qt/Dialogos.h"
#include "marco/qt/ImagenVista.h"
#include "marco/qt/Lienzo.h"
#include "marco/qt/ModuloImpresion.h"
#include "marco/qt/SuperficieQt.h"
#include "marco/qt/VentanaQt.h"
#include "vista/VedView.h"

namespace impresion {

namespace {

// The pixels of `ventana` that `repintado` lacks, as runs of one colour along each row.
void anadirLoVivo(QPainter& pintor, const QImage& ventana, const QImage& repintado)
{
    const int ancho = ventana.width();
    for (int y = 0; y < ventana.height(); ++y) {
        const auto* v = reinterpret_cast<const QRgb*>(ventana.constScanLine(y));
        const auto* r = reinterpret_cast<const QRgb*>(repintado.constScanLine(y));
        if (std::equal(v, v + ancho, r))
            continue;
        for (int x = 0; x < ancho;) {
            if (v[x] == r[x]) {
                ++x;
                continue;
            }
            int fin = x + 1;
            while (fin < ancho && v[fin] != r[fin] && v[fin] == v[x])
                ++fin;
            pintor.fillRect(QRect(x, y, fin - x, 1), QColor::fromRgb(v[x]));
            x = fin;
        }
    }
}

QFont letra(double puntos)
{
    QFont f(QStringLiteral("Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(puntos);
    return f;
}

bool esFinal(const EventoPaso& e)
{
    return std::any_of(e.hechos.begin(), e.hechos.end(),
                       [](const HechoPaso& h) { return h.tipo == TipoHecho::resumenFinal; });
}

} // namespace

QRectF dibujarVista(QPainter& pintor, const QRectF& destino, CVedView& vista, const QImage* ventana)
{
    const marco::Tamano t = vista.extension();
    if (t.ancho <= 0 || t.alto <= 0 || destino.isEmpty())
        return {};
    const double escala = std::min(destino.width() / t.ancho, destino.height() / t.alto);
    pintor.save();
    pintor.translate(destino.topLeft());
    pintor.scale(escala, escala);
    pintor.setClipRect(QRect(0, 0, t.ancho, t.alto));
    pintor.fillRect(QRect(0, 0, t.ancho, t.alto), Qt::white);
    if (pintor.paintEngine() && pintor.paintEngine()->type() == QPaintEngine::Raster) {
        marco::SuperficieQt s(pintor);
        vista.dibujar(s);
    } else {
        // The window's own type at the window's size, not at the page's resolution.
        QFont propia = pintor.font();
        if (propia.pixelSize() <= 0) {
            const QImage muestra(1, 1, QImage::Format_RGB32);
            propia.setPixelSize(std::max(1, qRound(propia.pointSizeF() * muestra.logicalDpiY() / 72.0)));
            pintor.setFont(propia);
        }
        SuperficieVectorial s(pintor);
        vista.dibujar(s);
    }
    if (ventana && ventana->size() == QSize(t.ancho, t.alto)) {
        const QImage propia = ventana->convertToFormat(QImage::Format_RGB32);
        anadirLoVivo(pintor, propia, marco::imagenDeVista(vista));
    }
    pintor.restore();
    return {destino.topLeft(), QSizeF(t.ancho * escala, t.alto * escala)};
}

QString pie(const QString& nombreDocumento, CVedView& vista)
{
    const CVedDoc& doc = vista.GetDocument();
    QString texto = QString::fromStdString(pasos::titulo(nombreDocumento, doc.modo, doc.adyacencia4 == 1));
    const EventoPaso* ahora = vista.enEjecucion() ? vista.pasoEnPantalla() : nullptr;
    if (!ahora)
        return texto;
    // M is the number of waits, the final hold the last of them.
    const int total = static_cast<int>(leccion::ensayarEjecucion(doc).size()) - 1;
    const int numero = esFinal(*ahora) ? total : std::min(ahora->numero, total);
    return texto + QStringLiteral(" · Paso %1 de %2").arg(numero).arg(total);
}

namespace {

// The page, once the print dialog has agreed.
void imprimirPagina(QWidget* padre, marco::Dialogos& dialogos, CVedView& vista, marco::VentanaQt& ventana,
                    const QString& nombreDocumento, QPaintDevice& impresora)
{
    const QString textoPie = pie(nombreDocumento, vista);
    // During a run the page is the picture the window shows, as the run drew it.
    const QImage* dibujo = nullptr;
    if (marco::Lienzo* lienzo = ventana.lienzo(); lienzo && vista.enEjecucion()) {
        if (lienzo->obsoleto()) // a repaint is due: the window would show it first
            lienzo->repaint();
        if (!lienzo->obsoleto())
            dibujo = &lienzo->imagen();
    }
    QPainter pintor;
    if (!pintor.begin(&impresora)) {
        dialogos.mensaje(padre, QStringLiteral("No se puede imprimir: la impresora no está disponible."));
        return;
    }
    const QRectF hoja(0, 0, impresora.width(), impresora.height());
    const QFont letraPie = letra(9);
    const double altoPie = QFontMetricsF(letraPie, &impresora).height();
    const double hueco = altoPie / 2;
    const QRectF sitio(hoja.left(), hoja.top(), hoja.width(), std::max(1.0, hoja.height() - altoPie - hueco));
    const QRectF ocupado = dibujarVista(pintor, sitio, vista, dibujo);
    pintor.setFont(letraPie);
    pintor.setPen(Qt::black);
    pintor.drawText(QRectF(hoja.left(), ocupado.bottom() + hueco, hoja.width(), altoPie),
                    Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, textoPie);
    pintor.end();
}

} // namespace

void imprimir(QWidget* padre, marco::Dialogos& dialogos, CVedView& vista, marco::VentanaQt& ventana,
              const QString& nombreDocumento)
{
    QString motivo;
    const marco::ModuloImpresion* modulo = marco::moduloImpresion(&motivo);
    if (!modulo) {
        dialogos.mensaje(padre, QStringLiteral("No se puede imprimir: %1.").arg(motivo));
        return;
    }
    // The picture is wider than high; on a landscape page it gets the most room.
    const marco::Tamano extension = vista.extension();
    modulo->imprimir(
        nombreDocumento, extension.ancho > extension.alto,
        [&](QPrinter& impresora) { return dialogos.imprimir(padre, impresora); },
        [&](QPaintDevice& impresora) { imprimirPagina(padre, dialogos, vista, ventana, nombreDocumento, impresora); });
}

} // namespace impresion
