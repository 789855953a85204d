// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures of a folder handout as PNG, quickly: a palette of the colours
// the picture uses (the window draws a handful), each row given as its
// difference from the row above ("Up" filter: the many rows that repeat the
// one above become zeros), compressed by zlib in bands of rows. One step's
// picture differs from the last one's in a few places only: an encoder kept
// for the whole handout maps to the palette only the rows that changed and
// compresses again only the bands whose bytes changed; the others keep the
// bytes they had. The pixels are the same as the picture's.

#include <QByteArray>
#include <QImage>

#include <memory>

namespace pasos {

class CodificadorPNG {
public:
    CodificadorPNG();
    ~CodificadorPNG();
    CodificadorPNG(const CodificadorPNG&) = delete;
    CodificadorPNG& operator=(const CodificadorPNG&) = delete;

    // `imagen` in any format; more than 256 colours are written in full
    // colour. Empty if zlib fails.
    QByteArray codificar(const QImage& imagen);

private:
    struct Estado;
    std::unique_ptr<Estado> estado;
};

// One picture on its own.
QByteArray codificarPNG(const QImage& imagen);

} // namespace pasos
