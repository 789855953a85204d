#pragma once
// `ved --exportar`: the picture the window would show, saved as PNG, with no
// display at all.

#include <QImage>
#include <QPainter>

#include <iosfwd>

#include "consola/Consola.h"
#include "marco/Vista.h"

// Renders the file of `orden` as the window shows it (the editing picture, or
// with `orden.algoritmo` the final labelled picture of that run) and saves it to
// `orden.salida`. Creates its own offscreen QGuiApplication when none exists.
// Returns the exit status; failures are told in Spanish on `errores`.
int exportarImagen(const consola::Orden& orden, int argc, char** argv, std::ostream& errores);

namespace marco {

// A repaint of `vista` into a white picture of its extent (Format_RGB32).
QImage imagenDeVista(Vista& vista);

// One printed page: the repaint of `vista` on the painter's device, one picture
// pixel to one device pixel, shrunk evenly when the extent would not fit.
void dibujarPagina(QPainter& pintor, Vista& vista);

} // namespace marco
