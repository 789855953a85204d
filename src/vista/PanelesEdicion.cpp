// SPDX-License-Identifier: GPL-3.0-or-later
#include "vista/VedView.h"

#include <cstdio>
#include <string>

#include "documento/TextoRepresentaciones.h"

namespace {

std::string entero(int v)
{
    char b[16];
    std::snprintf(b, sizeof b, "%d ", v);
    return b;
}

// Panel positions of one layout.
struct MedidasPaneles {
    int anchoColumna; // w: gap between the grid's last column and the text column
    int sepArbol;     // from the top margin to the binary-tree heading
    int bajadaRaiz;   // d: from the binary-tree heading to its root
    int pasoBinario;
    int separacionHojas; // g
    int sepMATs;         // k: from the binary-tree heading to the MAT heading
    int lineasMAT;       // L
    int entradasLinea;   // P
};

constexpr MedidasPaneles grandes{70, 50, 20, 15, 7, 115, 10, 6};
constexpr MedidasPaneles pequenas{50, 45, 15, 9, 5, 75, 8, 5};
} // namespace

void CVedView::dibujarPaneles(marco::Superficie& s)
{
    const MedidasPaneles& m = disposicionGrande() ? grandes : pequenas;
    const int xT = margenX + (CVedDoc::tam - 1) * tamCelda + m.anchoColumna + 1;

    s.colorTexto(marco::colores::negro);

    // Run sequence of the selected row.
    s.texto(xT, margenY, "Secuencia");
    const Secuencia& sec = doc.secuencias[filaElegida];
    std::string texto = "( " + entero(sec[0]) + ": ";
    for (int i = 1; i < sec.numElementos(); ++i)
        texto += entero(sec[i]);
    texto += " )";
    s.texto(xT + 10, margenY + 20, texto);

    // Binary tree of the selected row.
    const int yB = margenY + m.sepArbol;
    s.texto(xT, yB, "Árbol binario");
    s.seleccionarPluma(marco::colores::negro, 1);
    const int anchoBinario = CVedDoc::tam * 7 + (CVedDoc::tam - 1) * m.separacionHojas;
    dibujarArbolBinario(s, doc.arboles[filaElegida], m.pasoBinario, xT + anchoBinario / 2 + 1, yB + m.bajadaRaiz,
                        anchoBinario);

    // Quadtree of the whole image, below the grid.
    const int yQ = margenY + CVedDoc::tam * tamCelda + 20;
    s.texto(margenX, yQ, "Árbol cuaternario");
    const int anchoCuaternario = 64 * 7 + 63 * m.separacionHojas;
    dibujarArbolCuaternario(s, doc.cuaternario, 3 * m.pasoBinario, margenX + anchoCuaternario / 2 + 1, yQ + 20,
                            anchoCuaternario, 0);
    s.restaurarPluma();

    // MAT blocks, P to a line, at most L lines.
    const int yM = yB + m.sepMATs;
    s.texto(xT, yM, "MATs");
    std::string lineaTexto;
    int l = 1, i = 0, k = 0;
    const int total = doc.mats.numElementos();
    while (i < total && l <= m.lineasMAT) {
        lineaTexto += textoBloqueMAT(doc.mats[i]) + "  ";
        ++i;
        ++k;
        if (k == m.entradasLinea) {
            s.texto(xT, yM + 20 * l, lineaTexto);
            lineaTexto.clear();
            k = 0;
            ++l;
        }
    }
    if (k > 0)
        s.texto(xT, yM + 20 * l, lineaTexto);
    if (i < total)
        s.texto(xT, yM + 20 * l, ". . .");
}

void CVedView::dibujarHoja(marco::Superficie& s, int valor, int x, int y)
{
    // Columns dx = -3..+3 of each row dy = -3..+3: 'O' rim, 'I' inside, '.' untouched.
    // clang-format off
    static constexpr const char* patron[7] = {
        "..OOO..",
        ".OIIIO.",
        "OIIIIIO",
        "OIIIIIO",
        "OIIIIIO",
        ".OIIIO.",
        "..OOO..",
    };
    // clang-format on
    const marco::Color dentro = valor == 1 ? marco::colores::negro : marco::colores::blanco;
    for (const char marca : {'O', 'I'})
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (patron[dy + 3][dx + 3] == marca)
                    s.ponerPixel(x + dx, y + dy, marca == 'O' ? marco::colores::negro : dentro);
}

void CVedView::dibujarArbolBinario(marco::Superficie& s, ArbolBinario arbol, int paso, int x, int y, int ancho)
{
    if (arbol.esVacio())
        return;
    if (arbol.valorRaiz() != -1) {
        dibujarHoja(s, arbol.valorRaiz(), x, y);
        return;
    }
    const int q = ancho / 4;
    linea(s, x, y, x + q, y + paso);
    linea(s, x, y, x - q, y + paso);
    dibujarArbolBinario(s, arbol.hijoIzq(), paso, x - q, y + paso, ancho / 2);
    dibujarArbolBinario(s, arbol.hijoDer(), paso, x + q, y + paso, ancho / 2);
}

void CVedView::dibujarArbolCuaternario(marco::Superficie& s, ArbolCuaternario arbol, int paso, int x, int y, int ancho,
                                       int nivel)
{
    if (arbol.esVacio())
        return;
    if (arbol.valorRaiz() != -1) {
        dibujarHoja(s, arbol.valorRaiz(), x, y);
        return;
    }
    const int e = ancho / 8;
    if (nivel < 3) {
        const int xs[4] = {x - 3 * e, x - e, x + e, x + 3 * e};
        for (const int xh : xs)
            linea(s, x, y, xh, y + paso);
        for (int k = 0; k < 4; ++k)
            dibujarArbolCuaternario(s, arbol.hijo(k), paso, xs[k], y + paso, ancho / 4, nivel + 1);
        return;
    }
    // Deeper levels do not fit: a short arrow says the subtree goes on.
    for (int dx = -1; dx <= 1; ++dx)
        linea(s, x + dx, y + 5, x + dx, y + 15);
    for (int fila = 0; fila < 4; ++fila)
        for (int dx = -(3 - fila); dx <= 3 - fila; ++dx)
            s.ponerPixel(x + dx, y + 15 + fila, marco::colores::negro);
}
