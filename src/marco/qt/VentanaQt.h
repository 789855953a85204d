// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view's window on Qt: the view's canvas inside a scroll area, and the
// services a view asks of its window.

#include <QScrollArea>

#include <functional>
#include <memory>

#include "marco/Superficie.h"
#include "marco/Ventana.h"
#include "marco/Vista.h"
#include "marco/qt/Lienzo.h"

class QScreen;

namespace marco {

class Dialogos;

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
    void invalidarZonas(const std::vector<Rect>& zonas) override;
    void procesarSiguienteMensaje() override;
    void redibujarAhora() override;
    void mensaje(const std::string& texto) override;
    Tamano tamanoPantalla() const override;
    void trazaDepuracion(const std::string& texto) override;

    // After every turn of the step wait.
    std::function<void()> alTerminarTurno;

    // Zoom of the whole picture, in steps; "ajustar" makes it follow the
    // window's size so that the whole picture fills it.
    static constexpr double escalaMinima = 0.5;
    static constexpr double escalaMaxima = 4.0;
    void ampliar();
    void reducir();
    void tamanoReal();
    void ponerAjuste(bool ajustar);
    bool ajustaAVentana() const { return ajuste; }
    double escala() const { return canvas->escala(); }
    // Told after every change of the zoom.
    std::function<void()> alCambiarEscala;

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void ponerEscala(double escala);
    // The zoom at which the whole picture fits the viewport.
    double escalaAjustada() const;
    // Scroll bars whose thumb cannot be taken for its groove.
    void marcarBarras();
    static QString aspectoBarras();
    // The picture follows the screen: its layout, and so its extent, depend on the screen's size.
    void seguirPantalla(QScreen* pantalla);

    Dialogos& dialogos;
    Lienzo* canvas;
    Vista* vista = nullptr;
    int esperas = 0;
    bool ajuste = false;
};

} // namespace marco
