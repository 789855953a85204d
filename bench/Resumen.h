// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The console report with a summary at its end: for each benchmark and each
// choice of its other arguments, the worst, the median and the geometric mean
// over the whole image set, so that one figure per algorithm stands for every
// picture and not only the worst of a few.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace banco {

class ReporteResumen : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

private:
    struct Caso {
        double tiempo;
        std::string imagen;
    };
    struct Grupo {
        std::string unidad;
        std::vector<Caso> casos;
    };
    // Kept in the order the benchmarks ran.
    std::vector<std::pair<std::string, Grupo>> grupos;
    std::map<std::string, std::size_t> indices;
};

} // namespace banco
