// SPDX-License-Identifier: GPL-3.0-or-later
// How long the picture and the labelings take on the named pictures of
// ConjuntoImagenes: a one-cell edit and a full rebuild with the editing
// repaint, the labelling-mode repaint with every label and a full equivalence
// panel, and whole runs under "Terminar" with their live drawing, all painted
// into a canvas-sized QImage through the Qt surface. The other sources time
// the console's labeling, the export and, when it is installed, OpenCV.
//
//   cmake --build build-rel --target ved_bench && build-rel/bench/ved_bench

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "ConjuntoImagenes.h"
#include "Resumen.h"
#include "dobles/AccesoVista.h"
#include "documento/VedDoc.h"
#include "leccion/VentanaAutomatica.h"
#include "marco/qt/SuperficiePropia.h"
#include "recursos.h"
#include "vista/VedView.h"

namespace {

// The canvas of a large screen: live drawing and repaints go into one image,
// and every step wait presses "Terminar".
class Lienzo : public leccion::VentanaAutomatica {
public:
    CVedView* vista = nullptr;
    QImage imagen;
    bool pendiente = false;

    Lienzo()
    {
        pulsarEnCadaEspera(ids::terminar);
        superficiesDe([this] { return std::make_unique<marco::SuperficiePropia>(&imagen); });
        alInvalidar = [this] { pendiente = true; };
        alEsperar = [this] {
            if (pendiente)
                repintar();
        };
    }
    void preparar(CVedView* v)
    {
        vista = v;
        asignarVista(v);
        const marco::Tamano t = v->extension();
        imagen = QImage(t.ancho, t.alto, QImage::Format_RGB32);
        imagen.fill(Qt::white);
    }
    void repintar()
    {
        pendiente = false;
        imagen.fill(Qt::white);
        marco::SuperficiePropia s(&imagen);
        vista->dibujar(s);
    }
};

struct Banco {
    CVedDoc doc;
    Lienzo lienzo;
    CVedView vista{doc, lienzo};
    explicit Banco(int cual)
    {
        lienzo.preparar(&vista);
        banco::prepararImagen(doc, cual);
        lienzo.pendiente = false;
    }
    void ejecutar(int representacion, bool adyacencia4)
    {
        doc.adyacencia4 = adyacencia4 ? 1 : 0;
        vista.ejecutar(ids::etiquetar);
        vista.ejecutar(representacion);
        vista.ejecutar(ids::terminar);
    }
};

const std::array<int, 4> representaciones = {ids::secuencias, ids::arbolesBinarios, ids::mats,
                                             ids::arbolesCuaternarios};
const std::array<const char*, 4> nombresModo = {"secuencias", "arboles", "mats", "cuaternario"};

void etiquetar(benchmark::State& estado, const char* modo, const std::string& imagen)
{
    estado.SetLabel(std::string(modo) + "/" + imagen);
}

const std::vector<int64_t> todasLasImagenes = benchmark::CreateDenseRange(0, banco::numImagenes() - 1, 1);

// The release after one cell was drawn: its row, the MAT blocks and the
// quadtree rebuilt, then the editing picture. Every other iteration puts the
// cell back, so the image stays the same on average.
void BM_EdicionUnaCelda(benchmark::State& estado)
{
    const int cual = static_cast<int>(estado.range(0));
    Banco b(cual);
    constexpr int fila = 15, columna = 16;
    for (auto _ : estado) {
        b.doc.imagen[fila][columna] = static_cast<signed char>(1 - b.doc.imagen[fila][columna]);
        b.doc.filasModificadas[fila] = 1;
        b.doc.actualizarRepresentaciones();
        b.lienzo.repintar();
        benchmark::DoNotOptimize(b.lienzo.imagen.constBits());
    }
    estado.SetLabel(banco::nombreImagen(cual));
}
BENCHMARK(BM_EdicionUnaCelda)->ArgsProduct({todasLasImagenes})->Unit(benchmark::kMicrosecond);

// The rebuild of every row alone, without any drawing.
void BM_ReconstruirTodo(benchmark::State& estado)
{
    const int cual = static_cast<int>(estado.range(0));
    Banco b(cual);
    for (auto _ : estado) {
        b.doc.filasModificadas.fill(1);
        b.doc.actualizarRepresentaciones();
        b.lienzo.pendiente = false;
        benchmark::DoNotOptimize(b.doc.cuaternario.raiz.get());
    }
    estado.SetLabel(banco::nombreImagen(cual));
}
BENCHMARK(BM_ReconstruirTodo)->ArgsProduct({todasLasImagenes})->Unit(benchmark::kMicrosecond);

// The editing picture alone: grid, cells and the four panels.
void BM_RepintadoEdicion(benchmark::State& estado)
{
    const int cual = static_cast<int>(estado.range(0));
    Banco b(cual);
    for (auto _ : estado) {
        b.lienzo.repintar();
        benchmark::DoNotOptimize(b.lienzo.imagen.constBits());
    }
    estado.SetLabel(banco::nombreImagen(cual));
}
BENCHMARK(BM_RepintadoEdicion)->ArgsProduct({todasLasImagenes})->Unit(benchmark::kMicrosecond);

// A mouse release after an edit: every row rebuilt, then the editing picture.
void BM_ReconstruirYRepintarEdicion(benchmark::State& estado)
{
    const int cual = static_cast<int>(estado.range(0));
    Banco b(cual);
    for (auto _ : estado) {
        b.doc.filasModificadas.fill(1);
        b.doc.actualizarRepresentaciones();
        b.lienzo.repintar();
        benchmark::DoNotOptimize(b.lienzo.imagen.constBits());
    }
    estado.SetLabel(banco::nombreImagen(cual));
}
BENCHMARK(BM_ReconstruirYRepintarEdicion)->ArgsProduct({todasLasImagenes})->Unit(benchmark::kMicrosecond);

// A repaint while a run holds its final labels, with the equivalence panel
// filled to its last drawn entry and the "(. . .)" mark.
void BM_RepintadoEtiquetado(benchmark::State& estado)
{
    const int cual = static_cast<int>(estado.range(0));
    const int m = static_cast<int>(estado.range(1));
    Banco b(cual);
    b.ejecutar(representaciones[m], false);
    AccesoVista::ejecutando(b.vista) = 1; // as during the final hold
    TablaEquivalencias& tabla = AccesoVista::equivalencias(b.vista);
    for (int k = tabla.numElementos(); k < 113; ++k)
        tabla.insertar(Par(k + 1, k + 2));
    for (auto _ : estado) {
        b.lienzo.repintar();
        benchmark::DoNotOptimize(b.lienzo.imagen.constBits());
    }
    AccesoVista::ejecutando(b.vista) = 0;
    etiquetar(estado, nombresModo[m], banco::nombreImagen(cual));
}
BENCHMARK(BM_RepintadoEtiquetado)
    ->ArgsProduct({todasLasImagenes, benchmark::CreateDenseRange(0, 3, 1)})
    ->Unit(benchmark::kMicrosecond);

// A whole run under "Terminar": labels drawn live, repaints, the final hold,
// and the repaint after the run.
void BM_EjecucionTerminar(benchmark::State& estado)
{
    const int cual = static_cast<int>(estado.range(0));
    const int m = static_cast<int>(estado.range(1));
    const bool adyacencia4 = estado.range(2) == 4;
    Banco b(cual);
    for (auto _ : estado) {
        b.ejecutar(representaciones[m], adyacencia4);
        if (b.lienzo.pendiente)
            b.lienzo.repintar();
        benchmark::DoNotOptimize(b.lienzo.imagen.constBits());
        estado.PauseTiming();
        b.vista.ejecutar(ids::editar);
        b.lienzo.pendiente = false;
        estado.ResumeTiming();
    }
    etiquetar(estado, nombresModo[m], banco::nombreImagen(cual));
}
BENCHMARK(BM_EjecucionTerminar)
    ->ArgsProduct({todasLasImagenes, benchmark::CreateDenseRange(0, 3, 1), {4, 8}})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    banco::ReporteResumen reporte;
    benchmark::RunSpecifiedBenchmarks(&reporte);
    benchmark::Shutdown();
    return 0;
}
