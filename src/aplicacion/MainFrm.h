// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main frame: menu, toolbar 133, status bar with the lock-key panes, and
// the view's window in the middle. Every command of the menu, the toolbar and
// the shortcut table arrives here by id; the view decides on the commands it
// keeps flags for, and the frame refreshes every action from it.

#include <QLabel>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "aplicacion/PanelMensaje.h"
#include "documento/VedDoc.h"
#include "vista/ObservadorPasos.h"

class CVedApp;
class CVedView;
class ComandosImagen;
class ControlEnsenanza;
class OpcionesVer;
namespace ejercicios {
class PanelEjercicio;
}
class QAction;
class QFontMetrics;
class QShortcut;
class QTimer;
class QToolBar;

namespace marco {
class Dialogos;
class VentanaQt;
} // namespace marco

class CMainFrame : public QMainWindow, private ObservadorPasos {
    Q_OBJECT
public:
    CMainFrame(CVedApp& app, marco::Dialogos& dialogos);
    ~CMainFrame() override;

    // The status bar, then the toolbar; false (after a debug trace) when either fails.
    bool crear();

    marco::VentanaQt& ventana() const { return *ventanaVista; }
    void asignarVista(CVedView* v);

    // Every action of command `id` (the four spacers share one id).
    std::vector<QAction*> acciones(int id) const;
    QAction* accion(int id) const;

    bool comandoHabilitado(int id) const;
    // Carries out command `id` if it is enabled, then refreshes the actions.
    void ejecutarComando(int id);
    // Enabled state of every action from the view; the status-bar toggle's check.
    void actualizarAcciones();

    void ponerTitulo(const QString& nombreDocumento);
    void ponerRecientes(const QStringList& rutas);
    // The step on screen; "Preparado" when empty. The text goes when the
    // image changes, and with `conElModo` when the mode does too.
    void mostrarPaso(const QString& texto, bool conElModo = false);
    const PanelMensaje& panelMensaje() const { return *mensaje; }
    // A size that shows the whole extent of the view, within the screen.
    void ajustarTamanoInicial();

    // The close was refused during a run and is carried out when it unwinds.
    bool cierrePendiente() const { return cerrarAlTerminar; }
    // The run as it is taught: its menu, keys, pane, playing and questions.
    ControlEnsenanza& ensenanza() const { return *controlEnsenanza; }

    // Editing, examples, export and the components panel.
    ComandosImagen& comandosImagen() const { return *imagen; }
    // Zoom, numbers, component colours and the reading help.
    OpcionesVer& opcionesVer() const { return *opciones; }
    // "Modo ejercicio" and the exercise sheets.
    ejercicios::PanelEjercicio& panelEjercicio() const { return *ejercicio; }

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;

private:
    // The run's steps, on the message pane.
    void pasoMostrado(const EventoPaso& evento) override;
    void ejecucionTerminada() override;

    QAction* nuevaAccion(int id, const QString& texto, const char* nombreObjeto, const QString& indicacion,
                         const QString& consejo = {});
    bool crearBarraEstado();
    bool crearBarraHerramientas();
    // The toolbar's faces again, with larger blocks, once a sharper screen appears.
    void ajustarIconosBarra();
    void crearMenu();
    void crearAtajos();
    void imprimir();
    void actualizarTitulo();
    void exportarEjecucion(); // "Exportar ejecución…"
    void actualizarBloqueos();
    // No toolbar button stays drawn under the pointer once a modal box has it.
    void soltarBotones();
    QString archivoSoltado(const QDropEvent* e) const;

    CVedApp& app;
    marco::Dialogos& dialogos;
    marco::VentanaQt* ventanaVista;
    CVedView* vista = nullptr;
    QToolBar* barra = nullptr;
    std::vector<QAction*> accionesBarra; // left to right, spacers too
    int escalaIconos = 1;
    PanelMensaje* mensaje = nullptr;
    QLabel* panelMayusculas = nullptr;
    QLabel* panelNumerico = nullptr;
    QLabel* panelDesplazamiento = nullptr;
    QTimer* relojBloqueos = nullptr;
    bool bloqueoDesplazamiento = false;
    std::vector<std::pair<int, QAction*>> mapaAcciones;
    std::vector<QShortcut*> atajos;
    int recientesMostrados = 0;
    QString nombre; // of the document, for the print job
    bool cerrarAlTerminar = false;
    bool cierreConfirmado = false; // the save question of that close has been answered
    // The image, and the mode if it matters, a status text was written for.
    struct Momento {
        decltype(CVedDoc::imagen) imagen;
        std::optional<int> modo;
    };
    std::optional<Momento> momentoTexto;
    ComandosImagen* imagen;
    ControlEnsenanza* controlEnsenanza = nullptr;
    OpcionesVer* opciones = nullptr;
    ejercicios::PanelEjercicio* ejercicio = nullptr;
};
