// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture of a run that nobody watches, for the exports: the window's
// QImage, into which live drawing goes and which "redraw all views" repaints
// before the user would next see it, as the window would.

#include <QImage>
#include <QRectF>

class QPainter;

class CVedView;

namespace leccion {
class VentanaAutomatica;
} // namespace leccion

class LienzoExportacion {
public:
    // Draws `ventana`'s live drawing into the picture and presses `pulsacion`
    // at every wait of `vista`; what else a wait does is `ventana.alEsperar`.
    LienzoExportacion(leccion::VentanaAutomatica& ventana, CVedView& vista, int pulsacion);
    LienzoExportacion(const LienzoExportacion&) = delete;
    LienzoExportacion& operator=(const LienzoExportacion&) = delete;

    // The repaint that "redraw all views" asked for since the last one, if any.
    void repintarSiHaceFalta();
    const QImage& imagen() const { return lienzo; }
    const CVedView& vistaDibujada() const { return vista; }
    // The same picture drawn sharp into `destino` (see impresion::dibujarVista);
    // returns the rectangle it took.
    QRectF dibujarEn(QPainter& pintor, const QRectF& destino);

private:
    CVedView& vista;
    QImage lienzo;
    bool repintePendiente = true; // nothing is on the picture yet
    bool dibujoVivo = false;      // drawn on since the last repaint, which then no longer tells it all
};
