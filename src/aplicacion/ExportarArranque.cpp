// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ExportarArranque.h"

#include "vista/Pantallas.h"

ArranqueExportacion::ArranqueExportacion(const consola::Orden& orden, int argc, char** argv, const std::string& queNoSe,
                                         std::ostream& errores)
    : pantalla(orden.disposicionGrande ? pantallas::grande : pantallas::pequena)
{
    if (!consola::abrirImagen(doc, orden.archivo, errores)) {
        salida = consola::salidaArchivo;
        return;
    }
    aplicacion.emplace(argc, argv, queNoSe, errores);
    if (!aplicacion->lista())
        salida = consola::salidaLlamada;
}
