// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measures of the components of a finished labeling, one per final label:
// what production labelers report next to the labels themselves.

#include <string>
#include <vector>

#include "documento/EtiquetasCeldas.h"

struct Componente {
    int etiqueta = 0;
    int area = 0;                                                 // cells
    int filaMin = 0, filaMax = 0, columnaMin = 0, columnaMax = 0; // bounding box, inclusive
    long sumaFilas = 0, sumaColumnas = 0;                         // the centroid is these over `area`
};

// Every label other than 0, by increasing label.
std::vector<Componente> estadisticas(const EtiquetasCeldas& etiquetas);

// A centroid coordinate (suma / area) with two decimals, rounded as printf
// rounds the quotient in the C locale, whatever locale the program runs in.
std::string dosDecimales(long suma, int area);

// "componente L: area A, filas F1-F2, columnas C1-C2, centro (Y.YY, X.XX)"
std::string lineaComponente(const Componente& c);
