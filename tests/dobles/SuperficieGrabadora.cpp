// SPDX-License-Identifier: GPL-3.0-or-later
#include "dobles/SuperficieGrabadora.h"

namespace dobles {

using marco::Color;

void SuperficieGrabadora::seleccionarPluma(Color color, int ancho)
{
    plumas.push_back({color, ancho});
    llamadas.push_back({TipoLlamada::pluma, 0, 0, 0, 0, color, ancho, {}, {}, {}});
}

void SuperficieGrabadora::restaurarPluma()
{
    if (plumas.size() > 1)
        plumas.pop_back();
    llamadas.push_back({TipoLlamada::restaurarPluma, 0, 0, 0, 0, plumas.back().color, plumas.back().ancho, {}, {}, {}});
}

void SuperficieGrabadora::moverA(int x, int y)
{
    actualX = x;
    actualY = y;
    llamadas.push_back({TipoLlamada::moverA, x, y, 0, 0, {}, 0, {}, {}, {}});
}

void SuperficieGrabadora::lineaA(int x, int y)
{
    llamadas.push_back(
        {TipoLlamada::linea, x, y, actualX, actualY, plumas.back().color, plumas.back().ancho, {}, {}, {}});
    actualX = x;
    actualY = y;
}

void SuperficieGrabadora::ponerPixel(int x, int y, Color color)
{
    llamadas.push_back({TipoLlamada::pixel, x, y, 0, 0, color, 0, {}, {}, {}});
}

void SuperficieGrabadora::rellenarRect(const marco::Rect& r, Color color)
{
    llamadas.push_back({TipoLlamada::rellenar, 0, 0, 0, 0, color, 0, r, {}, {}});
}

void SuperficieGrabadora::colorTexto(Color color)
{
    tinta = color;
    llamadas.push_back({TipoLlamada::colorTexto, 0, 0, 0, 0, color, 0, {}, {}, {}});
}

void SuperficieGrabadora::colorFondoTexto(Color color)
{
    fondoTexto = color;
    llamadas.push_back({TipoLlamada::fondoTexto, 0, 0, 0, 0, color, 0, {}, {}, color});
}

void SuperficieGrabadora::texto(int x, int y, const std::string& s)
{
    llamadas.push_back({TipoLlamada::texto, x, y, 0, 0, tinta, fuentes.back(), {}, s, fondoTexto});
}

void SuperficieGrabadora::textoCentrado(const marco::Rect& r, const std::string& s)
{
    llamadas.push_back({TipoLlamada::textoCentrado, 0, 0, 0, 0, tinta, fuentes.back(), r, s, fondoTexto});
}

void SuperficieGrabadora::seleccionarFuente(int alturaPixeles)
{
    fuentes.push_back(alturaPixeles);
    llamadas.push_back({TipoLlamada::fuente, 0, 0, 0, 0, {}, alturaPixeles, {}, {}, {}});
}

void SuperficieGrabadora::restaurarFuente()
{
    if (fuentes.size() > 1)
        fuentes.pop_back();
    llamadas.push_back({TipoLlamada::restaurarFuente, 0, 0, 0, 0, {}, fuentes.back(), {}, {}, {}});
}

std::vector<EtiquetaDibujada> SuperficieGrabadora::etiquetas() const
{
    std::vector<EtiquetaDibujada> res;
    for (const Llamada& ll : llamadas)
        if (ll.tipo == TipoLlamada::textoCentrado)
            res.push_back({ll.rect, ll.cadena, ll.ancho});
    return res;
}

std::vector<Llamada> SuperficieGrabadora::de(TipoLlamada t) const
{
    std::vector<Llamada> res;
    for (const Llamada& ll : llamadas)
        if (ll.tipo == t)
            res.push_back(ll);
    return res;
}

void SuperficieGrabadora::limpiar()
{
    llamadas.clear();
    plumas = {{marco::colores::negro, 1}};
    fuentes = {0};
    tinta = marco::colores::negro;
    fondoTexto = marco::colores::blanco;
}

SuperficieReenvio::~SuperficieReenvio()
{
    // A released window surface gives back what it selected.
    while (plumas-- > 0)
        destino.restaurarPluma();
    while (fuentes-- > 0)
        destino.restaurarFuente();
}

} // namespace dobles
