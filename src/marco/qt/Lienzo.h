// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view's canvas: a fixed-size widget of the view's extent that keeps a
// QImage as the window's picture. Live drawing paints into it, and a repaint
// of the view redraws it only when the picture is stale. The picture has the
// screen's device pixels (twice the extent on a 2× screen) times the zoom, so
// lines and text are drawn sharp at that resolution; every position the view
// sees, mouse included, stays in picture units. Around the view's picture the
// canvas may keep bands of its own (the row and column numbers), drawn by an
// adornment after the view, in the same picture units.

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <memory>

#include "marco/Superficie.h"
#include "marco/Vista.h"

class QPainter;

namespace marco {

// Room the adornment takes around the view's picture, in picture units.
struct Margenes {
    int izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
    friend constexpr bool operator==(const Margenes&, const Margenes&) = default;
};

class Lienzo : public QWidget {
    Q_OBJECT
public:
    explicit Lienzo(QWidget* padre = nullptr);
    ~Lienzo() override;

    void asignarVista(Vista* v) { vista = v; }
    // The canvas takes the view's extent; the picture becomes stale.
    void ajustarExtension(Tamano t);
    // The picture is redrawn from the view at the next paint; a view whose
    // extent has changed (the screen grew, say) gets a canvas of its new size first.
    void invalidar();
    // Only `zona` of the picture (picture units) is redrawn from the view at
    // the next paint, white first, with everything drawn there; only that part
    // of the window is painted and handed to the display.
    void invalidarZona(const Rect& zona);
    // The picture, whole or in part, is not what the view would draw now.
    bool obsoleto() const { return dibujoObsoleto || !zona.isEmpty(); }
    // Only a part is: a paint redraws that part alone.
    bool zonaObsoleta() const { return !zona.isEmpty(); }
    // A stale picture is redrawn from the view now; it shows at the next paint.
    void redibujarSiObsoleto();
    // The window's picture as it stands (not repainted first), in device pixels.
    const QImage& imagen() const { return dibujo; }

    // Picture units to widget pixels: 1 is the picture's own size.
    void ponerEscala(double escala);
    double escala() const { return escalaVista; }
    // Drawn after the view at every repaint, on the same surface; `bandas`
    // widen the canvas around the view's extent. An empty adornment: none.
    void ponerAdorno(std::function<void(Superficie&)> adorno, Margenes bandas);
    const Margenes& bandas() const { return margenes; }
    // Where a picture point shows on the widget, and back.
    QPointF aWidget(QPointF puntoVista) const;
    QPointF aVista(QPointF puntoWidget) const;
    // The canvas's size for an extent at a zoom, bands included.
    QSize tamanoPara(Tamano extension, double escala) const;

    // A surface that paints into the picture at once and then shows it.
    std::unique_ptr<Superficie> superficie();

    // Called after every mouse event the view has handled.
    std::function<void()> alTratarRaton;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    friend class ReservaPintor;
    // A press or release of a button the view knows, told to it in picture coordinates.
    void tratarBoton(QMouseEvent* e, void (Vista::*aviso)(Boton, int, int));
    // One painter on the picture is shared by every surface alive at a time
    // (a live surface may be held across a step wait while a repaint comes).
    QPainter& tomarPintor();
    void soltarPintor();
    // A new blank picture when the canvas size or the screen's pixel ratio no
    // longer match it; not while a surface still paints on the old one.
    void ajustarDibujo();
    // The view and the adornment drawn on the shared painter, within `dentro` if given.
    void dibujarVista(QPainter& p, const QRegion* dentro);

    Vista* vista = nullptr;
    Tamano extensionVista{1, 1};
    double escalaVista = 1.0;
    Margenes margenes;
    std::function<void(Superficie&)> adornar;
    QImage dibujo;
    bool dibujoObsoleto = true;
    QRegion zona; // stale part of a picture otherwise up to date, in picture units
    std::unique_ptr<QPainter> pintor;
    int usosPintor = 0;
};

} // namespace marco
