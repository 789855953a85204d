// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Lección" dock: the algorithm with the lines the step on screen carried
// out, the whole explanation of that step (or the question waiting), and the
// progress of the run.

#include <QDockWidget>
#include <QString>

class QCheckBox;
class QLabel;
class QMainWindow;
class QSettings;
class QTextBrowser;
struct EventoPaso;

namespace ensenanza {

class PanelLeccion : public QDockWidget {
    Q_OBJECT
public:
    PanelLeccion(QMainWindow& ventana, QSettings& ajustes);

    struct Estado {
        int modo = 0;                     // the run's algorithm; 0: none chosen
        const EventoPaso* paso = nullptr; // the step on screen; none before a run
        int numero = 0, total = 0;        // "Paso N de M"
        QString explicacion;              // the step's whole text, the verdict first
        QString pregunta;                 // the question waiting, with what was typed; empty: none
        QString recuento;                 // "Aciertos: 7 de 9."; empty: nothing answered
    };
    void mostrar(const Estado& estado);

    // The menu's "Ver → Lección"; its state is remembered.
    QAction* accion() const { return toggleViewAction(); }

private:
    QSettings& ajustes;
    QCheckBox* ocultarAlgoritmo;
    QTextBrowser* algoritmo;
    QLabel* explicacion;
    QLabel* progreso;
    int modoMostrado = -1;
    QString htmlMostrado;
};

} // namespace ensenanza
