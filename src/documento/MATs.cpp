// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "documento/VedDoc.h"

namespace {

constexpr int tam = CVedDoc::tam;
static_assert(tam <= 32, "one bit per column of a row");

// A set of cells, one bit per column of each row (bit c = column c).
using Capa = std::array<std::uint32_t, tam>;

// The cells whose row neighbours (left, itself, right) are all in `fila`;
// outside the image counts as background.
std::uint32_t conVecinos(std::uint32_t fila) { return fila & (fila << 1) & (fila >> 1); }
// The cells with a cell of `fila` among their row neighbours or under them.
std::uint32_t junto(std::uint32_t fila) { return fila | (fila << 1) | (fila >> 1); }

// One bit per object cell of a row, eight cells at a time where the bytes lie
// in memory as the columns do: each nonzero byte sets its top bit, and one
// product gathers the eight top bits in column order.
template <typename Fila>
std::uint32_t bitsDeFila(const Fila& fila)
{
    static_assert(sizeof fila == tam && tam % 8 == 0);
    std::uint32_t bits = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (int c = 0; c < tam; c += 8) {
            std::uint64_t w;
            std::memcpy(&w, fila.data() + c, sizeof w);
            constexpr std::uint64_t bajos = 0x7F7F7F7F7F7F7F7F;
            const std::uint64_t altos = (((w & bajos) + bajos) | w) & ~bajos;
            bits |= static_cast<std::uint32_t>(((altos >> 7) * 0x0102040810204080) >> 56) << c;
        }
    } else {
        for (int c = 0; c < tam; ++c)
            if (fila[static_cast<std::size_t>(c)] != 0)
                bits |= std::uint32_t{1} << c;
    }
    return bits;
}

} // namespace

// The chessboard distance of an object cell to the nearest background cell or
// to the outside is d when the (2d-1)-square around it holds object cells only
// and the (2d+1)-square does not. Level k, the cells at distance k or more, is
// so the object shrunk k-1 times by the 3 x 3 square, row bits at a time. A
// cell at distance k is a block centre (no neighbour farther) when none of its
// 8 neighbours lies in level k+1.
void CVedDoc::calcularMATs()
{
    Capa nivel{}; // level k, from k = 1: the object
    for (int f = 0; f < tam; ++f)
        nivel[static_cast<std::size_t>(f)] = bitsDeFila(imagen[static_cast<std::size_t>(f)]);

    // The radius of each centre (its distance minus one), found level by level.
    std::array<std::array<signed char, tam>, tam> radio{};
    std::array<std::uint32_t, tam> centros{};

    for (int k = 1;; ++k) {
        Capa siguiente{};
        bool quedan = false;
        for (int f = 0; f < tam; ++f) {
            const std::uint32_t arriba = f > 0 ? conVecinos(nivel[static_cast<std::size_t>(f - 1)]) : 0;
            const std::uint32_t abajo = f + 1 < tam ? conVecinos(nivel[static_cast<std::size_t>(f + 1)]) : 0;
            siguiente[static_cast<std::size_t>(f)] = arriba & conVecinos(nivel[static_cast<std::size_t>(f)]) & abajo;
            quedan = quedan || siguiente[static_cast<std::size_t>(f)] != 0;
        }
        for (int f = 0; f < tam; ++f) {
            std::uint32_t cerca = junto(siguiente[static_cast<std::size_t>(f)]);
            if (f > 0)
                cerca |= junto(siguiente[static_cast<std::size_t>(f - 1)]);
            if (f + 1 < tam)
                cerca |= junto(siguiente[static_cast<std::size_t>(f + 1)]);
            std::uint32_t nuevos = nivel[static_cast<std::size_t>(f)] & ~cerca;
            centros[static_cast<std::size_t>(f)] |= nuevos;
            while (nuevos != 0) {
                const int c = __builtin_ctz(nuevos);
                radio[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)] = static_cast<signed char>(k - 1);
                nuevos &= nuevos - 1;
            }
        }
        if (!quedan)
            break;
        nivel = siguiente;
    }

    // In raster order of the centres.
    for (int f = 0; f < tam; ++f)
        for (std::uint32_t resto = centros[static_cast<std::size_t>(f)]; resto != 0; resto &= resto - 1) {
            const int c = __builtin_ctz(resto);
            BloqueMAT b;
            b.fila = f;
            b.columna = c;
            b.radio = radio[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)];
            mats.insertar(b);
        }
}

int CVedDoc::minimo5(int a, int b, int c, int d, int e)
{
    int m = a;
    if (b < m)
        m = b;
    if (c < m)
        m = c;
    if (d < m)
        m = d;
    if (e < m)
        m = e;
    return m;
}
