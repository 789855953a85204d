// SPDX-License-Identifier: GPL-3.0-or-later
#include "marco/qt/VentanaQt.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>
#include <array>
#include <cmath>

#include "marco/qt/Dialogos.h"

namespace marco {

VentanaQt::VentanaQt(Dialogos& unosDialogos, QWidget* padre)
    : QScrollArea(padre), dialogos(unosDialogos), canvas(new Lienzo)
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
    marcarBarras();
    for (QScreen* pantalla : QGuiApplication::screens())
        seguirPantalla(pantalla);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, &VentanaQt::seguirPantalla);
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, [this] { invalidar(); });
}

void VentanaQt::marcarBarras()
{
    // Qt's Fusion look, the one of a desktop with no theme of its own, draws
    // the thumb lighter than its groove: beside the white picture the groove
    // then reads as the thumb, at the far end while the picture shows its
    // start. A dark thumb on a light groove reads one way only.
    if (style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0)
        return;
    // Styled when first shown: a window that shows the whole picture has no
    // scroll bars to style, and the look keeps the bars' thickness.
    horizontalScrollBar()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
}

bool VentanaQt::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::Show && (objeto == horizontalScrollBar() || objeto == verticalScrollBar())) {
        objeto->removeEventFilter(this);
        static_cast<QScrollBar*>(objeto)->setStyleSheet(aspectoBarras());
    }
    return QScrollArea::eventFilter(objeto, e);
}

QString VentanaQt::aspectoBarras()
{
    return QStringLiteral(
        "QScrollBar { background: #ececec; border: none; }"
        "QScrollBar:horizontal { height: 14px; }"
        "QScrollBar:vertical { width: 14px; }"
        "QScrollBar::handle { background: #8c8c8c; border-radius: 4px; margin: 3px; }"
        "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: #5f5f5f; }"
        "QScrollBar::handle:horizontal { min-width: 24px; }"
        "QScrollBar::handle:vertical { min-height: 24px; }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }");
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

void VentanaQt::invalidar()
{
    canvas->invalidar();
    // The extent may have changed with the screen: a fitted zoom follows it.
    if (ajuste)
        ponerEscala(escalaAjustada());
}

void VentanaQt::invalidarZonas(const std::vector<Rect>& zonas)
{
    for (const Rect& z : zonas)
        canvas->invalidarZona(z);
}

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

namespace {

// The zooms Ampliar and Reducir step through; a fitted zoom in between goes
// to the next one each way.
constexpr std::array<double, 10> pasosEscala{0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};

} // namespace

void VentanaQt::ponerEscala(double e)
{
    e = std::clamp(e, escalaMinima, escalaMaxima);
    if (e == canvas->escala())
        return;
    // The point at the middle of the viewport stays where it is.
    const QPointF medio(horizontalScrollBar()->value() + viewport()->width() / 2.0,
                        verticalScrollBar()->value() + viewport()->height() / 2.0);
    const QPointF enVista = canvas->aVista(medio);
    canvas->ponerEscala(e);
    const QPointF nuevo = canvas->aWidget(enVista);
    horizontalScrollBar()->setValue(qRound(nuevo.x() - viewport()->width() / 2.0));
    verticalScrollBar()->setValue(qRound(nuevo.y() - viewport()->height() / 2.0));
}

void VentanaQt::ampliar()
{
    ajuste = false;
    const double actual = canvas->escala();
    const auto siguiente = std::find_if(pasosEscala.begin(), pasosEscala.end(),
                                        [actual](double p) { return p > actual + 1e-6; });
    ponerEscala(siguiente == pasosEscala.end() ? escalaMaxima : *siguiente);
    if (alCambiarEscala)
        alCambiarEscala();
}

void VentanaQt::reducir()
{
    ajuste = false;
    const double actual = canvas->escala();
    const auto anterior = std::find_if(pasosEscala.rbegin(), pasosEscala.rend(),
                                       [actual](double p) { return p < actual - 1e-6; });
    ponerEscala(anterior == pasosEscala.rend() ? escalaMinima : *anterior);
    if (alCambiarEscala)
        alCambiarEscala();
}

void VentanaQt::tamanoReal()
{
    ajuste = false;
    ponerEscala(1.0);
    if (alCambiarEscala)
        alCambiarEscala();
}

void VentanaQt::ponerAjuste(bool ajustar)
{
    ajuste = ajustar;
    if (ajuste)
        ponerEscala(escalaAjustada());
    if (alCambiarEscala)
        alCambiarEscala();
}

double VentanaQt::escalaAjustada() const
{
    const QSize base = canvas->tamanoPara(vista ? vista->extension() : Tamano{1, 1}, 1.0);
    // The viewport without scroll bars: a fitted picture needs none.
    const QSize sitio = maximumViewportSize();
    if (base.isEmpty() || sitio.isEmpty())
        return 1.0;
    const double e = std::min(double(sitio.width()) / base.width(), double(sitio.height()) / base.height());
    // A little under, so that rounding up to whole pixels brings no scroll bar.
    return std::floor(e * 100.0) / 100.0;
}

void VentanaQt::resizeEvent(QResizeEvent* e)
{
    QScrollArea::resizeEvent(e);
    if (ajuste)
        ponerEscala(escalaAjustada());
}

void VentanaQt::trazaDepuracion(const std::string& texto)
{
    QString t = QString::fromStdString(texto);
    while (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    qDebug().noquote() << t;
}

} // namespace marco
