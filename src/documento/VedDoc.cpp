// SPDX-License-Identifier: GPL-3.0-or-later
#include "documento/VedDoc.h"

#include <utility>

// The cells are zero and no row is marked until the new-document step or an
// open gives them their values; every representation starts empty.
CVedDoc::CVedDoc() = default;
CVedDoc::~CVedDoc() = default;

bool CVedDoc::alNuevoDocumento()
{
    if (!marco::Documento::alNuevoDocumento())
        return false;

    for (auto& fila : imagen)
        fila.fill(0);
    for (int f = 0; f < tam; ++f) {
        arboles[f] = ArbolBinario(0);
        vaciar(secuencias[f]);
    }
    // Every row reads: starts with background, one run of the whole width.
    for (int f = 0; f < tam; ++f) {
        secuencias[f].insertar(0);
        secuencias[f].insertar(static_cast<char>(tam));
    }
    vaciar(mats);
    cuaternario = ArbolCuaternario(0);
    cuaternarioCedido = false;
    arbolCedido.fill(0);
    ponerModificado(false);
    filasModificadas.fill(0);
    return true;
}

void CVedDoc::actualizarRepresentaciones()
{
    auto hace = [this](int m) { return soloModo == modoEdicion || soloModo == m; };
    for (int f = 0; f < tam; ++f) {
        // A tree handed to a run is built again even in a row nobody edited.
        if (filasModificadas[f] != 1 && arbolCedido[f] == 0)
            continue;
        if (filasModificadas[f] == 1 && hace(modoSecuencias))
            construirSecuencia(f);
        if (hace(modoArbolesBinarios)) {
            construirArbol(f, arboles[f], 0, tam - 1);
            arbolCedido[f] = 0;
        }
        filasModificadas[f] = 0;
    }
    if (hace(modoMATs)) {
        vaciar(mats);
        calcularMATs();
    }
    if (hace(modoCuaternario)) {
        construirCuaternario(cuaternario, 0, 0, tam);
        cuaternarioCedido = false;
    }
    redibujarVistas();
}

void CVedDoc::prepararEtiquetasCuaternario()
{
    if (cuaternarioCedido) {
        // Labelled before, and not rebuilt since.
        construirCuaternario(cuaternario, 0, 0, tam);
        cuaternarioCedido = false;
    }
    if (soloModo != modoCuaternario) {
        etiqCuaternario = cuaternario;
        return;
    }
    etiqCuaternario = std::move(cuaternario);
    cuaternarioCedido = true;
}

void CVedDoc::prepararEtiquetasArbol(int fila)
{
    if (arbolCedido[fila] != 0) {
        construirArbol(fila, arboles[fila], 0, tam - 1);
        arbolCedido[fila] = 0;
    }
    if (soloModo != modoArbolesBinarios) {
        etiqArboles[fila] = arboles[fila];
        return;
    }
    etiqArboles[fila] = std::move(arboles[fila]);
    arbolCedido[fila] = 1;
}
