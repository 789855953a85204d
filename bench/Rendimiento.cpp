// How long the picture and the labelings take on the hardest images we know:
// rebuild plus editing repaint, the labelling-mode repaint with every label and
// a full equivalence panel, and whole runs under "Terminar" with their live
// drawing, all painted into a canvas-sized QImage through the Qt surface.
//
//   cmake --build build --target ved_bench && build/bench/ved_bench

#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>

#include "documento/VedDoc.h"
#include "dobles/Imagenes.h"
#include "marco/Ventana.h"
#include "marco/qt/SuperficiePropia.h"
#include "recursos.h"
#include "vista/VedView.h"

namespace {

enum Imagen { tablero, peine, espiral, aleatoria, numImagenes };
const std::array<const char*, numImagenes> nombres = {"tablero", "peine", "espiral", "aleatoria50"};

// The generators the tests use, so both speak of the same pictures.
void dibujar(CVedDoc& doc, Imagen cual)
{
    switch (cual) {
    case tablero: dobles::prepararImagen(doc, dobles::imagenEstructurada("tablero")); break;
    case peine: dobles::prepararImagen(doc, dobles::imagenEstructurada("peine")); break;
    case espiral: dobles::prepararImagen(doc, dobles::imagenEstructurada("espiral")); break;
    default: dobles::prepararAleatoria(doc, 20240611u, 0.5); break;
    }
}

// The canvas of a large screen: live drawing and repaints go into one image,
// and every step wait presses "Terminar".
class Lienzo : public marco::Ventana {
public:
    CVedView* vista = nullptr;
    QImage imagen;
    bool pendiente = false;

    void preparar(CVedView* v)
    {
        vista = v;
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
    std::unique_ptr<marco::Superficie> superficieVentana() override
    {
        return std::make_unique<marco::SuperficiePropia>(&imagen);
    }
    void invalidar() override { pendiente = true; }
    void procesarSiguienteMensaje() override
    {
        if (pendiente)
            repintar();
        vista->ejecutar(ids::terminar);
    }
    void mensaje(const std::string&) override {}
    marco::Tamano tamanoPantalla() const override { return {1280, 1024}; }
    void trazaDepuracion(const std::string&) override {}
    void describirPaso(const std::string&) override {}
};

struct Banco {
    CVedDoc doc;
    Lienzo lienzo;
    CVedView vista{doc, lienzo};
    explicit Banco(Imagen cual)
    {
        lienzo.preparar(&vista);
        dibujar(doc, cual);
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

void etiquetar(benchmark::State& estado, const char* modo, const char* imagen)
{
    estado.SetLabel(std::string(modo) + "/" + imagen);
}

// A mouse release after an edit: every row rebuilt, then the editing picture.
void BM_ReconstruirYRepintarEdicion(benchmark::State& estado)
{
    const auto cual = static_cast<Imagen>(estado.range(0));
    Banco b(cual);
    for (auto _ : estado) {
        b.doc.filasModificadas.fill(1);
        b.doc.actualizarRepresentaciones();
        b.lienzo.repintar();
        benchmark::DoNotOptimize(b.lienzo.imagen.constBits());
    }
    estado.SetLabel(nombres[cual]);
}
BENCHMARK(BM_ReconstruirYRepintarEdicion)->DenseRange(0, numImagenes - 1)->Unit(benchmark::kMicrosecond);

// A repaint while a run holds its final labels, with the equivalence panel
// filled to its last drawn entry and the "(. . .)" mark.
void BM_RepintadoEtiquetado(benchmark::State& estado)
{
    const auto cual = static_cast<Imagen>(estado.range(0));
    const int m = static_cast<int>(estado.range(1));
    Banco b(cual);
    b.ejecutar(representaciones[m], false);
    b.vista.ejecutando = 1; // as during the final hold
    for (int k = b.vista.equivalencias.numElementos(); k < 113; ++k)
        b.vista.equivalencias.insertar(Par(k + 1, k + 2));
    for (auto _ : estado) {
        b.lienzo.repintar();
        benchmark::DoNotOptimize(b.lienzo.imagen.constBits());
    }
    b.vista.ejecutando = 0;
    etiquetar(estado, nombresModo[m], nombres[cual]);
}
BENCHMARK(BM_RepintadoEtiquetado)
    ->ArgsProduct({benchmark::CreateDenseRange(0, numImagenes - 1, 1), benchmark::CreateDenseRange(0, 3, 1)})
    ->Unit(benchmark::kMicrosecond);

// A whole run under "Terminar": labels drawn live, repaints, the final hold,
// and the repaint after the run.
void BM_EjecucionTerminar(benchmark::State& estado)
{
    const auto cual = static_cast<Imagen>(estado.range(0));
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
    etiquetar(estado, nombresModo[m], nombres[cual]);
}
BENCHMARK(BM_EjecucionTerminar)
    ->ArgsProduct({benchmark::CreateDenseRange(0, numImagenes - 1, 1), benchmark::CreateDenseRange(0, 3, 1), {4, 8}})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
