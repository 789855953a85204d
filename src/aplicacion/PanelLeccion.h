// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Lección" dock: the algorithm with the lines the step on screen carried
// out, the whole explanation of that step (or the question waiting), and the
// progress of the run.

#include <QDockWidget>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QMainWindow;
class QSettings;
class QTextBrowser;
struct EventoPaso;

namespace ensenanza {

class ListadoAlgoritmo;

class PanelLeccion : public QDockWidget {
    Q_OBJECT
public:
    PanelLeccion(QMainWindow& ventana, QSettings& ajustes);
    ~PanelLeccion() override;

    struct Estado {
        int modo = 0;                     // the run's algorithm; 0: none chosen
        const EventoPaso* paso = nullptr; // the step on screen; none before a run
        int numero = 0, total = 0;        // "Paso N de M"
        QString explicacion;              // the step's whole text, the verdict first
        QString pregunta;                 // the question waiting, with what was typed; empty: none
        QString recuento;                 // "Aciertos: 7 de 9."; empty: nothing answered
    };
    // Shows `estado` if the dock's body is built; a dock never shown has nothing to keep up.
    void mostrar(const Estado& estado);
    // Called once the body is built, to show the state of that moment.
    std::function<void()> alConstruir;
    bool construido() const { return algoritmo != nullptr; }

    // The menu's "Ver → Lección"; its state is remembered.
    QAction* accion() const { return toggleViewAction(); }

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The three parts, built when the dock is first shown: hidden, it costs the start nothing.
    void construir();

    QSettings& ajustes;
    QCheckBox* ocultarAlgoritmo = nullptr;
    QTextBrowser* algoritmo = nullptr;
    QLabel* explicacion = nullptr;
    QLabel* progreso = nullptr;
    std::unique_ptr<ListadoAlgoritmo> listado;
};

} // namespace ensenanza
