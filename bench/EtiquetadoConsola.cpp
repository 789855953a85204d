// SPDX-License-Identifier: GPL-3.0-or-later
// Labeling the console's way: the real view on a window that draws nothing and
// answers every wait at once, as `ved --etiquetar` runs it (without opening the
// file and printing the labels).

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include "ConjuntoImagenes.h"
#include "documento/VedDoc.h"
#include "leccion/VentanaAutomatica.h"
#include "recursos.h"
#include "vista/VedView.h"

namespace {

const int representaciones[] = {ids::secuencias, ids::arbolesBinarios, ids::mats, ids::arbolesCuaternarios};
const char* const nombresModo[] = {"secuencias", "arboles", "mats", "cuaternario"};

// Each iteration labels a document just opened with a view of its own, as the
// console does for every file; opening and rebuilding are not timed.
void BM_EtiquetadoSinDibujo(benchmark::State& estado)
{
    const int cual = static_cast<int>(estado.range(0));
    const int m = static_cast<int>(estado.range(1));
    std::ostringstream errores;
    for (auto _ : estado) {
        estado.PauseTiming();
        {
            auto doc = std::make_unique<CVedDoc>();
            banco::prepararImagen(*doc, cual);
            doc->adyacencia4 = estado.range(2) == 4 ? 1 : 0;
            auto ventana = std::make_unique<leccion::VentanaAutomatica>(&errores);
            auto vista = std::make_unique<CVedView>(*doc, *ventana);
            ventana->asignarVista(vista.get());
            estado.ResumeTiming();
            vista->ejecutar(ids::etiquetar);
            vista->ejecutar(representaciones[m]);
            vista->ejecutar(ids::pasoSiguiente); // returns once the final hold is answered
            benchmark::DoNotOptimize(vista->tablaEquivalencias().numElementos());
            estado.PauseTiming();
        }
        estado.ResumeTiming();
    }
    estado.SetLabel(std::string(nombresModo[m]) + "/" + banco::nombreImagen(cual));
}
BENCHMARK(BM_EtiquetadoSinDibujo)
    ->ArgsProduct({benchmark::CreateDenseRange(0, banco::numImagenes() - 1, 1),
                   benchmark::CreateDenseRange(0, 3, 1),
                   {4, 8}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
