// SPDX-License-Identifier: GPL-3.0-or-later
#include "marco/qt/Lienzo.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <optional>

#include "marco/qt/SuperficieQt.h"

namespace marco {

// Holds the canvas's shared painter for as long as a surface lives; a base
// class of the live surface so that it outlives the SuperficieQt built on it.
class ReservaPintor {
public:
    explicit ReservaPintor(Lienzo& unLienzo) : lienzo(unLienzo), pintorReservado(unLienzo.tomarPintor()) {}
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
    explicit SuperficieViva(Lienzo& unLienzo) : ReservaPintor(unLienzo), SuperficieQt(pintorReservado) {}
};

std::optional<Boton> botonDe(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return Boton::izquierdo;
    case Qt::RightButton: return Boton::derecho;
    default: return std::nullopt;
    }
}

// The picture unit whose square holds the pointer: on a 2× screen the pointer
// may sit on the second device pixel of a unit, half a unit on; rounding would
// give the next unit, a grid line or the next cell.
// Zoomed, a widget pixel on the left edge of a unit divides back to a hair
// under it (87 / 1.5 gives 57.999…): that hair is no part of the unit before.
QPoint unidadBajo(const QPointF& p)
{
    constexpr double pelo = 1e-6;
    return {qFloor(p.x() + pelo), qFloor(p.y() + pelo)};
}

Tamano tamanoDe(Tamano t) { return {std::max(t.ancho, 1), std::max(t.alto, 1)}; }

} // namespace

Lienzo::Lienzo(QWidget* padre) : QWidget(padre)
{
    setObjectName(QStringLiteral("lienzo"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    ajustarExtension({1, 1});
}

Lienzo::~Lienzo() = default;

QSize Lienzo::tamanoPara(Tamano extension, double escala) const
{
    const Tamano t = tamanoDe(extension);
    return {qCeil((t.ancho + margenes.izquierda + margenes.derecha) * escala - 1e-9),
            qCeil((t.alto + margenes.arriba + margenes.abajo) * escala - 1e-9)};
}

void Lienzo::ajustarExtension(Tamano t)
{
    extensionVista = tamanoDe(t);
    setFixedSize(tamanoPara(extensionVista, escalaVista));
    ajustarDibujo();
    dibujoObsoleto = true;
    update();
}

void Lienzo::ponerEscala(double escala)
{
    if (!(escala > 0) || escala == escalaVista)
        return;
    escalaVista = escala;
    ajustarExtension(extensionVista);
}

void Lienzo::ponerAdorno(std::function<void(Superficie&)> adorno, Margenes bandas)
{
    adornar = std::move(adorno);
    if (!adornar)
        bandas = {};
    if (bandas == margenes) {
        invalidar();
        return;
    }
    margenes = bandas;
    // The bands move the picture under a surface still painting: it keeps its
    // old picture, which the next repaint replaces.
    if (pintor) {
        pintor->resetTransform();
        pintor->translate(margenes.izquierda, margenes.arriba);
    }
    ajustarExtension(extensionVista);
}

QPointF Lienzo::aWidget(QPointF p) const
{
    return {(p.x() + margenes.izquierda) * escalaVista, (p.y() + margenes.arriba) * escalaVista};
}

QPointF Lienzo::aVista(QPointF p) const
{
    return {p.x() / escalaVista - margenes.izquierda, p.y() / escalaVista - margenes.arriba};
}

void Lienzo::invalidar()
{
    if (vista && tamanoDe(vista->extension()) != extensionVista) {
        ajustarExtension(vista->extension());
        return;
    }
    dibujoObsoleto = true;
    zona = QRegion();
    update();
}

void Lienzo::invalidarZona(const Rect& r)
{
    if (dibujoObsoleto)
        return; // the whole picture is redrawn anyway
    const QRect enDibujo(r.izquierda, r.arriba, r.derecha - r.izquierda, r.abajo - r.arriba);
    const QRect todo(QPoint(-margenes.izquierda, -margenes.arriba), dibujo.deviceIndependentSize().toSize());
    const QRect parte = enDibujo.intersected(todo);
    if (parte.isEmpty())
        return;
    zona += parte;
    // The widget pixels the part covers, rounded outward.
    const QPointF a = aWidget(parte.topLeft()),
                  b = aWidget(QPointF(parte.x() + parte.width(), parte.y() + parte.height()));
    update(QRect(QPoint(qFloor(a.x()) - 1, qFloor(a.y()) - 1), QPoint(qCeil(b.x()) + 1, qCeil(b.y()) + 1)));
}

void Lienzo::ajustarDibujo()
{
    // A surface still painting keeps the picture it was given.
    if (usosPintor > 0)
        return;
    // The zoom goes into the picture's pixel ratio: the painter then scales
    // every line and text to the zoomed device pixels, drawn sharp there.
    const qreal pantalla = devicePixelRatioF();
    const qreal razon = pantalla * escalaVista;
    const QSize pixeles(qCeil(width() * pantalla), qCeil(height() * pantalla));
    if (dibujo.size() == pixeles && dibujo.devicePixelRatio() == razon)
        return;
    dibujo = QImage(pixeles, QImage::Format_RGB32);
    dibujo.setDevicePixelRatio(razon);
    dibujo.fill(Qt::white);
    dibujoObsoleto = true;
}

QPainter& Lienzo::tomarPintor()
{
    // On a picture with a pixel ratio the painter is scaled by it, so the view
    // keeps drawing in picture units.
    if (usosPintor++ == 0) {
        pintor = std::make_unique<QPainter>(&dibujo);
        pintor->translate(margenes.izquierda, margenes.arriba);
    }
    return *pintor;
}

void Lienzo::soltarPintor()
{
    if (--usosPintor == 0) {
        pintor->end();
        pintor.reset();
        ajustarDibujo();
    }
    update();
}

std::unique_ptr<Superficie> Lienzo::superficie() { return std::make_unique<SuperficieViva>(*this); }

void Lienzo::paintEvent(QPaintEvent* e)
{
    redibujarSiObsoleto();
    const qreal razon = dibujo.devicePixelRatio() / escalaVista;
    QPainter ventana(this);
    for (const QRect& r : e->region())
        ventana.drawImage(QRectF(r), dibujo,
                          QRectF(r.x() * razon, r.y() * razon, r.width() * razon, r.height() * razon));
}

void Lienzo::redibujarSiObsoleto()
{
    ajustarDibujo(); // the window may have moved to a screen of another pixel ratio
    if (!vista || (!dibujoObsoleto && zona.isEmpty()))
        return;
    QPainter& p = tomarPintor();
    if (dibujoObsoleto) {
        p.fillRect(QRectF(QPointF(-margenes.izquierda, -margenes.arriba), dibujo.deviceIndependentSize()), Qt::white);
        dibujarVista(p, nullptr);
    } else {
        for (const QRect& r : zona)
            p.fillRect(r, Qt::white);
        dibujarVista(p, &zona);
    }
    dibujoObsoleto = false;
    zona = QRegion();
    if (--usosPintor == 0) {
        pintor->end();
        pintor.reset();
    }
}

void Lienzo::dibujarVista(QPainter& p, const QRegion* dentro)
{
    {
        SuperficieQt s(p);
        if (dentro)
            s.limitarA(*dentro);
        vista->dibujar(s);
    }
    if (adornar) {
        SuperficieQt s(p);
        if (dentro)
            s.limitarA(*dentro);
        adornar(s);
    }
}

void Lienzo::mousePressEvent(QMouseEvent* e) { tratarBoton(e, &Vista::ratonPulsado); }

void Lienzo::mouseMoveEvent(QMouseEvent* e)
{
    e->accept();
    if (!vista)
        return;
    const QPoint p = unidadBajo(aVista(e->position()));
    vista->ratonMovido(p.x(), p.y());
    if (alTratarRaton)
        alTratarRaton();
}

void Lienzo::mouseReleaseEvent(QMouseEvent* e) { tratarBoton(e, &Vista::ratonSoltado); }

void Lienzo::tratarBoton(QMouseEvent* e, void (Vista::*aviso)(Boton, int, int))
{
    e->accept();
    const std::optional<Boton> b = botonDe(e->button());
    if (!b || !vista)
        return;
    const QPoint p = unidadBajo(aVista(e->position()));
    (vista->*aviso)(*b, p.x(), p.y());
    if (alTratarRaton)
        alTratarRaton();
}

} // namespace marco
