// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The work a PNG may cost before it is decoded, bounded: the compressed
// pixel data of a 32 x 32 image inflates to a few kilobytes, but a file can
// carry gigabytes of it past its last row, which a full decoder inflates to
// the end. Here the data is inflated only as far as the rows need, and the
// image rebuilt around just that for the decoder proper.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace aplicacion::png {

struct Acotada {
    // A PNG with the same pixels: the original's header and palette chunks,
    // its rows re-compressed from what the first rows' worth of data inflates
    // to, and nothing after them.
    std::string bytes;
    // Qt decodes a 16-bit RGB image that names a transparent colour wrongly,
    // leaving part of every row unwritten; that colour is then left out of
    // `bytes`, for the caller to apply: red, green, blue as stored.
    std::optional<std::array<std::uint16_t, 3>> transparente;
};

// False, with a Spanish reason to follow "No se puede abrir «…»: ", when the
// file is not a 32 x 32 PNG or its rows cannot be had.
bool acotar(std::string_view bytes, Acotada& acotada, std::string& motivo);

} // namespace aplicacion::png
