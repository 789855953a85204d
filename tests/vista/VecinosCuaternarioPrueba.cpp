// SPDX-License-Identifier: GPL-3.0-or-later
// The neighbour search visits, from every leaf, exactly the leaves along its
// east and south sides and, with 8-adjacency, the leaves beyond its lower
// corners that share no side with it, each once, in the order a reading of
// the leaves by cell meets them. To see every visit, each leaf
// (background ones too) carries a label of its own, so that every visit
// records an entry naming the leaf it reached.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "dobles/Banco.h"

namespace {

struct Hoja {
    int fila, columna, lado;
    std::vector<char> camino;
};

// Gives every leaf its own label from 2 on, in walk order, and lists the leaves.
void numerarHojas(ArbolCuaternario& a, int fila, int columna, int lado, std::vector<char>& camino,
                  std::vector<Hoja>& hojas)
{
    if (a.valorRaiz() == -1) {
        const int m = lado / 2;
        for (int k = 0; k < 4; ++k) {
            camino.push_back(static_cast<char>(k));
            numerarHojas(a.hijo(k), fila + (k & 2 ? m : 0), columna + (k & 1 ? m : 0), m, camino, hojas);
            camino.pop_back();
        }
        return;
    }
    a.modificarRaiz(static_cast<int>(hojas.size()) + 2);
    hojas.push_back({fila, columna, lado, camino});
}

bool solapan(int a0, int aLado, int b0, int bLado) { return a0 < b0 + bLado && b0 < a0 + aLado; }

// Touching along a stretch of a side, on any side of either.
bool compartenLado(const Hoja& a, const Hoja& b)
{
    const bool enColumnas = (b.columna == a.columna + a.lado || a.columna == b.columna + b.lado)
                            && solapan(a.fila, a.lado, b.fila, b.lado);
    const bool enFilas = (b.fila == a.fila + a.lado || a.fila == b.fila + b.lado)
                         && solapan(a.columna, a.lado, b.columna, b.lado);
    return enColumnas || enFilas;
}

// Indices of the leaves the search must reach from leaf q, sorted.
std::vector<int> esperadas(const std::vector<Hoja>& hojas, const std::vector<std::vector<int>>& hojaDe, int q,
                           bool adyacencia4)
{
    const Hoja& h = hojas[q];
    std::vector<int> r;
    for (int i = 0; i < static_cast<int>(hojas.size()); ++i) {
        const Hoja& o = hojas[i];
        const bool este = o.columna == h.columna + h.lado && solapan(h.fila, h.lado, o.fila, o.lado);
        const bool sur = o.fila == h.fila + h.lado && solapan(h.columna, h.lado, o.columna, o.lado);
        if (este || sur)
            r.push_back(i);
    }
    if (!adyacencia4) {
        const int f = h.fila + h.lado;
        for (int c : {h.columna + h.lado, h.columna - 1}) {
            if (f >= CVedDoc::tam || c < 0 || c >= CVedDoc::tam)
                continue;
            // A corner leaf that also shares a side is met across that side,
            // from whichever of the two lies west or north.
            const int i = hojaDe[f][c];
            if (!compartenLado(h, hojas[i]))
                r.push_back(i);
        }
    }
    std::sort(r.begin(), r.end());
    return r;
}

// The same leaves in the order the search meets them, read off the leaves by
// cell: the east side top to bottom, the south side left to right, then the
// leaves that touch at a corner only (one beyond a side was met across it).
std::vector<int> enOrden(const std::vector<Hoja>& hojas, const std::vector<std::vector<int>>& hojaDe, int q,
                         bool adyacencia4)
{
    constexpr int tam = CVedDoc::tam;
    const Hoja& h = hojas[q];
    const int abajo = h.fila + h.lado;
    const int derecha = h.columna + h.lado;
    std::vector<int> r;
    if (derecha < tam)
        for (int f = h.fila; f < abajo; f = hojas[hojaDe[f][derecha]].fila + hojas[hojaDe[f][derecha]].lado)
            r.push_back(hojaDe[f][derecha]);
    if (abajo < tam)
        for (int c = h.columna; c < derecha; c = hojas[hojaDe[abajo][c]].columna + hojas[hojaDe[abajo][c]].lado)
            r.push_back(hojaDe[abajo][c]);
    if (adyacencia4 || abajo >= tam)
        return r;
    if (derecha < tam) {
        const Hoja& o = hojas[hojaDe[abajo][derecha]];
        if (o.fila == abajo && o.columna == derecha)
            r.push_back(hojaDe[abajo][derecha]);
    }
    if (h.columna > 0) {
        const Hoja& o = hojas[hojaDe[abajo][h.columna - 1]];
        if (o.fila == abajo && o.columna + o.lado == h.columna)
            r.push_back(hojaDe[abajo][h.columna - 1]);
    }
    return r;
}

void comprobarVisitas(dobles::Banco& b, bool adyacencia4, const std::string& nombre)
{
    CVedDoc& doc = b.doc;
    CVedView& vista = b.vista;
    AccesoVista::terminar(vista) = 1; // no step waits: the search is called directly
    doc.adyacencia4 = adyacencia4 ? 1 : 0;
    doc.etiqCuaternario = doc.cuaternario;

    std::vector<Hoja> hojas;
    std::vector<char> camino;
    numerarHojas(doc.etiqCuaternario, 0, 0, CVedDoc::tam, camino, hojas);
    std::vector<std::vector<int>> hojaDe(CVedDoc::tam, std::vector<int>(CVedDoc::tam, -1));
    for (int i = 0; i < static_cast<int>(hojas.size()); ++i)
        for (int f = hojas[i].fila; f < hojas[i].fila + hojas[i].lado; ++f)
            for (int c = hojas[i].columna; c < hojas[i].columna + hojas[i].lado; ++c)
                hojaDe[f][c] = i;

    const TablaEquivalencias& tabla = vista.tablaEquivalencias();
    for (int q = 0; q < static_cast<int>(hojas.size()); ++q) {
        VectDin<char> c;
        for (char x : hojas[q].camino)
            c.insertar(x);
        const int e = q + 2;
        vaciar(AccesoVista::equivalencias(vista));
        vista.buscarVecinos(c, e);

        std::vector<int> visitadas;
        for (int i = 0; i < tabla.numElementos(); ++i) {
            const Par& p = tabla[i];
            ASSERT_TRUE(p.primero == e || p.segundo == e) << nombre;
            visitadas.push_back((p.primero == e ? p.segundo : p.primero) - 2);
        }
        EXPECT_EQ(visitadas, enOrden(hojas, hojaDe, q, adyacencia4))
            << nombre << (adyacencia4 ? ", 4" : ", 8") << "-adyacencia, hoja " << q;
        std::sort(visitadas.begin(), visitadas.end());
        const Hoja& h = hojas[q];
        EXPECT_EQ(visitadas, esperadas(hojas, hojaDe, q, adyacencia4))
            << nombre << (adyacencia4 ? ", 4" : ", 8") << "-adyacencia, hoja (fila " << h.fila << ", columna "
            << h.columna << ", lado " << h.lado << ")";
    }
    // Labels only ever move between leaves through the table here.
    for (int i = 0; i < static_cast<int>(hojas.size()); ++i) {
        const ArbolCuaternario* a = &doc.etiqCuaternario;
        for (char k : hojas[i].camino)
            a = &a->hijo(k);
        EXPECT_EQ(a->valorRaiz(), i + 2);
    }
}

// Each image is built once and searched with both adjacencies.
TEST(VecinosCuaternario, CadaHojaVisitaSusVecinasUnaVez)
{
    auto comprobar = [](dobles::Banco& b, const std::string& nombre) {
        for (bool adyacencia4 : {true, false})
            comprobarVisitas(b, adyacencia4, nombre);
    };
    for (double densidad : {0.05, 0.3, 0.5, 0.7, 0.95})
        for (unsigned semilla = 1; semilla <= 12; ++semilla) {
            dobles::Banco b;
            dobles::prepararAleatoria(b.doc, 100 + semilla, densidad);
            comprobar(b, "semilla " + std::to_string(100 + semilla) + ", densidad " + std::to_string(densidad));
        }
    for (const char* nombre : {"tablero", "rayas", "espiral", "peine", "lleno", "vacio"}) {
        dobles::Banco b;
        dobles::prepararImagen(b.doc, dobles::imagenEstructurada(nombre));
        comprobar(b, nombre);
    }
    // Leaves of very different sizes side by side.
    dobles::Banco b;
    dobles::prepararImagen(b.doc,
                           {"#", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "...............#"});
    comprobar(b, "hojas desiguales");
}

} // namespace
