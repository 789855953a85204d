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
#include <QCoreApplication>
#include <QEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "ConjuntoImagenes.h"
#include "Resumen.h"
#include "aplicacion/MainFrm.h"
#include "aplicacion/Ved.h"
#include "documento/VedDoc.h"
#include "marco/qt/DialogosQt.h"
#include "marco/qt/Lienzo.h"
#include "marco/qt/VentanaQt.h"
#include "vista/VedView.h"

namespace {

class ContadorPintados : public QObject {
public:
    int pintados = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++pintados;
        return false;
    }
};

struct Programa {
    QTemporaryDir carpeta;
    QSettings ajustes{carpeta.filePath(QStringLiteral("ajustes.ini")), QSettings::IniFormat};
    marco::DialogosQt dialogos{datosDialogosVed()};
    CVedApp app{dialogos, ajustes};
    ContadorPintados contador;

    Programa()
    {
        std::ostringstream errores;
        if (!app.iniciar({}, errores))
            std::abort();
        lienzo().installEventFilter(&contador);
        if (!QTest::qWaitForWindowExposed(&app.marcoPrincipal()))
            std::abort();
    }
    marco::Lienzo& lienzo() { return *app.marcoPrincipal().ventana().lienzo(); }
    void esperarPintado()
    {
        const int antes = contador.pintados;
        while (contador.pintados == antes)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        QGuiApplication::sync();
    }
};

// Built at the first benchmark, gone before the application object.
std::unique_ptr<Programa> elPrograma;

Programa& programa()
{
    if (!elPrograma)
        elPrograma = std::make_unique<Programa>();
    return *elPrograma;
}

void BM_EdicionEnVentana(benchmark::State& estado)
{
    const int cual = static_cast<int>(estado.range(0));
    Programa& p = programa();
    banco::prepararImagen(p.app.documento(), cual);
    p.lienzo().invalidar();
    p.esperarPintado();
    const marco::Rect r = p.app.vista().rectCelda(15, 16);
    const QPoint centro((r.izquierda + r.derecha) / 2, (r.arriba + r.abajo) / 2);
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
    elPrograma.reset();
    benchmark::Shutdown();
    return 0;
}
