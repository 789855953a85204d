// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exported and printed pages as another program shows them, to count what
// they show: a PDF page through poppler's pdftoppm, an SVG through Qt's renderer.

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "marco/Superficie.h"

namespace raster {

// Page `pagina` (from 1) of the PDF at `ruta`, at `ppp` pixels per inch; null without pdftoppm.
inline QImage paginaPDF(const QString& ruta, int pagina = 1, int ppp = 72)
{
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QTemporaryDir dir;
    if (programa.isEmpty() || !dir.isValid())
        return {};
    QProcess p;
    const QString base = dir.filePath(QStringLiteral("p"));
    p.start(programa, {QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"), QString::number(pagina),
                       QStringLiteral("-r"), QString::number(ppp), QStringLiteral("-singlefile"),
                       QStringLiteral("-png"), ruta, base});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {};
    return QImage(base + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The SVG at `ruta` drawn `tamano` large (its view box is the picture's pixels).
inline QImage imagenSVG(const QString& ruta, QSize tamano)
{
    QSvgRenderer svg(ruta);
    QImage imagen(tamano, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    svg.render(&p);
    return imagen;
}

// Pixels of the MAT block's green outline, give or take the edge's smoothing.
inline int verdes(const QImage& imagen)
{
    const marco::Color v = marco::colores::verdeMAT;
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            const QRgb c = imagen.pixel(x, y);
            n += std::abs(qRed(c) - v.r) < 24 && std::abs(qGreen(c) - v.g) < 24 && std::abs(qBlue(c) - v.b) < 24;
        }
    return n;
}

} // namespace raster
