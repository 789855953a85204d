#pragma once
// The view's window on Qt: a fixed-size canvas inside a scroll area. The
// canvas keeps a QImage that is the window's picture: live drawing paints into
// it, and a repaint of the view redraws it only when the picture is stale.

#include <QImage>
#include <QScrollArea>
#include <QWidget>

#include <functional>
#include <memory>

#include "marco/Superficie.h"
#include "marco/Ventana.h"
#include "marco/Vista.h"

class QPainter;

namespace marco {

class Dialogos;

class Lienzo : public QWidget {
    Q_OBJECT
public:
    explicit Lienzo(QWidget* padre = nullptr);
    ~Lienzo() override;

    void asignarVista(Vista* v) { vista = v; }
    // The canvas takes the view's extent; the picture becomes stale.
    void ajustarExtension(Tamano t);
    // The picture is redrawn from the view at the next paint.
    void invalidar();
    bool obsoleto() const { return dibujoObsoleto; }
    // The window's picture as it stands (not repainted first).
    const QImage& imagen() const { return dibujo; }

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

    Vista* vista = nullptr;
    QImage dibujo;
    bool dibujoObsoleto = true;
    std::unique_ptr<QPainter> pintor;
    int usosPintor = 0;
};

class VentanaQt : public QScrollArea, public Ventana {
    Q_OBJECT
public:
    explicit VentanaQt(Dialogos& dialogos, QWidget* padre = nullptr);

    Lienzo* lienzo() const { return canvas; }
    void asignarVista(Vista* v);
    // What the framework does when a document is attached anew: the canvas
    // takes the view's extent and the whole picture is redrawn.
    void actualizacionInicial();
    // Step waits in progress (nested); nonzero while a labeling run pauses.
    int esperasEnCurso() const { return esperas; }

    std::unique_ptr<Superficie> superficieVentana() override;
    void invalidar() override;
    void procesarSiguienteMensaje() override;
    void mensaje(const std::string& texto) override;
    Tamano tamanoPantalla() const override;
    void trazaDepuracion(const std::string& texto) override;

    // After every turn of the step wait.
    std::function<void()> alTerminarTurno;

private:
    Dialogos& dialogos;
    Lienzo* canvas;
    Vista* vista = nullptr;
    int esperas = 0;
};

} // namespace marco
