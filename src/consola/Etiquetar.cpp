// `ved --etiquetar`: runs a labeling on the real view, pressing "Paso siguiente"
// whenever it waits, and prints the steps, the equivalence table and the labels.

#include <ostream>
#include <string>

#include "consola/Consola.h"
#include "consola/VentanaConsola.h"
#include "documento/EtiquetasCeldas.h"
#include "documento/VedDoc.h"
#include "recursos.h"
#include "vista/VedView.h"

namespace consola {

int etiquetar(const Orden& orden, std::ostream& salida, std::ostream& errores)
{
    const int representacion = comandoDeAlgoritmo(orden.algoritmo);
    if (representacion == 0) {
        errores << "ved: falta el algoritmo; use secuencias, arboles, mats o cuaternario\n";
        return salidaLlamada;
    }

    CVedDoc doc;
    if (!abrirImagen(doc, orden.archivo, errores))
        return salidaArchivo;

    VentanaConsola ventana(errores);
    CVedView vista(doc, ventana);
    ventana.asignarVista(&vista);

    vista.ejecutar(ids::etiquetar);
    if (!orden.adyacencia4)
        vista.ejecutar(ids::adyacencia);
    vista.ejecutar(representacion);
    vista.ejecutar(ids::pasoSiguiente); // the press that starts the run

    std::string s;
    if (orden.pasos)
        for (std::size_t n = 0; n < ventana.pasos.size(); ++n)
            s += "Paso " + std::to_string(n + 1) + ": " + ventana.pasos[n] + '\n';
    if (orden.equivalencias) {
        s += "Equivalencias:";
        // A run by MAT blocks keeps no table.
        if (orden.algoritmo != modoMATs)
            for (int e = 0; e < vista.equivalencias.numElementos(); ++e)
                s += " (" + std::to_string(vista.equivalencias[e].primero) + ", "
                     + std::to_string(vista.equivalencias[e].segundo) + ")";
        s += '\n';
    }
    const EtiquetasCeldas etiquetas = etiquetasPorCelda(doc, orden.algoritmo);
    for (int f = 0; f < CVedDoc::tam; ++f) {
        for (int c = 0; c < CVedDoc::tam; ++c) {
            if (c > 0)
                s += ' ';
            s += std::to_string(etiquetas[f][c]);
        }
        s += '\n';
    }
    return escribirResultado(salida, s, errores);
}

} // namespace consola
