// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Spanish words for files that cannot be used, to follow
// "No se puede abrir «…»: " or "No se puede guardar «…»: ".

#include <string>

#include "documento/EscrituraSegura.h"
#include "marco/FalloArchivo.h"

namespace archivos {

// A path as the messages quote it: «ruta».
std::string citar(const std::string& ruta);

// What a system error number means for the user ("el archivo no existe").
// Every number has words; one the system has no known meaning for still
// reads as a sentence, with its number.
std::string textoErrorSistema(int numeroError);

// Why a file could not be read.
std::string motivoLectura(const marco::FalloArchivo& fallo);

// Why a file could not be written (a missing folder, not a missing file).
std::string motivoEscritura(const FalloEscritura& fallo);

} // namespace archivos
