// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: start-up, the single document template (one
// document, one main frame, one view for the whole session), the file
// commands and the recent-file list.

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <iosfwd>
#include <memory>
#include <optional>

#include "documento/VedDoc.h"

class CMainFrame;
class CopiaRecuperacion;
class FinSesion;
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
// The open dialog shows every image Ved reads at first, then each kind alone.
inline constexpr const char* filtrosAbrir =
    "Todas las imágenes de Ved (*.ved *.pbm *.png *.bmp);;Archivos Ved (*.ved);;Imágenes PBM (*.pbm)"
    ";;Imágenes PNG y BMP (*.png *.bmp)";

// Whether the platform shows windows to someone (not offscreen or minimal).
bool pantallaVisible();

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
    // reason is written in Spanish to `errores` (and, with `avisarConCaja`,
    // shown in a message box), no window is shown, and the result is false.
    bool iniciar(const QString& archivo, std::ostream& errores, bool avisarConCaja = false);
    // Reads and installs Qt's own Spanish texts, once: before the first
    // question, or when the first picture is on the screen.
    void traducirQt();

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
    // Whether the window may close: asks to save, unless logging out has just
    // asked about this very image.
    bool puedeCerrar();
    // The desktop session is ending: asks to save a modified image, and calls
    // the logout off when the user cancels or the save fails.
    void alCerrarSesion(FinSesion& sesion);

    QString nombreDocumento() const; // file name, or "Sin título"
    // Where the file dialogs start: the folder of the image, or else of the
    // last file opened; empty when neither is there any more.
    QString carpetaInicial() const;
    const QStringList& recientes() const { return listaRecientes; }
    // After every command and mouse event: the recovery copy follows the image.
    void imagenQuizaCambiada();
    CopiaRecuperacion& copiaRecuperacion() const { return *recuperacion; }
    // The per-user settings everything of the program keeps its choices in.
    QSettings& ajustesUsuario() const { return ajustes; }

private:
    enum class Apertura { abierto, cancelado, fallido };
    Apertura abrir(const QString& ruta, bool preguntar);
    // Why `ruta` could not be opened, as a sentence.
    QString motivoApertura(const QString& ruta) const;
    bool guardarEn(const QString& ruta);
    // What the framework does when a document is attached anew: the title, the
    // view's extent and a full repaint.
    void documentoCambiado();
    // At start-up: a copy some window left unsaved, offered to open.
    void ofrecerRecuperado();
    // After `ruta` has been opened: a .ved file becomes the document's file and
    // a recent one; another image opens untitled but is still a recent file;
    // an example is neither.
    void recordarAbierto(const QString& ruta);
    void agregarReciente(const QString& ruta);
    void quitarReciente(const QString& ruta);
    void leerRecientes();
    void escribirRecientes();

    marco::Dialogos& dialogos;
    QSettings& ajustes;
    QTranslator traduccionQt;
    bool traduccionLeida = false;
    QStringList listaRecientes;
    // The image whose changes the user let go when logging out, while it stays so.
    std::optional<decltype(CVedDoc::imagen)> imagenDescartada;
    std::unique_ptr<CVedDoc> doc;
    std::unique_ptr<CopiaRecuperacion> recuperacion;
    std::unique_ptr<CMainFrame> ventanaPrincipal;
    std::unique_ptr<CVedView> vistaPrincipal;
};
