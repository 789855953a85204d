// SPDX-License-Identifier: GPL-3.0-or-later
#include "leccion/Pseudocodigo.h"

#include <algorithm>
#include <array>
#include <set>

#include "documento/VedDoc.h"

namespace leccion {

namespace {

using T = TipoHecho;

struct Fila {
    int sangria;
    const char* texto;
    std::vector<TipoHecho> hechos;
};

const std::vector<Fila> secuencias = {
    {0, "vaciar la tabla de equivalencias; nueva ← 1", {}},
    {0, "para cada fila f, de arriba abajo:", {}},
    {1,
     "para cada tramo de objeto de la fila f, de izquierda a derecha:",
     {T::tramoEtiquetaNueva, T::tramoEtiquetaDeArriba}},
    {2, "mirar en la fila f − 1 sus mismas columnas", {}},
    {3, "(con 8-adyacencia, también una columna más a cada lado)", {}},
    {2, "si allí hay algún tramo con etiqueta:", {T::tramoEtiquetaDeArriba}},
    {3, "L ← la etiqueta del primero, el de más a la izquierda", {T::tramoEtiquetaDeArriba}},
    {3, "el tramo toma la etiqueta L", {T::tramoEtiquetaDeArriba}},
    {3, "para cada columna siguiente con otra etiqueta P arriba:", {T::equivalencia}},
    {4, "anotar (menor de L y P, mayor) en la tabla de equivalencias", {T::equivalencia}},
    {2, "si no:", {T::tramoEtiquetaNueva}},
    {3, "el tramo recibe la etiqueta provisional nueva", {T::tramoEtiquetaNueva}},
    {3, "nueva ← nueva + 1", {T::tramoEtiquetaNueva}},
    {0, "resolver la tabla de equivalencias", {T::resumenFinal}},
    {0, "mostrar cada tramo con su etiqueta final", {T::resumenFinal}},
    {0, "esperar; la imagen vuelve a mostrarse sin etiquetas", {T::finEtiquetado}},
};

const std::vector<Fila> arboles = {
    {0, "vaciar la tabla de equivalencias; nueva ← 2", {}},
    {1, "(1 marca una hoja de objeto aún sin etiqueta)", {}},
    {0, "para cada fila f, de arriba abajo:", {}},
    {1, "para cada hoja de objeto de su árbol binario, de izquierda a derecha:", {}},
    {2, "si f = 0 y la hoja no tiene etiqueta:", {T::hojaEtiquetaNueva}},
    {3, "recibe la etiqueta provisional nueva; nueva ← nueva + 1", {T::hojaEtiquetaNueva}},
    {2, "si f > 0: para cada hoja de la fila f − 1 encima de la hoja,", {T::hojaEtiquetaDeArriba}},
    {3, "de derecha a izquierda (con 8-adyacencia, también las de las esquinas):", {}},
    {3, "si la hoja aún no tiene etiqueta:", {T::hojaEtiquetaNueva, T::hojaEtiquetaDeArriba}},
    {4, "si la de arriba es de fondo: recibe la etiqueta provisional nueva", {T::hojaEtiquetaNueva}},
    {4, "si no: toma la etiqueta de la de arriba", {T::hojaEtiquetaDeArriba}},
    {3, "si no, si la de arriba tiene otra etiqueta:", {T::equivalencia}},
    {4, "anotar el par en la tabla de equivalencias", {T::equivalencia}},
    {2, "si la hoja tiene vecina a su derecha en la fila:", {T::hojaEtiquetaDeIzquierda}},
    {3, "si la vecina no tiene etiqueta: toma la de la hoja", {T::hojaEtiquetaDeIzquierda}},
    {3, "si tiene otra: anotar el par en la tabla de equivalencias", {T::equivalencia}},
    {0, "resolver la tabla de equivalencias", {T::resumenFinal}},
    {0, "mostrar cada hoja con su etiqueta final", {T::resumenFinal}},
    {0, "esperar; la imagen vuelve a mostrarse sin etiquetas", {T::finEtiquetado}},
};

const std::vector<Fila> mats = {
    {0, "ningún bloque tiene etiqueta; nueva ← 1", {}},
    {0, "para cada bloque i, en el orden de sus centros:", {}},
    {1, "si el bloque i no tiene etiqueta:", {T::bloqueEtiquetaNueva}},
    {2, "recibe la etiqueta nueva y se dibuja; nueva ← nueva + 1", {T::bloqueEtiquetaNueva}},
    {1, "para cada bloque j después de i:", {}},
    {2, "si i y j se tocan (se solapan o comparten un lado;", {T::bloqueEtiquetaDeVecino, T::bloqueFusion}},
    {3, "con 8-adyacencia, también si solo se tocan en una esquina):", {}},
    {3, "si j no tiene etiqueta:", {T::bloqueEtiquetaDeVecino}},
    {4, "j toma la etiqueta de i y se dibuja", {T::bloqueEtiquetaDeVecino}},
    {3, "si no, si j tiene otra etiqueta:", {T::bloqueFusion}},
    {4, "a ← la menor de las dos; b ← la mayor", {T::bloqueFusion}},
    {4, "cada bloque con la etiqueta b pasa a tener a y se dibuja", {T::bloqueFusion}},
    {0, "dibujar un bloque: contorno verde; esperar;", {}},
    {1, "sus celdas se rellenan con la etiqueta; esperar; contorno rojo", {T::bloqueRelleno}},
    {0, "cada bloque lleva la etiqueta menor de su componente", {T::resumenFinal}},
    {0, "esperar; la imagen vuelve a mostrarse sin etiquetas", {T::finEtiquetado}},
};

const std::vector<Fila> cuaternario = {
    {0, "vaciar la tabla de equivalencias; nueva ← 2", {}},
    {1, "(1 marca una hoja de objeto aún sin etiqueta)", {}},
    {0, "copiar el árbol cuaternario de la imagen", {}},
    {0, "recorrerlo en profundidad: hijos noroeste, noreste, suroeste, sureste", {}},
    {1, "en cada hoja de objeto:", {}},
    {2, "si no tiene etiqueta:", {T::hojaCuaternarioNueva}},
    {3, "recibe la etiqueta provisional nueva; nueva ← nueva + 1", {T::hojaCuaternarioNueva}},
    {2, "buscar, subiendo y bajando por su camino en el árbol,", {T::vecinaTomaEtiqueta, T::vecinaLlevaEtiqueta}},
    {3, "las hojas que tocan su lado este y su lado sur", {T::vecinaTomaEtiqueta, T::vecinaLlevaEtiqueta}},
    {3, "(con 8-adyacencia, también sus esquinas sureste y suroeste)", {}},
    {2, "para cada hoja vecina encontrada:", {T::vecinaTomaEtiqueta, T::vecinaLlevaEtiqueta}},
    {3, "si no tiene etiqueta: toma la de la hoja", {T::vecinaTomaEtiqueta}},
    {3, "si lleva otra etiqueta:", {T::vecinaLlevaEtiqueta}},
    {4, "anotar el par en la tabla de equivalencias", {T::equivalencia}},
    {0, "resolver la tabla de equivalencias", {T::resumenFinal}},
    {0, "mostrar cada hoja con su etiqueta final", {T::resumenFinal}},
    {0, "esperar; la imagen vuelve a mostrarse sin etiquetas", {T::finEtiquetado}},
};

// The same for every table; only the piece whose label is replaced differs.
std::vector<Fila> resolucion(const char* cadaPieza)
{
    return {
        {0, "copiar la tabla de equivalencias (la que se ve no cambia)", {T::resumenFinal}},
        {0, "ordenar la copia por su primera etiqueta, sin alterar los empates", {T::resumenFinal}},
        {0, "para k desde la última entrada de la copia hasta la primera:", {T::resumenFinal}},
        {1, "a ← primera etiqueta de la entrada k", {T::resumenFinal}},
        {1, "b ← segunda etiqueta de la entrada k", {T::resumenFinal}},
        {1, cadaPieza, {T::resumenFinal}},
        {2, "si su etiqueta es b: pasa a ser a", {T::resumenFinal}},
        {1, "para m desde k hasta la primera entrada:", {T::resumenFinal}},
        {2, "si la segunda etiqueta de la entrada m es b:", {T::resumenFinal}},
        {3, "pasa a ser a", {T::resumenFinal}},
        {0, "descartar la copia", {T::resumenFinal}},
        {0, "cada pieza lleva la etiqueta menor de su componente", {T::resumenFinal}},
    };
}

ParteCodigo parte(std::string titulo, const std::vector<Fila>& filas, int& numero)
{
    ParteCodigo p{std::move(titulo), {}};
    for (const Fila& f : filas)
        p.lineas.push_back({++numero, f.sangria, f.texto, f.hechos});
    return p;
}

std::vector<ParteCodigo> listado(int modo)
{
    int n = 0;
    std::vector<ParteCodigo> partes;
    switch (modo) {
    case modoSecuencias:
        partes.push_back(parte("Etiquetado por secuencias", secuencias, n));
        partes.push_back(parte("Resolución de equivalencias", resolucion("para cada tramo de cada fila:"), n));
        break;
    case modoArbolesBinarios:
        partes.push_back(parte("Etiquetado por árboles binarios", arboles, n));
        partes.push_back(parte("Resolución de equivalencias", resolucion("para cada hoja de cada fila:"), n));
        break;
    case modoMATs: partes.push_back(parte("Etiquetado por MATs", mats, n)); break;
    case modoCuaternario:
        partes.push_back(parte("Etiquetado por árbol cuaternario", cuaternario, n));
        partes.push_back(parte("Resolución de equivalencias", resolucion("para cada hoja del árbol:"), n));
        break;
    default: break;
    }
    return partes;
}

} // namespace

const std::vector<ParteCodigo>& pseudocodigo(int modo)
{
    static const std::array<std::vector<ParteCodigo>, 5> todos = {listado(0), listado(modoSecuencias),
                                                                  listado(modoArbolesBinarios), listado(modoMATs),
                                                                  listado(modoCuaternario)};
    return modo >= 0 && modo < static_cast<int>(todos.size()) ? todos[static_cast<std::size_t>(modo)] : todos[0];
}

std::vector<int> lineasDe(int modo, TipoHecho tipo)
{
    std::vector<int> lineas;
    for (const ParteCodigo& p : pseudocodigo(modo))
        for (const LineaCodigo& l : p.lineas)
            if (std::find(l.hechos.begin(), l.hechos.end(), tipo) != l.hechos.end())
                lineas.push_back(l.numero);
    return lineas;
}

std::vector<int> lineasEncendidas(int modo, const EventoPaso& paso)
{
    std::set<int> lineas;
    for (const HechoPaso& h : paso.hechos)
        for (const int n : lineasDe(modo, h.tipo))
            lineas.insert(n);
    return {lineas.begin(), lineas.end()};
}

bool esPalabraClave(std::string_view palabra)
{
    static const std::array<std::string_view, 8> claves = {"para",  "si",    "no:",      "no,",
                                                           "desde", "hasta", "esperar;", "resolver"};
    return std::find(claves.begin(), claves.end(), palabra) != claves.end();
}

std::string textoPseudocodigo(int modo)
{
    std::string s;
    for (const ParteCodigo& p : pseudocodigo(modo)) {
        if (!s.empty())
            s += '\n';
        s += p.titulo + '\n';
        for (const LineaCodigo& l : p.lineas) {
            if (l.numero < 10)
                s += ' ';
            s += std::to_string(l.numero) + "  " + std::string(static_cast<std::size_t>(2 * l.sangria), ' ') + l.texto
                 + '\n';
        }
    }
    return s;
}

std::string textoLineas(const std::vector<int>& lineas)
{
    if (lineas.empty())
        return "";
    std::string s = lineas.size() == 1 ? "[línea " : "[líneas ";
    for (std::size_t i = 0; i < lineas.size(); ++i) {
        if (i > 0)
            s += ", ";
        s += std::to_string(lineas[i]);
    }
    return s + ']';
}

} // namespace leccion
