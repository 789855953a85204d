// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's exercise calls: the student's attempt, held by the lesson
// on screen (`leccion.ejercicio()`), its messages and its marking.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "nucleo/EjercicioWeb.h"

using emscripten::val;
using web::EjercicioWeb;

namespace {

val pares(const EjercicioWeb& e)
{
    val r = val::array();
    int i = 0;
    for (const std::string& p : e.pares())
        r.set(i++, p);
    return r;
}

int piezas(const EjercicioWeb& e)
{
    return e.solucionActual() ? static_cast<int>(e.solucionActual()->piezas.size()) : 0;
}

// The typed label of every piece in the phase on screen, 0 for none; and
// each piece as {fila, columna, alto, ancho}. For the page's tests and for
// people who embed it.
val etiquetas(const EjercicioWeb& e)
{
    const leccion::Intento& i = e.intentoActual();
    const std::vector<int>& v = e.enFinales() ? i.finales : i.provisionales;
    val r = val::array();
    for (std::size_t k = 0; k < v.size(); ++k)
        r.set(k, v[k]);
    return r;
}

val listaPiezas(const EjercicioWeb& e)
{
    val r = val::array();
    if (const leccion::Solucion* s = e.solucionActual())
        for (std::size_t k = 0; k < s->piezas.size(); ++k) {
            val p = val::object();
            p.set("fila", s->piezas[k].fila);
            p.set("columna", s->piezas[k].columna);
            p.set("alto", s->piezas[k].alto);
            p.set("ancho", s->piezas[k].ancho);
            r.set(k, p);
        }
    return r;
}

std::string aviso(const EjercicioWeb& e) { return e.aviso(); }
std::string nota(const EjercicioWeb& e) { return e.nota(); }

} // namespace

EMSCRIPTEN_BINDINGS(ved_ejercicio)
{
    emscripten::class_<EjercicioWeb>("Ejercicio")
        .function("salir", &EjercicioWeb::salir)
        .function("activo", &EjercicioWeb::activo)
        .function("hayAlgoEscrito", &EjercicioWeb::hayAlgoEscrito)
        .function("elegirCelda", &EjercicioWeb::elegirCelda)
        .function("teclear", &EjercicioWeb::teclear)
        .function("borrarTecla", &EjercicioWeb::borrarTecla)
        .function("olvidarTecleado", &EjercicioWeb::olvidarTecleado)
        .function("confirmar", &EjercicioWeb::confirmar)
        .function("borrar", &EjercicioWeb::borrar)
        .function("anadirPar", &EjercicioWeb::anadirPar)
        .function("quitarPar", &EjercicioWeb::quitarPar)
        .function("cambiarFase", &EjercicioWeb::cambiarFase)
        .function("comprobar", &EjercicioWeb::comprobar)
        .function("pasoSolucion", &EjercicioWeb::pasoSolucion)
        .function("informe", &EjercicioWeb::informe)
        .function("anunciarOtro", &EjercicioWeb::anunciarOtro)
        .function("aviso", &aviso)
        .function("avisoEsError", &EjercicioWeb::avisoEsError)
        .function("titulo", &EjercicioWeb::titulo)
        .function("nota", &nota)
        .function("enFinales", &EjercicioWeb::enFinales)
        .function("seleccion", &EjercicioWeb::seleccion)
        .function("usaTabla", &EjercicioWeb::usaTabla)
        .function("pares", &pares)
        .function("piezas", &piezas)
        .function("listaPiezas", &listaPiezas)
        .function("etiquetas", &etiquetas);
}
