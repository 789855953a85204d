// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/Exportar.h"
#include "vista/Pantallas.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "aplicacion/ExportarArranque.h"
#include "aplicacion/ImagenConNumeros.h"
#include "aplicacion/LienzoExportacion.h"
#include "documento/EscrituraSegura.h"
#include "documento/TextosArchivo.h"
#include "documento/VedDoc.h"
#include "leccion/VentanaAutomatica.h"
#include "marco/qt/ImagenVista.h"
#include "recursos.h"
#include "vista/VedView.h"

namespace {

// The picture is made into PNG bytes in memory, where nothing can fail for
// want of disk; writing them is ours, checked, with the same safe save as an
// image's. "-" sends them to standard output, for a pipe.
bool guardarPNG(const QImage& imagen, const consola::Orden& orden, std::ostream& salida, std::ostream& errores)
{
    QByteArray png;
    QBuffer memoria(&png);
    if (!memoria.open(QIODevice::WriteOnly) || !imagen.save(&memoria, "PNG")) {
        errores << "ved: no se ha podido convertir la imagen a PNG.\n";
        return false;
    }
    const std::string_view bytes(png.constData(), static_cast<std::size_t>(png.size()));
    if (orden.salida == "-")
        return consola::escribirResultado(salida, bytes, errores) == consola::salidaBien;
    // What a killed export left beside the file goes first.
    const auto barra = orden.salida.rfind('/');
    archivos::retirarTemporalesAbandonados(barra == std::string::npos ? "."
                                           : barra == 0               ? "/"
                                                                      : orden.salida.substr(0, barra));
    // The name as given, byte for byte: the file system's own encoding.
    archivos::FalloEscritura fallo;
    if (!archivos::escribirArchivo(orden.salida, bytes.data(), bytes.size(), fallo, orden.archivo)) {
        errores << "ved: no se puede escribir " << archivos::citar(orden.salida) << ": "
                << archivos::motivoEscritura(fallo) << ".\n";
        return false;
    }
    return true;
}

} // namespace

int exportarImagen(const consola::Orden& orden, int argc, char** argv, std::ostream& errores)
{
    return exportarImagen(orden, argc, argv, std::cout, errores);
}

int exportarImagen(const consola::Orden& orden, int argc, char** argv, std::ostream& salida, std::ostream& errores)
{
    // A picture is no text for a terminal: "-" is for a pipe or a redirection.
    if (orden.salida == "-" && salida.rdbuf() == std::cout.rdbuf() && ::isatty(STDOUT_FILENO)) {
        errores << "ved: la salida estándar es una terminal; envíe el PNG a un archivo o a una tubería "
                   "(por ejemplo, «ved --exportar - imagen.ved > imagen.png»).\n";
        return consola::salidaArchivo;
    }
    ArranqueExportacion arranque(orden, argc, argv, "no se puede dibujar la imagen", errores);
    if (arranque.fallo() != 0)
        return arranque.fallo();
    CVedDoc& doc = arranque.doc;
    leccion::VentanaAutomatica ventana(&errores, arranque.pantalla);
    CVedView vista(doc, ventana);
    // Only the final hold is written, and a run passed with "Terminar" holds
    // the same final picture as one stepped through to the end (the view's
    // tests compare the two pixel by pixel), so every wait is passed with
    // "Terminar": the steps in between are neither waited for nor repainted.
    LienzoExportacion lienzo(ventana, vista, ids::terminar);
    std::optional<QImage> final;
    ventana.alEsperar = [&] {
        lienzo.repintarSiHaceFalta();
        if (vista.enResultadoFinal() && !final)
            final = lienzo.imagen().copy();
    };

    QImage imagen;
    const int comando = consola::comandoDeAlgoritmo(orden.algoritmo);
    if (comando == 0) {
        imagen = marco::imagenDeVista(vista);
    } else {
        doc.adyacencia4 = orden.adyacencia4 ? 1 : 0;
        // The toolbar road a user takes: labeling, the representation, then the
        // first step; the run returns once the final hold is over.
        vista.ejecutar(ids::etiquetar);
        vista.ejecutar(comando);
        lienzo.repintarSiHaceFalta(); // the user sees the choice before pressing
        vista.ejecutar(ids::terminar);
        if (!final) {
            errores << "ved: el etiquetado ha terminado sin mostrar su resultado final.\n";
            return consola::salidaArchivo;
        }
        imagen = *final;
    }

    if (orden.numeros)
        imagen = conNumeros(imagen, vista);
    if (!guardarPNG(imagen, orden, salida, errores))
        return consola::salidaArchivo;
    return consola::salidaBien;
}
