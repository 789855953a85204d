// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/PanelLeccion.h"

#include <QAction>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <vector>

#include "aplicacion/ListadoAlgoritmo.h"
#include "aplicacion/TextoExplicacion.h"
#include "leccion/Pseudocodigo.h"

namespace ensenanza {

namespace {

constexpr auto claveVisible = "leccion/visible";
constexpr auto claveOcultarAlgoritmo = "leccion/ocultarAlgoritmo";

QGroupBox* parte(const QString& titulo, QWidget* contenido)
{
    auto* caja = new QGroupBox(titulo);
    auto* l = new QVBoxLayout(caja);
    l->addWidget(contenido);
    return caja;
}

} // namespace

PanelLeccion::PanelLeccion(QMainWindow& ventana, QSettings& unosAjustes)
    : QDockWidget(QStringLiteral("Lección"), &ventana), ajustes(unosAjustes)
{
    setObjectName(QStringLiteral("panelLeccion"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    toggleViewAction()->setObjectName(QStringLiteral("accionLeccion"));
    toggleViewAction()->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+L")));
    toggleViewAction()->setStatusTip(QStringLiteral("Muestra u oculta el panel de la lección: algoritmo, "
                                                    "explicación y progreso"));
    // Remembered as the user left it; the first time, shown where the screen has room for it.
    connect(toggleViewAction(), &QAction::triggered, this,
            [this](bool visible) { this->ajustes.setValue(claveVisible, visible); });
    const QScreen* pantalla = ventana.screen();
    const bool grande = pantalla && pantalla->size().width() >= 1024 && pantalla->size().height() >= 768;
    ventana.addDockWidget(Qt::RightDockWidgetArea, this);
    const bool visible = unosAjustes.value(claveVisible, grande).toBool();
    // Shown at start, it is laid out with the window, not after it.
    if (visible)
        construir();
    setVisible(visible);
}

PanelLeccion::~PanelLeccion() = default;

void PanelLeccion::showEvent(QShowEvent* e)
{
    if (!algoritmo)
        construir();
    QDockWidget::showEvent(e);
}

void PanelLeccion::construir()
{
    ocultarAlgoritmo = new QCheckBox(QStringLiteral("Ocultar algoritmo"));
    algoritmo = new QTextBrowser;
    listado = std::make_unique<ListadoAlgoritmo>(*algoritmo);
    explicacion = new TextoExplicacion;
    progreso = new QLabel;
    algoritmo->setObjectName(QStringLiteral("algoritmoLeccion"));
    algoritmo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Long lines wrap rather than take the picture's room in a small window.
    algoritmo->setLineWrapMode(QTextEdit::WidgetWidth);
    ocultarAlgoritmo->setObjectName(QStringLiteral("ocultarAlgoritmo"));
    ocultarAlgoritmo->setChecked(ajustes.value(claveOcultarAlgoritmo, false).toBool());
    explicacion->setObjectName(QStringLiteral("explicacionLeccion"));
    explicacion->setWordWrap(true);
    explicacion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    explicacion->setTextInteractionFlags(Qt::TextSelectableByMouse);
    progreso->setObjectName(QStringLiteral("progresoLeccion"));
    progreso->setWordWrap(true);

    auto* cuerpo = new QWidget;
    auto* l = new QVBoxLayout(cuerpo);
    auto* cajaAlgoritmo = new QWidget;
    auto* la = new QVBoxLayout(cajaAlgoritmo);
    la->setContentsMargins(0, 0, 0, 0);
    la->addWidget(ocultarAlgoritmo);
    la->addWidget(algoritmo, 1);
    l->addWidget(parte(QStringLiteral("Algoritmo"), cajaAlgoritmo), 3);
    l->addWidget(parte(QStringLiteral("Explicación"), explicacion), 1);
    l->addWidget(parte(QStringLiteral("Progreso"), progreso));
    setWidget(cuerpo);

    connect(ocultarAlgoritmo, &QCheckBox::toggled, this, [this](bool ocultar) {
        this->ajustes.setValue(claveOcultarAlgoritmo, ocultar);
        algoritmo->setVisible(!ocultar);
    });
    algoritmo->setVisible(!ocultarAlgoritmo->isChecked());
    mostrar({});
    if (alConstruir)
        alConstruir();
}

void PanelLeccion::mostrar(const Estado& e)
{
    if (!algoritmo)
        return;
    // The lit lines would give a waiting question's answer away.
    std::vector<int> encendidas;
    if (e.paso && e.pregunta.isEmpty())
        encendidas = leccion::lineasEncendidas(e.modo, *e.paso);
    listado->mostrar(e.modo, encendidas);

    if (!e.pregunta.isEmpty())
        explicacion->setText(e.pregunta);
    else if (e.paso)
        explicacion->setText(e.explicacion);
    else
        explicacion->setText(QStringLiteral("La explicación de cada paso aparece aquí durante el etiquetado."));

    QString p = e.total > 0 ? QStringLiteral("Paso %1 de %2").arg(e.numero).arg(e.total)
                            : QStringLiteral("Sin etiquetado en curso.");
    if (!e.recuento.isEmpty())
        p += QLatin1Char('\n') + e.recuento;
    progreso->setText(p);
}

} // namespace ensenanza
