// `ved --etiquetar`: runs a labeling on the real view, pressing "Paso siguiente"
// whenever it waits, and prints the steps, the equivalence table and the labels.

#include <ostream>
#include <string>

#include "consola/Consola.h"
#include "consola/Imagenes.h"
#include "consola/VentanaAutomatica.h"
#include "documento/EtiquetasCeldas.h"
#include "documento/VedDoc.h"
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
        texto += "Paso " + std::to_string(evento.numero) + ": " + descripcion::describir(evento) + '\n';
    }
    void ejecucionTerminada() override {}

    std::string texto;
};

} // namespace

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

    VentanaAutomatica ventana(&errores);
    CVedView vista(doc, ventana);
    ventana.asignarVista(&vista);
    PasosEscritos pasos;
    if (orden.pasos)
        vista.asignarObservador(&pasos);

    vista.ejecutar(ids::etiquetar);
    if (!orden.adyacencia4)
        vista.ejecutar(ids::adyacencia);
    vista.ejecutar(representacion);
    vista.ejecutar(ids::pasoSiguiente); // the press that starts the run

    std::string s = pasos.texto;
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
    if (orden.estadisticas)
        s += textoEstadisticas(etiquetas);
    return escribirResultado(salida, s, errores);
}

} // namespace consola
