// SPDX-License-Identifier: GPL-3.0-or-later
// A one-cell edit in the real window, timed from the press to the picture on
// the screen: a press and a release on one cell (left and right in turn, so
// that every iteration changes it), then the event loop runs until the canvas
// has been painted and the window handed to the display, and a round trip to
// the display server waits until it has taken the pixels. Meant for a virtual
// display: xvfb-run -a build/bench/ved_bench_ventana --benchmark_min_time=0.05
//
//   cmake --build build --target ved_bench_ventana

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include "ConjuntoImagenes.h"
#include "ProgramaVentana.h"
#include "Resumen.h"
#include "aplicacion/MainFrm.h"
#include "documento/VedDoc.h"
#include "recursos.h"
#include "vista/VedView.h"

namespace {

void BM_EdicionEnVentana(benchmark::State& estado)
{
    const int cual = static_cast<int>(estado.range(0));
    banco::Programa& p = banco::programa();
    // The other window benchmarks may have left a run's mode behind.
    if (p.app.documento().modo != modoEdicion)
        p.app.marcoPrincipal().ejecutarComando(ids::editar);
    banco::prepararImagen(p.app.documento(), cual);
    p.lienzo().invalidar();
    p.esperarPintado();
    const marco::Rect r = p.app.vista().rectCelda(15, 16);
    // The canvas may keep bands of its own around the view's picture.
    const QPoint centro =
        p.lienzo().aWidget(QPointF((r.izquierda + r.derecha) / 2, (r.arriba + r.abajo) / 2)).toPoint();
    bool izquierdo = p.app.documento().imagen[15][16] == 0;
    for (auto _ : estado) {
        const Qt::MouseButton boton = izquierdo ? Qt::LeftButton : Qt::RightButton;
        QTest::mousePress(&p.lienzo(), boton, {}, centro);
        QTest::mouseRelease(&p.lienzo(), boton, {}, centro);
        p.esperarPintado();
        izquierdo = !izquierdo;
    }
    estado.SetLabel(banco::nombreImagen(cual));
}
BENCHMARK(BM_EdicionEnVentana)->DenseRange(0, banco::numImagenes() - 1, 1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QApplication aplicacion(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    banco::ReporteResumen reporte;
    benchmark::RunSpecifiedBenchmarks(&reporte);
    banco::cerrarPrograma();
    benchmark::Shutdown();
    return 0;
}
