#include "consola/Consola.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "documento/VedDoc.h"

namespace consola {

namespace {

void preorden(const ArbolBinario& a, std::string& s)
{
    if (a.esVacio())
        return;
    s += ' ';
    s += std::to_string(a.valorRaiz());
    preorden(a.hijoIzq(), s);
    preorden(a.hijoDer(), s);
}

void preorden(const ArbolCuaternario& a, std::string& s)
{
    if (a.esVacio())
        return;
    s += ' ';
    s += std::to_string(a.valorRaiz());
    for (int k = 0; k < 4; ++k)
        preorden(a.hijo(k), s);
}

} // namespace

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
        for (int i = 0; i < sec.numElementos(); ++i)
            s += " " + std::to_string(static_cast<int>(sec[i]));
        s += '\n';
    }
    for (int f = 0; f < CVedDoc::tam; ++f) {
        s += "arbol " + std::to_string(f) + ":";
        preorden(doc.arboles[f], s);
        s += '\n';
    }
    s += "cuaternario:";
    preorden(doc.cuaternario, s);
    s += '\n';
    s += "mats:";
    for (int i = 0; i < doc.mats.numElementos(); ++i) {
        const BloqueMAT& b = doc.mats[i];
        char bloque[64];
        std::snprintf(bloque, sizeof bloque, " [(%.2d, %.2d) %.2d]", b.fila, b.columna, b.radio);
        s += bloque;
    }
    s += '\n';

    return escribirResultado(salida, s, errores);
}

} // namespace consola
