// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The headless command line: option parsing, help, and the modes that print
// to standard output. Every mode works without a display.

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

class CVedDoc;
struct EventoPaso;

namespace consola {

enum class Modo {
    ventana,
    ayuda,
    version,
    representaciones,
    etiquetar,
    exportar,
    exportarPasos,
    convertir,
    ejemplos,
    algoritmo,
    ejercicios,
};

// What an exercise sheet of random images accepts, as the random-image dialog does.
inline constexpr int cantidadMinima = 1, cantidadMaxima = 999;
inline constexpr int densidadMinima = 5, densidadMaxima = 95;
inline constexpr int semillaMaxima = 999999999;

struct Orden {
    Modo modo = Modo::ventana;
    std::string archivo;               // image to open; empty: a new document (window mode only)
    std::vector<std::string> archivos; // every image given, in order; several only with --etiquetar, --ejercicios
    int algoritmo = 0;                 // 1 sequences, 2 binary trees, 3 MATs, 4 quadtree; 0: none
    bool adyacencia4 = true;
    bool equivalencias = false; // --equivalencias
    bool pasos = false;         // --pasos
    bool conLineas = false;     // --con-lineas: the pseudo-code lines each step lit
    std::string salida; // --exportar SALIDA.png; --exportar-pasos SALIDA; --convertir ENTRADA SALIDA; --ejercicios
    bool disposicionGrande = true; // --disposicion grande|pequena
    bool estadisticas = false;     // --estadisticas
    bool numeros = false;          // --numeros: the exported pictures with row and column numbers
    int porPagina = 1;             // --por-pagina 1|2|4|6: steps on each page of a handout
    bool soloClave = false;        // --solo-clave: only the steps that give a label, record a pair, or the final hold
    bool conAlgoritmo = false;     // --con-algoritmo: the pseudo-code with its lit lines beside each step
    // --ejercicios without files: that many random images from the seed on.
    int cantidad = 1;
    int densidad = 40;
    int semilla = 1;
};

struct Analisis {
    bool valida = false;
    Orden orden;
    std::string error; // Spanish, for stderr, when not valida
};

inline constexpr int salidaBien = 0;
inline constexpr int salidaArchivo = 1; // a file that cannot be used
inline constexpr int salidaLlamada = 2; // a wrong call

Analisis analizar(const std::vector<std::string>& argumentos);
std::string textoAyuda();
std::string textoVersion(); // "ved 1.0"

// Opens the image of a command-line mode; on failure writes "ved: <reason>" to
// `errores` and returns false, leaving the document as it was.
bool abrirImagen(CVedDoc& doc, const std::string& archivo, std::ostream& errores);
// The representation command that starts labeling algorithm 1..4; 0 for none.
int comandoDeAlgoritmo(int algoritmo);

// Writes a mode's whole result to `salida` and makes sure it got there: a full
// disk or a closed output is told on `errores` ("no se ha podido escribir el
// resultado") with status salidaArchivo. Returns the exit status.
int escribirResultado(std::ostream& salida, std::string_view resultado, std::ostream& errores);

// Each returns the exit status; on failure nothing is written to `salida`.
int representaciones(const Orden& orden, std::ostream& salida, std::ostream& errores);
// With `conLineas`, `lineas` tells what follows each "Paso N: …" line (the
// lesson knows the pseudo-code; the command line does not).
using LineasDePaso = std::function<std::string(int modo, const EventoPaso& paso)>;
int etiquetar(const Orden& orden, std::ostream& salida, std::ostream& errores, const LineasDePaso& lineas);
int etiquetar(const Orden& orden, std::ostream& salida, std::ostream& errores);

} // namespace consola
