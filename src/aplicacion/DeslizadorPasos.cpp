// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/DeslizadorPasos.h"

#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>

#include <utility>

#include "leccion/Leccion.h"

namespace ensenanza {

namespace {

// Every step of the run that makes the jump, in order.
std::vector<int> pasosCon(const leccion::Leccion& l, leccion::Salto salto)
{
    std::vector<int> r;
    for (int n = l.saltar(0, salto); n != 0; n = l.saltar(n, salto))
        r.push_back(n);
    return r;
}

const QColor colorEtiqueta(0, 128, 0);     // the green of a piece being labelled
const QColor colorEquivalencia(192, 0, 0); // the red of the table's pairs

} // namespace

ReglaPasos::ReglaPasos(QWidget* padre) : QSlider(Qt::Horizontal, padre)
{
    setObjectName(QStringLiteral("reglaPasos"));
    // The picture keeps the keyboard: the run's keys go on working while the slider is used.
    setFocusPolicy(Qt::NoFocus);
    setTracking(true);
    setMinimumHeight(28);
    setToolTip(QStringLiteral("Arrastre para ir a cualquier paso. Marcas verdes (arriba): etiqueta nueva; "
                              "rojas (abajo): equivalencia anotada"));
}

void ReglaPasos::ponerMarcas(std::vector<int> unasEtiquetas, std::vector<int> unasEquivalencias)
{
    if (unasEtiquetas == etiquetas && unasEquivalencias == equivalencias)
        return;
    etiquetas = std::move(unasEtiquetas);
    equivalencias = std::move(unasEquivalencias);
    update();
}

void ReglaPasos::paintEvent(QPaintEvent* e)
{
    QSlider::paintEvent(e);
    if (maximum() <= minimum())
        return;
    QStyleOptionSlider opcion;
    initStyleOption(&opcion);
    const QRect surco = style()->subControlRect(QStyle::CC_Slider, &opcion, QStyle::SC_SliderGroove, this);
    const QRect mango = style()->subControlRect(QStyle::CC_Slider, &opcion, QStyle::SC_SliderHandle, this);
    // The handle's centre runs over the groove less the handle's width.
    const int desde = surco.left() + mango.width() / 2;
    const int ancho = surco.width() - mango.width();
    const auto x = [&](int paso) { return desde + QStyle::sliderPositionFromValue(minimum(), maximum(), paso, ancho); };
    QPainter p(this);
    const int centro = surco.center().y();
    const int alto = std::max(4, height() / 2 - 4);
    for (const int n : etiquetas) {
        p.setPen(QPen(isEnabled() ? colorEtiqueta : palette().color(QPalette::Disabled, QPalette::Text), 1));
        p.drawLine(x(n), centro - alto, x(n), centro - 3);
    }
    for (const int n : equivalencias) {
        p.setPen(QPen(isEnabled() ? colorEquivalencia : palette().color(QPalette::Disabled, QPalette::Text), 1));
        p.drawLine(x(n), centro + 3, x(n), centro + alto);
    }
}

DeslizadorPasos::DeslizadorPasos(QMainWindow& ventana, std::function<void(int)> unAviso)
    : QToolBar(QStringLiteral("Pasos"), &ventana),
      deslizador(new ReglaPasos(this)),
      cifra(new QLabel(this)),
      aviso(std::move(unAviso))
{
    setObjectName(QStringLiteral("barraPasos"));
    setMovable(false);
    setFloatable(false);
    auto* rotulo = new QLabel(QStringLiteral(" Paso: "), this);
    addWidget(rotulo);
    addWidget(deslizador);
    cifra->setObjectName(QStringLiteral("cifraPaso"));
    cifra->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral(" 0000 de 0000 ")));
    addWidget(cifra);
    ventana.addToolBar(Qt::BottomToolBarArea, this);
    // Set before anyone listens: with no run there is no step to go to.
    deslizador->setRange(1, 1);
    connect(deslizador, &QSlider::valueChanged, this, [this](int paso) {
        if (aviso)
            aviso(paso);
    });
    setEnabled(false);
}

void DeslizadorPasos::mostrar(const leccion::Leccion& leccion, int actual)
{
    const int total = leccion.total();
    const bool activo = actual >= 1 && total > 1;
    // What the run shows is set here, not chosen: nobody is asked to go anywhere.
    const QSignalBlocker bloqueo(deslizador);
    deslizador->setRange(1, std::max(total, 1));
    deslizador->setPageStep(std::max(1, total / 20));
    deslizador->setValue(activo ? actual : 1);
    deslizador->ponerMarcas(pasosCon(leccion, leccion::Salto::etiquetaNueva),
                            pasosCon(leccion, leccion::Salto::equivalencia));
    cifra->setText(activo ? QStringLiteral(" %1 de %2 ").arg(actual).arg(total) : QString());
    setEnabled(activo);
}

} // namespace ensenanza
