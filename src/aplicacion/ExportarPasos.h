// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A handout of every step of a labeling run: at each of its M waits, the
// final hold the last, the picture the window shows and, under it, "Paso N
// de M" and what the step did. Written as a PDF of one page per step, or as a
// folder of pictures paso-001.png, … with the numbered explanations in pasos.txt. The run goes on
// a copy of the image with a window of its own, so a run on screen is never
// disturbed by it.

#include <QImage>
#include <QString>

#include <functional>
#include <iosfwd>
#include <string>

#include "consola/Consola.h"
#include "marco/Ventana.h"
#include "vista/EventoPaso.h"
#include "vista/Pantallas.h"

class CVedDoc;
class LienzoExportacion;
class QWidget;

namespace marco {
class Dialogos;
} // namespace marco

namespace pasos {

// The run of a handout: labeling mode 1..4, adjacency, and the screen whose
// layout the pictures take.
struct Ejecucion {
    int modo = 0;
    bool adyacencia4 = true;
    marco::Tamano pantalla = pantallas::grande;
    std::string titulo;        // at the foot of every page: which image, which labeling
    bool numeros = false;      // the pictures with row and column numbers, as the window shows them
    int porPagina = 1;         // steps on each page of the PDF: 1, 2, 4 or 6
    bool soloClave = false;    // only the steps that give a new label, record a pair, and the final hold
    bool conAlgoritmo = false; // the PDF shows the pseudo-code beside each step, its lines lit
};

// A step worth a page of its own when only the key ones are printed.
bool esPasoClave(const EventoPaso& paso);

// "figura.ved · Etiquetado de componentes conexas a partir de secuencias · 4-adyacencia".
std::string titulo(const QString& nombreImagen, int modo, bool adyacencia4);

// One wait: its step number from 1, the step's sentence, and the picture the
// window shows then. False stops the run.
using AlPaso = std::function<bool(int numero, const std::string& texto, LienzoExportacion& lienzo)>;

// Runs `ejecucion` on a copy of the image of `original` as a user pressing
// "Paso siguiente" at every wait would, and tells every wait to `alPaso`,
// the final hold last. Returns the number of waits, or -1 when `alPaso`
// stopped the run.
int recorrer(const CVedDoc& original, const Ejecucion& ejecucion, const AlPaso& alPaso);

// A line of pasos.txt, as `ved --etiquetar --pasos` writes it: "Paso N: …\n".
std::string lineaPaso(int numero, const std::string& texto);

// A name ending in ".pdf" (in any case) is a PDF; any other names a folder.
bool esPDF(const std::string& salida);

// Picture file of press `numero` of `total`: paso-001.png, or more digits past 999.
std::string nombreImagen(int numero, int total);

struct Resultado {
    bool bien = false;
    bool cancelado = false;
    std::string error; // when neither: "no se puede escribir «…»: …", to follow "ved: "
    int pasos = 0;     // the steps written
};

// Writes the handout of `ejecucion` to `salida`. `avance(hechos, total)` is told
// after every page; false cancels. On failure or cancel no file is created or
// replaced: everything is written aside and put in place only when complete.
// `intocable` (the input image) is never one of the files replaced.
Resultado exportar(const CVedDoc& original, const Ejecucion& ejecucion, const std::string& salida,
                   const std::function<bool(int, int)>& avance = {}, const std::string& intocable = {});

// What the save dialog of the window proposes: "figura-secuencias-4.pdf" in `carpeta`.
QString nombrePropuesto(const QString& nombreDocumento, const QString& carpeta, int modo, bool adyacencia4);

// "Exportar ejecución…": asks where, then writes the handout of the run chosen
// in `doc` with a progress window that can cancel it; failures in a message.
// `numeros`: the pictures with the row and column numbers, as the window shows them.
void exportarDesdeVentana(QWidget* padre, marco::Dialogos& dialogos, const CVedDoc& doc, marco::Tamano pantalla,
                          const QString& nombreDocumento, const QString& propuesto, bool numeros);
// A handout is being written from the window (the command is not offered again meanwhile).
bool exportacionEnCurso();

} // namespace pasos

// `ved --exportar-pasos SALIDA --etiquetar ALG …`: returns the exit status;
// failures are told in Spanish on `errores`. Creates its own offscreen
// QGuiApplication when none exists.
int exportarPasos(const consola::Orden& orden, int argc, char** argv, std::ostream& errores);
