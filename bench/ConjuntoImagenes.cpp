// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConjuntoImagenes.h"

#include "dobles/Imagenes.h"
#include "documento/VedDoc.h"

namespace banco {

namespace {
constexpr unsigned semillaAleatorias = 20240611u;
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
        for (const int porcentaje : {10, 30, 50, 70, 90})
            c.push_back({"aleatoria" + std::to_string(porcentaje), {}, porcentaje / 100.0});
        return c;
    }();
    return conjunto;
}

int numImagenes() { return static_cast<int>(conjuntoImagenes().size()); }

void prepararImagen(CVedDoc& doc, int indice)
{
    const ImagenBanco& im = conjuntoImagenes()[static_cast<size_t>(indice)];
    if (im.densidad > 0)
        dobles::prepararAleatoria(doc, semillaAleatorias, im.densidad);
    else
        dobles::prepararImagen(doc, im.filas);
}

const std::string& nombreImagen(int indice) { return conjuntoImagenes()[static_cast<size_t>(indice)].nombre; }

} // namespace banco
