// SPDX-License-Identifier: GPL-3.0-or-later
#include "nucleo/Dibujo.h"

#include <algorithm>
#include <unordered_map>

namespace web {

namespace {

constexpr int maximoPequeno = 32; // a piece this size or less is indexed by bucket

// How many integers each order takes, its code included, by code.
constexpr int largoDe(std::int32_t codigo)
{
    switch (codigo) {
    case Orden::rectangulo: return 6;
    case Orden::texto: return 7;
    case Orden::centrado: return 9;
    case Orden::linea: return 7;
    }
    return 0;
}

// The texts of every picture, each once: a run writes the same few labels
// thousands of times.
struct Textos {
    std::vector<std::string> lista;
    std::unordered_map<std::string, std::int32_t> indices;
};

Textos& textos()
{
    static Textos t;
    return t;
}

std::int32_t indiceDe(const std::string& s)
{
    Textos& t = textos();
    const auto [donde, nuevo] = t.indices.try_emplace(s, static_cast<std::int32_t>(t.lista.size()));
    if (nuevo)
        t.lista.push_back(s);
    return donde->second;
}

} // namespace

const std::vector<std::string>& Dibujo::textosConocidos() { return textos().lista; }

void Dibujo::vaciar()
{
    piezas.clear();
    muertas = 0;
    for (auto& c : cubos)
        c.clear();
    aplanado = false;
}

// A piece that may be covered is only looked for when it is small and inside.
inline bool Dibujo::buscable(const Pieza& p)
{
    return p.cubrible && p.der - p.izq <= maximoPequeno && p.abajo - p.arriba <= maximoPequeno && p.izq >= 0
           && p.arriba >= 0 && p.izq / lado < columnas && p.arriba / lado < filas;
}

void Dibujo::agregar(const Pieza& p)
{
    aplanado = false;
    piezas.push_back(p);
    Pieza& nueva = piezas.back();
    nueva.cubrible = buscable(nueva); // large or outside: kept, never looked for
    indexar(nueva, static_cast<int>(piezas.size() - 1));
}

void Dibujo::indexar(const Pieza& p, int indice)
{
    if (p.cubrible)
        cubos[static_cast<std::size_t>(p.arriba / lado * columnas + p.izq / lado)].push_back(indice);
}

// The list without its dead pieces, in the same order, indexed again.
void Dibujo::limpiar()
{
    std::erase_if(piezas, [](const Pieza& p) { return !p.viva; });
    muertas = 0;
    for (auto& c : cubos)
        c.clear();
    for (std::size_t i = 0; i < piezas.size(); ++i)
        indexar(piezas[i], static_cast<int>(i));
}

// An order as the orders list spells it, with what it covers worked out
// again: rectangles and centred texts cover their box.
void Dibujo::agregarOrden(const std::int32_t* d, int largo)
{
    Pieza& p = piezas.emplace_back();
    std::copy(d, d + largo, p.datos.begin());
    p.largo = largo;
    if (d[0] == Orden::rectangulo) {
        p.izq = d[1];
        p.arriba = d[2];
        p.der = d[1] + d[3];
        p.abajo = d[2] + d[4];
    } else if (d[0] == Orden::centrado) {
        p.izq = d[1];
        p.arriba = d[2];
        p.der = d[3];
        p.abajo = d[4];
    } else {
        return; // texts and lines are never looked for
    }
    p.cubrible = true;
    if (buscable(p))
        cubos[static_cast<std::size_t>(p.arriba / lado * columnas + p.izq / lado)].push_back(
            static_cast<int>(piezas.size() - 1));
    else
        p.cubrible = false;
}

Dibujo::Instantanea Dibujo::instantanea() const
{
    Instantanea r;
    r.ordenes = ordenes();
    r.ordenes.shrink_to_fit();
    return r;
}

void Dibujo::restaurar(const Instantanea& copia)
{
    vaciar();
    const std::vector<std::int32_t>& o = copia.ordenes;
    piezas.reserve(o.size() / 5);
    for (std::size_t i = 0; i < o.size();) {
        const int largo = largoDe(o[i]);
        if (largo == 0 || i + static_cast<std::size_t>(largo) > o.size())
            break; // never from a picture of ours
        agregarOrden(o.data() + i, largo);
        i += static_cast<std::size_t>(largo);
    }
}

// Drops every indexed piece wholly inside the rectangle.
void Dibujo::cubrir(int izq, int arriba, int der, int abajo)
{
    const int c0 = std::max(0, (izq - 1) / lado), c1 = std::min(columnas - 1, (der - 1) / lado);
    const int f0 = std::max(0, (arriba - 1) / lado), f1 = std::min(filas - 1, (abajo - 1) / lado);
    if (izq < 0 || arriba < 0 || c0 > c1 || f0 > f1)
        return;
    for (int f = f0; f <= f1; ++f)
        for (int c = c0; c <= c1; ++c) {
            std::vector<int>& cubo = cubos[static_cast<std::size_t>(f * columnas + c)];
            std::erase_if(cubo, [&](int i) {
                Pieza& p = piezas[static_cast<std::size_t>(i)];
                if (p.izq < izq || p.arriba < arriba || p.der > der || p.abajo > abajo)
                    return false;
                p.viva = false;
                ++muertas;
                return true;
            });
        }
    if (muertas > 1024 && 2 * muertas > piezas.size())
        limpiar();
}

void Dibujo::rect(int x, int y, int ancho, int alto, std::int32_t color)
{
    if (ancho <= 0 || alto <= 0)
        return;
    cubrir(x, y, x + ancho, y + alto);
    agregar({{Orden::rectangulo, x, y, ancho, alto, color}, 6, x, y, x + ancho, y + alto, true});
}

void Dibujo::escribir(int x, int y, int altura, std::int32_t tinta, std::int32_t fondo, const std::string& s)
{
    agregar({{Orden::texto, x, y, altura, tinta, fondo, indiceDe(s)}, 7, 0, 0, 0, 0, false});
}

void Dibujo::escribirCentrado(int izq, int arriba, int der, int abajo, int altura, std::int32_t tinta,
                              std::int32_t fondo, const std::string& s)
{
    // Clipped to its rectangle: a text that covers nothing outside it.
    agregar({{Orden::centrado, izq, arriba, der, abajo, altura, tinta, fondo, indiceDe(s)},
             9,
             izq,
             arriba,
             der,
             abajo,
             true});
}

void Dibujo::lineaGruesa(int x0, int y0, int x1, int y1, int ancho, std::int32_t color)
{
    agregar({{Orden::linea, x0, y0, x1, y1, ancho, color}, 7, 0, 0, 0, 0, false});
}

void Dibujo::aplanar() const
{
    if (aplanado)
        return;
    planas.clear();
    for (const Pieza& p : piezas)
        if (p.viva)
            planas.insert(planas.end(), p.datos.begin(), p.datos.begin() + p.largo);
    aplanado = true;
}

const std::vector<std::int32_t>& Dibujo::ordenes() const
{
    aplanar();
    return planas;
}

} // namespace web
