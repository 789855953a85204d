// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small settings dialogs ("Imagen aleatoria", "Hoja de ejercicios") share
// one shape: a form of fields over "Aceptar" and "Cancelar".

class QDialog;
class QFormLayout;

// Lays `campos` out in `d` over the two buttons ("Aceptar" the default one),
// shows `d` modally and tells whether the user accepted.
bool pedirFormulario(QDialog& d, QFormLayout* campos);
