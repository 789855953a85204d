// SPDX-License-Identifier: GPL-3.0-or-later
// "Modo ejercicio" driven as a student would: clicks on the pieces of the
// picture, labels typed there, a pair typed into the table, the final labels,
// "Comprobar" right and wrong, "Ver la solución" on the first wrong step, the
// record saved, and the picture back to normal afterwards.

#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <algorithm>

#include "ProgramaGuion.h"
#include "aplicacion/ComandosImagen.h"
#include "aplicacion/ControlEnsenanza.h"
#include "aplicacion/PanelEjercicio.h"
#include "documento/Celdas.h"
#include "vista/DibujoEjercicio.h"

using namespace programa;

namespace {

const QColor gris(200, 200, 200);
const QColor rojo(dibujoEjercicio::colorMal.r, dibujoEjercicio::colorMal.g, dibujoEjercicio::colorMal.b);

class Ejercicio : public Programa {
protected:
    ejercicios::PanelEjercicio& panel() const { return marco().panelEjercicio(); }

    void clic(int fila, int columna, Qt::MouseButton b = Qt::LeftButton) const
    {
        QTest::mouseClick(&lienzo(), b, {}, lienzo().aWidget(QPointF(centro(fila, columna))).toPoint());
    }
    void escribir(const QString& texto) const
    {
        QTest::keyClicks(&lienzo(), texto);
        QTest::keyClick(&lienzo(), Qt::Key_Return);
    }
    void etiquetar(int fila, int columna, int etiqueta) const
    {
        clic(fila, columna);
        escribir(QString::number(etiqueta));
    }
    QString nota() const { return marco().findChild<QLabel*>(QStringLiteral("notaEjercicio"))->text(); }
    void boton(const char* nombre) const
    {
        QTest::mouseClick(marco().findChild<QPushButton*>(QString::fromLatin1(nombre)), Qt::LeftButton);
    }
    // How many pixels of a cell's interior show `color`: the frames and the
    // number take only part of it.
    int pixeles(int fila, int columna, const QColor& color) const
    {
        const marco::Rect r = vista().rectCelda(fila, columna);
        const QImage im = imagenVentana();
        int n = 0;
        for (int y = r.arriba; y < r.abajo; ++y)
            for (int x = r.izquierda; x < r.derecha; ++x)
                n += im.pixelColor(x, y) == color;
        return n;
    }
    // A label's grey, or the plain object, fills at least a quarter of the cell.
    bool muestra(int fila, int columna, const QColor& color) const
    {
        const int lado = vista().metricas().tamCelda - 1;
        return pixeles(fila, columna, color) * 4 >= lado * lado;
    }
    // The second pixel inside a cell's interior from its left: in the red
    // frame of a wrong piece, clear of the chosen piece's frame and the number.
    QColor bordeCelda(int fila, int columna) const
    {
        const marco::Rect r = vista().rectCelda(fila, columna);
        return imagenVentana().pixelColor(r.izquierda + 1, (r.arriba + r.abajo) / 2);
    }
};

TEST_F(Ejercicio, UnEjercicioDePrincipioAFinSobreLaImagen)
{
    // Nothing of the exercise is built before it is asked for.
    EXPECT_EQ(marco().findChild<QDockWidget*>(QStringLiteral("panelEjercicio")), nullptr);

    // A U: runs (0,0) (0,2) (1,0..2) by sequences, labels 1 2 1, the pair (1, 2), finals all 1.
    Celdas u{};
    u[0][0] = u[0][2] = u[1][0] = u[1][1] = u[1][2] = 1;
    ponerCeldas(doc(), u);
    marco().comandosImagen().trasRaton(); // in the history, as drawing it with the mouse leaves it
    pulsar("accionEtiquetar");
    pulsar("accionSecuencias");
    ASSERT_TRUE(accion("accionModoEjercicio")->isEnabled());
    pulsar("accionModoEjercicio");
    ASSERT_TRUE(panel().activo());
    ASSERT_NE(panel().panel(), nullptr);
    EXPECT_TRUE(panel().panel()->isVisible());
    EXPECT_TRUE(muestra(0, 0, QColor(0, 0, 0))) << "the pieces start without labels";

    // A background cell is no piece; a label that is no number is refused;
    // the right button draws nothing.
    clic(5, 5);
    EXPECT_EQ(panel().aviso().toStdString(), leccion::celdaDeFondo);
    clic(5, 5, Qt::RightButton);
    clic(0, 1);
    EXPECT_EQ(doc().imagen, u) << "the picture is labeled, not drawn";
    clic(0, 0);
    escribir(QStringLiteral("x"));
    EXPECT_NE(panel().aviso().indexOf(QStringLiteral("no es una etiqueta")), -1) << panel().aviso().toStdString();
    escribir(QStringLiteral("1000"));
    EXPECT_NE(panel().aviso().indexOf(QStringLiteral("demasiado grande")), -1) << panel().aviso().toStdString();
    EXPECT_EQ(panel().intentoActual().provisionales[0], 0);

    etiquetar(0, 0, 1);
    EXPECT_TRUE(muestra(0, 0, gris)) << "the label drawn as a run draws it";
    etiquetar(0, 2, 2);
    etiquetar(1, 1, 1);
    EXPECT_TRUE(muestra(1, 0, gris)) << "the whole run of the clicked cell";
    auto* entrada = marco().findChild<QLineEdit*>(QStringLiteral("entradaPar"));
    QTest::keyClicks(entrada, QStringLiteral("2 9"));
    QTest::keyClick(entrada, Qt::Key_Return);
    EXPECT_TRUE(panel().intentoActual().pares.empty()); // nobody has label 9
    EXPECT_FALSE(vista().enEjecucion()) << "Intro in the table's field starts no run";
    entrada->clear();
    QTest::keyClicks(entrada, QStringLiteral("2 1"));
    QTest::keyClick(entrada, Qt::Key_Return);
    ASSERT_EQ(panel().intentoActual().pares.size(), 1U);
    EXPECT_NE(panel().aviso().indexOf(QStringLiteral("anotada")), -1)
        << "the field's Intro gives no label: " << panel().aviso().toStdString();
    // The picture's own table shows the pair, smaller label first.
    EXPECT_TRUE(muestra(1, CVedDoc::tam + 2, gris));
    EXPECT_TRUE(muestra(1, CVedDoc::tam + 3, gris));
    EXPECT_EQ(pixeles(1, CVedDoc::tam + 5, gris), 0);

    boton("botonFase");
    EXPECT_TRUE(panel().enFinales());
    etiquetar(0, 0, 1);
    etiquetar(0, 2, 1);
    etiquetar(1, 0, 1);
    boton("botonComprobar");
    EXPECT_NE(nota().indexOf(QStringLiteral("Etiquetas provisionales: 3 de 3; equivalencias: 1 de 1; etiquetas "
                                            "finales: correctas")),
              -1)
        << nota().toStdString();
    EXPECT_NE(bordeCelda(0, 2), rojo);

    // One final label wrong and the provisional label of the bottom run cleared.
    etiquetar(0, 2, 2);
    boton("botonFase");
    clic(1, 2);
    QTest::keyClick(&lienzo(), Qt::Key_Delete);
    boton("botonComprobar");
    EXPECT_NE(nota().indexOf(QStringLiteral("Etiquetas provisionales: 2 de 3")), -1) << nota().toStdString();
    EXPECT_NE(nota().indexOf(QStringLiteral("etiquetas finales: 2 de 3")), -1) << nota().toStdString();
    EXPECT_EQ(bordeCelda(1, 0), rojo) << "the cleared run is outlined in red";
    EXPECT_NE(bordeCelda(0, 0), rojo);
    const int primero = panel().correccionActual()->primerPasoMal;
    ASSERT_GT(primero, 1);

    // The record, then the run shown from the first step that went wrong.
    const QString informe = carpeta.filePath(QStringLiteral("correccion.txt"));
    dialogos.guardar.push_back(informe);
    boton("botonGuardarCorreccion");
    QFile f(informe);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_NE(QString::fromUtf8(f.readAll()).indexOf(QStringLiteral("Algoritmo: secuencias")), -1);

    int visto = 0;
    guion([&] { boton("botonVerSolucion"); }, {[&] {},
                                               [&] {
                                                   visto = marco().ensenanza().pasoActual();
                                                   vista().abandonar();
                                               }});
    EXPECT_EQ(visto, primero);
    // The attempt survives the run on the same image, and shows again.
    QCoreApplication::processEvents();
    EXPECT_EQ(panel().intentoActual().pares.size(), 1U);
    EXPECT_TRUE(muestra(0, 0, gris));

    // Another image replaces the exercise; the attempt comes back with its image.
    pulsar("accionBorrarImagen");
    EXPECT_TRUE(panel().intentoActual().pares.empty());
    pulsar("accionDeshacer");
    ASSERT_TRUE(doc().imagen == u);
    EXPECT_EQ(panel().intentoActual().pares.size(), 1U) << panel().aviso().toStdString();
    EXPECT_EQ(panel().intentoActual().provisionales[0], 1);

    // Leaving asks, and the picture is the image's again: no labels, and the
    // mouse draws once more in editing mode.
    dialogos.confirmaciones.push_back(true);
    pulsar("accionModoEjercicio");
    EXPECT_FALSE(panel().activo());
    EXPECT_FALSE(vista().conCapa());
    EXPECT_TRUE(muestra(0, 0, QColor(0, 0, 0)));
    pulsar("accionEditar");
    clic(5, 5);
    EXPECT_EQ(doc().imagen[5][5], 1);
}

TEST_F(Ejercicio, ConMATsNoHayTablaYVolverALaEleccionLoTermina)
{
    Celdas c{};
    c[3][3] = 1;
    ponerCeldas(doc(), c);
    pulsar("accionEtiquetar");
    pulsar("accionMATs");
    pulsar("accionModoEjercicio");
    ASSERT_TRUE(panel().activo());
    imagenVentana(); // the picture the student clicks on, in the layout of the labeling
    EXPECT_FALSE(marco().findChild<QLineEdit*>(QStringLiteral("entradaPar"))->isVisible());
    etiquetar(3, 3, 1);
    EXPECT_TRUE(muestra(3, 3, gris));
    // Nothing of a table beside the image.
    EXPECT_EQ(pixeles(1, CVedDoc::tam + 2, gris), 0);

    // Another exercise before any run: a new image from the next seed, nothing written.
    int pedidas = 0;
    std::uint32_t propuesta = 0;
    marco().comandosImagen().pedirAleatoria = [&](QWidget*, const ParametrosAleatoria& p) {
        ++pedidas;
        propuesta = p.semilla;
        return std::optional<ParametrosAleatoria>(ParametrosAleatoria{30, 7});
    };
    boton("botonOtroEjercicio");
    ASSERT_EQ(pedidas, 1);
    EXPECT_TRUE(doc().imagen == celdasAleatorias(7, 30));
    EXPECT_EQ(doc().modo, modoMATs) << "the same algorithm again";
    EXPECT_TRUE(panel().activo());
    EXPECT_EQ(panel().solucionActual()->piezas.size(), panel().intentoActual().provisionales.size());
    EXPECT_EQ(std::count(panel().intentoActual().provisionales.begin(), panel().intentoActual().provisionales.end(), 0),
              static_cast<long>(panel().intentoActual().provisionales.size()));
    // The next one proposes the next seed.
    boton("botonOtroEjercicio");
    EXPECT_EQ(propuesta, 8U);

    // Back to the choice of algorithm, as Esc does.
    pulsar("accionInterrumpir");
    EXPECT_EQ(doc().modo, modoEtiquetado);
    EXPECT_FALSE(panel().activo());
    EXPECT_FALSE(panel().panel()->isVisible());
    EXPECT_FALSE(vista().conCapa());
}

// The program goes away with an exercise on the picture: the view first, then
// the window, whose events the exercise no longer reads.
TEST_F(Ejercicio, ElProgramaTerminaConUnEjercicioEnCurso)
{
    Celdas c{};
    c[0][0] = 1;
    ponerCeldas(doc(), c);
    pulsar("accionEtiquetar");
    pulsar("accionArbolesBinarios");
    pulsar("accionModoEjercicio");
    imagenVentana();
    etiquetar(0, 0, 2);
    ASSERT_TRUE(panel().activo());
    app.reset();
    QCoreApplication::processEvents();
}

} // namespace
