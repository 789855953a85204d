// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What an exercise sheet says, apart from how it is drawn: the images asked
// for, the texts of each page and the answer key, as the algorithm itself
// labels each image. The desktop lays it out on a PDF page and the browser on
// its canvas; both take every text and label from here.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "documento/Celdas.h"
#include "leccion/Ejercicio.h"

namespace leccion {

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

// The accepted ranges, the command line's too (the desktop's sheet checks
// that both agree).
inline constexpr int hojaDensidadMinima = 5, hojaDensidadMaxima = 95;
inline constexpr std::uint32_t hojaSemillaMaxima = 999999999;
inline constexpr int hojaCantidadMaxima = 999;

// `cantidad` random images from `semilla` on (one seed each, advanced by one),
// or a Spanish message saying which value is out of range.
std::string ejerciciosAleatorios(int cantidad, int densidad, std::uint32_t semilla, std::vector<EjercicioHoja>& salida);

// "" when a sheet can be made of `pedido`, or why not, in Spanish.
std::string comprobarPedido(const PedidoHoja& pedido);

// "Ejercicio 2 de 4 · etiquetado por secuencias · 4-adyacencia · semilla 2
// (densidad 40 %)", or "Solución del ejercicio …" on the answer pages.
std::string encabezadoHoja(const PedidoHoja& pedido, std::size_t k, bool solucion);

// The name under the outlined picture: what the pieces are.
const char* nombrePiezasHoja(int algoritmo);

// The fixed texts of the pages.
extern const char* const hojaTextoImagen;
extern const char* const hojaInstrucciones;
extern const char* const hojaEquivalencias;
extern const char* const hojaProvisionales;
extern const char* const hojaFinales;
// How many pairs the exercise page's empty table offers, in two columns.
inline constexpr int hojaFilasTabla = 18;

// The answer key of one image: the run's pieces, and per cell the label each
// pass gives it (0: background).
struct ClaveHoja {
    Solucion solucion;
    std::vector<std::vector<int>> provisionales, finales;
};
Solucion solucionHoja(const Celdas& celdas, int algoritmo, bool adyacencia4);
ClaveHoja claveHoja(const Celdas& celdas, int algoritmo, bool adyacencia4);

// The table line and the count line of an answer page.
std::string textoTablaHoja(const Solucion& s);
std::string textoComponentesHoja(const Solucion& s);

} // namespace leccion
