// SPDX-License-Identifier: GPL-3.0-or-later
#include "dobles/Imagenes.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <random>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace dobles {

void dibujarImagen(CVedDoc& doc, const std::vector<std::string>& filas)
{
    for (int f = 0; f < CVedDoc::tam; ++f)
        for (int c = 0; c < CVedDoc::tam; ++c) {
            const bool objeto = f < static_cast<int>(filas.size()) && c < static_cast<int>(filas[f].size())
                                && filas[f][c] == '#';
            doc.imagen[f][c] = objeto ? 1 : 0;
        }
}

static void reconstruir(CVedDoc& doc)
{
    for (int f = 0; f < CVedDoc::tam; ++f)
        doc.filasModificadas[f] = 1;
    doc.actualizarRepresentaciones();
}

void prepararImagen(CVedDoc& doc, const std::vector<std::string>& filas)
{
    doc.alNuevoDocumento();
    dibujarImagen(doc, filas);
    reconstruir(doc);
}

void prepararAleatoria(CVedDoc& doc, unsigned semilla, double densidad)
{
    doc.alNuevoDocumento();
    std::mt19937 gen(semilla);
    std::bernoulli_distribution moneda(densidad);
    for (int f = 0; f < CVedDoc::tam; ++f)
        for (int c = 0; c < CVedDoc::tam; ++c)
            doc.imagen[f][c] = moneda(gen) ? 1 : 0;
    reconstruir(doc);
}

std::vector<std::string> imagenEstructurada(const std::string& nombre)
{
    std::vector<std::string> filas(CVedDoc::tam, std::string(CVedDoc::tam, '.'));
    auto pon = [&](int f, int c) {
        if (f >= 0 && f < CVedDoc::tam && c >= 0 && c < CVedDoc::tam)
            filas[f][c] = '#';
    };
    if (nombre == "tablero") {
        for (int f = 0; f < CVedDoc::tam; ++f)
            for (int c = 0; c < CVedDoc::tam; ++c)
                if ((f + c) % 2 == 0)
                    pon(f, c);
    } else if (nombre == "rayas") {
        for (int f = 0; f < CVedDoc::tam; f += 2)
            for (int c = 0; c < CVedDoc::tam; ++c)
                pon(f, c);
    } else if (nombre == "peine") {
        // Teeth one cell wide hanging from a spine on the bottom row.
        for (int c = 0; c < CVedDoc::tam; c += 2)
            for (int f = 0; f < CVedDoc::tam; ++f)
                pon(f, c);
        for (int c = 0; c < CVedDoc::tam; ++c)
            pon(CVedDoc::tam - 1, c);
    } else if (nombre == "espiral") {
        int arriba = 0, abajo = CVedDoc::tam - 1, izq = 0, der = CVedDoc::tam - 1;
        while (arriba <= abajo && izq <= der) {
            for (int c = izq; c <= der; ++c)
                pon(arriba, c);
            for (int f = arriba; f <= abajo; ++f)
                pon(f, der);
            for (int c = der; c >= izq; --c)
                pon(abajo, c);
            for (int f = abajo; f >= arriba + 2; --f)
                pon(f, izq);
            pon(arriba + 2, izq + 1);
            arriba += 2;
            abajo -= 2;
            izq += 2;
            der -= 2;
        }
    } else if (nombre == "lleno") {
        for (auto& fila : filas)
            fila.assign(CVedDoc::tam, '#');
    } else if (nombre != "vacio") {
        // A misspelt name would otherwise pass for the empty image and test nothing.
        throw std::invalid_argument("imagenEstructurada: no image is called \"" + nombre + "\"");
    }
    return filas;
}

std::vector<std::string> imagenEscalera()
{
    std::vector<std::string> filas(CVedDoc::tam, std::string(CVedDoc::tam, '.'));
    for (int f = 0; f < CVedDoc::tam; ++f)
        for (int c = 0; c < CVedDoc::tam; ++c)
            if (c <= f || c % 2 == 0)
                filas[f][c] = '#';
    return filas;
}

std::vector<std::string> imagenTramosDesplazados()
{
    std::vector<std::string> filas(CVedDoc::tam, std::string(CVedDoc::tam, '.'));
    for (int f = 0; f < CVedDoc::tam; ++f)
        for (int c = 0; c < CVedDoc::tam; ++c)
            if (((c - f) % 4 + 4) % 4 != 3)
                filas[f][c] = '#';
    return filas;
}

std::string textoImagen(const CVedDoc& doc) { return textoCeldas(doc.imagen); }

std::string textoCeldas(const Celdas& celdas)
{
    std::string s;
    for (int f = 0; f < CVedDoc::tam; ++f) {
        for (int c = 0; c < CVedDoc::tam; ++c)
            s += celdas[f][c] ? '#' : '.';
        s += '\n';
    }
    return s;
}

std::string textoRejilla(const Rejilla& r)
{
    std::string s;
    char buf[16];
    for (int f = 0; f < CVedDoc::tam; ++f) {
        for (int c = 0; c < CVedDoc::tam; ++c) {
            std::snprintf(buf, sizeof buf, "%4d", r[f][c]);
            s += buf;
        }
        s += '\n';
    }
    return s;
}

std::string ladoALado(const std::string& izquierda, const std::string& derecha)
{
    std::istringstream a(izquierda), b(derecha);
    std::vector<std::string> la, lb;
    for (std::string l; std::getline(a, l);)
        la.push_back(l);
    for (std::string l; std::getline(b, l);)
        lb.push_back(l);
    std::size_t ancho = 0;
    for (const auto& l : la)
        ancho = std::max(ancho, l.size());
    std::string s;
    for (std::size_t i = 0; i < std::max(la.size(), lb.size()); ++i) {
        std::string l = i < la.size() ? la[i] : "";
        l.resize(ancho, ' ');
        s += l + "   |   " + (i < lb.size() ? lb[i] : "") + '\n';
    }
    return s;
}

Rejilla componentes(const CVedDoc& doc, bool adyacencia4)
{
    Rejilla r{};
    int siguiente = 1;
    std::vector<std::pair<int, int>> pila;
    for (int f0 = 0; f0 < CVedDoc::tam; ++f0)
        for (int c0 = 0; c0 < CVedDoc::tam; ++c0) {
            if (!doc.imagen[f0][c0] || r[f0][c0])
                continue;
            r[f0][c0] = siguiente;
            pila.push_back({f0, c0});
            while (!pila.empty()) {
                auto [f, c] = pila.back();
                pila.pop_back();
                for (int df = -1; df <= 1; ++df)
                    for (int dc = -1; dc <= 1; ++dc) {
                        if ((df == 0 && dc == 0) || (adyacencia4 && df != 0 && dc != 0))
                            continue;
                        const int nf = f + df, nc = c + dc;
                        if (nf < 0 || nf >= CVedDoc::tam || nc < 0 || nc >= CVedDoc::tam)
                            continue;
                        if (doc.imagen[nf][nc] && !r[nf][nc]) {
                            r[nf][nc] = siguiente;
                            pila.push_back({nf, nc});
                        }
                    }
            }
            ++siguiente;
        }
    return r;
}

bool mismaParticion(const Rejilla& a, const Rejilla& b)
{
    std::map<int, int> ab, ba;
    for (int f = 0; f < CVedDoc::tam; ++f)
        for (int c = 0; c < CVedDoc::tam; ++c) {
            const int x = a[f][c], y = b[f][c];
            if ((x == 0) != (y == 0))
                return false;
            if (x == 0)
                continue;
            auto [i, nuevoA] = ab.emplace(x, y);
            auto [j, nuevoB] = ba.emplace(y, x);
            if (i->second != y || j->second != x)
                return false;
        }
    return true;
}

Rejilla leerRejilla(std::istream& entrada)
{
    Rejilla r{};
    for (auto& fila : r)
        for (int& e : fila)
            entrada >> e;
    return r;
}

} // namespace dobles
