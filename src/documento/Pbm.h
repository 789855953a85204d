// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Portable bitmaps (PBM), the plain "P1" and the raw "P4" kinds: 1 is black,
// an object cell, as in Ved. Only images of exactly 32 x 32 are Ved images.

#include <string>
#include <string_view>

#include "documento/Celdas.h"

// Reads a whole PBM file. On failure `motivo` says why in Spanish, to follow
// "No se puede abrir «…»: ", and `celdas` is left as it was.
bool leerPbm(std::string_view bytes, Celdas& celdas, std::string& motivo);

// The image as a plain PBM ("P1"): one line of 32 digits per row.
std::string textoPbm(const Celdas& celdas);
