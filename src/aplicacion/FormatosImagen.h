// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The image formats and the examples that need Qt, handed to the core at
// start-up, and the export of the window's picture as PNG, SVG or PDF.

#include <QImage>
#include <QString>

#include <string>

class CVedView;

namespace aplicacion {

// PNG and BMP reading and writing, and the examples bundled as a Qt resource,
// registered with the core (documento/FuentesImagen.h). Needs no application
// object; call it once before any image is opened.
void registrarFormatosImagen();

// Writes the picture to `ruta`, chosen by its extension: .png from `dibujo`
// (the window's picture as it stands), .svg and .pdf from a repaint of `vista`
// as vector drawings of the same extent. A failure leaves any earlier file
// untouched and says why in `motivo`, a whole Spanish sentence.
bool exportarDibujo(const QImage& dibujo, CVedView& vista, const QString& ruta, QString& motivo);

} // namespace aplicacion
