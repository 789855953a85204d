// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A view's picture off the screen: into an image, or onto a printed page.

#include <QImage>
#include <QPainter>

#include "marco/Vista.h"

namespace marco {

// A repaint of `vista` into a white picture of its extent (Format_RGB32).
QImage imagenDeVista(Vista& vista);

// One printed page: the repaint of `vista` on the painter's device, one picture
// pixel to one device pixel, shrunk evenly when the extent would not fit.
void dibujarPagina(QPainter& pintor, Vista& vista);

} // namespace marco
