// SPDX-License-Identifier: GPL-3.0-or-later
// `ved --exportar` in process: open the file, draw the picture (the editing one,
// or the final labelled picture of a run), encode and write the PNG. Both
// sides pay the same file and PNG work, so their ratio shows what the run adds.

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "ConjuntoImagenes.h"
#include "aplicacion/Exportar.h"
#include "consola/Consola.h"
#include "documento/VedDoc.h"

namespace {

const char* const nombresModo[] = {"plana", "secuencias", "arboles", "mats", "cuaternario"};

// The picture of the set written as a .ved file, once per benchmark.
std::string escribirVed(const QTemporaryDir& carpeta, int cual)
{
    CVedDoc doc;
    banco::prepararImagen(doc, cual);
    const std::string ruta = QDir(carpeta.path()).filePath("imagen.ved").toStdString();
    std::FILE* f = std::fopen(ruta.c_str(), "wb");
    for (const auto& fila : doc.imagen)
        for (const signed char celda : fila)
            std::fputc(celda, f);
    std::fclose(f);
    return ruta;
}

// Algorithm 0 is the plain export of the same image.
void BM_Exportar(benchmark::State& estado)
{
    const int cual = static_cast<int>(estado.range(0));
    QTemporaryDir carpeta;
    consola::Orden orden;
    orden.modo = consola::Modo::exportar;
    orden.archivo = escribirVed(carpeta, cual);
    orden.salida = QDir(carpeta.path()).filePath("imagen.png").toStdString();
    orden.algoritmo = static_cast<int>(estado.range(1));
    orden.adyacencia4 = estado.range(2) == 4;
    std::ostringstream errores;
    char nombre[] = "ved";
    char* argv[] = {nombre, nullptr};
    for (auto _ : estado)
        if (exportarImagen(orden, 1, argv, errores) != consola::salidaBien)
            estado.SkipWithError(errores.str().c_str());
    estado.SetLabel(std::string(nombresModo[orden.algoritmo]) + "/" + banco::nombreImagen(cual));
}
BENCHMARK(BM_Exportar)
    ->ArgsProduct({benchmark::CreateDenseRange(0, banco::numImagenes() - 1, 1),
                   benchmark::CreateDenseRange(0, 4, 1),
                   {8}})
    ->Unit(benchmark::kMillisecond);

} // namespace
