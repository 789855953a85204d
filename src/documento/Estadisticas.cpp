// SPDX-License-Identifier: GPL-3.0-or-later
#include "documento/Estadisticas.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>

std::vector<Componente> estadisticas(const EtiquetasCeldas& etiquetas)
{
    std::map<int, Componente> porEtiqueta;
    for (int f = 0; f < CVedDoc::tam; ++f)
        for (int c = 0; c < CVedDoc::tam; ++c) {
            const int e = etiquetas[f][c];
            if (e == 0)
                continue;
            auto [it, nueva] = porEtiqueta.try_emplace(e);
            Componente& k = it->second;
            if (nueva) {
                k.etiqueta = e;
                k.filaMin = k.filaMax = f;
                k.columnaMin = k.columnaMax = c;
            }
            ++k.area;
            k.filaMin = std::min(k.filaMin, f);
            k.filaMax = std::max(k.filaMax, f);
            k.columnaMin = std::min(k.columnaMin, c);
            k.columnaMax = std::max(k.columnaMax, c);
            k.sumaFilas += f;
            k.sumaColumnas += c;
        }
    std::vector<Componente> r;
    r.reserve(porEtiqueta.size());
    for (const auto& [e, k] : porEtiqueta)
        r.push_back(k);
    return r;
}

std::string dosDecimales(long suma, int area)
{
    if (area <= 0)
        return "0.00";
    char texto[32];
#if defined(_LIBCPP_VERSION)
    // This standard library (the browser edition's) has no to_chars for a
    // double; nothing there changes the C locale, so the point stays a point.
    const int n = std::snprintf(texto, sizeof texto, "%.2f", static_cast<double>(suma) / area);
    return std::string(texto, static_cast<std::size_t>(n > 0 ? n : 0));
#else
    const auto r = std::to_chars(texto, texto + sizeof texto, static_cast<double>(suma) / area,
                                 std::chars_format::fixed, 2);
    return std::string(texto, r.ptr);
#endif
}

std::string lineaComponente(const Componente& c)
{
    return "componente " + std::to_string(c.etiqueta) + ": area " + std::to_string(c.area) + ", filas "
           + std::to_string(c.filaMin) + "-" + std::to_string(c.filaMax) + ", columnas " + std::to_string(c.columnaMin)
           + "-" + std::to_string(c.columnaMax) + ", centro (" + dosDecimales(c.sumaFilas, c.area) + ", "
           + dosDecimales(c.sumaColumnas, c.area) + ")";
}
