// SPDX-License-Identifier: GPL-3.0-or-later
// `ved --etiquetar`: runs a labeling on the real view, pressing "Paso siguiente"
// whenever it waits, and prints the steps, the equivalence table and the labels.
// Given several files it labels each in turn, under a line naming it.

#include <charconv>
#include <ostream>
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
    // Each row written in place: a string per label cost more than the labeling.
    char fila[CVedDoc::tam * 12];
    for (int f = 0; f < CVedDoc::tam; ++f) {
        char* p = fila;
        for (int c = 0; c < CVedDoc::tam; ++c) {
            if (c > 0)
                *p++ = ' ';
            p = std::to_chars(p, fila + sizeof fila, etiquetas[f][c]).ptr;
        }
        *p++ = '\n';
        s.append(fila, p);
    }
    if (orden.estadisticas)
        s += textoEstadisticas(etiquetas);
    return true;
}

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
    int estado = salidaBien;
    std::string s;
    for (const std::string& archivo : orden.archivos) {
        s = "archivo: ";
        s += archivo;
        s += '\n';
        if (!etiquetarArchivo(doc, orden, representacion, archivo, s, errores, lineas)) {
            estado = salidaArchivo;
            continue;
        }
        s += '\n';
        if (escribirResultado(salida, s, errores) != salidaBien)
            return salidaArchivo; // the output is gone: nothing more can be told
    }
    return estado;
}

int etiquetar(const Orden& orden, std::ostream& salida, std::ostream& errores)
{
    return etiquetar(orden, salida, errores, {});
}

} // namespace consola
