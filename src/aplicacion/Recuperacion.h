// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recovery copy: while the image has changes nobody saved, a copy of it
// stays in the user's state folder, so that a window that dies with its
// display (or a killed program) costs at most the last two seconds of drawing.
// Each running program keeps its own copy, held by a lock the system lets go
// when the program ends however it ends; a copy whose lock nobody holds is
// one left behind, offered at the next start.

#include <QObject>
#include <QString>
#include <QTimer>

#include <optional>

#include "documento/Celdas.h"

class CVedDoc;

class CopiaRecuperacion : public QObject {
    Q_OBJECT
public:
    // Where the copies go: $XDG_STATE_HOME/ved, by default ~/.local/state/ved.
    static QString carpeta();

    explicit CopiaRecuperacion(const CVedDoc& doc, QObject* padre = nullptr);
    // A clean exit: this program's copy goes.
    ~CopiaRecuperacion() override;

    // The image or its modified flag may have changed: the copy follows once
    // nothing has changed for a moment.
    void quizaCambiada();
    // The copy now, without waiting (the display is going away).
    void escribirAhora();

    // A copy left by a program that ended without a clean exit, taken from
    // the folder (nobody is offered it twice); none when there is none.
    std::optional<Celdas> tomarHuerfana();

    // This program's copy, for tests; empty before the first one.
    QString rutaPropia() const { return propia; }

    // Wait before a change is copied, in milliseconds.
    static constexpr int espera = 2000;

private:
    bool reservar(); // this program's lock, before its first copy
    void seguir();   // the copy as the image now stands
    void quitarPropia();

    const CVedDoc& doc;
    QTimer reloj;
    Celdas vista{}; // the image as last seen
    bool modificadaVista = false;
    std::optional<Celdas> escrita; // what this program's copy holds
    QString propia;                // path of this program's copy
    int cerrojo = -1;              // descriptor holding its lock
};
