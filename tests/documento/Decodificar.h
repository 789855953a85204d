// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading the representations back, independently of how the document builds
// them: each decoder also checks the structure (alternating runs, leaves only
// on uniform pieces, inner nodes only on mixed ones), so a decoded match means
// the representation is exactly the canonical one.

#include <array>
#include <string>
#include <vector>

#include "documento/TextoRepresentaciones.h"
#include "documento/VedDoc.h"

namespace decodificar {

using Fila = std::array<int, CVedDoc::tam>;
using Imagen = std::array<Fila, CVedDoc::tam>;

inline std::string texto(const Secuencia& s)
{
    std::string r;
    for (int i = 0; i < s.numElementos(); ++i)
        r += (i ? " " : "") + std::to_string(static_cast<int>(s[i]));
    return r;
}

inline std::string texto(const ArbolBinario& a) { return textoPreorden(a); }
inline std::string texto(const ArbolCuaternario& a) { return textoPreorden(a); }

inline std::string texto(const VectDin<BloqueMAT>& m)
{
    std::string r;
    for (int i = 0; i < m.numElementos(); ++i)
        r += (i ? " " : "") + std::string("(") + std::to_string(m[i].fila) + "," + std::to_string(m[i].columna) + ")r"
             + std::to_string(m[i].radio);
    return r;
}

// Empty string when `s` is a well-formed encoding of `fila`, else what is wrong.
inline std::string comprobarSecuencia(const Secuencia& s, const Fila& fila)
{
    if (s.numElementos() < 2 || s.numElementos() > CVedDoc::tam + 1)
        return "longitud " + std::to_string(s.numElementos());
    int color = s[0];
    if (color != 0 && color != 1)
        return "color inicial " + std::to_string(color);
    int c = 0;
    for (int i = 1; i < s.numElementos(); ++i, color = 1 - color) {
        const int l = s[i];
        if (l < 1 || c + l > CVedDoc::tam)
            return "tramo " + std::to_string(i) + " de longitud " + std::to_string(l);
        for (int k = 0; k < l; ++k, ++c)
            if (fila[c] != color)
                return "la columna " + std::to_string(c) + " no coincide";
    }
    return c == CVedDoc::tam ? "" : "los tramos suman " + std::to_string(c);
}

inline bool uniforme(const Fila& fila, int ini, int lon)
{
    for (int k = ini; k < ini + lon; ++k)
        if (fila[k] != fila[ini])
            return false;
    return true;
}

inline std::string comprobarArbol(const ArbolBinario& a, const Fila& fila, int ini = 0, int lon = CVedDoc::tam)
{
    const std::string donde = " en [" + std::to_string(ini) + ", " + std::to_string(ini + lon - 1) + "]";
    if (a.esVacio())
        return "árbol vacío" + donde;
    const bool hoja = a.hijoIzq().esVacio() && a.hijoDer().esVacio();
    if (hoja) {
        if (!uniforme(fila, ini, lon) || a.valorRaiz() != fila[ini])
            return "hoja " + std::to_string(a.valorRaiz()) + donde;
        return "";
    }
    if (a.valorRaiz() != -1 || a.hijoIzq().esVacio() || a.hijoDer().esVacio() || lon < 2)
        return "nodo interior mal formado" + donde;
    if (uniforme(fila, ini, lon))
        return "nodo interior sobre un trozo uniforme" + donde;
    const int izq = lon / 2; // the left part is the smaller half
    std::string e = comprobarArbol(a.hijoIzq(), fila, ini, izq);
    return e.empty() ? comprobarArbol(a.hijoDer(), fila, ini + izq, lon - izq) : e;
}

inline bool uniforme(const Imagen& im, int f0, int c0, int lado)
{
    for (int f = f0; f < f0 + lado; ++f)
        for (int c = c0; c < c0 + lado; ++c)
            if (im[f][c] != im[f0][c0])
                return false;
    return true;
}

inline std::string comprobarCuaternario(const ArbolCuaternario& a, const Imagen& im, int f0 = 0, int c0 = 0,
                                        int lado = CVedDoc::tam)
{
    const std::string donde = " en (" + std::to_string(f0) + ", " + std::to_string(c0) + ") lado "
                              + std::to_string(lado);
    if (a.esVacio())
        return "árbol vacío" + donde;
    int vacios = 0;
    for (int k = 0; k < 4; ++k)
        vacios += a.hijo(k).esVacio();
    if (vacios == 4) {
        if (!uniforme(im, f0, c0, lado) || a.valorRaiz() != im[f0][c0])
            return "hoja " + std::to_string(a.valorRaiz()) + donde;
        return "";
    }
    if (vacios != 0 || a.valorRaiz() != -1 || lado < 2)
        return "nodo interior mal formado" + donde;
    if (uniforme(im, f0, c0, lado))
        return "nodo interior sobre un cuadrado uniforme" + donde;
    const int m = lado / 2;
    const int df[4] = {0, 0, m, m}, dc[4] = {0, m, 0, m};
    for (int k = 0; k < 4; ++k) {
        std::string e = comprobarCuaternario(a.hijo(k), im, f0 + df[k], c0 + dc[k], m);
        if (!e.empty())
            return e;
    }
    return "";
}

// Chessboard distance of each object cell to the nearest background cell or
// the outside, by brute force: the smallest k whose square of radius k is not
// all object. 0 for background.
inline Imagen distancias(const Imagen& im)
{
    Imagen d{};
    for (int f = 0; f < CVedDoc::tam; ++f)
        for (int c = 0; c < CVedDoc::tam; ++c) {
            if (!im[f][c])
                continue;
            int k = 1;
            for (;; ++k) {
                bool lleno = f - k >= 0 && c - k >= 0 && f + k < CVedDoc::tam && c + k < CVedDoc::tam;
                for (int i = f - k; lleno && i <= f + k; ++i)
                    for (int j = c - k; lleno && j <= c + k; ++j)
                        lleno = im[i][j] != 0;
                if (!lleno)
                    break;
            }
            d[f][c] = k;
        }
    return d;
}

// The blocks the document must list: every local maximum of the distance map
// (ties included), in raster order, with radius distance − 1.
inline std::string matsEsperados(const Imagen& im)
{
    const Imagen d = distancias(im);
    auto en = [&](int f, int c) { return f < 0 || c < 0 || f >= CVedDoc::tam || c >= CVedDoc::tam ? 0 : d[f][c]; };
    std::string r;
    for (int f = 0; f < CVedDoc::tam; ++f)
        for (int c = 0; c < CVedDoc::tam; ++c) {
            if (!d[f][c])
                continue;
            bool maximo = true;
            for (int i = -1; i <= 1; ++i)
                for (int j = -1; j <= 1; ++j)
                    maximo = maximo && d[f][c] >= en(f + i, c + j);
            if (maximo)
                r += (r.empty() ? "" : " ") + std::string("(") + std::to_string(f) + "," + std::to_string(c) + ")r"
                     + std::to_string(d[f][c] - 1);
        }
    return r;
}

inline Imagen imagenDe(const CVedDoc& doc)
{
    Imagen im{};
    for (int f = 0; f < CVedDoc::tam; ++f)
        for (int c = 0; c < CVedDoc::tam; ++c)
            im[f][c] = doc.imagen[f][c];
    return im;
}

} // namespace decodificar
