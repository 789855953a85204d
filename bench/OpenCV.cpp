// SPDX-License-Identifier: GPL-3.0-or-later
// OpenCV's labelings on the same pictures, for scale: built only when OpenCV's
// imgproc is installed. OpenCV runs on one thread here, as Ved does: on a
// 32 x 32 image its worker threads cost more than the labeling itself.

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

#include "ConjuntoImagenes.h"
#include "documento/VedDoc.h"

namespace {

cv::Mat matrizDe(int cual)
{
    cv::setNumThreads(1);
    CVedDoc doc;
    banco::prepararImagen(doc, cual);
    cv::Mat m(CVedDoc::tam, CVedDoc::tam, CV_8UC1);
    for (int f = 0; f < CVedDoc::tam; ++f)
        for (int c = 0; c < CVedDoc::tam; ++c)
            m.at<unsigned char>(f, c) = doc.imagen[f][c] ? 255 : 0;
    return m;
}

void BM_OpenCVComponentes(benchmark::State& estado)
{
    const int cual = static_cast<int>(estado.range(0));
    const int conectividad = static_cast<int>(estado.range(1));
    const cv::Mat imagen = matrizDe(cual);
    cv::Mat etiquetas;
    for (auto _ : estado)
        benchmark::DoNotOptimize(cv::connectedComponents(imagen, etiquetas, conectividad, CV_32S));
    estado.SetLabel(banco::nombreImagen(cual));
}
BENCHMARK(BM_OpenCVComponentes)
    ->ArgsProduct({benchmark::CreateDenseRange(0, banco::numImagenes() - 1, 1), {4, 8}})
    ->Unit(benchmark::kMicrosecond);

void BM_OpenCVComponentesConEstadisticas(benchmark::State& estado)
{
    const int cual = static_cast<int>(estado.range(0));
    const int conectividad = static_cast<int>(estado.range(1));
    const cv::Mat imagen = matrizDe(cual);
    cv::Mat etiquetas, estadisticas, centroides;
    for (auto _ : estado)
        benchmark::DoNotOptimize(
            cv::connectedComponentsWithStats(imagen, etiquetas, estadisticas, centroides, conectividad, CV_32S));
    estado.SetLabel(banco::nombreImagen(cual));
}
BENCHMARK(BM_OpenCVComponentesConEstadisticas)
    ->ArgsProduct({benchmark::CreateDenseRange(0, banco::numImagenes() - 1, 1), {4, 8}})
    ->Unit(benchmark::kMicrosecond);

} // namespace
