// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's "Hoja de ejercicios…" calls: the sheet made from the
// dialog's fields, and each page as drawing orders for a canvas.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "nucleo/HojaWeb.h"

using emscripten::val;

namespace {

class Hoja {
public:
    std::string preparar(int algoritmo, bool adyacencia4, const std::string& cantidad, const std::string& densidad,
                         const std::string& semilla, bool soloActual, const std::string& celdas,
                         const std::string& nombre)
    {
        return hoja.preparar(algoritmo, adyacencia4, cantidad, densidad, semilla, soloActual, celdas, nombre);
    }
    int paginas() const { return hoja.paginas(); }
    int ejercicios() const { return hoja.ejercicios(); }
    int ancho() const { return web::HojaWeb::anchoPagina; }
    int alto() const { return web::HojaWeb::altoPagina; }

    // Page k drawn; `medir(texto, altura, negrita)` gives a text's width in the
    // page's fonts, so that lines break where the canvas needs.
    void dibujar(int k, val medir)
    {
        web::HojaWeb::Medida medida;
        if (medir.typeOf().as<std::string>() == "function")
            medida = [&medir](const std::string& t, int altura, bool negrita) {
                return medir(t, altura, negrita).as<int>();
            };
        actual = &hoja.dibujar(k, medida);
    }
    // The page drawn last: a view of the orders (valid until the next call
    // into the module) and its texts.
    val ordenes() const
    {
        if (!actual)
            return val::array();
        return val(emscripten::typed_memory_view(actual->ordenes().size(), actual->ordenes().data()));
    }
    // The orders name each text by its index among all the module knows.
    val textos() const
    {
        val r = val::array();
        if (actual)
            for (std::size_t i = 0; i < web::Dibujo::textosConocidos().size(); ++i)
                r.set(i, val(web::Dibujo::textosConocidos()[i]));
        return r;
    }
    // The heading of the page drawn last, for the canvas to write in bold:
    // [{x, y, altura, texto}], y at the top of the line.
    val titulo() const
    {
        val r = val::array();
        int i = 0;
        for (const web::HojaWeb::Renglon& l : hoja.titulo()) {
            val o = val::object();
            o.set("x", l.x);
            o.set("y", l.y);
            o.set("altura", l.altura);
            o.set("texto", l.texto);
            r.set(i++, o);
        }
        return r;
    }
    std::string descripcion(int k) const { return hoja.descripcion(k); }
    // The first grid of the page drawn last, for tests and for people who embed the page.
    val cuadricula() const
    {
        const web::HojaWeb::Cuadricula c = hoja.primeraCuadricula();
        val r = val::object();
        r.set("x", c.x);
        r.set("y", c.y);
        r.set("lado", c.lado);
        return r;
    }

private:
    web::HojaWeb hoja;
    const web::Dibujo* actual = nullptr;
};

} // namespace

EMSCRIPTEN_BINDINGS(ved_hoja)
{
    emscripten::class_<Hoja>("Hoja")
        .constructor<>()
        .function("preparar", &Hoja::preparar)
        .function("paginas", &Hoja::paginas)
        .function("ejercicios", &Hoja::ejercicios)
        .function("ancho", &Hoja::ancho)
        .function("alto", &Hoja::alto)
        .function("dibujar", &Hoja::dibujar)
        .function("ordenes", &Hoja::ordenes)
        .function("textos", &Hoja::textos)
        .function("titulo", &Hoja::titulo)
        .function("descripcion", &Hoja::descripcion)
        .function("cuadricula", &Hoja::cuadricula);
}
