#pragma once
// The application object: start-up, the single document template (one
// document, one main frame, one view for the whole session), the file
// commands and the recent-file list.

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <iosfwd>
#include <memory>

class CMainFrame;
class CVedDoc;
class CVedView;
class QSettings;

namespace marco {
class Dialogos;
struct DatosDialogos;
} // namespace marco

// Where the per-user settings live.
inline constexpr const char* organizacionAjustes = "Local AppWizard-Generated Applications";
inline constexpr const char* aplicacionAjustes = "Ved";

// The document template: file-dialog filter and extension.
inline constexpr const char* filtroArchivos = "Archivos Ved (*.ved)";
inline constexpr const char* extensionArchivos = ".ved";
// The open dialog also offers the other images Ved reads, after its own files.
inline constexpr const char* filtrosAbrir = "Archivos Ved (*.ved);;Imágenes PBM (*.pbm);;Imágenes PNG y BMP (*.png *.bmp)"
                                            ";;Todas las imágenes (*.ved *.pbm *.png *.bmp)";

// What the real dialogs say of Ved: its captions, document type and About box.
marco::DatosDialogos datosDialogosVed();

class CVedApp {
public:
    static constexpr int maximoRecientes = 4;

    // `dialogos` and `ajustes` outlive the application object.
    CVedApp(marco::Dialogos& dialogos, QSettings& ajustes);
    ~CVedApp();
    CVedApp(const CVedApp&) = delete;
    CVedApp& operator=(const CVedApp&) = delete;

    // Start-up: settings and recent files, document, frame and view, then a new
    // document or the file `archivo`, then the window is shown. On failure the
    // reason is written in Spanish to `errores`, no window is shown, and the
    // result is false.
    bool iniciar(const QString& archivo, std::ostream& errores);

    CVedDoc& documento() const { return *doc; }
    CVedView& vista() const { return *vistaPrincipal; }
    CMainFrame& marcoPrincipal() const { return *ventanaPrincipal; }

    // File commands of the menu and the shortcut table.
    void archivoNuevo();
    void archivoAbrir();
    bool archivoGuardar();
    bool archivoGuardarComo();
    void abrirReciente(int indice);
    // Opens `ruta` after asking to save a modified image; false if it was not opened.
    bool abrirArchivo(const QString& ruta);
    // Asks to save a modified image; false when the user cancels or the save fails.
    bool guardarSiModificado();

    QString nombreDocumento() const; // file name, or "Sin título"
    const QStringList& recientes() const { return listaRecientes; }

private:
    enum class Apertura { abierto, cancelado, fallido };
    Apertura abrir(const QString& ruta, bool preguntar);
    bool guardarEn(const QString& ruta);
    // What the framework does when a document is attached anew: the title, the
    // view's extent and a full repaint.
    void documentoCambiado();
    // After `ruta` has been opened: a .ved file becomes the document's file and
    // a recent one; another image opens untitled but is still a recent file;
    // an example is neither.
    void recordarAbierto(const QString& ruta);
    void agregarReciente(const QString& ruta);
    void quitarReciente(int indice);
    void leerRecientes();
    void escribirRecientes();

    marco::Dialogos& dialogos;
    QSettings& ajustes;
    QTranslator traduccionQt;
    QStringList listaRecientes;
    std::unique_ptr<CVedDoc> doc;
    std::unique_ptr<CMainFrame> ventanaPrincipal;
    std::unique_ptr<CVedView> vistaPrincipal;
};
