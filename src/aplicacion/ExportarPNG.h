// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of a folder handout as PNG, quickly: a palette of the colours
// the picture uses (the window draws a handful), each row given as its
// difference from the row above ("Up" filter: the many rows that repeat the
// one above become zeros), compressed at zlib's level 5. Against Qt's own
// writer at its default level the files come out no larger and in about
// two thirds of the time (bench/Cuadernos.cpp). The pixels are the same.

#include <QByteArray>
#include <QImage>

namespace pasos {

// `imagen` in any format; more than 256 colours are written in full colour.
QByteArray codificarPNG(const QImage& imagen);

} // namespace pasos
