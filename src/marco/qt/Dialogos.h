#pragma once
// Every modal question the program asks goes through here, so that tests can
// answer it beforehand and nothing modal ever blocks them.

#include <QIcon>
#include <QString>

#include <utility>

class QPrinter;
class QWidget;

namespace marco {

enum class Respuesta { si, no, cancelar };

class Dialogos {
public:
    virtual ~Dialogos() = default;

    // Path of the file to open, browsing from `carpeta` (empty: the working
    // folder); empty when the user cancels.
    virtual QString archivoAbrir(QWidget* padre, const QString& carpeta) = 0;
    // Path to save to, starting from `propuesto`; empty when the user cancels.
    virtual QString archivoGuardar(QWidget* padre, const QString& propuesto) = 0;
    // "Save the changes to `nombreDocumento`?" with Sí / No / Cancelar.
    virtual Respuesta preguntarGuardar(QWidget* padre, const QString& nombreDocumento) = 0;
    // A message with an OK button.
    virtual void mensaje(QWidget* padre, const QString& texto) = 0;
    virtual void acercaDe(QWidget* padre) = 0;
    // The print dialog; true when the user asks to print on `impresora`.
    virtual bool imprimir(QWidget* padre, QPrinter& impresora) = 0;
    // Where a handout of steps goes, starting from `propuesto`: a file whose
    // name ends in ".pdf", or a folder for one picture per step. Empty when the
    // user cancels (and from a seam that does not ask it).
    virtual QString salidaPasos(QWidget* padre, const QString& propuesto);
};

// What the real dialogs say of the program and its document type.
struct DatosDialogos {
    QString titulo;         // caption of questions and messages
    QString filtro;         // file-dialog filter, as "Archivos X (*.x)"
    QString extension;      // the document extension, with its dot
    QString tituloAcercaDe; // the About box: caption, rich text and icon
    QString textoAcercaDe;
    QIcon iconoAcercaDe;
};

// The real dialogs, in Spanish.
class DialogosQt : public Dialogos {
public:
    explicit DialogosQt(DatosDialogos datos) : datos(std::move(datos)) {}

    QString archivoAbrir(QWidget* padre, const QString& carpeta) override;
    QString archivoGuardar(QWidget* padre, const QString& propuesto) override;
    Respuesta preguntarGuardar(QWidget* padre, const QString& nombreDocumento) override;
    void mensaje(QWidget* padre, const QString& texto) override;
    void acercaDe(QWidget* padre) override;
    bool imprimir(QWidget* padre, QPrinter& impresora) override;
    QString salidaPasos(QWidget* padre, const QString& propuesto) override;

    const DatosDialogos& datosDocumento() const { return datos; }

private:
    DatosDialogos datos;
};

// `ruta` with `extension` (".x") added when it has no extension of that kind.
QString conExtension(const QString& ruta, const QString& extension);

} // namespace marco
