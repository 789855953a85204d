// SPDX-License-Identifier: GPL-3.0-or-later
// `ved --ejercicios SALIDA.pdf …`: the sheet from the command line, with no
// display.

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "aplicacion/AplicacionDibujo.h"
#include "aplicacion/HojaEjercicios.h"
#include "consola/Consola.h"
#include "documento/VedDoc.h"

namespace ejercicios {

int hojaDesdeConsola(const consola::Orden& orden, int argc, char** argv, std::ostream& errores)
{
    PedidoHoja pedido{orden.algoritmo, orden.adyacencia4, {}};
    if (orden.archivos.empty()) {
        const std::string error = ejerciciosAleatorios(orden.cantidad, orden.densidad,
                                                       static_cast<std::uint32_t>(orden.semilla), pedido.ejercicios);
        if (!error.empty()) {
            errores << "ved: " << error << ".\n";
            return consola::salidaLlamada;
        }
    }
    for (const std::string& archivo : orden.archivos) {
        CVedDoc doc;
        if (!consola::abrirImagen(doc, archivo, errores))
            return consola::salidaArchivo;
        pedido.ejercicios.push_back({archivo, 0, 0, doc.imagen});
    }
    const AplicacionDibujo aplicacion(argc, argv, "no se puede dibujar la hoja de ejercicios", errores);
    if (!aplicacion.lista())
        return consola::salidaLlamada;
    // Any of the images may be the output under another name: that one must stay as it is.
    std::string intocable = orden.archivos.empty() ? std::string() : orden.archivos.front();
    for (const std::string& archivo : orden.archivos) {
        std::error_code e;
        if (std::filesystem::equivalent(archivo, orden.salida, e))
            intocable = archivo;
    }
    const std::string error = escribirHoja(pedido, orden.salida, intocable);
    if (!error.empty()) {
        errores << "ved: " << error << ".\n";
        return consola::salidaArchivo;
    }
    return consola::salidaBien;
}

} // namespace ejercicios
