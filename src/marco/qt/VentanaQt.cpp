// SPDX-License-Identifier: GPL-3.0-or-later
#include "marco/qt/VentanaQt.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>

#include "marco/qt/Dialogos.h"

namespace marco {

VentanaQt::VentanaQt(Dialogos& dialogos, QWidget* padre) : QScrollArea(padre), dialogos(dialogos), canvas(new Lienzo)
{
    setObjectName(QStringLiteral("vistaDesplazable"));
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Beyond the picture's extent the view shows the window's white background.
    QPalette paleta = viewport()->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    viewport()->setPalette(paleta);
    viewport()->setAutoFillBackground(true);
    setWidget(canvas);
    for (QScreen* pantalla : QGuiApplication::screens())
        seguirPantalla(pantalla);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &VentanaQt::seguirPantalla);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this] { invalidar(); });
}

void VentanaQt::seguirPantalla(QScreen* pantalla)
{
    connect(pantalla, &QScreen::geometryChanged, this, [this] { invalidar(); });
}

void VentanaQt::asignarVista(Vista* v)
{
    vista = v;
    canvas->asignarVista(v);
}

void VentanaQt::actualizacionInicial()
{
    if (vista)
        canvas->ajustarExtension(vista->extension());
    canvas->invalidar();
}

std::unique_ptr<Superficie> VentanaQt::superficieVentana() { return canvas->superficie(); }

void VentanaQt::invalidar() { canvas->invalidar(); }

void VentanaQt::procesarSiguienteMensaje()
{
    ++esperas;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    --esperas;
    if (alTerminarTurno)
        alTerminarTurno();
}

void VentanaQt::redibujarAhora() { canvas->redibujarSiObsoleto(); }

void VentanaQt::mensaje(const std::string& texto) { dialogos.mensaje(window(), QString::fromStdString(texto)); }

Tamano VentanaQt::tamanoPantalla() const
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    if (!pantalla)
        return {};
    const QSize s = pantalla->size();
    return {s.width(), s.height()};
}

void VentanaQt::trazaDepuracion(const std::string& texto)
{
    QString t = QString::fromStdString(texto);
    while (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    qDebug().noquote() << t;
}

} // namespace marco
