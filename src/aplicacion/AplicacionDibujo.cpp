// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/AplicacionDibujo.h"

#include <QCoreApplication>

#include "aplicacion/ArranqueGrafico.h"

AplicacionDibujo::AplicacionDibujo(int unArgc, char** argv, const std::string& queNoSe, std::ostream& errores)
    : argc(unArgc)
{
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        anterior = instalarMensajesQt(queNoSe);
        propia.emplace(this->argc, argv);
        arranqueGraficoTerminado();
    } else if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        errores << "ved: " << queNoSe << " sin una aplicación gráfica.\n";
        bien = false;
    }
}

AplicacionDibujo::~AplicacionDibujo()
{
    if (propia)
        qInstallMessageHandler(anterior);
}
