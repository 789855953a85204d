// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The step slider under the picture: the whole run from its first step to
// the final hold, with a mark wherever a new label is given (above the
// groove) and wherever an equivalence is recorded (below it). Dragging it
// asks for a step; it shows the step on screen and is enabled only while a
// run waits.

#include <QSlider>
#include <QToolBar>

#include <functional>
#include <vector>

class QLabel;

namespace leccion {
class Leccion;
}

namespace ensenanza {

class ReglaPasos : public QSlider {
    Q_OBJECT
public:
    explicit ReglaPasos(QWidget* padre);
    void ponerMarcas(std::vector<int> unasEtiquetas, std::vector<int> unasEquivalencias);
    const std::vector<int>& marcasEtiqueta() const { return etiquetas; }
    const std::vector<int>& marcasEquivalencia() const { return equivalencias; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    std::vector<int> etiquetas;
    std::vector<int> equivalencias;
};

class DeslizadorPasos : public QToolBar {
    Q_OBJECT
public:
    // `unAviso` hears every step the user chooses on it.
    DeslizadorPasos(QMainWindow& ventana, std::function<void(int)> unAviso);
    // After every change: the run's steps and the one on screen (0: no run waits).
    void mostrar(const leccion::Leccion& leccion, int actual);
    ReglaPasos& regla() { return *deslizador; }

private:
    ReglaPasos* deslizador;
    QLabel* cifra;
    std::function<void(int)> aviso;
};

} // namespace ensenanza
