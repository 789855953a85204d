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
#include "leccion/Ejercicio.h"

class QColor;
class QPainter;
class QPointF;

namespace ejercicios {

// The pieces' outlines over a grid at `origen` with cells of side `lado`: how
// the sheets show a representation.
void dibujarPiezas(QPainter& p, const QPointF& origen, double lado, const std::vector<leccion::Pieza>& piezas,
                   const QColor& color);

struct EjercicioHoja {
    std::string origen; // the file, or empty for a random image
    std::uint32_t semilla = 0;
    int densidad = 0;
    Celdas celdas{};
};

struct PedidoHoja {
    int algoritmo = 0; // 1..4
    bool adyacencia4 = true;
    std::vector<EjercicioHoja> ejercicios;
};

// The accepted ranges: the command line's.
constexpr int densidadMinima = consola::densidadMinima, densidadMaxima = consola::densidadMaxima;
constexpr std::uint32_t semillaMaxima = consola::semillaMaxima;
constexpr int cantidadMaxima = consola::cantidadMaxima;

// `cantidad` random images from `semilla` on (one seed each, advanced by one),
// or a Spanish message saying which value is out of range.
std::string ejerciciosAleatorios(int cantidad, int densidad, std::uint32_t semilla, std::vector<EjercicioHoja>& salida);

// The whole sheet in memory, then written at `salida` by the safe save; ""
// on success or the reason in Spanish. `intocable` is a file that must stay.
std::string escribirHoja(const PedidoHoja& pedido, const std::string& salida, const std::string& intocable = {});

// `ved --ejercicios`, its call already checked: the sheet of the order's
// files, or of its random images. Returns the exit status.
int hojaDesdeConsola(const consola::Orden& orden, int argc, char** argv, std::ostream& errores);

} // namespace ejercicios
