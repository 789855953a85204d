// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "documento/VedDoc.h"

namespace {

// The tree of cells ini..fin of a row as its preorder values, appended at
// `n`: a piece is a leaf of its colour when uniform, else -1 and its two
// halves, the left one the smaller half of an odd piece.
template <class Celdas>
void preordenFila(const Celdas& celdas, int ini, int fin, int* valores, int& n)
{
    int k = ini;
    while (k < fin && celdas[k] == celdas[k + 1])
        ++k;
    if (k == fin) {
        valores[n++] = static_cast<int>(celdas[ini]);
        return;
    }
    const int medio = ini + (fin - ini - 1) / 2;
    valores[n++] = -1;
    preordenFila(celdas, ini, medio, valores, n);
    preordenFila(celdas, medio + 1, fin, valores, n);
}

// The same for a row of 0s and 1s read as one bit per cell (bit c: column c),
// where a piece is uniform when its bits are all 0 or all 1.
void preordenBits(std::uint64_t bits, int ini, int fin, int* valores, int& n)
{
    const std::uint64_t lleno = (std::uint64_t{1} << (fin - ini + 1)) - 1;
    const std::uint64_t pieza = (bits >> ini) & lleno;
    if (pieza == 0 || pieza == lleno) {
        valores[n++] = pieza != 0;
        return;
    }
    const int medio = ini + (fin - ini - 1) / 2;
    valores[n++] = -1;
    preordenBits(bits, ini, medio, valores, n);
    preordenBits(bits, medio + 1, fin, valores, n);
}

// The row's cells as bits, eight at a time; false when a cell holds anything
// but 0 or 1 (a file may bring any byte).
template <class Celdas>
bool bitsFila(const Celdas& celdas, std::uint64_t& bits)
{
    static_assert(sizeof(celdas) % 8 == 0);
    bits = 0;
    for (std::size_t i = 0; i < sizeof(celdas); i += 8) {
        std::uint64_t ocho;
        std::memcpy(&ocho, reinterpret_cast<const unsigned char*>(celdas.data()) + i, 8);
        if (ocho & ~std::uint64_t{0x0101010101010101})
            return false;
        // Byte j's low bit to bit j of the top byte (little-endian bytes).
        bits |= ((ocho * std::uint64_t{0x0102040810204080}) >> 56) << i;
    }
    return true;
}

} // namespace

// The halves are laid out in preorder first and the tree is made from them in
// one go: the same tree as building each half into a temporary and joining
// them, with one allocation for the whole row.
void CVedDoc::construirArbol(int fila, ArbolBinario& arbol, int ini, int fin)
{
    std::array<int, 2 * tam> valores; // a tree over at most tam cells has fewer than 2 * tam nodes
    int n = 0;
    std::uint64_t bits;
    if constexpr (std::endian::native == std::endian::little && tam % 8 == 0 && tam < 64)
        if (bitsFila(imagen[fila], bits)) {
            preordenBits(bits, ini, fin, valores.data(), n);
            arbol = ArbolBinario::dePreordenEntero(valores.data(), n);
            return;
        }
    preordenFila(imagen[fila], ini, fin, valores.data(), n);
    arbol = ArbolBinario::dePreorden(valores.data(), n);
}
