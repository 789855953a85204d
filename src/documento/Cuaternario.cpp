// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "documento/VedDoc.h"

namespace {

// The quadtree of the square of side `lado` at (fila, columna) as its
// preorder values, appended at `n`: a uniform square is a leaf of its colour,
// any other -1 and its quadrants top-left, top-right, bottom-left, bottom-right.
// A square is uniform when its four quadrants are leaves of one colour, so the
// quadrants are laid out first and folded into one leaf when they are: every
// cell is read once, not once per level.
template <class Imagen>
void preordenCuadro(const Imagen& imagen, int fila, int columna, int lado, int* valores, int& n)
{
    if (lado <= 1) {
        valores[n++] = static_cast<int>(imagen[fila][columna]);
        return;
    }
    const int inicio = n++;
    const int m = lado / 2;
    preordenCuadro(imagen, fila, columna, m, valores, n);
    preordenCuadro(imagen, fila, columna + m, m, valores, n);
    preordenCuadro(imagen, fila + m, columna, m, valores, n);
    preordenCuadro(imagen, fila + m, columna + m, m, valores, n);
    const int* hijos = valores + inicio + 1;
    const bool uniforme = n == inicio + 5 && hijos[0] != -1 && hijos[0] == hijos[1] && hijos[0] == hijos[2]
                          && hijos[0] == hijos[3];
    if (uniforme) {
        valores[inicio] = hijos[0];
        n = inicio + 1;
    } else {
        valores[inicio] = -1;
    }
}

// The same preorder from the rows as bit masks (bit c: column c is an object
// cell), for images of 0 and 1 only: a square is uniform when each of its
// rows, cut to its columns, is all zeros or all ones and they all agree, so a
// row of a square costs a shift and a mask instead of a read per cell.
void preordenMascaras(const std::uint32_t* filas, int fila, int columna, int lado, int* valores, int& n)
{
    const std::uint32_t ancho = lado >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << lado) - 1;
    const std::uint32_t primera = (filas[fila] >> columna) & ancho;
    if (primera == 0 || primera == ancho) {
        int f = fila + 1;
        while (f < fila + lado && ((filas[f] >> columna) & ancho) == primera)
            ++f;
        if (f == fila + lado) {
            valores[n++] = primera != 0 ? 1 : 0;
            return;
        }
    }
    // Not uniform, so at least two cells: the quadrants.
    valores[n++] = -1;
    const int m = lado / 2;
    if (m == 1) {
        // Four cells, each a leaf of its colour: no call for each.
        const std::uint32_t arriba = filas[fila] >> columna, abajo = filas[fila + 1] >> columna;
        valores[n++] = static_cast<int>(arriba & 1);
        valores[n++] = static_cast<int>((arriba >> 1) & 1);
        valores[n++] = static_cast<int>(abajo & 1);
        valores[n++] = static_cast<int>((abajo >> 1) & 1);
        return;
    }
    preordenMascaras(filas, fila, columna, m, valores, n);
    preordenMascaras(filas, fila, columna + m, m, valores, n);
    preordenMascaras(filas, fila + m, columna, m, valores, n);
    preordenMascaras(filas, fila + m, columna + m, m, valores, n);
}

} // namespace

// `lado` must be a power of two for the quadrants to tile the square. The
// quadrants are laid out in preorder first and the tree is made from them in
// one go: the same tree as building each into a temporary and joining them,
// with one allocation for the whole image.
void CVedDoc::construirCuaternario(ArbolCuaternario& arbol, int fila, int columna, int lado)
{
    // A full quadtree over tam x tam cells: (4 tam^2 - 1) / 3 nodes.
    static constexpr int maxNodos = (4 * tam * tam - 1) / 3;
    std::array<int, maxNodos> valores;
    int n = 0;
    // A cell other than 0 or 1 is a leaf of its own value: only then are the
    // cells compared one by one.
    static_assert(tam <= 32 && tam % 8 == 0, "a row is one 32-bit mask, read eight cells at a time");
    std::array<std::uint32_t, tam> filas{};
    std::uint64_t otros = 0;
    for (int f = 0; f < tam; ++f)
        for (int c = 0; c < tam; c += 8) {
            // Eight cells at a time: with every byte 0 or 1, the product
            // gathers byte k of the word into bit 56 + k.
            std::uint64_t ocho;
            std::memcpy(&ocho, &imagen[f][c], sizeof ocho);
            if constexpr (std::endian::native != std::endian::little)
                ocho = __builtin_bswap64(ocho); // cell c is byte c from the low end
            otros |= ocho & 0xFEFEFEFEFEFEFEFEull;
            filas[f] |= static_cast<std::uint32_t>((ocho & 0x0101010101010101ull) * 0x0102040810204080ull >> 56) << c;
        }
    if (otros == 0)
        preordenMascaras(filas.data(), fila, columna, lado, valores.data(), n);
    else
        preordenCuadro(imagen, fila, columna, lado, valores.data(), n);
    arbol = ArbolCuaternario::dePreordenEntero(valores.data(), n);
}
