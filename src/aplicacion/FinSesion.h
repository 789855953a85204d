// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Logging out, as the desktop's session manager puts it to the program: leave
// to ask the user, the end of the questions, and the logout called off.

class FinSesion {
public:
    virtual ~FinSesion() = default;
    // Whether questions may be asked now (false: the logout goes on unattended).
    virtual bool puedePreguntar() = 0;
    virtual void terminarPreguntas() = 0;
    // The user wants to stay: the whole logout is called off.
    virtual void cancelar() = 0;
};
