// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every modal question the program asks goes through here, so that tests can
// answer it beforehand and nothing modal ever blocks them.

#include <QString>

class QPrinter;
class QWidget;

namespace marco {

enum class Respuesta { si, no, cancelar };

// What a printed handout of steps holds besides its steps.
struct OpcionesCuadernillo {
    int porPagina = 1;         // steps on each page of a PDF: 1, 2, 4 or 6
    bool soloClave = false;    // only steps that give a new label or record a pair, and the final hold
    bool conAlgoritmo = false; // the pseudo-code beside each step of a PDF, its lines lit
};

class Dialogos {
public:
    virtual ~Dialogos() = default;

    // Path of the file to open, browsing from `carpeta` (empty: the working
    // folder); empty when the user cancels.
    virtual QString archivoAbrir(QWidget* padre, const QString& carpeta) = 0;
    // Path to save to, starting from `propuesto`; empty when the user cancels.
    virtual QString archivoGuardar(QWidget* padre, const QString& propuesto) = 0;
    // Path to write an export to, chosen among `filtros` ("Tipo (*.x);;…"),
    // starting from `propuesto`; a name with no extension of these types gets
    // the chosen type's. Asks before replacing a file; empty when the user cancels.
    virtual QString archivoExportar(QWidget* padre, const QString& titulo, const QString& filtros,
                                    const QString& propuesto) = 0;
    // "Save the changes to `nombreDocumento`?" with Sí / No / Cancelar.
    virtual Respuesta preguntarGuardar(QWidget* padre, const QString& nombreDocumento) = 0;
    // A question with "Sí" and "No"; true for "Sí".
    virtual bool confirmar(QWidget* padre, const QString& texto) = 0;
    // A message with an OK button.
    virtual void mensaje(QWidget* padre, const QString& texto) = 0;
    virtual void acercaDe(QWidget* padre) = 0;
    // The print dialog; true when the user asks to print on `impresora`.
    virtual bool imprimir(QWidget* padre, QPrinter& impresora) = 0;
    // Where a handout of steps goes, starting from `propuesto`: a file whose
    // name ends in ".pdf", or a folder for one picture per step. Asks before
    // replacing an earlier handout; empty when the user cancels.
    virtual QString salidaPasos(QWidget* padre, const QString& propuesto) = 0;
    // The same, with the handout's choices shown from `opciones` and left there
    // as chosen. Where no choice is offered, the handout is the plain one.
    virtual QString salidaCuadernillo(QWidget* padre, const QString& propuesto, OpcionesCuadernillo& opciones)
    {
        opciones = {};
        return salidaPasos(padre, propuesto);
    }
};

// `ruta` with `extension` (".x") added when it has no extension of that kind.
QString conExtension(const QString& ruta, const QString& extension);

} // namespace marco
