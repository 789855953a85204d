// SPDX-License-Identifier: GPL-3.0-or-later
// "Ver" on the picture: zoom with the mouse still on its cell, the row and
// column numbers around the grid, the final components in colour, and the
// reading help on F1.

#include <QDockWidget>
#include <QFile>
#include <QTableWidget>
#include <QTextBrowser>

#include <cmath>

#include "ProgramaGuion.h"
#include "aplicacion/OpcionesVer.h"
#include "aplicacion/PanelComponentes.h"
#include "dobles/Imagenes.h"
#include "vista/Adornos.h"

namespace {

class VentanaVer : public programa::Programa {
protected:
    marco::VentanaQt& ventana() const { return marco().ventana(); }
    OpcionesVer& opciones() const { return marco().opcionesVer(); }

    // The zoom by the menu's steps from "Tamaño real".
    void escala(double e)
    {
        pulsar("accionTamanoReal");
        while (ventana().escala() < e - 1e-9)
            pulsar("accionAmpliar");
        ASSERT_DOUBLE_EQ(ventana().escala(), e);
    }

    // The widget pixel that shows picture point (x, y).
    QPoint enWidget(double x, double y) const
    {
        const QPointF p = lienzo().aWidget(QPointF(x, y));
        return {int(std::floor(p.x())), int(std::floor(p.y()))};
    }

    QColor en(const QImage& i, int x, int y) const
    {
        // The picture has the canvas's device pixels: picture units times the zoom, bands included.
        const QPointF p = lienzo().aWidget(QPointF(x + 0.5, y + 0.5)) * i.devicePixelRatio() / ventana().escala();
        return i.pixelColor(int(p.x()), int(p.y()));
    }
};

const QColor grisEtiqueta(200, 200, 200);

TEST_F(VentanaVer, ElRatonPintaLaCeldaBajoElPunteroACadaAmpliacion)
{
    for (const bool numeros : {false, true}) {
        opciones().ponerNumeros(numeros);
        for (const double e : {1.0, 1.5, 2.0}) {
            SCOPED_TRACE(testing::Message() << "ampliación " << e << (numeros ? ", con números" : ""));
            escala(e);
            const marco::Tamano t = vista().extension();
            const adornos::Bandas b = numeros ? adornos::bandasNumeros() : adornos::Bandas{};
            EXPECT_EQ(lienzo().size(), QSize(int(std::ceil((t.ancho + b.izquierda + b.derecha) * e)),
                                             int(std::ceil((t.alto + b.arriba + b.abajo) * e))));
            pulsar("accionBorrarImagen");
            // The centre of one cell, the last widget pixel inside another's
            // interior, the first inside a third's; a press on a grid line paints nothing.
            const marco::Rect a = vista().rectCelda(3, 4), z = vista().rectCelda(31, 30), c = vista().rectCelda(7, 0);
            QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, enWidget((a.izquierda + a.derecha) / 2.0, a.arriba + 2));
            const QPointF ultimo = lienzo().aWidget(QPointF(z.derecha, z.abajo));
            QTest::mouseClick(&lienzo(), Qt::LeftButton, {},
                              QPoint(int(std::ceil(ultimo.x())) - 1, int(std::ceil(ultimo.y())) - 1));
            const QPointF primero = lienzo().aWidget(QPointF(c.izquierda, c.arriba));
            QTest::mouseClick(&lienzo(), Qt::LeftButton, {},
                              QPoint(int(std::ceil(primero.x())), int(std::ceil(primero.y()))));
            // A widget pixel wholly on the line before cell a.
            const QPointF linea = lienzo().aWidget(QPointF(a.izquierda - 1, a.arriba + 2));
            QTest::mouseClick(&lienzo(), Qt::LeftButton, {},
                              QPoint(int(std::ceil(linea.x())), int(std::ceil(linea.y()))));
            int negras = 0;
            for (const auto& fila : doc().imagen)
                for (const auto celda : fila)
                    negras += celda;
            EXPECT_EQ(negras, 3) << dobles::textoImagen(doc());
            EXPECT_EQ(doc().imagen[3][4], 1);
            EXPECT_EQ(doc().imagen[31][30], 1);
            EXPECT_EQ(doc().imagen[7][0], 1);
            // The picture is drawn at the zoomed pixels, not stretched.
            const QImage i = imagenVentana();
            EXPECT_EQ(i.size(), lienzo().size() * lienzo().devicePixelRatioF());
            EXPECT_EQ(en(i, (a.izquierda + a.derecha) / 2, a.arriba + 1), QColor(0, 0, 0));
        }
    }
}

TEST_F(VentanaVer, LasTeclasAmplianReducenYLaAmpliacionSeRecuerda)
{
    QTest::keyClick(&marco(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(ventana().escala(), 1.25);
    QTest::keyClick(&marco(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(ventana().escala(), 1.0);
    QTest::keyClick(&marco(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(ventana().escala(), 0.75);
    for (int i = 0; i < 20; ++i)
        pulsar("accionAmpliar");
    EXPECT_DOUBLE_EQ(ventana().escala(), marco::VentanaQt::escalaMaxima);
    EXPECT_FALSE(accion("accionAmpliar")->isEnabled());

    pulsar("accionAjustarVentana");
    EXPECT_TRUE(accion("accionAjustarVentana")->isChecked());
    const QSize sitio = ventana().maximumViewportSize();
    EXPECT_LE(lienzo().width(), sitio.width());
    EXPECT_LE(lienzo().height(), sitio.height());
    EXPECT_TRUE(lienzo().width() > sitio.width() - 12 || lienzo().height() > sitio.height() - 12);
    // A larger window, a larger picture.
    const int antes = lienzo().width();
    marco().resize(marco().width() + 200, marco().height() + 200);
    QCoreApplication::processEvents();
    EXPECT_GT(lienzo().width(), antes);

    arrancar();
    EXPECT_TRUE(ventana().ajustaAVentana());
    pulsar("accionReducir");
    const double e = ventana().escala();
    arrancar();
    EXPECT_FALSE(ventana().ajustaAVentana());
    EXPECT_DOUBLE_EQ(ventana().escala(), e);
}

TEST_F(VentanaVer, LosNumerosVanFueraDeLoQueDibujaLaVista)
{
    dobles::prepararImagen(doc(), {"##..#", ".#..#", "....#"});
    const auto comparar = [&](const char* cuando) {
        SCOPED_TRACE(cuando);
        opciones().ponerNumeros(false);
        const QImage sin = imagenVentana().convertToFormat(QImage::Format_RGB32);
        opciones().ponerNumeros(true);
        const adornos::Bandas b = adornos::bandasNumeros();
        const QImage con = imagenVentana().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(con.size(), sin.size() + QSize(b.izquierda + b.derecha, b.arriba + b.abajo));
        const int pie = vista().metricas().margenY + CVedDoc::tam * vista().metricas().tamCelda + 1;
        int numeros = 0;
        for (int y = 0; y < sin.height(); ++y)
            for (int x = 0; x < sin.width(); ++x) {
                if (sin.pixel(x, y) == con.pixel(x + b.izquierda, y + b.arriba))
                    continue;
                // Only in the left margin beside the rows, or just under the grid.
                const bool margen = x < vista().metricas().margenX - 1 && y > vista().metricas().margenY && y < pie;
                const bool bajo = y > pie && y <= pie + 15 && x >= vista().metricas().margenX
                                  && x <= vista().metricas().margenX + CVedDoc::tam * vista().metricas().tamCelda;
                EXPECT_TRUE(margen || bajo) << "(" << x << ", " << y << ")";
                ++numeros;
                if (!margen && !bajo)
                    return;
            }
        EXPECT_GT(numeros, 0);
    };
    comparar("editando");
    pulsar("accionEtiquetar");
    pulsar("accionSecuencias");
    guion([&] { pulsar("accionPasoSiguiente"); }, {[&] {
                                                       comparar("en un paso");
                                                       pulsar("accionTerminar");
                                                   },
                                                   [&] { pulsar("accionPasoSiguiente"); }});
    EXPECT_TRUE(ajustes->value(QStringLiteral("ver/numeros")).toBool());
}

TEST_F(VentanaVer, CadaComponenteFinalTieneSuColorEnLaImagenYEnElPanel)
{
    // Three components with 4-adjacency, final labels 1, 2 and 4.
    dobles::prepararImagen(doc(), {"##..#", "#...#", "...#.", "..##."});
    opciones().ponerColores(true);
    pulsar("accionComponentes");
    pulsar("accionEtiquetar");
    pulsar("accionSecuencias");
    const auto* tabla = marco().findChild<QTableWidget*>(QStringLiteral("tablaComponentes"));
    ASSERT_NE(tabla, nullptr);
    guion([&] { pulsar("accionTerminar"); },
          {[&] {
               ASSERT_TRUE(vista().enResultadoFinal());
               const std::vector<int> finales = adornos::etiquetasFinales(vista());
               ASSERT_EQ(finales.size(), 3u);
               const std::pair<int, int> celdas[] = {{0, 0}, {0, 4}, {3, 2}};
               const QImage i = imagenVentana();
               for (int k = 0; k < 3; ++k) {
                   const marco::Color c = adornos::colorComponente(k);
                   const marco::Rect r = vista().rectCelda(celdas[k].first, celdas[k].second);
                   EXPECT_EQ(en(i, r.izquierda, r.arriba), QColor(c.r, c.g, c.b)) << k;
                   ASSERT_EQ(tabla->rowCount(), 3);
                   EXPECT_EQ(tabla->item(k, 0)->background().color(), QColor(c.r, c.g, c.b)) << k;
               }
               EXPECT_NE(adornos::colorComponente(0), adornos::colorComponente(1));
               // Off again: the final hold in its own grey.
               opciones().ponerColores(false);
               const marco::Rect r = vista().rectCelda(0, 0);
               EXPECT_EQ(en(imagenVentana(), r.izquierda, r.arriba), grisEtiqueta);
               EXPECT_EQ(tabla->item(0, 0)->background().style(), Qt::NoBrush);
               pulsar("accionPasoSiguiente");
           },
           [&] { pulsar("accionPasoSiguiente"); }});
}

TEST_F(VentanaVer, F1AbreComoLeerVedConSusImagenes)
{
    EXPECT_EQ(opciones().ventanaAyuda(), nullptr); // built only when first asked for
    QTest::keyClick(&marco(), Qt::Key_F1);
    QWidget* ayuda = opciones().ventanaAyuda();
    ASSERT_NE(ayuda, nullptr);
    EXPECT_TRUE(ayuda->isVisible());
    EXPECT_EQ(ayuda->windowTitle(), QStringLiteral("Cómo leer Ved"));
    const auto* texto = ayuda->findChild<QTextBrowser*>(QStringLiteral("textoComoLeer"));
    ASSERT_NE(texto, nullptr);
    const QString t = texto->toPlainText();
    for (const char* frase : {"( 0 : 1 2 2 2 25 )", "[(09, 00) 00]", "Equivalencias", "empiezan", "Ctrl+4", "F1"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(frase))) << frase;
    for (const char* imagen : {":/ayuda/edicion.png", ":/ayuda/secuencias.png", ":/ayuda/mats.png"})
        EXPECT_FALSE(QImage(QString::fromLatin1(imagen)).isNull()) << imagen;
    ayuda->hide();
    QTest::keyClick(&marco(), Qt::Key_F1);
    EXPECT_EQ(opciones().ventanaAyuda(), ayuda);
    EXPECT_TRUE(ayuda->isVisible());
}

} // namespace
