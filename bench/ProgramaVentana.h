// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole program in a real window, shared by the window benchmarks: the
// application started as a user starts it, its canvas watched for every paint.

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>

#include "aplicacion/Ved.h"
#include "marco/qt/DialogosQt.h"
#include "marco/qt/Lienzo.h"

namespace banco {

// Counts the canvas's paints and tells who asks of each one.
class ContadorPintados : public QObject {
public:
    int pintados = 0;
    std::function<void()> alPintar; // after the counter has grown, before the paint itself

protected:
    bool eventFilter(QObject*, QEvent* e) override;
};

struct Programa {
    QTemporaryDir carpeta;
    QSettings ajustes{carpeta.filePath(QStringLiteral("ajustes.ini")), QSettings::IniFormat};
    marco::DialogosQt dialogos;
    CVedApp app;
    ContadorPintados contador;

    Programa();
    marco::Lienzo& lienzo();
    // Runs the event loop until the canvas has been painted, then waits for the
    // display server to have taken the window's pixels.
    void esperarPintado();
};

// Built at the first benchmark; main() drops it before the application object.
Programa& programa();
void cerrarPrograma();

} // namespace banco
