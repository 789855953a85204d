// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The work a PNG may cost before it is decoded, bounded: the compressed
// pixel data of a 32 x 32 image inflates to a few kilobytes, but a file can
// carry gigabytes of it past its last row, which a full decoder inflates to
// the end. Here the data is inflated only as far as the rows need, and the
// image rebuilt around just that for the decoder proper.

#include <string>
#include <string_view>

namespace aplicacion::png {

// A PNG with the same pixels as `bytes`: its header and palette chunks, its
// rows re-compressed from what the first rows' worth of data inflates to, and
// nothing after them. False, with a Spanish reason to follow "No se puede
// abrir «…»: ", when the file is not a 32 x 32 PNG or its rows cannot be had.
bool acotar(std::string_view bytes, std::string& acotado, std::string& motivo);

} // namespace aplicacion::png
