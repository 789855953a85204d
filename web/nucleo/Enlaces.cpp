// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's scripts call: the lesson, files in and out, the picture as
// drawing orders. Files pass through the module's own memory file system,
// so they are read and written by the very code the desktop uses.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "documento/Celdas.h"
#include "documento/Estadisticas.h"
#include "documento/FuentesImagen.h"
#include "documento/TextosArchivo.h"
#include "documento/VedDoc.h"
#include "leccion/Pistas.h"
#include "leccion/Pseudocodigo.h"
#include "leccion/Reproduccion.h"
#include "nucleo/LeccionWeb.h"
#include "recursos.h"
#include "vista/Adornos.h"

using emscripten::val;

namespace {

// The name a file keeps in the messages, without any folder.
std::string nombreLocal(const std::string& nombre)
{
    const auto barra = nombre.find_last_of("/\\");
    std::string n = barra == std::string::npos ? nombre : nombre.substr(barra + 1);
    return n.empty() || n == "." || n == ".." ? std::string("imagen") : n;
}

class Leccion {
public:
    Leccion(int ancho, int alto) : leccion(marco::Tamano{ancho, alto}) {}

    void raton(int que, int boton, int x, int y)
    {
        leccion.raton(static_cast<web::LeccionWeb::Raton>(que),
                      boton == 0 ? marco::Boton::izquierdo : marco::Boton::derecho, x, y);
    }

    // Row-major, one '0' or '1' per cell.
    std::string celdas() const
    {
        std::string r;
        r.reserve(CVedDoc::bytesArchivo);
        for (const auto& fila : leccion.celdas())
            for (const signed char c : fila)
                r.push_back(c ? '1' : '0');
        return r;
    }
    bool ponerCeldas(const std::string& texto) { return leerCeldas(texto, false); }
    bool abrirCeldas(const std::string& texto) { return leerCeldas(texto, true); }
    bool leerCeldas(const std::string& texto, bool abierta)
    {
        if (texto.size() != CVedDoc::bytesArchivo)
            return false;
        Celdas nuevas{};
        for (std::size_t i = 0; i < texto.size(); ++i) {
            if (texto[i] != '0' && texto[i] != '1')
                return false;
            nuevas[i / CVedDoc::tam][i % CVedDoc::tam] = texto[i] == '1' ? 1 : 0;
        }
        if (abierta)
            leccion.abrirCeldas(nuevas);
        else
            leccion.ponerCeldas(nuevas);
        return true;
    }
    void invertir() { leccion.ponerCeldas(celdasInvertidas(leccion.celdas())); }
    void borrar() { leccion.ponerCeldas(Celdas{}); }
    void aleatoria(double semilla, int densidad)
    {
        leccion.ponerCeldas(celdasAleatorias(static_cast<std::uint32_t>(semilla), densidad));
    }

    // Opens the bytes of a file as the desktop opens a file of that name;
    // empty on success, else the Spanish sentence of why not (nothing changed).
    std::string abrir(const std::string& nombre, const std::string& bytes)
    {
        const std::string ruta = nombreLocal(nombre);
        {
            std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
            f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        const bool esVed = imagenes::formatoDe(ruta) == imagenes::Formato::ved; // by its first bytes, too
        CVedDoc abierto;
        std::string motivo;
        const bool bien = imagenes::abrir(abierto, ruta, motivo);
        std::remove(ruta.c_str());
        if (!bien)
            return motivo.empty() ? "No se puede abrir «" + ruta + "»." : motivo;
        // The desktop takes a short .ved as the first cells of an image and
        // never reads past the last; the page says the file is not one image.
        if (esVed && bytes.size() != CVedDoc::bytesArchivo) {
            const std::string cuantos = bytes.size() == 1 ? std::string("1 byte")
                                                          : std::to_string(bytes.size()) + " bytes";
            return "No se puede abrir " + archivos::citar(ruta) + ": no es una imagen de Ved (tiene " + cuantos
                   + " y una imagen de Ved tiene exactamente " + std::to_string(CVedDoc::bytesArchivo)
                   + ", uno por celda).";
        }
        leccion.abrirCeldas(abierto.imagen);
        return {};
    }
    // The image in a file format by the name's extension (.ved or .pbm); empty on failure.
    std::string guardar(const std::string& nombre)
    {
        const std::string ruta = nombreLocal(nombre);
        CVedDoc copia;
        copia.imagen = leccion.celdas();
        std::string motivo;
        if (!imagenes::escribir(copia, ruta, motivo))
            return {};
        std::ifstream f(ruta, std::ios::binary);
        std::ostringstream todo;
        todo << f.rdbuf();
        f.close();
        std::remove(ruta.c_str());
        return todo.str();
    }

    bool puedeDeshacer() const { return leccion.puedeDeshacer(); }
    bool puedeRehacer() const { return leccion.puedeRehacer(); }
    void deshacer() { leccion.deshacer(); }
    void rehacer() { leccion.rehacer(); }
    // "Modo pregunta": asks before step n when it has a question still open;
    // the question's text, or empty.
    std::string pregunta(int n)
    {
        leccion::Leccion& l = leccion.curso();
        return l.preguntar(n) ? l.pendiente()->texto : std::string();
    }
    int pasoPendiente() const { return leccion.curso().pasoPendiente(); }
    // The answer typed in the page, digit by digit as the desktop takes it:
    // {veredicto} once answered, {aviso} when the text is no label.
    val responder(const std::string& texto)
    {
        leccion::Leccion& l = leccion.curso();
        val r = val::object();
        if (!l.pendiente())
            return r;
        l.preguntar(l.pasoPendiente()); // what was typed before starts over
        bool etiqueta = !texto.empty();
        for (const char c : texto)
            etiqueta = etiqueta && c >= '0' && c <= '9' && l.escribir(c - '0');
        if (texto.empty())
            r.set("aviso", std::string(leccion::pistas::escribirPrimero));
        else if (!etiqueta)
            r.set("aviso",
                  "«" + texto + "» no es una etiqueta: escriba un número entero positivo de cinco cifras como mucho.");
        else
            r.set("veredicto", l.responderEscrito());
        return r;
    }
    void saltar() { leccion.curso().saltar(); }
    void retirar() { leccion.curso().retirar(); }
    std::string recuento() const { return leccion.curso().recuento(); }
    std::string veredicto(int n) { return leccion.curso().tomarVeredicto(n); }

    // The final hold's components: {etiqueta, area, filas, columnas, centro}, as the desktop's list shows them.
    val componentes() const
    {
        val r = val::array();
        int i = 0;
        for (const Componente& k : leccion.componentes()) {
            val c = val::object();
            c.set("etiqueta", k.etiqueta);
            c.set("area", k.area);
            c.set("filas", std::to_string(k.filaMin) + "-" + std::to_string(k.filaMax));
            c.set("columnas", std::to_string(k.columnaMin) + "-" + std::to_string(k.columnaMax));
            c.set("centro",
                  "(" + dosDecimales(k.sumaFilas, k.area) + ", " + dosDecimales(k.sumaColumnas, k.area) + ")");
            r.set(i++, c);
        }
        return r;
    }
    val celdasDe(int etiqueta) const
    {
        const std::vector<int> v = leccion.celdasDe(etiqueta);
        val r = val::array();
        for (std::size_t i = 0; i < v.size(); ++i)
            r.set(i, v[i]);
        return r;
    }

    // [left, top, right, bottom] around the cells a waiting question asks about; empty when none.
    val contornoPregunta() const
    {
        val r = val::array();
        int i = 0;
        for (const int v : leccion.contornoPregunta())
            r.set(i++, v);
        return r;
    }
    // The lines of the algorithm the step on screen carried out, increasing.
    val lineasEncendidas() const
    {
        val r = val::array();
        int i = 0;
        for (const int n : leccion.lineasEncendidas())
            r.set(i++, n);
        return r;
    }
    // The step a jump lands on from the step on screen ("etiquetaNueva",
    // "equivalencia" or "fila"), as the desktop's "Saltar" commands do it:
    // only while the run shows a step; 0 when there is none to go to.
    int destinoSalto(const std::string& tipo, bool adelante) const
    {
        const int actual = leccion.paso();
        if (actual < 1 || actual > leccion.total())
            return 0;
        const leccion::Salto salto = tipo == "etiquetaNueva"  ? leccion::Salto::etiquetaNueva
                                     : tipo == "equivalencia" ? leccion::Salto::equivalencia
                                                              : leccion::Salto::fila;
        return leccion.curso().saltar(actual, salto, adelante);
    }

    // "Modo ejercicio": the attempt belongs to this lesson; the page never deletes it.
    web::EjercicioWeb* ejercicio() { return &leccion.ejercicio(); }
    bool entrarEjercicio() { return leccion.entrarEjercicio(); }
    bool ejercicioEnPantalla() const { return leccion.ejercicioEnPantalla(); }
    bool clicEjercicio(int x, int y) { return leccion.clicEjercicio(x, y); }
    // A lesson laid out again takes over the attempt of the one it replaces.
    void heredarEjercicio(Leccion& vieja) { leccion.ejercicio() = vieja.leccion.ejercicio(); }

    void editar() { leccion.editar(); }
    void elegir(int modo, bool cuatro) { leccion.elegir(modo, cuatro); }
    int modo() const { return leccion.modo(); }
    bool adyacencia4() const { return leccion.adyacencia4(); }
    int total() const { return leccion.total(); }
    int paso() const { return leccion.paso(); }
    void irAlPaso(int n) { leccion.irAlPaso(n); }
    std::string textoEstado() const { return leccion.textoEstado(); }

    int ancho() { return leccion.extension().ancho; }
    int alto() { return leccion.extension().alto; }
    void ponerAdornos(bool numeros, bool colores) { leccion.ponerAdornos(numeros, colores); }
    // {izquierda, arriba, derecha, abajo}: the room the numbers take around the extent.
    val bandas() const
    {
        const adornos::Bandas b = leccion.bandas();
        val r = val::object();
        r.set("izquierda", b.izquierda);
        r.set("arriba", b.arriba);
        r.set("derecha", b.derecha);
        r.set("abajo", b.abajo);
        return r;
    }

    // The picture on screen: a view of the orders (valid until the next call
    // into the module); their texts are `textosDesde`'s.
    val ordenes()
    {
        const web::Dibujo& d = leccion.cuadro();
        return val(emscripten::typed_memory_view(d.ordenes().size(), d.ordenes().data()));
    }

private:
    web::LeccionWeb leccion;
};

// The commands the page names as the desktop does, for playing to know which stop it.
int ordenDe(const std::string& nombre)
{
    static const std::pair<const char*, int> ordenes[] = {
        {"accionPasoSiguiente", ids::pasoSiguiente}, {"accionTerminar", ids::terminar},
        {"accionPasoAnterior", ids::pasoAnterior},   {"accionReiniciar", ids::reiniciar},
        {"accionIrAlPaso", ids::irAlPaso},           {"accionInterrumpir", ids::interrumpir},
    };
    for (const auto& [n, id] : ordenes)
        if (nombre == n)
            return id;
    return 0;
}

// "Reproducir": the pace and when it stops, as the desktop decides them.
class Reproduccion {
public:
    bool activa() const { return r.activa(); }
    std::string velocidad() const { return leccion::claveDe(r.velocidad()); }
    void ponerVelocidad(const std::string& clave) { r.ponerVelocidad(leccion::velocidadDeClave(clave)); }
    std::string textoVelocidad() const { return leccion::textoVelocidad(r.velocidad()); }
    int intervalo() const { return r.intervalo(); }
    void empezar() { r.empezar(); }
    void parar() { r.parar(); }
    bool antesDeOrden(const std::string& nombre, bool propia) { return r.antesDeOrden(ordenDe(nombre), propia); }
    // "pulsar", "esperar" or "parar".
    std::string latido(bool pregunta, bool siguiente, bool enEsperaFinal)
    {
        switch (r.latido(pregunta, siguiente, enEsperaFinal)) {
        case leccion::Latido::pulsar: return "pulsar";
        case leccion::Latido::esperar: return "esperar";
        case leccion::Latido::parar: break;
        }
        return "parar";
    }

private:
    leccion::Reproduccion r;
};

// The lesson's hints, in the page's words.
val pistas()
{
    namespace p = leccion::pistas;
    val r = val::object();
    r.set("escribirRespuesta", std::string(p::escribirRespuesta));
    r.set("escribirPrimero", std::string(p::escribirPrimero));
    r.set("salirDelFinal", std::string(p::salirDelFinal));
    r.set("interrumpido", std::string(p::interrumpido));
    r.set("preguntaActivada", p::modoPregunta(true));
    r.set("preguntaDesactivada", p::modoPregunta(false));
    r.set("editarImagen", p::pulsacionEnLaImagen(true));
    r.set("interrumpirParaEditar", p::pulsacionEnLaImagen(false));
    return r;
}

// The listing of mode 1..4 as the lesson panel shows it: its parts, each a
// title and lines {numero, sangria, palabras: [{texto, clave}]}, the control
// words marked so the page sets them in bold.
val pseudocodigo(int modo)
{
    val partes = val::array();
    int i = 0;
    for (const leccion::ParteCodigo& p : leccion::pseudocodigo(modo)) {
        val lineas = val::array();
        int j = 0;
        for (const leccion::LineaCodigo& l : p.lineas) {
            val palabras = val::array();
            int k = 0;
            std::istringstream texto(l.texto);
            for (std::string w; texto >> w;) {
                val palabra = val::object();
                palabra.set("clave", leccion::esPalabraClave(w));
                palabra.set("texto", w);
                palabras.set(k++, palabra);
            }
            val linea = val::object();
            linea.set("numero", l.numero);
            linea.set("sangria", l.sangria);
            linea.set("palabras", palabras);
            lineas.set(j++, linea);
        }
        val parte = val::object();
        parte.set("titulo", p.titulo);
        parte.set("lineas", lineas);
        partes.set(i++, parte);
    }
    return partes;
}

// The texts the orders name, from index `conocidos` on: the page keeps those
// it has, and a text keeps its index for as long as the module runs.
val textosDesde(int conocidos)
{
    const std::vector<std::string>& t = web::Dibujo::textosConocidos();
    val r = val::array();
    for (std::size_t i = static_cast<std::size_t>(std::max(conocidos, 0)), j = 0; i < t.size(); ++i, ++j)
        r.set(j, val(t[i]));
    return r;
}

// The colour of the component at `indice` (in increasing final label) when
// the picture colours them, as 0xRRGGBB: the list shows the same.
int colorComponente(int indice)
{
    const marco::Color c = adornos::colorComponente(indice);
    return (c.r << 16) | (c.g << 8) | c.b;
}

} // namespace

EMSCRIPTEN_BINDINGS(ved)
{
    emscripten::class_<Leccion>("Leccion")
        .constructor<int, int>()
        .function("raton", &Leccion::raton)
        .function("celdas", &Leccion::celdas)
        .function("ponerCeldas", &Leccion::ponerCeldas)
        .function("abrirCeldas", &Leccion::abrirCeldas)
        .function("invertir", &Leccion::invertir)
        .function("borrar", &Leccion::borrar)
        .function("aleatoria", &Leccion::aleatoria)
        .function("abrir", &Leccion::abrir)
        .function("guardar", &Leccion::guardar)
        .function("puedeDeshacer", &Leccion::puedeDeshacer)
        .function("puedeRehacer", &Leccion::puedeRehacer)
        .function("deshacer", &Leccion::deshacer)
        .function("rehacer", &Leccion::rehacer)
        .function("pregunta", &Leccion::pregunta)
        .function("pasoPendiente", &Leccion::pasoPendiente)
        .function("responder", &Leccion::responder)
        .function("saltar", &Leccion::saltar)
        .function("retirar", &Leccion::retirar)
        .function("recuento", &Leccion::recuento)
        .function("veredicto", &Leccion::veredicto)
        .function("componentes", &Leccion::componentes)
        .function("celdasDe", &Leccion::celdasDe)
        .function("lineasEncendidas", &Leccion::lineasEncendidas)
        .function("contornoPregunta", &Leccion::contornoPregunta)
        .function("destinoSalto", &Leccion::destinoSalto)
        .function("ejercicio", &Leccion::ejercicio, emscripten::allow_raw_pointers())
        .function("entrarEjercicio", &Leccion::entrarEjercicio)
        .function("ejercicioEnPantalla", &Leccion::ejercicioEnPantalla)
        .function("clicEjercicio", &Leccion::clicEjercicio)
        .function("heredarEjercicio", &Leccion::heredarEjercicio)
        .function("editar", &Leccion::editar)
        .function("elegir", &Leccion::elegir)
        .function("modo", &Leccion::modo)
        .function("adyacencia4", &Leccion::adyacencia4)
        .function("total", &Leccion::total)
        .function("paso", &Leccion::paso)
        .function("irAlPaso", &Leccion::irAlPaso)
        .function("textoEstado", &Leccion::textoEstado)
        .function("ancho", &Leccion::ancho)
        .function("alto", &Leccion::alto)
        .function("ponerAdornos", &Leccion::ponerAdornos)
        .function("bandas", &Leccion::bandas)
        .function("ordenes", &Leccion::ordenes);
    emscripten::class_<Reproduccion>("Reproduccion")
        .constructor<>()
        .function("activa", &Reproduccion::activa)
        .function("velocidad", &Reproduccion::velocidad)
        .function("ponerVelocidad", &Reproduccion::ponerVelocidad)
        .function("textoVelocidad", &Reproduccion::textoVelocidad)
        .function("intervalo", &Reproduccion::intervalo)
        .function("empezar", &Reproduccion::empezar)
        .function("parar", &Reproduccion::parar)
        .function("antesDeOrden", &Reproduccion::antesDeOrden)
        .function("latido", &Reproduccion::latido);
    emscripten::function("pistas", &pistas);
    emscripten::function("pseudocodigo", &pseudocodigo);
    emscripten::function("colorComponente", &colorComponente);
    emscripten::function("textosDesde", &textosDesde);
}
