// SPDX-License-Identifier: GPL-3.0-or-later
#include "nucleo/Dibujo.h"

#include <algorithm>

namespace web {

namespace {

constexpr int maximoPequeno = 32; // a piece this size or less is indexed by bucket

} // namespace

void Dibujo::vaciar()
{
    piezas.clear();
    cadenas.clear();
    for (auto& c : cubos)
        c.clear();
    aplanado = false;
}

void Dibujo::agregar(Pieza p)
{
    aplanado = false;
    if (!(p.cubrible && p.der - p.izq <= maximoPequeno && p.abajo - p.arriba <= maximoPequeno && p.izq >= 0
          && p.arriba >= 0 && p.izq / lado < columnas && p.arriba / lado < filas))
        p.cubrible = false; // large or outside: kept, never looked for
    indexar(p, static_cast<int>(piezas.size()));
    piezas.push_back(p);
}

void Dibujo::indexar(const Pieza& p, int indice)
{
    if (p.cubrible)
        cubos[static_cast<std::size_t>(p.arriba / lado * columnas + p.izq / lado)].push_back(indice);
}

Dibujo::Instantanea Dibujo::instantanea() const
{
    Instantanea r;
    for (const Pieza& p : piezas) {
        if (!p.viva)
            continue;
        r.piezas.push_back(p);
        const std::int32_t codigo = p.datos[0];
        if (codigo == Orden::texto || codigo == Orden::centrado) {
            auto& indice = r.piezas.back().datos[static_cast<std::size_t>(p.largo - 1)];
            r.cadenas.push_back(cadenas[static_cast<std::size_t>(indice)]);
            indice = static_cast<std::int32_t>(r.cadenas.size() - 1);
        }
    }
    return r;
}

void Dibujo::restaurar(const Instantanea& copia)
{
    vaciar();
    piezas = copia.piezas;
    cadenas = copia.cadenas;
    for (std::size_t i = 0; i < piezas.size(); ++i)
        indexar(piezas[i], static_cast<int>(i));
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
                return true;
            });
        }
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
    cadenas.push_back(s);
    const auto i = static_cast<std::int32_t>(cadenas.size() - 1);
    agregar({{Orden::texto, x, y, altura, tinta, fondo, i}, 7, 0, 0, 0, 0, false});
}

void Dibujo::escribirCentrado(int izq, int arriba, int der, int abajo, int altura, std::int32_t tinta,
                              std::int32_t fondo, const std::string& s)
{
    cadenas.push_back(s);
    const auto i = static_cast<std::int32_t>(cadenas.size() - 1);
    // Clipped to its rectangle: a text that covers nothing outside it.
    agregar({{Orden::centrado, izq, arriba, der, abajo, altura, tinta, fondo, i}, 9, izq, arriba, der, abajo, true});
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
    textosVivos.clear();
    for (const Pieza& p : piezas) {
        if (!p.viva)
            continue;
        const auto inicio = planas.size();
        planas.insert(planas.end(), p.datos.begin(), p.datos.begin() + p.largo);
        const std::int32_t codigo = p.datos[0];
        if (codigo == Orden::texto || codigo == Orden::centrado) {
            textosVivos.push_back(cadenas[static_cast<std::size_t>(p.datos[static_cast<std::size_t>(p.largo - 1)])]);
            planas[inicio + static_cast<std::size_t>(p.largo - 1)] = static_cast<std::int32_t>(textosVivos.size() - 1);
        }
    }
    aplanado = true;
}

const std::vector<std::int32_t>& Dibujo::ordenes() const
{
    aplanar();
    return planas;
}

const std::vector<std::string>& Dibujo::textos() const
{
    aplanar();
    return textosVivos;
}

} // namespace web
