// SPDX-License-Identifier: GPL-3.0-or-later
// The module that holds what needs Qt's print and SVG libraries.
#include <QPrintDialog>
#include <QPrinter>
#include <QRect>
#include <QSvgGenerator>

#include "marco/qt/ModuloImpresion.h"

namespace {

void imprimir(const QString& documento, bool apaisada, const std::function<bool(QPrinter&)>& preguntar,
              const std::function<void(QPaintDevice&)>& dibujar)
{
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(documento);
    impresora.setPageOrientation(apaisada ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (preguntar(impresora))
        dibujar(impresora);
}

bool dialogoImprimir(QWidget* padre, QPrinter& impresora, const QString& titulo)
{
    QPrintDialog d(&impresora, padre);
    d.setWindowTitle(titulo);
    return d.exec() == QDialog::Accepted;
}

void escribirSvg(QIODevice& salida, const QSize& tamano, const QString& titulo, const QString& descripcion,
                 const std::function<void(QPaintDevice&)>& dibujar)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&salida);
    svg.setSize(tamano);
    svg.setViewBox(QRect(QPoint(0, 0), tamano));
    svg.setTitle(titulo);
    svg.setDescription(descripcion);
    dibujar(svg);
}

const marco::ModuloImpresion modulo{imprimir, dialogoImprimir, escribirSvg};

} // namespace

extern "C" __attribute__((visibility("default"))) const marco::ModuloImpresion* ved_modulo_impresion()
{
    return &modulo;
}
