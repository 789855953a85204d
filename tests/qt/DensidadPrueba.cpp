// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a screen of any pixel ratio (CTest runs these once more with
// QT_SCALE_FACTOR=2): the canvas picture has the device's pixels, the grid is
// drawn at that resolution with no blended colour, text is drawn at it rather
// than enlarged, and the mouse still reaches the cell under the pointer.

#include <QMouseEvent>
#include <QtMath>

#include <cmath>

#include "ProgramaGuion.h"
#include "dobles/Imagenes.h"
#include "marco/qt/ImagenVista.h"

using namespace programa;

namespace {

class Densidad : public Programa {
protected:
    // The pixel ratio the run was started for; 1 without QT_SCALE_FACTOR.
    static qreal razonPedida()
    {
        bool ok = false;
        const double r = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        return ok ? r : 1.0;
    }

    int razonEntera() const { return qRound(lienzo().devicePixelRatioF()); }

    // Sends a press and release of the left button at a point given in picture units.
    void pulsarEn(QPointF p)
    {
        QWidget* w = &lienzo();
        const QPointF global = w->mapToGlobal(p);
        QMouseEvent pulsar(QEvent::MouseButtonPress, p, global, Qt::LeftButton, Qt::LeftButton, {});
        QCoreApplication::sendEvent(w, &pulsar);
        QMouseEvent soltar(QEvent::MouseButtonRelease, p, global, Qt::LeftButton, {}, {});
        QCoreApplication::sendEvent(w, &soltar);
    }
};

} // namespace

TEST_F(Densidad, ElDibujoTieneLosPixelesDelDispositivoYUnaCuadriculaNitida)
{
    const qreal razon = lienzo().devicePixelRatioF();
    EXPECT_EQ(razon, razonPedida());
    const int d = razonEntera();
    ASSERT_EQ(razon, d) << "a whole pixel ratio is needed to compare pixel by pixel";

    dobles::prepararImagen(doc(), {"#..#", ".##.", "...#"});
    vista().invalidar();
    const QImage img = imagenVentana();
    const marco::Tamano ext = vista().extension();
    EXPECT_EQ(lienzo().size(), QSize(ext.ancho, ext.alto)) << "the canvas keeps the picture's units";
    EXPECT_EQ(img.size(), QSize(ext.ancho * d, ext.alto * d));
    EXPECT_EQ(img.devicePixelRatio(), razon);

    // The grid, its lines and its cells, is the one-to-one picture with each
    // pixel drawn as a d × d block: exact colours, nothing blended or shifted.
    const QImage uno = marco::imagenDeVista(vista());
    const marco::Rect primera = vista().rectCelda(0, 0);
    const marco::Rect ultima = vista().rectCelda(CVedDoc::tam - 1, CVedDoc::tam - 1);
    int distintos = 0;
    for (int y = primera.arriba - 1; y <= ultima.abajo; ++y)
        for (int x = primera.izquierda - 1; x <= ultima.derecha; ++x)
            for (int dy = 0; dy < d; ++dy)
                for (int dx = 0; dx < d; ++dx)
                    if (img.pixel(x * d + dx, y * d + dy) != uno.pixel(x, y) && ++distintos <= 5)
                        ADD_FAILURE() << "pixel (" << x * d + dx << ", " << y * d + dy << ") of unit (" << x << ", "
                                      << y << ")";
    EXPECT_EQ(distintos, 0);
    const marco::Rect celda = vista().rectCelda(2, 3); // rows 0 and 1 touch the frame of the chosen row
    EXPECT_EQ(img.pixelColor(celda.izquierda * d - 1, celda.arriba * d), QColor(255, 0, 0)) << "left grid line";
    EXPECT_EQ(img.pixelColor(celda.izquierda * d, celda.arriba * d), QColor(0, 0, 0)) << "cell (2, 3)";

    // The panels' text is drawn at the device's resolution, not enlarged: some
    // d × d block holds more than one colour.
    if (d > 1) {
        bool fino = false;
        for (int y = 0; y + 1 < img.height() && !fino; y += d)
            for (int x = 0; x + 1 < img.width() && !fino; x += d)
                fino = img.pixel(x, y) != img.pixel(x + 1, y) || img.pixel(x, y) != img.pixel(x, y + 1);
        EXPECT_TRUE(fino) << "the picture is an enlarged one";
    }
}

TEST_F(Densidad, ElRatonPintaLaCeldaBajoElPuntero)
{
    const int d = razonEntera();
    // The pointer on the last device pixel of cell (4, 6)'s interior: on a 2×
    // screen that is half a unit short of the grid line, and must not round onto it.
    const marco::Rect r = vista().rectCelda(4, 6);
    const qreal medio = 1.0 / (2 * d);
    pulsarEn(QPointF(r.derecha - medio, r.abajo - medio));
    EXPECT_EQ(doc().imagen[4][6], 1);
    EXPECT_EQ(doc().imagen[4][7], 0);
    EXPECT_EQ(doc().imagen[5][6], 0);
    const QImage img = imagenVentana();
    EXPECT_EQ(img.pixelColor(r.izquierda * d, r.arriba * d), QColor(0, 0, 0));
    EXPECT_EQ(img.pixelColor(r.derecha * d - 1, r.abajo * d - 1), QColor(0, 0, 0));
    EXPECT_EQ(img.pixelColor(r.derecha * d, r.abajo * d - 1), QColor(255, 0, 0)) << "the grid line stays";
}
