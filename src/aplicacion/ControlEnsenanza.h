// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run as it is taught, wired to the window: the lesson (its steps,
// questions and playing) answers; this gives it the frame's commands, the
// keys, the clock, the "Ir al paso" dialog, the explanation on the status bar,
// the run's pane and the window title's algorithm and adjacency. It keeps no
// labeling and no lesson of its own.

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

#include "documento/VedDoc.h"
#include "leccion/Leccion.h"
#include "leccion/Reproduccion.h"
#include "vista/EventoPaso.h"

class CMainFrame;
class CVedView;
class PanelMensaje;
class QAction;
class QKeyEvent;
class QPainter;
class QSettings;
class QTimer;
class QWidget;

namespace ensenanza {
class ContornoPregunta;
class DeslizadorPasos;
class PanelEjecucion;
class PanelLeccion;
class RelojReproduccion;
} // namespace ensenanza

class ControlEnsenanza : public QObject {
    Q_OBJECT
public:
    // Makes one action of the frame's command table (id, text, object name, prompt, tooltip).
    using Fabrica = std::function<QAction*(int, const QString&, const char*, const QString&, const QString&)>;

    // Speeds of "Reproducir".
    using Velocidad = leccion::Velocidad;

    ControlEnsenanza(CMainFrame& marco, PanelMensaje& mensaje, QSettings& ajustes);
    ~ControlEnsenanza() override;

    // Once the menu, the status bar and the toolbar exist: "Imprimir..." in
    // "Archivo", the "Etiquetado" menu before "Ayuda", the pane before the lock
    // panes, the toolbar's tooltips, the keys.
    void montar(const Fabrica& fabrica);
    void asignarVista(CVedView* v);

    bool atiende(int id) const;
    bool habilitado(int id) const;
    void ejecutar(int id);
    // Before the frame carries out the enabled command `id`: true when it is
    // taken here instead (a question asked before the step it would show).
    bool tomar(int id);

    // The run's steps, for the message pane.
    void pasoMostrado(const EventoPaso& evento);
    void ejecucionTerminada();
    // After every command, turn of the step wait and mouse event.
    void actualizar();
    // " — secuencias, 8-adyacencia" while a representation is chosen, " — 8-adyacencia"
    // while only labeling is; empty while editing.
    QString sufijoTitulo() const;

    // The step on screen as the whole run numbers it; 0 when no run waits.
    int pasoActual() const;
    // Steps of the run in progress, its final hold included; 0 when none runs.
    int totalPasos() const { return leccion.total(); }
    bool reproduciendo() const;
    Velocidad velocidad() const;
    bool preguntando() const { return leccion.pendiente() != nullptr; }

    // The "Ir al paso..." question: the step chosen, none when cancelled. Tests answer it beforehand.
    std::function<std::optional<int>(QWidget*, int actual, int total)> pedirPaso;

private:
    bool tratarTecla(const QKeyEvent& e);
    bool tratarTeclaPregunta(const QKeyEvent& e);
    void tratarPulsacion(const QPoint& punto);
    void avisar(const QString& texto); // a passing word on the message pane

    void prepararEjecucion();        // a run is about to start: its steps beforehand
    bool preguntarAntesDe(int paso); // asks if step `paso` has a question not answered yet
    void mostrarPregunta(const QString& aviso = {});
    void responder();
    void saltarPregunta();
    void retirarPregunta(); // the question goes, the step on screen is told again
    void mostrarEvento(const EventoPaso& evento);
    void mostrarLeccion();     // the "Lección" dock, after every change
    int destino(int id) const; // where a coarse step or the slider leads; 0 for nowhere
    void irA(int paso);        // like "Ir al paso": playing stops, a waiting question goes

    CMainFrame& marco;
    PanelMensaje& mensaje;
    QSettings& ajustes;
    CVedView* vista = nullptr;
    ensenanza::PanelEjecucion* panel = nullptr;
    ensenanza::PanelLeccion* panelLeccion = nullptr;
    ensenanza::DeslizadorPasos* deslizador = nullptr;
    ensenanza::ContornoPregunta* contorno = nullptr; // the element a waiting question asks about
    int pasoElegido = 0;                             // the step the slider was moved to
    QString veredictoLeccion; // told with step `pasoVeredicto` on the dock, kept while it is on screen
    int pasoVeredicto = 0;
    ensenanza::RelojReproduccion* reproduccion;

    leccion::Leccion leccion; // the run in progress as it is taught: its steps and questions
    // What the dry run was made of: a run of another image, mode or adjacency needs its own.
    struct Origen {
        decltype(CVedDoc::imagen) imagen;
        int modo;
        unsigned char adyacencia4;
        bool operator==(const Origen&) const = default;
    };
    std::optional<Origen> origenEnsayo;
    std::optional<EventoPaso> ultimoEvento;
    bool interrumpida = false;
    bool conPreguntas = false;
};
