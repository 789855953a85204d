// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConjuntoImagenes.h"

#include "dobles/Imagenes.h"
#include "documento/VedDoc.h"

namespace banco {

namespace {
// The first draw of each density is the one the set held when it had a single
// random image per density, so older figures stay comparable.
constexpr unsigned semillaAleatorias = 20240611u;
constexpr int aleatoriasPorDensidad = 20;
} // namespace

const std::vector<ImagenBanco>& conjuntoImagenes()
{
    static const std::vector<ImagenBanco> conjunto = [] {
        std::vector<ImagenBanco> c;
        c.push_back({"tablero", dobles::imagenEstructurada("tablero")});
        c.push_back({"peine", dobles::imagenEstructurada("peine")});
        c.push_back({"espiral", dobles::imagenEstructurada("espiral")});
        c.push_back({"escalera", dobles::imagenEscalera()});
        c.push_back({"desplazadas", dobles::imagenTramosDesplazados()});
        c.push_back({"lleno", dobles::imagenEstructurada("lleno")});
        c.push_back({"vacio", dobles::imagenEstructurada("vacio")});
        for (int porcentaje = 10; porcentaje <= 90; porcentaje += 10)
            for (int k = 0; k < aleatoriasPorDensidad; ++k) {
                std::string numero = std::to_string(k);
                if (numero.size() < 2)
                    numero.insert(numero.begin(), '0');
                c.push_back({"aleatoria" + std::to_string(porcentaje) + "-" + numero,
                             {},
                             porcentaje / 100.0,
                             semillaAleatorias + static_cast<unsigned>(k)});
            }
        return c;
    }();
    return conjunto;
}

int numImagenes() { return static_cast<int>(conjuntoImagenes().size()); }

void prepararImagen(CVedDoc& doc, int indice)
{
    const ImagenBanco& im = conjuntoImagenes()[static_cast<size_t>(indice)];
    if (im.densidad > 0)
        dobles::prepararAleatoria(doc, im.semilla, im.densidad);
    else
        dobles::prepararImagen(doc, im.filas);
}

const std::string& nombreImagen(int indice) { return conjuntoImagenes()[static_cast<size_t>(indice)].nombre; }

} // namespace banco
