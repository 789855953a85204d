// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The image document: the 32 x 32 cell grid, every representation derived
// from it, the label containers the labeling algorithms write into, and the
// user's choice of labeling mode and adjacency. Members are public: the view
// and the algorithms read and write them directly.

#include <array>
#include <string>

#include "marco/Documento.h"
#include "tads/ArbolBinario.h"
#include "tads/ArbolCuaternario.h"
#include "tads/vectdin.h"

// Colour of the first cell, then the length of every run of the row.
using Secuencia = VectDin<char>;

struct BloqueMAT {
    int fila = 0;    // centre row, 0 = top
    int columna = 0; // centre column, 0 = left
    int radio = 0;   // the block covers (2 radio + 1)^2 cells around the centre
};

enum ModoEtiquetado : int {
    modoEdicion = 0,
    modoEtiquetado = -1, // labeling chosen, no representation yet
    modoSecuencias = 1,
    modoArbolesBinarios = 2,
    modoMATs = 3,
    modoCuaternario = 4,
};

class CVedDoc : public marco::Documento {
public:
    static constexpr int tam = 32;
    static constexpr int bytesArchivo = tam * tam;

    CVedDoc();
    ~CVedDoc() override;

    std::array<std::array<signed char, tam>, tam> imagen{}; // imagen[fila][columna]: 0 background, 1 object
    std::array<Secuencia, tam> secuencias;
    std::array<VectDin<int>, tam> etiqSecuencias; // one label per run, written by labeling by sequences
    std::array<ArbolBinario, tam> etiqArboles;    // labelled copies of `arboles`
    VectDin<int> etiqMATs;                        // one label per entry of `mats`
    ArbolCuaternario etiqCuaternario;             // labelled copy of `cuaternario`
    std::array<ArbolBinario, tam> arboles;
    ArbolCuaternario cuaternario;
    VectDin<BloqueMAT> mats;                 // raster order of the centres
    std::array<int, tam> filasModificadas{}; // 1 = row edited since its sequence and tree were built
    int modo = modoEdicion;                  // a ModoEtiquetado value
    unsigned char adyacencia4 = 1;           // 1 = 4-adjacency, 0 = 8-adjacency
    // The representations the rebuild keeps up to date: all of them, except
    // for a document that will only ever be labelled in one mode (a file the
    // console labels and discards), which needs that mode's alone.
    int soloModo = modoEdicion; // modoEdicion: every representation; else a ModoEtiquetado value

    // Other sources of an image (documento/FuentesImagen.h) open their files
    // the same way and tell their failures the same way.
    using marco::Documento::pasoAbrirBase;
    using marco::Documento::ponerError;

    bool alNuevoDocumento() override;
    bool alAbrirDocumento(const std::string& ruta) override;
    bool alGuardarDocumento(const std::string& ruta) override;

    // Rebuilds the sequence and tree of every marked row, then the MAT blocks
    // and the quadtree of the whole image, then redraws all views.
    void actualizarRepresentaciones();

    void construirSecuencia(int fila); // re-encodes secuencias[fila] from imagen[fila]
    void construirArbol(int fila, ArbolBinario& arbol, int ini, int fin);
    void construirCuaternario(ArbolCuaternario& arbol, int fila, int columna, int lado);
    void calcularMATs(); // appends the blocks of the image; the caller empties `mats` first
    int minimo5(int a, int b, int c, int d, int e);

    // Makes `etiqCuaternario` the quadtree of the image, for a run to label:
    // a copy of `cuaternario`. A document kept for the quadtree alone hands its
    // own tree over instead, as nothing but the run reads it, and builds it
    // again when labelled once more without a rebuild in between.
    void prepararEtiquetasCuaternario();
    // The same for the tree of one row, `etiqArboles[fila]`, for a document
    // kept for the binary trees alone.
    void prepararEtiquetasArbol(int fila);

private:
    bool cuaternarioCedido = false;               // `cuaternario` went to `etiqCuaternario` and is empty
    std::array<unsigned char, tam> arbolCedido{}; // 1 = `arboles[f]` went to `etiqArboles[f]` and is empty
};
