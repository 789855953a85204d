// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Exercise sheets for the classroom: one page per image to label by hand (the
// image, its representation, an empty grid and an empty table), then one page
// of solutions per image, as the algorithm itself labels it.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "consola/Consola.h"
#include "documento/Celdas.h"
#include "leccion/ContenidoHoja.h"
#include "leccion/Ejercicio.h"

class QColor;
class QPainter;
class QPointF;

namespace ejercicios {

// The pieces' outlines over a grid at `origen` with cells of side `lado`: how
// the sheets show a representation.
void dibujarPiezas(QPainter& p, const QPointF& origen, double lado, const std::vector<leccion::Pieza>& piezas,
                   const QColor& color);

// What the sheet says is the core's, shared with the browser's sheet.
using leccion::EjercicioHoja;
using leccion::PedidoHoja;

// The accepted ranges: the command line's.
constexpr int densidadMinima = consola::densidadMinima, densidadMaxima = consola::densidadMaxima;
constexpr std::uint32_t semillaMaxima = consola::semillaMaxima;
constexpr int cantidadMaxima = consola::cantidadMaxima;
static_assert(densidadMinima == leccion::hojaDensidadMinima && densidadMaxima == leccion::hojaDensidadMaxima
              && semillaMaxima == leccion::hojaSemillaMaxima && cantidadMaxima == leccion::hojaCantidadMaxima);

// `cantidad` random images from `semilla` on (one seed each, advanced by one),
// or a Spanish message saying which value is out of range.
using leccion::ejerciciosAleatorios;

// The whole sheet in memory, then written at `salida` by the safe save; ""
// on success or the reason in Spanish. `intocable` is a file that must stay.
std::string escribirHoja(const PedidoHoja& pedido, const std::string& salida, const std::string& intocable = {});

// `ved --ejercicios`, its call already checked: the sheet of the order's
// files, or of its random images. Returns the exit status.
int hojaDesdeConsola(const consola::Orden& orden, int argc, char** argv, std::ostream& errores);

} // namespace ejercicios
