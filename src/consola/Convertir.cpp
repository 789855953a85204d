// SPDX-License-Identifier: GPL-3.0-or-later
// `ved --convertir` and `ved --ejemplos`.

#include <algorithm>
#include <ostream>
#include <string>

#include "consola/Imagenes.h"
#include "documento/FuentesImagen.h"
#include "documento/VedDoc.h"

namespace consola {

int convertir(const Orden& orden, std::ostream&, std::ostream& errores)
{
    CVedDoc doc;
    if (!abrirImagen(doc, orden.archivo, errores))
        return salidaArchivo;
    // A .ved goes out through the document's own save: the very bytes the window writes.
    std::string motivo;
    if (!imagenes::escribir(doc, orden.salida, motivo)) {
        if (!motivo.empty() && motivo[0] >= 'A' && motivo[0] <= 'Z')
            motivo[0] = static_cast<char>(motivo[0] - 'A' + 'a');
        errores << "ved: " << motivo << '\n';
        return salidaArchivo;
    }
    return salidaBien;
}

int listarEjemplos(std::ostream& salida, std::ostream& errores)
{
    const auto& lista = imagenes::ejemplos();
    if (lista.empty()) {
        errores << "ved: esta versión de Ved no trae ejemplos.\n";
        return salidaArchivo;
    }
    std::size_t ancho = 0;
    for (const auto& e : lista)
        ancho = std::max(ancho, e.nombre.size());
    std::string s;
    for (const auto& e : lista)
        s += e.nombre + std::string(ancho + 2 - e.nombre.size(), ' ') + e.nota + '\n';
    s += "\nÁbralos con «ved --ejemplo NOMBRE» o úselos como «ejemplo:NOMBRE» en lugar de un archivo.\n";
    salida << s;
    return salidaBien;
}

} // namespace consola
