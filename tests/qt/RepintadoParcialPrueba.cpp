// SPDX-License-Identifier: GPL-3.0-or-later
// After a mouse edit the window repaints only the cells and the parts of the
// panels that changed: what it then shows is, pixel for pixel, what a whole
// repaint shows.

#include <random>
#include <string>

#include "ProgramaGuion.h"
#include "dobles/Imagenes.h"

using namespace programa;

namespace {

// Where two pictures first differ, for the failure message.
std::string primeraDiferencia(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "distinto tamaño";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return {};
}

} // namespace

TEST_F(Programa, UnaEdicionRepintaSoloLoQueCambiaComoUnRepintadoEntero)
{
    struct Caso {
        const char* nombre;
        bool numeros;    // the row and column numbers around the grid
        double densidad; // of the seeded image the edits start from; 0: empty
    };
    for (const Caso& caso :
         {Caso{"vacía", false, 0}, Caso{"densa, con números", true, 0.5}, Caso{"muchos MATs", false, 0.35}}) {
        SCOPED_TRACE(caso.nombre);
        ajustes->setValue(QStringLiteral("ver/numeros"), caso.numeros);
        arrancar();
        if (caso.densidad > 0)
            dobles::prepararAleatoria(doc(), 11, caso.densidad);
        lienzo().invalidar();
        lienzo().repaint();

        std::mt19937 azar(5);
        const auto punto = [this](QPointF p) { return lienzo().aWidget(p).toPoint(); };
        const auto enCelda = [&](int f, int c) {
            const marco::Rect r = vista().rectCelda(f, c);
            return punto({(r.izquierda + r.derecha) / 2.0, (r.arriba + r.abajo) / 2.0});
        };
        for (int vez = 0; vez < 60; ++vez) {
            const int f = int(azar() % 32), c = int(azar() % 32);
            const int tipo = int(azar() % 6);
            const Qt::MouseButton boton = tipo % 2 ? Qt::RightButton : Qt::LeftButton;
            if (tipo == 5) {
                // A row chosen in the selector moves the frame and the panels.
                const marco::Rect r = vista().rectCelda(f, 0);
                const CVedView::Metricas m = vista().metricas();
                const QPoint s = punto({m.xSelector + m.anchoSelector / 2.0, (r.arriba + r.abajo) / 2.0});
                QTest::mousePress(&lienzo(), Qt::LeftButton, {}, s);
                QTest::mouseRelease(&lienzo(), Qt::LeftButton, {}, s);
            } else if (tipo >= 3) {
                // A short drag along a row, sometimes in the selected one.
                const int fila = tipo == 4 ? vista().filaSeleccionada() : f;
                QTest::mousePress(&lienzo(), boton, {}, enCelda(fila, c));
                QTest::mouseMove(&lienzo(), enCelda(fila, std::min(31, c + 3)));
                QTest::mouseRelease(&lienzo(), boton, {}, enCelda(fila, std::min(31, c + 3)));
                EXPECT_TRUE(lienzo().zonaObsoleta()) << "vez " << vez << ": only a part is repainted";
            } else {
                const int fila = tipo == 2 ? vista().filaSeleccionada() : f;
                QTest::mousePress(&lienzo(), boton, {}, enCelda(fila, c));
                QTest::mouseRelease(&lienzo(), boton, {}, enCelda(fila, c));
                EXPECT_TRUE(lienzo().zonaObsoleta()) << "vez " << vez << ": only a part is repainted";
            }
            lienzo().repaint();
            const QImage parcial = lienzo().imagen().copy();
            lienzo().invalidar();
            lienzo().repaint();
            const std::string donde = primeraDiferencia(parcial, lienzo().imagen());
            ASSERT_TRUE(donde.empty()) << "vez " << vez << ", tipo " << tipo << ", celda (" << f << ", " << c
                                       << "): differs from a whole repaint at " << donde;
        }
    }
}
