// SPDX-License-Identifier: GPL-3.0-or-later
#include "leccion/Leccion.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "leccion/EnsayoEjecucion.h"

namespace leccion {

void Leccion::preparar(const CVedDoc& doc) { preparar(ensayarEjecucion(doc)); }

void Leccion::preparar(std::vector<EventoPaso> conocidos)
{
    olvidar();
    pasos = std::move(conocidos);
}

void Leccion::olvidar()
{
    pasos.clear();
    pregunta.reset();
    pasoPregunta = 0;
    respuestas.clear();
    saltadas.clear();
    veredicto.clear();
    pasoVeredicto = 0;
}

int Leccion::total() const
{
    // The last step the dry run knows is the end of the run, which no wait shows.
    return pasos.empty() ? 0 : static_cast<int>(pasos.size()) - 1;
}

const EventoPaso* Leccion::paso(int numero) const
{
    return numero >= 1 && numero <= total() ? &pasos[static_cast<std::size_t>(numero - 1)] : nullptr;
}

bool esEsperaFinal(const EventoPaso& evento)
{
    return std::any_of(evento.hechos.begin(), evento.hechos.end(),
                       [](const HechoPaso& h) { return h.tipo == TipoHecho::resumenFinal; });
}

int Leccion::numeroDe(const EventoPaso& evento) const { return esEsperaFinal(evento) ? total() : evento.numero; }

namespace {

bool hace(const EventoPaso& e, Salto salto)
{
    for (const HechoPaso& h : e.hechos) {
        switch (h.tipo) {
        case TipoHecho::tramoEtiquetaNueva:
        case TipoHecho::hojaEtiquetaNueva:
        case TipoHecho::bloqueEtiquetaNueva:
        case TipoHecho::hojaCuaternarioNueva:
            if (salto == Salto::etiquetaNueva)
                return true;
            break;
        case TipoHecho::equivalencia:
            if (salto == Salto::equivalencia)
                return true;
            break;
        default: break;
        }
    }
    return false;
}

// The row, block or leaf side a step works on; a step that names none (a
// block's filling, an equivalence alone) stays with the one before.
std::optional<int> nivelPropio(const EventoPaso& e)
{
    for (const HechoPaso& h : e.hechos) {
        switch (h.tipo) {
        case TipoHecho::tramoEtiquetaNueva:
        case TipoHecho::tramoEtiquetaDeArriba:
        case TipoHecho::hojaEtiquetaNueva:
        case TipoHecho::hojaEtiquetaDeArriba:
        case TipoHecho::hojaEtiquetaDeIzquierda: return h.fila;
        case TipoHecho::bloqueEtiquetaNueva: return h.bloque;
        // The run is going through the block that met the other one.
        case TipoHecho::bloqueEtiquetaDeVecino:
        case TipoHecho::bloqueFusion: return h.contacto.primero;
        case TipoHecho::hojaCuaternarioNueva:
        case TipoHecho::vecinaTomaEtiqueta:
        case TipoHecho::vecinaLlevaEtiqueta: return h.lado;
        // The last stop of every jump forward, and where going back starts from the last row.
        case TipoHecho::resumenFinal: return std::numeric_limits<int>::max();
        default: break;
        }
    }
    return std::nullopt;
}

} // namespace

int Leccion::nivel(int numero) const
{
    // Before the first step that names a level there is none: a level of its own.
    constexpr int ninguno = std::numeric_limits<int>::min();
    for (int n = std::min(numero, total()); n >= 1; --n)
        if (const std::optional<int> v = nivelPropio(*paso(n)))
            return *v;
    return ninguno;
}

int Leccion::saltarFila(int actual, bool adelante) const
{
    const int aqui = nivel(actual);
    if (adelante) {
        for (int n = std::max(actual + 1, 1); n <= total(); ++n)
            if (nivel(n) != aqui)
                return n;
        return 0;
    }
    int n = std::min(actual, total() + 1) - 1;
    while (n >= 1 && nivel(n) == aqui)
        --n;
    if (n < 1)
        return 0;
    const int antes = nivel(n);
    while (n > 1 && nivel(n - 1) == antes)
        --n;
    return n;
}

int Leccion::saltar(int actual, Salto salto, bool adelante) const
{
    if (salto == Salto::fila)
        return saltarFila(actual, adelante);
    for (int n = adelante ? actual + 1 : actual - 1; n >= 1 && n <= total(); n += adelante ? 1 : -1)
        if (hace(*paso(n), salto))
            return n;
    return 0;
}

int Leccion::limitar(int numero) const { return total() == 0 ? 0 : std::clamp(numero, 1, total()); }

bool Leccion::preguntar(int numero)
{
    const EventoPaso* e = paso(numero);
    if (!e || respondida(numero) || saltada(numero))
        return false;
    pregunta = preguntas::preguntaDe(*e);
    pasoPregunta = pregunta ? numero : 0;
    digitos.clear();
    return pregunta.has_value();
}

bool Leccion::escribir(int digito)
{
    if (!pregunta || digito < 0 || digito > 9 || digitos.size() >= 5)
        return false;
    digitos += static_cast<char>('0' + digito);
    return true;
}

void Leccion::borrarDigito()
{
    if (!digitos.empty())
        digitos.pop_back();
}

std::string Leccion::responderEscrito() { return digitos.empty() ? std::string() : responder(std::stoi(digitos)); }

std::string Leccion::responder(int respuesta)
{
    if (!pregunta)
        return {};
    const bool bien = std::find(pregunta->aceptadas.begin(), pregunta->aceptadas.end(), respuesta)
                      != pregunta->aceptadas.end();
    respuestas[pasoPregunta] = bien;
    veredicto = preguntas::veredicto(*pregunta, respuesta);
    pasoVeredicto = pasoPregunta;
    retirar();
    return veredicto;
}

void Leccion::saltar()
{
    if (pregunta)
        saltadas.insert(pasoPregunta);
    retirar();
}

void Leccion::retirar()
{
    pregunta.reset();
    pasoPregunta = 0;
    digitos.clear();
}

int Leccion::aciertos() const
{
    return static_cast<int>(
        std::count_if(respuestas.begin(), respuestas.end(), [](const auto& r) { return r.second; }));
}

std::string Leccion::recuento() const
{
    return respuestas.empty() ? std::string() : preguntas::recuento(aciertos(), respondidas());
}

std::string Leccion::tomarVeredicto(int numero)
{
    if (veredicto.empty() || numero != pasoVeredicto)
        return {};
    return std::exchange(veredicto, std::string());
}

} // namespace leccion
