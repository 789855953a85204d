// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows and OS/2 bitmaps (BMP) of 32 x 32 pixels, decoded here rather than
// by Qt: Qt leaves the pixels a run-length bitmap skips (or never reaches) as
// whatever memory held, so the same file could give a different image on
// every open. Here every pixel is defined by the file alone.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace aplicacion::bmp {

inline constexpr int tam = 32;

// pixeles[fila][columna] as 0xAARRGGBB, row 0 at the top, whatever the file's row order.
using Pixeles = std::array<std::array<std::uint32_t, tam>, tam>;

// Decodes a whole BMP file: 1, 4, 8, 16, 24 or 32 bits per pixel, uncompressed,
// with bit fields or run-length coded (8 and 4 bits), bottom-up or top-down.
// Pixels a run-length bitmap leaves out take palette index 0. On failure
// `motivo` says why in Spanish, to follow "No se puede abrir «…»: ", and
// `pixeles` is left as it was.
bool leer(std::string_view bytes, Pixeles& pixeles, std::string& motivo);

} // namespace aplicacion::bmp
