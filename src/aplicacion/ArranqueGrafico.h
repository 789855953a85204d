// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graphical start-up as the terminal sees it: only the program's own
// Spanish lines reach it, never Qt's English notes about the session.

#include <QtGlobal>

#include <functional>
#include <string>

// Why no window can be opened, in Spanish, for "ved: " to begin; empty when
// the display the environment names can be reached (or is not ours to check:
// Qt then tries, and a failure is told by the handler below).
std::string motivoSinPantalla();

// Installs, before the application object, the handler of Qt's messages for
// the rest of the run. Qt's notes are kept off the terminal (unless the user
// asked for them with QT_LOGGING_RULES). A failure of Qt to start is told as
// "ved: <alFallar>: <reason>. <pista>" and ends with status 1; a display that
// goes away while the window is open, as one Spanish line, status 1.
// Returns the handler it replaced.
QtMessageHandler instalarMensajesQt(std::string alFallar, std::string pista = {});
// What to do, quickly and without asking anything, when the display goes away
// and the window with it; empty: nothing.
void alPerderPantalla(std::function<void()> accion);
// Once the application object exists: a fatal message from then on is no
// failure to start.
void arranqueGraficoTerminado();
