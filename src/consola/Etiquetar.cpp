// SPDX-License-Identifier: GPL-3.0-or-later
// `ved --etiquetar`: runs a labeling on the real view, pressing "Paso siguiente"
// whenever it waits, and prints the steps, the equivalence table and the labels.
// Given several files it labels each in turn, under a line naming it.

#include <charconv>
#include <cstring>
#include <ostream>
#include <streambuf>
#include <string>

#include "consola/Consola.h"
#include "consola/Imagenes.h"
#include "documento/EtiquetasCeldas.h"
#include "documento/VedDoc.h"
#include "leccion/VentanaAutomatica.h"
#include "recursos.h"
#include "vista/DescripcionPasos.h"
#include "vista/ObservadorPasos.h"
#include "vista/VedView.h"

namespace consola {

namespace {

// "N " for every label under 100, padded to four bytes, and its length: most
// labels of a grid are written with one copy.
struct Cifras {
    char texto[100][4];
    unsigned char largo[100];
};
constexpr Cifras cifras = [] {
    Cifras c{};
    for (int e = 0; e < 100; ++e) {
        int n = 0;
        if (e >= 10)
            c.texto[e][n++] = static_cast<char>('0' + e / 10);
        c.texto[e][n++] = static_cast<char>('0' + e % 10);
        c.texto[e][n++] = ' ';
        c.largo[e] = static_cast<unsigned char>(n);
    }
    return c;
}();

// Label `e` and a space at `p`; up to four bytes past the end are written.
char* escribirEtiqueta(char* p, char* fin, int e)
{
    if (static_cast<unsigned>(e) < 100) {
        std::memcpy(p, cifras.texto[e], 4);
        return p + cifras.largo[e];
    }
    p = std::to_chars(p, fin, e).ptr;
    *p = ' ';
    return p + 1;
}

// "Paso N: …", one line per step the run showed, the end of the run included.
class PasosEscritos : public ObservadorPasos {
public:
    void pasoMostrado(const EventoPaso& evento) override
    {
        texto += "Paso ";
        texto += std::to_string(evento.numero);
        texto += ": ";
        texto += descripcion::describir(evento);
        if (lineas) {
            const std::string l = lineas(evento.modo, evento);
            if (!l.empty())
                texto += ' ' + l;
        }
        texto += '\n';
    }
    void ejecucionTerminada() override {}

    std::string texto;
    LineasDePaso lineas; // none: the step texts alone
};

// One file's usual output, appended to `s`; false (and nothing appended) when
// the file cannot be used, which is told on `errores`.
// `doc` is a batch's one document: each file is opened into it as into a
// fresh one, so its storage serves every file instead of being built and
// freed per file.
bool etiquetarArchivo(CVedDoc& doc, const Orden& orden, int representacion, const std::string& archivo, std::string& s,
                      std::ostream& errores, const LineasDePaso& lineas)
{
    doc.modo = modoEdicion;
    doc.adyacencia4 = 1;
    doc.ponerError("");
    doc.soloModo = orden.algoritmo; // the other representations would go unread
    if (!abrirImagen(doc, archivo, errores))
        return false;

    leccion::VentanaAutomatica ventana(&errores);
    CVedView vista(doc, ventana);
    ventana.asignarVista(&vista);
    PasosEscritos pasos;
    if (orden.conLineas)
        pasos.lineas = lineas;
    if (orden.pasos)
        vista.asignarObservador(&pasos);

    vista.ejecutar(ids::etiquetar);
    if (!orden.adyacencia4)
        vista.ejecutar(ids::adyacencia);
    vista.ejecutar(representacion);
    vista.ejecutar(ids::pasoSiguiente); // the press that starts the run

    s += pasos.texto;
    if (orden.equivalencias) {
        s += "Equivalencias:";
        // A run by MAT blocks keeps no table.
        if (orden.algoritmo != modoMATs)
            for (int e = 0; e < vista.tablaEquivalencias().numElementos(); ++e) {
                s += " (";
                s += std::to_string(vista.tablaEquivalencias()[e].primero);
                s += ", ";
                s += std::to_string(vista.tablaEquivalencias()[e].segundo);
                s += ')';
            }
        s += '\n';
    }
    const EtiquetasCeldas etiquetas = etiquetasPorCelda(doc, orden.algoritmo);
    // The whole grid written in place and appended once: a string per label
    // cost more than the labeling.
    char grid[CVedDoc::tam * CVedDoc::tam * 12];
    char* p = grid;
    for (const auto& fila : etiquetas) {
        for (const int e : fila)
            p = escribirEtiqueta(p, grid + sizeof grid, e);
        p[-1] = '\n';
    }
    s.append(grid, p);
    if (orden.estadisticas)
        s += textoEstadisticas(etiquetas);
    return true;
}

// A batch's standard output, gathered and written in large pieces: a write
// per file cost as much as labeling a small image. Whatever goes to the error
// output sends what is gathered first, so that the two keep their order when
// they share a file or a terminal.
class SalidaLote : public std::streambuf {
public:
    SalidaLote(std::ostream& unaSalida, std::ostream& unosErrores) : salida(unaSalida), erroresReales(unosErrores)
    {
        pendiente.reserve(tamPieza + tamPieza / 2);
    }

    // The output not yet written: `completo` bytes of files done, then the
    // file being labelled, which is written only once it is done.
    std::string pendiente;
    std::size_t completo = 0;

    // Writes the output of the files done; false once the output failed
    // (told on the error output, as a single run tells it).
    bool enviar()
    {
        if (!rota && completo > 0) {
            rota = escribirResultado(salida, std::string_view(pendiente).substr(0, completo), erroresReales)
                   != salidaBien;
            pendiente.erase(0, completo);
            completo = 0;
        }
        return !rota;
    }
    // A file is done: its output is written with the others' once enough gathered.
    bool terminado()
    {
        completo = pendiente.size();
        return completo < tamPieza || enviar();
    }
    bool salidaRota() const { return rota; }

protected:
    // Unbuffered: every piece of an error reaches the real error output at once.
    // Once the output failed, nothing more is told: a file-by-file batch would
    // have stopped at that file.
    int_type overflow(int_type c) override
    {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::not_eof(c);
        if (enviar())
            erroresReales.put(traits_type::to_char_type(c));
        return c;
    }
    std::streamsize xsputn(const char* texto, std::streamsize n) override
    {
        if (enviar())
            erroresReales.write(texto, n);
        return n;
    }
    int sync() override
    {
        erroresReales.flush();
        return 0;
    }

private:
    static constexpr std::size_t tamPieza = 64 * 1024;
    std::ostream& salida;
    std::ostream& erroresReales;
    bool rota = false;
};

} // namespace

int etiquetar(const Orden& orden, std::ostream& salida, std::ostream& errores, const LineasDePaso& lineas)
{
    const int representacion = comandoDeAlgoritmo(orden.algoritmo);
    if (representacion == 0) {
        errores << "ved: falta el algoritmo; use secuencias, arboles, mats o cuaternario\n";
        return salidaLlamada;
    }

    CVedDoc doc;
    if (orden.archivos.size() <= 1) {
        std::string s;
        if (!etiquetarArchivo(doc, orden, representacion, orden.archivo, s, errores, lineas))
            return salidaArchivo;
        return escribirResultado(salida, s, errores);
    }

    // A batch: each file under its name, in the order given; one that cannot be
    // used is told on `errores` and skipped, and the others are still labelled.
    SalidaLote lote(salida, errores);
    std::ostream erroresLote(&lote);
    std::string& s = lote.pendiente;
    int estado = salidaBien;
    for (const std::string& archivo : orden.archivos) {
        s += "archivo: ";
        s += archivo;
        s += '\n';
        if (!etiquetarArchivo(doc, orden, representacion, archivo, s, erroresLote, lineas)) {
            if (lote.salidaRota())
                return salidaArchivo;
            s.resize(lote.completo); // its name goes with it
            estado = salidaArchivo;
            continue;
        }
        s += '\n';
        if (!lote.terminado())
            return salidaArchivo; // the output is gone: nothing more can be told
    }
    if (!lote.enviar())
        return salidaArchivo;
    return estado;
}

int etiquetar(const Orden& orden, std::ostream& salida, std::ostream& errores)
{
    return etiquetar(orden, salida, errores, {});
}

} // namespace consola
