// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Command-line modes and output about images rather than runs: conversion
// between formats, the list of bundled examples, and component statistics.

#include <iosfwd>
#include <string>

#include "consola/Consola.h"
#include "documento/EtiquetasCeldas.h"

namespace consola {

// `ved --convertir ENTRADA SALIDA`: the image of `orden.archivo` written to
// `orden.salida` in the format of its extension. Returns the exit status.
int convertir(const Orden& orden, std::ostream& salida, std::ostream& errores);

// `ved --ejemplos`: one line per example, its name and what it teaches.
int listarEjemplos(std::ostream& salida, std::ostream& errores);

// `--estadisticas`: one line per final label, by label, then "componentes: N".
std::string textoEstadisticas(const EtiquetasCeldas& etiquetas);

} // namespace consola
