#include "marco/qt/VentanaQt.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>

#include <optional>

#include "marco/qt/Dialogos.h"
#include "marco/qt/SuperficieQt.h"

namespace marco {

// Holds the canvas's shared painter for as long as a surface lives; a base
// class of the live surface so that it outlives the SuperficieQt built on it.
class ReservaPintor {
public:
    explicit ReservaPintor(Lienzo& lienzo) : lienzo(lienzo), pintorReservado(lienzo.tomarPintor()) {}
    ~ReservaPintor() { lienzo.soltarPintor(); }
    ReservaPintor(const ReservaPintor&) = delete;
    ReservaPintor& operator=(const ReservaPintor&) = delete;

protected:
    Lienzo& lienzo;
    QPainter& pintorReservado;
};

namespace {

class SuperficieViva : private ReservaPintor, public SuperficieQt {
public:
    explicit SuperficieViva(Lienzo& lienzo) : ReservaPintor(lienzo), SuperficieQt(pintorReservado) {}
};

std::optional<Boton> botonDe(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return Boton::izquierdo;
    case Qt::RightButton: return Boton::derecho;
    default: return std::nullopt;
    }
}

} // namespace

Lienzo::Lienzo(QWidget* padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("lienzo"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    ajustarExtension({1, 1});
}

Lienzo::~Lienzo() = default;

void Lienzo::ajustarExtension(Tamano t)
{
    const QSize tamano(std::max(t.ancho, 1), std::max(t.alto, 1));
    // A surface still painting keeps the picture it was given.
    if (dibujo.size() != tamano && usosPintor == 0) {
        dibujo = QImage(tamano, QImage::Format_RGB32);
        dibujo.fill(Qt::white);
    }
    setFixedSize(tamano);
    invalidar();
}

void Lienzo::invalidar()
{
    dibujoObsoleto = true;
    update();
}

QPainter& Lienzo::tomarPintor()
{
    if (usosPintor++ == 0)
        pintor = std::make_unique<QPainter>(&dibujo);
    return *pintor;
}

void Lienzo::soltarPintor()
{
    if (--usosPintor == 0) {
        pintor->end();
        pintor.reset();
    }
    update();
}

std::unique_ptr<Superficie> Lienzo::superficie()
{
    return std::make_unique<SuperficieViva>(*this);
}

void Lienzo::paintEvent(QPaintEvent* e)
{
    if (dibujoObsoleto && vista) {
        dibujoObsoleto = false;
        QPainter& p = tomarPintor();
        p.fillRect(dibujo.rect(), Qt::white);
        {
            SuperficieQt s(p);
            vista->dibujar(s);
        }
        if (--usosPintor == 0) {
            pintor->end();
            pintor.reset();
        }
    }
    QPainter ventana(this);
    ventana.drawImage(e->rect(), dibujo, e->rect());
}

void Lienzo::mousePressEvent(QMouseEvent* e)
{
    tratarBoton(e, &Vista::ratonPulsado);
}

void Lienzo::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    if (!vista)
        return;
    const QPoint p = e->position().toPoint();
    vista->ratonMovido(p.x(), p.y());
    if (alTratarRaton)
        alTratarRaton();
}

void Lienzo::mouseReleaseEvent(QMouseEvent* e)
{
    tratarBoton(e, &Vista::ratonSoltado);
}

void Lienzo::tratarBoton(QMouseEvent* e, void (Vista::*aviso)(Boton, int, int))
{
    e->accept();
    const std::optional<Boton> b = botonDe(e->button());
    if (!b || !vista)
        return;
    const QPoint p = e->position().toPoint();
    (vista->*aviso)(*b, p.x(), p.y());
    if (alTratarRaton)
        alTratarRaton();
}

VentanaQt::VentanaQt(Dialogos& dialogos, QWidget* padre)
    : QScrollArea(padre), dialogos(dialogos), canvas(new Lienzo)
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

std::unique_ptr<Superficie> VentanaQt::superficieVentana()
{
    return canvas->superficie();
}

void VentanaQt::invalidar()
{
    canvas->invalidar();
}

void VentanaQt::procesarSiguienteMensaje()
{
    ++esperas;
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    --esperas;
    if (alTerminarTurno)
        alTerminarTurno();
}

void VentanaQt::mensaje(const std::string& texto)
{
    dialogos.mensaje(window(), QString::fromStdString(texto));
}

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
