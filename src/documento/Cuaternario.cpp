// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>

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
    preordenCuadro(imagen, fila, columna, lado, valores.data(), n);
    arbol = ArbolCuaternario::dePreordenEntero(valores.data(), n);
}
