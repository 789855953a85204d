// SPDX-License-Identifier: GPL-3.0-or-later
// A handout of a long run, as `ved --exportar-pasos` writes it: the spiral's
// MAT run (thousands of steps), the checkerboard's binary-tree run and runs
// on a few seeded random images, as a PDF and as a folder of PNG pictures.
// Besides the whole handout's time, the time of each page from one to the
// next (median, 90th percentile and worst) and the bytes written per page.

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "aplicacion/ExportarPasos.h"
#include "dobles/Imagenes.h"
#include "documento/FuentesImagen.h"
#include "documento/VedDoc.h"

namespace {

struct Caso {
    const char* imagen;
    int modo;
    bool adyacencia4;
    unsigned semilla = 0; // a random image of `densidad`, when `imagen` is none of the structured ones
    double densidad = 0;
};
const Caso casos[] = {{"espiral", 3, true},      {"tablero", 2, false},     {"r30", 1, true, 3, 0.3},
                      {"r50", 2, false, 5, 0.5}, {"r60", 4, false, 7, 0.6}, {"r70", 3, true, 11, 0.7}};

qint64 bytesDe(const QString& ruta)
{
    const QFileInfo info(ruta);
    if (!info.isDir())
        return info.size();
    qint64 total = 0;
    for (QDirIterator it(ruta, QDir::Files); it.hasNext();)
        total += QFileInfo(it.next()).size();
    return total;
}

void BM_Cuaderno(benchmark::State& estado)
{
    const Caso& caso = casos[estado.range(0)];
    const bool pdf = estado.range(1) == 1;
    CVedDoc doc;
    if (caso.densidad > 0)
        dobles::prepararAleatoria(doc, caso.semilla, caso.densidad);
    else
        dobles::prepararImagen(doc, dobles::imagenEstructurada(caso.imagen));
    const QTemporaryDir carpeta;
    const std::string salida = QDir(carpeta.path()).filePath(pdf ? "pasos.pdf" : "pasos").toStdString();
    const pasos::Ejecucion ejecucion{caso.modo, caso.adyacencia4, pantallas::grande, caso.imagen};

    std::vector<double> paginas;
    int total = 0;
    int paginaPeor = 0; // which page was the slowest, to look at it
    double peor = 0;
    for (auto _ : estado) {
        auto antes = std::chrono::steady_clock::now();
        const pasos::Resultado r = pasos::exportar(doc, ejecucion, salida, [&](int hecha, int t) {
            const auto ahora = std::chrono::steady_clock::now();
            if (hecha > 1) { // the first also pays for the dry run that counts the steps
                paginas.push_back(std::chrono::duration<double, std::milli>(ahora - antes).count());
                if (paginas.back() > peor) {
                    peor = paginas.back();
                    paginaPeor = hecha;
                }
            }
            antes = ahora;
            total = t;
            return true;
        });
        if (!r.bien)
            estado.SkipWithError(r.error.c_str());
    }
    std::sort(paginas.begin(), paginas.end());
    estado.counters["paginas"] = total;
    estado.counters["ms_pagina_mediana"] = paginas.empty() ? 0 : paginas[paginas.size() / 2];
    estado.counters["ms_pagina_p90"] = paginas.empty() ? 0 : paginas[paginas.size() * 9 / 10];
    estado.counters["ms_pagina_peor"] = paginas.empty() ? 0 : paginas.back();
    estado.counters["pagina_peor"] = paginaPeor;
    estado.counters["kB_pagina"] = total ? double(bytesDe(QString::fromStdString(salida))) / 1024 / total : 0;
    estado.SetItemsProcessed(static_cast<int64_t>(estado.iterations()) * total);
    estado.SetLabel(std::string(caso.imagen) + (pdf ? "/pdf" : "/png"));
}
BENCHMARK(BM_Cuaderno)->ArgsProduct({{0, 1, 2, 3, 4, 5}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
