// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the lesson tells a student whose press does nothing, or who must do
// something before the run goes on.

#include <string>

namespace leccion::pistas {

// A press on the picture outside editing: how to get back to drawing.
// `edicionPosible`: "Editar imagen" can be chosen now (no run holds the image).
std::string pulsacionEnLaImagen(bool edicionPosible);
// While a question waits and nothing is typed yet.
inline constexpr const char* escribirRespuesta = "Escriba la etiqueta y pulse Intro (Esc: saltar).";
// Intro with nothing typed.
inline constexpr const char* escribirPrimero = "Escriba primero la etiqueta; Esc salta la pregunta.";
// At the final hold.
inline constexpr const char* salirDelFinal = "Pulse «Paso siguiente» para volver a la imagen sin etiquetas.";
// After "Interrumpir etiquetado".
inline constexpr const char* interrumpido = "Etiquetado interrumpido: elija un algoritmo para empezar otra vez.";
// "Modo pregunta" turned on or off.
std::string modoPregunta(bool activo);

} // namespace leccion::pistas
