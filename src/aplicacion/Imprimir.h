// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of the view on paper and in PDF handouts, drawn as lines, cells
// and text rather than pixels, so that it stays sharp at any size.

#include <QImage>
#include <QRectF>
#include <QString>

class CVedView;
class QPainter;
class QWidget;

namespace marco {
class Dialogos;
class VentanaQt;
} // namespace marco

namespace impresion {

// `vista`'s repaint into `destino` on `pintor`, scaled evenly to fill it,
// through the drawing surface. When `ventana` is given (the window's picture,
// one pixel per view pixel) the page shows exactly that picture: what the run
// drew live and no repaint gives (the green outline of a MAT block) is added
// pixel for pixel. Returns the rectangle the picture took.
QRectF dibujarVista(QPainter& pintor, const QRectF& destino, CVedView& vista, const QImage* ventana);

// What the page says under the picture: "figura.ved · Etiquetado … · 4-adyacencia · Paso 3 de 44".
QString pie(const QString& nombreDocumento, CVedView& vista);

// Ctrl+P: the print dialog, then one page with the picture as the window
// shows it across the printable width and its caption under it.
void imprimir(QWidget* padre, marco::Dialogos& dialogos, CVedView& vista, marco::VentanaQt& ventana,
              const QString& nombreDocumento);

} // namespace impresion
