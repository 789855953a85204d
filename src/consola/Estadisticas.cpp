// SPDX-License-Identifier: GPL-3.0-or-later
// `--estadisticas`: the measures of every component after the labels.

#include "documento/Estadisticas.h"
#include "consola/Imagenes.h"

namespace consola {

std::string textoEstadisticas(const EtiquetasCeldas& etiquetas)
{
    const std::vector<Componente> componentes = estadisticas(etiquetas);
    std::string s;
    for (const Componente& c : componentes)
        s += lineaComponente(c) + '\n';
    return s + "componentes: " + std::to_string(componentes.size()) + '\n';
}

} // namespace consola
