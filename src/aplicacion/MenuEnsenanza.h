// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run's commands as the window offers them: the "Etiquetado" menu with
// every image command on a key, "Imprimir..." in "Archivo", the toolbar's
// tooltips, the Ctrl keys of the image commands and the keys of a run.

#include <QString>

#include <functional>
#include <optional>

#include "leccion/Reproduccion.h"

class CMainFrame;
class QAction;
class QWidget;

namespace ensenanza {

// Makes one action of the frame's command table (id, text, object name, prompt, tooltip).
using Fabrica = std::function<QAction*(int, const QString&, const char*, const QString&, const QString&)>;

// Once the menu bar and the toolbar exist.
void crearMenu(CMainFrame& marco, const Fabrica& fabrica);
// The Ctrl keys of the image commands: outside the step wait only, like the shortcut table's.
void crearAtajos(CMainFrame& marco);
// The command a key of the run stands for, with no modifier but Shift, which
// turns a jump forward into the same jump back; 0 for none.
int comandoDeTecla(int tecla, bool mayusculas = false);
// The jump by rows says what it jumps by in the chosen representation.
void nombrarSaltoDeFila(CMainFrame& marco, int modo);
// The checks of the menu's toggles and the face of "Reproducir"/"Pausa".
void mostrarEstado(CMainFrame& marco, bool ocho, leccion::Velocidad ritmo, bool conPreguntas, bool reproduciendo);
// "Ir al paso": the step chosen, from 1 to `total`; none when cancelled.
std::optional<int> dialogoIrAlPaso(QWidget* padre, int actual, int total);

} // namespace ensenanza
