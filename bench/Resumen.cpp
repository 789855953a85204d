// SPDX-License-Identifier: GPL-3.0-or-later
#include "Resumen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace banco {

namespace {

// The first argument of every benchmark here is the picture; the rest choose
// the algorithm, the adjacency and so on.
std::string sinPrimerArgumento(const std::string& args)
{
    const auto barra = args.find('/');
    return barra == std::string::npos ? std::string() : args.substr(barra);
}

// Labels read "mode/picture" or just "picture".
std::pair<std::string, std::string> partesEtiqueta(const std::string& etiqueta)
{
    const auto barra = etiqueta.rfind('/');
    if (barra == std::string::npos)
        return {{}, etiqueta};
    return {etiqueta.substr(0, barra), etiqueta.substr(barra + 1)};
}

} // namespace

void ReporteResumen::ReportRuns(const std::vector<Run>& runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
        if (r.run_type != Run::RT_Iteration || r.error_occurred)
            continue;
        const auto [modo, imagen] = partesEtiqueta(r.report_label);
        std::string clave = r.run_name.function_name;
        if (!modo.empty())
            clave += " " + modo;
        clave += sinPrimerArgumento(r.run_name.args);
        auto [it, nuevo] = indices.emplace(clave, grupos.size());
        if (nuevo)
            grupos.push_back({clave, Grupo{benchmark::GetTimeUnitString(r.time_unit), {}}});
        grupos[it->second].second.casos.push_back({r.GetAdjustedRealTime(), imagen});
    }
}

void ReporteResumen::Finalize()
{
    ConsoleReporter::Finalize();
    if (grupos.empty())
        return;
    std::FILE* salida = stdout;
    std::fprintf(salida, "\nResumen sobre el conjunto de imágenes (tiempo real por iteración)\n");
    std::fprintf(salida, "%-52s %6s %12s %12s %12s  %s\n", "banco", "casos", "peor", "mediana", "media geom.",
                 "imagen del peor");
    for (auto& [clave, g] : grupos) {
        std::vector<Caso>& c = g.casos;
        std::sort(c.begin(), c.end(), [](const Caso& a, const Caso& b) { return a.tiempo < b.tiempo; });
        const std::size_t n = c.size();
        const double mediana = n % 2 ? c[n / 2].tiempo : (c[n / 2 - 1].tiempo + c[n / 2].tiempo) / 2;
        double sumaLog = 0;
        for (const Caso& k : c)
            sumaLog += std::log(std::max(k.tiempo, 1e-12));
        const double geom = std::exp(sumaLog / static_cast<double>(n));
        const std::string u = " " + g.unidad;
        std::fprintf(salida, "%-52s %6zu %12s %12s %12s  %s\n", clave.c_str(), n,
                     (std::to_string(c.back().tiempo).substr(0, 7) + u).c_str(),
                     (std::to_string(mediana).substr(0, 7) + u).c_str(),
                     (std::to_string(geom).substr(0, 7) + u).c_str(), c.back().imagen.c_str());
    }
    std::fflush(salida);
}

} // namespace banco
