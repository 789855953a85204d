// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture as a compact list of drawing orders, made by the core and played
// back on the page's canvas in one go: the page crosses into the module once
// per frame, not once per cell.
//
// Every order is a code followed by its integers; colours are 0xRRGGBB, texts
// are indices into the texts every picture shares (`textosConocidos`): the
// same text always has the same index, so the page learns each text once.
//   rectangulo  x y ancho alto color
//   texto       x y altura tinta fondo indice         (top-left corner)
//   centrado    izq arriba der abajo altura tinta fondo indice
//   linea       x0 y0 x1 y1 ancho color               (a wide slanted line, round ends)
//
// A run draws its labels live, cell after cell, over what it drew before; a
// long run would pile up thousands of orders nobody can see. An order wholly
// under a later filled rectangle is dropped as the rectangle comes, so the
// picture stays about as long as what it shows.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace web {

enum Orden : std::int32_t { rectangulo = 1, texto = 2, centrado = 3, linea = 4 };

class Dibujo {
public:
    void vaciar();

    void rect(int x, int y, int ancho, int alto, std::int32_t color);
    void escribir(int x, int y, int altura, std::int32_t tinta, std::int32_t fondo, const std::string& s);
    void escribirCentrado(int izq, int arriba, int der, int abajo, int altura, std::int32_t tinta, std::int32_t fondo,
                          const std::string& s);
    void lineaGruesa(int x0, int y0, int x1, int y1, int ancho, std::int32_t color);

    // The orders still visible, in drawing order.
    const std::vector<std::int32_t>& ordenes() const;
    // Every text any picture has written, by its index in the orders; a
    // text is added the first time it is written and never moves.
    static const std::vector<std::string>& textosConocidos();

    // The picture as it stands, with only what is still visible, as its
    // orders: a picture put back from it shows the same and takes every
    // later order the same way, for what is hidden is never shown nor
    // looked for again.
    class Instantanea {
        friend class Dibujo;
        std::vector<std::int32_t> ordenes;
    };
    Instantanea instantanea() const;
    void restaurar(const Instantanea& copia);

private:
    struct Pieza {
        std::array<std::int32_t, 9> datos; // the order's code and integers, the text's index last
        int largo;                         // how many of them
        int izq, arriba, der, abajo;       // what it covers; only known for rectangles and centred texts
        bool cubrible;
        bool viva = true;
    };
    static constexpr int lado = 32; // pixels per bucket side
    static constexpr int columnas = 64, filas = 48;
    std::vector<Pieza> piezas;
    // Pieces covered since the list was last cleared of them: a long run
    // covers its labels again and again, and the list keeps only about
    // as many dead pieces as live ones.
    std::size_t muertas = 0;
    // Small pieces by the bucket of their top-left corner: the candidates a
    // rectangle may cover are found near it.
    std::array<std::vector<int>, columnas * filas> cubos;
    mutable std::vector<std::int32_t> planas;
    mutable bool aplanado = false;

    static bool buscable(const Pieza& p);
    void agregar(const Pieza& p);
    void agregarOrden(const std::int32_t* datos, int largo);
    void indexar(const Pieza& p, int indice);
    void cubrir(int izq, int arriba, int der, int abajo);
    void limpiar();
    void aplanar() const;
};

} // namespace web
