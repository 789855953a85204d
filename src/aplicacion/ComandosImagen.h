// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu commands that work on the image as a whole: the "Edición" menu
// (undo and redo of drawing, clear, invert, random image), the bundled
// examples, "Exportar imagen…" and the "Componentes" panel. They follow the
// view's flags for the file commands: while a run forbids opening a file, it
// forbids changing the image this way too.

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "documento/Historial.h"

class CMainFrame;
class CVedApp;
class CVedView;
class PanelComponentes;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace marco {
class Dialogos;
}

struct ParametrosAleatoria {
    int densidad = 50;         // per cent of object cells, 5..95
    std::uint32_t semilla = 1; // the same seed gives the same image
};

class ComandosImagen : public QObject {
    Q_OBJECT
public:
    // Makes one action of the frame's command table (id, text, object name, prompt, tooltip).
    using Fabrica = std::function<QAction*(int, const QString&, const char*, const QString&, const QString&)>;

    ComandosImagen(CVedApp& app, CMainFrame& marco, marco::Dialogos& dialogos);
    ~ComandosImagen() override;

    void asignarVista(CVedView* v) { vista = v; }

    // Menu items, each placed by the frame where it belongs.
    void agregarEjemplos(QMenu* archivo, const Fabrica& fabrica);
    void agregarExportar(QMenu* archivo, const Fabrica& fabrica);
    void crearMenuEdicion(QMenuBar* barra, const Fabrica& fabrica);
    void agregarComponentes(QMenu* ver, const Fabrica& fabrica);

    bool atiende(int id) const;
    bool habilitado(int id) const;
    void ejecutar(int id);

    // A new or opened image: the history starts over from it.
    void imagenReemplazada();
    // After an open of `nombre`: what the status bar says of an example or an imported image.
    void imagenAbierta(const QString& nombre);
    // The image on screen is now what its file holds.
    void imagenGuardada();
    // After a mouse event: a finished stroke becomes one step of the history.
    void trasRaton();
    // At every step shown and after every command: the panel follows the run.
    void actualizar();

    const Historial& historial() const { return pasos; }
    // Built the first time it is asked for: a panel hidden at start costs the start nothing.
    PanelComponentes& panelComponentes() const;
    // The panel if it has been built; none before it is first shown.
    PanelComponentes* panelHecho() const { return panel; }
    // Called once the panel is built, so it takes the choices already in force.
    std::function<void(PanelComponentes&)> alCrearPanel;

    // Seams for the two questions of these commands; tests answer them beforehand.
    std::function<std::optional<ParametrosAleatoria>(QWidget*, const ParametrosAleatoria&)> pedirAleatoria;
    std::function<QString(QWidget*, const QString& propuesto)> pedirRutaExportar;

private:
    bool edicionPosible() const;
    void mostrarPanel(bool mostrar);
    void aplicar(const Celdas& celdas); // a new step
    void volverA(const Celdas& celdas); // a step of the history, back or forward
    void imagenAleatoria();
    void exportar();

    CVedApp& app;
    CMainFrame& marcoPrincipal;
    marco::Dialogos& dialogos;
    CVedView* vista = nullptr;
    mutable PanelComponentes* panel = nullptr;
    QAction* accionComponentes = nullptr;
    QMenu* menuEjemplos = nullptr;
    Historial pasos;
    int densidadAnterior = 50;
};
