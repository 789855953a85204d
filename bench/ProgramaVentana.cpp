// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramaVentana.h"

#include <QTest>

#include <cstdlib>
#include <memory>
#include <sstream>

#include "aplicacion/MainFrm.h"
#include "marco/qt/VentanaQt.h"

namespace banco {

bool ContadorPintados::eventFilter(QObject*, QEvent* e)
{
    if (e->type() == QEvent::Paint) {
        ++pintados;
        if (alPintar)
            alPintar();
    }
    return false;
}

Programa::Programa() : dialogos(datosDialogosVed()), app(dialogos, ajustes)
{
    std::ostringstream errores;
    if (!app.iniciar({}, errores))
        std::abort();
    lienzo().installEventFilter(&contador);
    if (!QTest::qWaitForWindowExposed(&app.marcoPrincipal()))
        std::abort();
}

marco::Lienzo& Programa::lienzo() { return *app.marcoPrincipal().ventana().lienzo(); }

void Programa::esperarPintado()
{
    const int antes = contador.pintados;
    while (contador.pintados == antes)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    QGuiApplication::sync();
}

namespace {
std::unique_ptr<Programa> elPrograma;
} // namespace

Programa& programa()
{
    if (!elPrograma)
        elPrograma = std::make_unique<Programa>();
    return *elPrograma;
}

void cerrarPrograma() { elPrograma.reset(); }

} // namespace banco
