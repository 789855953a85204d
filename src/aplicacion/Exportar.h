// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `ved --exportar`: the picture the window would show, saved as PNG, with no
// display at all.

#include <iosfwd>

#include "consola/Consola.h"

// Renders the file of `orden` as the window shows it (the editing picture, or
// with `orden.algoritmo` the final labelled picture of that run) and saves it to
// `orden.salida` ("-": to `salida`). Creates its own offscreen QGuiApplication
// when none exists. Returns the exit status; failures are told in Spanish on
// `errores`, and a file is either written whole or left as it was.
int exportarImagen(const consola::Orden& orden, int argc, char** argv, std::ostream& salida, std::ostream& errores);
// The same, with standard output for "-".
int exportarImagen(const consola::Orden& orden, int argc, char** argv, std::ostream& errores);
