// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where an image can come from and go to besides the .ved file: PBM files,
// PNG and BMP files, and the examples that come with the program. PBM is read
// and written here; PNG, BMP and the examples need the application shell,
// which hands them in through `registrar`, so that this layer stays free of it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "documento/Celdas.h"

namespace imagenes {

enum class Formato { ved, pbm, png, bmp, ejemplo };

struct Ejemplo {
    std::string nombre; // as typed after "ejemplo:"
    std::string titulo; // as the menu shows it
    std::string nota;   // one Spanish line: what the image teaches
    Celdas celdas{};
};

struct Ampliaciones {
    // Decodes a whole PNG or BMP file; false with a Spanish reason otherwise.
    std::function<bool(std::string_view bytes, Celdas& celdas, std::string& motivo)> leerMapaBits;
    // Encodes the image as a PNG or BMP file of 32 x 32 pixels.
    std::function<bool(const Celdas& celdas, Formato formato, std::string& bytes)> escribirMapaBits;
    // The bundled examples, in menu order.
    std::function<const std::vector<Ejemplo>&()> ejemplos;
};

// Replaces whatever was registered before.
void registrar(Ampliaciones ampliaciones);

inline constexpr std::string_view prefijoEjemplo = "ejemplo:";

// The format `nombre` stands for: an example by its prefix; else a file by its
// extension (.pbm, .png, .bmp); else a file that starts like a PBM, PNG or BMP
// file (a .ved file never does: its bytes are 0 and 1); else .ved.
Formato formatoDe(const std::string& nombre);
// The format a file written to `ruta` takes, by the extension alone.
std::optional<Formato> formatoPorExtension(const std::string& ruta);

// Empty when the shell registered none.
const std::vector<Ejemplo>& ejemplos();
const Ejemplo* buscarEjemplo(std::string_view nombre);

// Opens the image `nombre` (any file Ved reads, or "ejemplo:NOMBRE") into the
// document. A .ved file goes through the document's own open. Any other image
// replaces the cells with no path (it is saved as a new .ved) and a clear
// modified flag. On failure `motivo` is a whole Spanish sentence ("No se puede
// abrir «…»: …"), also kept as the document's ultimoError, and the document is
// otherwise as it was.
bool abrir(CVedDoc& doc, const std::string& nombre, std::string& motivo);

// Writes the image to `ruta` in the format of its extension: .ved through the
// document's own save (which clears the modified flag and takes the path);
// PBM, PNG and BMP as exports that leave the document alone. A failure leaves
// any file already at `ruta` untouched.
bool escribir(CVedDoc& doc, const std::string& ruta, std::string& motivo);

} // namespace imagenes
