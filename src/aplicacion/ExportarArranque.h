// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the command-line exports do before they draw: the file first (a file
// that cannot be used needs no graphics at all), then the GUI application
// that fonts and painting need, and the screen whose layout the pictures take.

#include <optional>
#include <ostream>
#include <string>

#include "aplicacion/AplicacionDibujo.h"
#include "consola/Consola.h"
#include "documento/VedDoc.h"
#include "marco/Ventana.h"

class ArranqueExportacion {
public:
    // `queNoSe`: what cannot be done without graphics ("no se puede dibujar la imagen").
    ArranqueExportacion(const consola::Orden& orden, int argc, char** argv, const std::string& queNoSe,
                        std::ostream& errores);

    // 0 when ready to draw; otherwise the exit status, the reason told on `errores`.
    int fallo() const { return salida; }

    CVedDoc doc;
    marco::Tamano pantalla;

private:
    std::optional<AplicacionDibujo> aplicacion;
    int salida = 0;
};
