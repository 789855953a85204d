// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The GUI application that drawing on the command line needs for fonts and
// painting. When none is running, one of its own on Qt's offscreen platform,
// which needs no display at all, for as long as this object lives.

#include <QGuiApplication>
#include <QtGlobal>

#include <optional>
#include <ostream>
#include <string>

class AplicacionDibujo {
public:
    // `queNoSe` is what cannot be done without it ("no se puede dibujar la
    // imagen"): Qt failing to start is told as "ved: <queNoSe>: …", and an
    // application that cannot draw, on `errores`.
    AplicacionDibujo(int argc, char** argv, const std::string& queNoSe, std::ostream& errores);
    ~AplicacionDibujo();
    AplicacionDibujo(const AplicacionDibujo&) = delete;
    AplicacionDibujo& operator=(const AplicacionDibujo&) = delete;

    // False when the application already running is not a graphical one.
    bool lista() const { return bien; }

private:
    int argc; // Qt keeps a reference to it for the application's life
    std::optional<QGuiApplication> propia;
    QtMessageHandler anterior = nullptr;
    bool bien = true;
};
