// SPDX-License-Identifier: GPL-3.0-or-later
#include "vista/PreguntasPasos.h"

#include <algorithm>

#include "vista/RedaccionPasos.h"

namespace preguntas {

namespace {

std::string numero(int n) { return std::to_string(n); }

using redaccion::direccion;
using redaccion::hoja;

std::string filaYColumnas(const HechoPaso& h) { return "la fila " + numero(h.fila) + ", " + redaccion::columnas(h); }

std::string bloque(const HechoPaso& h) { return "el bloque " + redaccion::bloqueConCentro(h); }

std::string nuevaSiguiente(int e) { return "la siguiente etiqueta nueva es la " + numero(e); }

// The question of a fact that gives a label; none for the other facts.
std::optional<Pregunta> deEtiqueta(const HechoPaso& h)
{
    const std::string e = numero(h.etiqueta);
    Pregunta p;
    p.aceptadas = {h.etiqueta};
    p.solucion = "recibe la " + e;
    switch (h.tipo) {
    case TipoHecho::tramoEtiquetaNueva:
        p.texto = "¿Qué etiqueta recibe el tramo de " + filaYColumnas(h) + "?";
        p.motivo = "porque no toca ningún tramo de la fila de arriba y " + nuevaSiguiente(h.etiqueta);
        return p;
    case TipoHecho::tramoEtiquetaDeArriba:
        p.texto = "¿Qué etiqueta recibe el tramo de " + filaYColumnas(h) + "?";
        p.motivo = "porque el primer tramo que toca en la fila de arriba lleva la " + e;
        return p;
    case TipoHecho::hojaEtiquetaNueva:
        p.texto = "¿Qué etiqueta recibe la hoja de " + filaYColumnas(h) + "?";
        p.motivo = "porque no ha tomado etiqueta de ninguna hoja vecina y " + nuevaSiguiente(h.etiqueta);
        return p;
    case TipoHecho::hojaEtiquetaDeArriba:
        p.texto = "¿Qué etiqueta recibe la hoja de " + filaYColumnas(h) + "?";
        p.motivo = "porque toca una hoja de la fila de arriba que lleva la " + e;
        return p;
    case TipoHecho::hojaEtiquetaDeIzquierda:
        p.texto = "¿Qué etiqueta toma la hoja de " + filaYColumnas(h) + "?";
        p.solucion = "toma la " + e;
        p.motivo = "porque la hoja de su izquierda lleva la " + e;
        return p;
    case TipoHecho::bloqueEtiquetaNueva:
        p.texto = "¿Qué etiqueta recibe " + bloque(h) + "?";
        p.motivo = "porque no toca ninguno de los bloques anteriores y " + nuevaSiguiente(h.etiqueta);
        return p;
    case TipoHecho::bloqueEtiquetaDeVecino:
        p.texto = "¿Qué etiqueta recibe " + bloque(h) + "?";
        p.motivo = "porque toca el bloque " + numero(h.contacto.primero) + ", que lleva la " + e;
        return p;
    case TipoHecho::bloqueFusion:
        p.texto = "Los bloques " + numero(h.contacto.primero) + " y " + numero(h.contacto.segundo)
                  + " se tocan: ¿qué etiqueta pasa a llevar el bloque " + numero(h.bloque) + ", que llevaba la "
                  + numero(h.otraEtiqueta) + "?";
        p.solucion = "pasa a llevar la " + e;
        p.motivo = "porque al juntarse las etiquetas " + e + " y " + numero(h.otraEtiqueta) + " queda la menor";
        return p;
    case TipoHecho::hojaCuaternarioNueva:
        p.texto = "¿Qué etiqueta recibe la hoja " + hoja(h) + "?";
        p.motivo = "porque ninguna hoja vecina le ha pasado todavía su etiqueta y " + nuevaSiguiente(h.etiqueta);
        return p;
    case TipoHecho::vecinaTomaEtiqueta:
        p.texto = std::string("¿Qué etiqueta toma la vecina ") + direccion(h.vecindad) + " " + hoja(h) + "?";
        p.solucion = "toma la " + e;
        p.motivo = std::string("porque es la vecina ") + direccion(h.vecindad) + " de una hoja que lleva la " + e;
        return p;
    default: return std::nullopt;
    }
}

// Where the piece that found an equivalence is, as the start of a sentence.
std::string lugar(const HechoPaso& h)
{
    // In the quadtree only a neighbour that already carries a label meets another.
    if (h.lado > 0)
        return std::string("La vecina ") + direccion(h.vecindad) + " " + hoja(h);
    return "En " + filaYColumnas(h);
}

// The question of the equivalences a step records: the label they all share
// is given, any label recorded beside it is right.
Pregunta deEquivalencias(const EventoPaso& evento, const HechoPaso& primera)
{
    const Par& par = primera.equivalencia;
    // The label the student can see on the piece or on what it meets.
    int conocida = par.segundo;
    for (int candidata : {primera.otraEtiqueta, primera.etiqueta})
        if (candidata != 0 && (candidata == par.primero || candidata == par.segundo)) {
            conocida = candidata;
            break;
        }
    Pregunta p;
    for (const HechoPaso& h : evento.hechos) {
        if (h.tipo != TipoHecho::equivalencia)
            continue;
        const int otra = h.equivalencia.primero == conocida   ? h.equivalencia.segundo
                         : h.equivalencia.segundo == conocida ? h.equivalencia.primero
                                                              : 0;
        if (otra != 0 && std::find(p.aceptadas.begin(), p.aceptadas.end(), otra) == p.aceptadas.end())
            p.aceptadas.push_back(otra);
    }
    const std::string c = numero(conocida);
    const std::string otra = numero(p.aceptadas.front());
    p.texto = lugar(primera) + ": ¿qué etiqueta se anota como equivalente a la " + c + "?";
    p.solucion = "se anota la " + otra;
    p.motivo = "porque ahí se tocan piezas con la " + c + " y con la " + otra + ", que son de la misma componente";
    return p;
}

} // namespace

std::optional<Pregunta> preguntaDe(const EventoPaso& evento)
{
    for (std::size_t i = 0; i < evento.hechos.size(); ++i)
        if (std::optional<Pregunta> p = deEtiqueta(evento.hechos[i])) {
            p->hecho = i;
            return p;
        }
    for (std::size_t i = 0; i < evento.hechos.size(); ++i)
        if (evento.hechos[i].tipo == TipoHecho::equivalencia) {
            Pregunta p = deEquivalencias(evento, evento.hechos[i]);
            p.hecho = i;
            return p;
        }
    return std::nullopt;
}

std::string veredicto(const Pregunta& pregunta, int respuesta)
{
    if (std::find(pregunta.aceptadas.begin(), pregunta.aceptadas.end(), respuesta) != pregunta.aceptadas.end())
        return "Correcto.";
    return "No: " + pregunta.solucion + ", " + pregunta.motivo + ".";
}

std::string recuento(int aciertos, int respondidas)
{
    return "Aciertos: " + numero(aciertos) + " de " + numero(respondidas) + ".";
}

} // namespace preguntas
