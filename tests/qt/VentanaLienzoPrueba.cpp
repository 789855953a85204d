// SPDX-License-Identifier: GPL-3.0-or-later
// The view's window on Qt: the canvas picture as backing store (live drawing,
// stale picture, expose-only paints), mouse input in picture coordinates, and
// the services a view asks of its window.

#include <QScreen>
#include <QtMath>

#include <tuple>
#include <vector>

#include "ProgramaGuion.h"
#include "dobles/Imprimir.h"

namespace {

using Evento = std::tuple<char, marco::Boton, int, int>; // 'p'ress, 'm'ove, 's'elease

// A view that fills one square in every repaint and records the mouse.
class VistaContadora : public marco::Vista {
public:
    marco::Tamano extension() override { return extensionActual; }
    void dibujar(marco::Superficie& s) override
    {
        ++repintados;
        s.rellenarRect({10, 10, 20, 20}, marco::colores::negro);
    }
    void ratonPulsado(marco::Boton b, int x, int y) override { eventos.emplace_back('p', b, x, y); }
    void ratonMovido(int x, int y) override { eventos.emplace_back('m', marco::Boton::izquierdo, x, y); }
    void ratonSoltado(marco::Boton b, int x, int y) override { eventos.emplace_back('s', b, x, y); }

    marco::Tamano extensionActual{120, 80};
    int repintados = 0;
    std::vector<Evento> eventos;
};

class VentanaLienzo : public ::testing::Test {
protected:
    void SetUp() override
    {
        ventana.asignarVista(&vista);
        ventana.actualizacionInicial();
        ventana.resize(200, 150);
        ventana.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
        lienzo().repaint();
    }

    marco::Lienzo& lienzo() { return *ventana.lienzo(); }
    QColor en(int x, int y) { return lienzo().imagen().pixelColor(x, y); }

    programa::DialogosGuionados dialogos;
    marco::VentanaQt ventana{dialogos};
    VistaContadora vista;
};

const QColor negro(0, 0, 0), blanco(255, 255, 255), azul(0, 0, 255);

} // namespace

TEST_F(VentanaLienzo, ElDibujoSeRepintaSoloCuandoEstaObsoleto)
{
    EXPECT_EQ(lienzo().size(), QSize(120, 80));
    EXPECT_EQ(vista.repintados, 1);
    EXPECT_EQ(en(15, 15), negro);
    EXPECT_EQ(en(5, 5), blanco);

    // Live drawing lands in the picture at once, before any paint.
    ventana.superficieVentana()->rellenarRect({30, 30, 40, 40}, marco::colores::azul);
    EXPECT_EQ(en(35, 35), azul);

    // A paint that only exposes the window shows the picture as it is.
    lienzo().repaint();
    EXPECT_EQ(vista.repintados, 1);
    EXPECT_EQ(en(35, 35), azul);

    // A stale picture is redrawn from the view, white first.
    ventana.invalidar();
    EXPECT_TRUE(lienzo().obsoleto());
    lienzo().repaint();
    EXPECT_EQ(vista.repintados, 2);
    EXPECT_FALSE(lienzo().obsoleto());
    EXPECT_EQ(en(35, 35), blanco);
    EXPECT_EQ(en(15, 15), negro);

    // Several requests before the next turn of the loop make one repaint.
    ventana.invalidar();
    ventana.invalidar();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !lienzo().obsoleto(); }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(vista.repintados, 3);
}

TEST_F(VentanaLienzo, UnaSuperficieVivaSobreviveAUnRepintado)
{
    // An algorithm may keep its window surface across a step wait, in which a
    // repaint arrives: both draw into the same picture.
    std::unique_ptr<marco::Superficie> viva = ventana.superficieVentana();
    std::unique_ptr<marco::Superficie> otra = ventana.superficieVentana();
    viva->rellenarRect({30, 30, 40, 40}, marco::colores::azul);
    ventana.invalidar();
    lienzo().repaint();
    EXPECT_EQ(vista.repintados, 2);
    EXPECT_EQ(en(15, 15), negro);
    EXPECT_EQ(en(35, 35), blanco);
    otra->rellenarRect({50, 50, 60, 60}, marco::colores::azul);
    otra.reset();
    viva->rellenarRect({70, 10, 80, 20}, marco::colores::azul);
    viva.reset();
    EXPECT_EQ(en(55, 55), azul);
    EXPECT_EQ(en(75, 15), azul);
}

TEST_F(VentanaLienzo, ElLienzoSigueLaExtensionDeLaVista)
{
    const qreal razon = lienzo().devicePixelRatioF();
    auto pixeles = [&](int ancho, int alto) { return QSize(qCeil(ancho * razon), qCeil(alto * razon)); };

    // The screen grows (its geometry changes): the view's extent is asked
    // again and the canvas and its picture take it, drawn afresh.
    vista.extensionActual = {300, 200};
    emit QGuiApplication::primaryScreen()->geometryChanged(QGuiApplication::primaryScreen()->geometry());
    EXPECT_EQ(lienzo().size(), QSize(300, 200));
    EXPECT_EQ(lienzo().imagen().size(), pixeles(300, 200));
    lienzo().repaint();
    EXPECT_EQ(vista.repintados, 2);
    EXPECT_EQ(en(15, 15), negro);

    // Any repaint request notices a change too; a surface still painting keeps
    // its picture until it goes, and the canvas then gets a stale one of the new size.
    std::unique_ptr<marco::Superficie> viva = ventana.superficieVentana();
    vista.extensionActual = {90, 60};
    ventana.invalidar();
    EXPECT_EQ(lienzo().size(), QSize(90, 60));
    EXPECT_EQ(lienzo().imagen().size(), pixeles(300, 200));
    viva->rellenarRect({200, 150, 210, 160}, marco::colores::azul);
    viva.reset();
    EXPECT_EQ(lienzo().imagen().size(), pixeles(90, 60));
    EXPECT_TRUE(lienzo().obsoleto());
    lienzo().repaint();
    EXPECT_EQ(vista.repintados, 3);
    EXPECT_EQ(en(15, 15), negro);
}

TEST_F(VentanaLienzo, ElRatonLlegaEnCoordenadasDelDibujo)
{
    int tratados = 0;
    lienzo().alTratarRaton = [&] { ++tratados; };
    QTest::mousePress(&lienzo(), Qt::LeftButton, {}, QPoint(7, 9));
    QTest::mouseMove(&lienzo(), QPoint(30, 11));
    QTest::mouseRelease(&lienzo(), Qt::LeftButton, {}, QPoint(30, 11));
    QTest::mousePress(&lienzo(), Qt::RightButton, {}, QPoint(100, 70));
    QTest::mouseRelease(&lienzo(), Qt::RightButton, {}, QPoint(101, 71));
    QTest::mousePress(&lienzo(), Qt::MiddleButton, {}, QPoint(50, 50)); // not the view's
    QTest::mouseRelease(&lienzo(), Qt::MiddleButton, {}, QPoint(50, 50));

    // clang-format off
    const std::vector<Evento> esperados = {
        {'p', marco::Boton::izquierdo, 7, 9},   {'m', marco::Boton::izquierdo, 30, 11},
        {'s', marco::Boton::izquierdo, 30, 11}, {'p', marco::Boton::derecho, 100, 70},
        {'s', marco::Boton::derecho, 101, 71},
    };
    // clang-format on
    EXPECT_EQ(vista.eventos, esperados);
    EXPECT_EQ(tratados, 5);
}

TEST_F(VentanaLienzo, ServiciosDeLaVentana)
{
    // The step wait takes one turn of the loop and tells the frame afterwards.
    int dentro = -1, turnos = 0;
    ventana.alTerminarTurno = [&] { ++turnos; };
    QTimer::singleShot(0, [&] { dentro = ventana.esperasEnCurso(); });
    // A watchdog wakes the blocking wait should the first timer never come.
    bool vencido = false;
    QTimer vigia;
    vigia.setSingleShot(true);
    QObject::connect(&vigia, &QTimer::timeout, [&] { vencido = true; });
    vigia.start(10000);
    while (dentro < 0 && !vencido)
        ventana.procesarSiguienteMensaje();
    EXPECT_EQ(dentro, 1);
    EXPECT_EQ(ventana.esperasEnCurso(), 0);
    EXPECT_GE(turnos, 1);

    const QSize pantalla = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(ventana.tamanoPantalla(), (marco::Tamano{pantalla.width(), pantalla.height()}));

    ventana.mensaje("Se ha producido un ERROR.");
    EXPECT_EQ(dialogos.mensajes, QStringList{QStringLiteral("Se ha producido un ERROR.")});
}
