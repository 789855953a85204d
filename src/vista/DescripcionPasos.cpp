// SPDX-License-Identifier: GPL-3.0-or-later
#include "vista/DescripcionPasos.h"

#include "documento/VedDoc.h"
#include "vista/RedaccionPasos.h"

namespace descripcion {

namespace {

using redaccion::direccion;
using redaccion::hoja;

// "Fila 3, columnas 0 a 15", a run or the piece of the row a leaf stands for.
std::string pieza(const HechoPaso& h) { return "Fila " + std::to_string(h.fila) + ", " + redaccion::columnas(h); }

std::string bloque(const HechoPaso& h) { return "Bloque " + redaccion::bloqueConCentro(h); }

std::string par(const Par& p)
{
    std::string s = "(";
    s += std::to_string(p.primero);
    return s + ", " + std::to_string(p.segundo) + ")";
}

// Entries found by one piece looking one way are told in one sentence.
bool mismoHallazgo(const HechoPaso& a, const HechoPaso& b)
{
    return a.vecindad == b.vecindad && a.fila == b.fila && a.columna == b.columna && a.ultimaColumna == b.ultimaColumna
           && a.lado == b.lado;
}

std::string frase(const HechoPaso& h)
{
    const std::string e = std::to_string(h.etiqueta);
    switch (h.tipo) {
    case TipoHecho::tramoEtiquetaNueva: return pieza(h) + ": el tramo recibe la etiqueta nueva " + e + ".";
    case TipoHecho::tramoEtiquetaDeArriba:
        return pieza(h) + ": el tramo toma la etiqueta " + e + " de la fila de arriba.";
    case TipoHecho::hojaEtiquetaNueva: return pieza(h) + ": la hoja recibe la etiqueta nueva " + e + ".";
    case TipoHecho::hojaEtiquetaDeArriba:
        return pieza(h) + ": la hoja toma la etiqueta " + e + " de la fila de arriba.";
    case TipoHecho::hojaEtiquetaDeIzquierda: return pieza(h) + ": la hoja toma la etiqueta " + e + " de su izquierda.";
    case TipoHecho::bloqueEtiquetaNueva: return bloque(h) + ": recibe la etiqueta nueva " + e + ".";
    case TipoHecho::bloqueEtiquetaDeVecino:
        return bloque(h) + ": toca el bloque " + std::to_string(h.contacto.primero) + " y toma su etiqueta " + e + ".";
    case TipoHecho::bloqueFusion:
        return bloque(h) + ": los bloques " + std::to_string(h.contacto.primero) + " y "
               + std::to_string(h.contacto.segundo) + " se tocan y la etiqueta " + std::to_string(h.otraEtiqueta)
               + " pasa a " + e + ".";
    case TipoHecho::bloqueRelleno: return "Bloque " + std::to_string(h.bloque) + " relleno con la etiqueta " + e + ".";
    case TipoHecho::hojaCuaternarioNueva: return "Hoja " + hoja(h) + ": recibe la etiqueta nueva " + e + ".";
    case TipoHecho::vecinaTomaEtiqueta:
        return std::string("Vecina ") + direccion(h.vecindad) + " " + hoja(h) + ": toma la etiqueta " + e + ".";
    case TipoHecho::vecinaLlevaEtiqueta:
        return std::string("Vecina ") + direccion(h.vecindad) + " " + hoja(h) + ": lleva la etiqueta "
               + std::to_string(h.otraEtiqueta) + ".";
    case TipoHecho::finEtiquetado: return "Fin del etiquetado: la imagen vuelve a mostrarse sin etiquetas.";
    case TipoHecho::equivalencia:
    case TipoHecho::resumenFinal: break; // told with what surrounds them
    }
    return "";
}

// "… y 7." when every label is told, "…, …" once `mostradas` of them are.
std::string listaEtiquetas(const std::vector<int>& etiquetas, std::size_t mostradas)
{
    std::string s;
    if (mostradas >= etiquetas.size()) {
        for (std::size_t i = 0; i < etiquetas.size(); ++i) {
            if (i > 0)
                s += i + 1 == etiquetas.size() ? " y " : ", ";
            s += std::to_string(etiquetas[i]);
        }
        return s + ".";
    }
    for (std::size_t i = 0; i < mostradas; ++i)
        s += std::to_string(etiquetas[i]) + ", ";
    return s + "…";
}

// The final hold: how many components, then their labels (the first
// `mostradas` of them).
std::string resumen(const EventoPaso& evento, std::size_t mostradas)
{
    std::string s = evento.modo == modoMATs ? "Etiquetado terminado: " : "Resolución de equivalencias: ";
    const std::vector<int>& finales = evento.etiquetasFinales;
    if (finales.empty())
        return s + "no hay componentes.";
    const std::size_t n = finales.size();
    s += std::to_string(n) + (n == 1 ? " componente; etiqueta final " : " componentes; etiquetas finales ");
    return s + listaEtiquetas(finales, mostradas);
}

std::string componer(const EventoPaso& evento, std::size_t mostradas)
{
    if (evento.hechos.empty())
        return "Sin cambios en la imagen.";
    std::string texto;
    auto juntar = [&texto](const std::string& f) {
        if (!texto.empty())
            texto += ' ';
        texto += f;
    };
    const std::vector<HechoPaso>& hechos = evento.hechos;
    for (std::size_t i = 0; i < hechos.size(); ++i) {
        const HechoPaso& h = hechos[i];
        if (h.tipo == TipoHecho::resumenFinal) {
            juntar(resumen(evento, mostradas));
        } else if (h.tipo == TipoHecho::equivalencia) {
            std::size_t fin = i + 1;
            while (fin < hechos.size() && hechos[fin].tipo == TipoHecho::equivalencia && mismoHallazgo(h, hechos[fin]))
                ++fin;
            std::string s = fin - i == 1 ? "Equivalencia anotada: " : "Equivalencias anotadas: ";
            for (std::size_t k = i; k < fin; ++k) {
                if (k > i)
                    s += ", ";
                s += par(hechos[k].equivalencia);
            }
            juntar(s + ".");
            i = fin - 1;
        } else {
            juntar(frase(h));
        }
    }
    return texto;
}

} // namespace

std::string describir(const EventoPaso& evento) { return componer(evento, evento.etiquetasFinales.size()); }

std::string describir(const EventoPaso& evento, const std::function<bool(const std::string&)>& cabe)
{
    std::string completo = describir(evento);
    if (cabe(completo))
        return completo;
    bool conResumen = false;
    for (const HechoPaso& h : evento.hechos)
        conResumen = conResumen || h.tipo == TipoHecho::resumenFinal;
    if (!conResumen || evento.etiquetasFinales.empty())
        return completo;
    // The longest list that fits; fewer labels always make a shorter text.
    std::size_t cabenHasta = 0; // fits, or nothing shorter is tried
    std::size_t noCaben = evento.etiquetasFinales.size();
    while (noCaben - cabenHasta > 1) {
        const std::size_t medio = (cabenHasta + noCaben) / 2;
        if (cabe(componer(evento, medio)))
            cabenHasta = medio;
        else
            noCaben = medio;
    }
    return componer(evento, cabenHasta);
}

} // namespace descripcion
