// SPDX-License-Identifier: GPL-3.0-or-later
// X11's headers define names such as None, Bool and KeyPress as macros: they
// come last, after every Qt header, and stay in this source alone.
#include "marco/qt/Teclas.h"

#include <QGuiApplication>

#if defined(VED_CON_X11) && QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

namespace marco {

std::optional<Bloqueos> leerBloqueosTeclado()
{
#if defined(VED_CON_X11) && QT_CONFIG(xcb)
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* pantalla = x11 ? x11->display() : nullptr;
    if (!pantalla)
        return std::nullopt;
    const auto encendido = [pantalla](const char* indicador) {
        const Atom nombre = XInternAtom(pantalla, indicador, True);
        Bool estado = False;
        if (nombre == None || !XkbGetNamedIndicator(pantalla, nombre, nullptr, &estado, nullptr, nullptr))
            return false;
        return estado == True;
    };
    return Bloqueos{encendido("Caps Lock"), encendido("Num Lock")};
#else
    return std::nullopt;
#endif
}

} // namespace marco
