// SPDX-License-Identifier: GPL-3.0-or-later
#include "leccion/Pistas.h"

namespace leccion::pistas {

std::string pulsacionEnLaImagen(bool edicionPosible)
{
    return edicionPosible ? "Para dibujar, pulse «Editar imagen»."
                          : "Pulse Esc para interrumpir el etiquetado y volver a editar.";
}

std::string modoPregunta(bool activo)
{
    return activo ? "Modo pregunta activado: antes de cada etiqueta se le preguntará cuál es."
                  : "Modo pregunta desactivado.";
}

} // namespace leccion::pistas
