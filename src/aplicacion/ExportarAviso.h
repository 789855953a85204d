// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How an export from the window ends, told on the status bar for a few
// seconds; then the pane shows again what it showed (the step's explanation).

#include <QMainWindow>
#include <QStatusBar>
#include <QString>
#include <QWidget>

namespace aplicacion {

inline void avisarExportacion(QWidget* ventana, const QString& texto)
{
    if (auto* principal = ventana ? qobject_cast<QMainWindow*>(ventana->window()) : nullptr)
        principal->statusBar()->showMessage(texto, 5000);
}

} // namespace aplicacion
