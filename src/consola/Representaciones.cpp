// SPDX-License-Identifier: GPL-3.0-or-later
#include "consola/Consola.h"

#include <ostream>
#include <string>

#include "documento/TextoRepresentaciones.h"
#include "documento/VedDoc.h"

namespace consola {

int representaciones(const Orden& orden, std::ostream& salida, std::ostream& errores)
{
    CVedDoc doc;
    if (!abrirImagen(doc, orden.archivo, errores))
        return salidaArchivo;

    // The whole text is built first, so a failure never leaves half an answer.
    std::string s;
    for (int f = 0; f < CVedDoc::tam; ++f) {
        const Secuencia& sec = doc.secuencias[f];
        s += "secuencia " + std::to_string(f) + ":";
        for (int i = 0; i < sec.numElementos(); ++i) {
            s += ' ';
            s += std::to_string(static_cast<int>(sec[i]));
        }
        s += '\n';
    }
    // Each value after a space, none after the colon of an empty tree.
    auto valores = [](const std::string& t) { return t.empty() ? t : std::string(1, ' ').append(t); };
    for (int f = 0; f < CVedDoc::tam; ++f)
        s += "arbol " + std::to_string(f) + ":" + valores(textoPreorden(doc.arboles[f])) + '\n';
    s += "cuaternario:" + valores(textoPreorden(doc.cuaternario)) + '\n';
    s += "mats:";
    for (int i = 0; i < doc.mats.numElementos(); ++i) {
        s += ' ';
        s += textoBloqueMAT(doc.mats[i]);
    }
    s += '\n';

    return escribirResultado(salida, s, errores);
}

} // namespace consola
