// SPDX-License-Identifier: GPL-3.0-or-later
// "Modo ejercicio" driven as a student would: clicks on pieces, labels typed,
// a pair typed into the table, the final labels, "Comprobar" right and wrong,
// "Ver la solución" on the first wrong step, and the record saved.

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "ProgramaGuion.h"
#include "aplicacion/ControlEnsenanza.h"
#include "aplicacion/PanelEjercicio.h"
#include "documento/Celdas.h"

using namespace programa;

namespace {

class Ejercicio : public Programa {
protected:
    ejercicios::PanelEjercicio& panel() const { return marco().panelEjercicio(); }
    QWidget* lienzoEjercicio() const { return panel().findChild<QWidget*>(QStringLiteral("lienzoEjercicio")); }

    void clic(int fila, int columna) const
    {
        QWidget* l = lienzoEjercicio();
        const double s = (std::min(l->width(), l->height()) - 2.0) / CVedDoc::tam;
        QTest::mouseClick(l, Qt::LeftButton, {}, QPoint(int(1 + (columna + 0.5) * s), int(1 + (fila + 0.5) * s)));
    }
    void etiquetar(int fila, int columna, int etiqueta) const
    {
        clic(fila, columna);
        QTest::keyClicks(lienzoEjercicio(), QString::number(etiqueta));
        QTest::keyClick(lienzoEjercicio(), Qt::Key_Return);
    }
    QString nota() const { return panel().findChild<QLabel*>(QStringLiteral("notaEjercicio"))->text(); }
    void boton(const char* nombre) const
    {
        QTest::mouseClick(panel().findChild<QPushButton*>(QString::fromLatin1(nombre)), Qt::LeftButton);
    }
};

TEST_F(Ejercicio, UnEjercicioDePrincipioAFin)
{
    // A U: runs (0,0) (0,2) (1,0..2) by sequences, labels 1 2 1, the pair (1, 2), finals all 1.
    Celdas u{};
    u[0][0] = u[0][2] = u[1][0] = u[1][1] = u[1][2] = 1;
    ponerCeldas(doc(), u);
    pulsar("accionEtiquetar");
    pulsar("accionSecuencias");
    ASSERT_TRUE(accion("accionModoEjercicio")->isEnabled());
    pulsar("accionModoEjercicio");
    ASSERT_TRUE(panel().isVisible());
    QCoreApplication::processEvents();

    // A background cell is no piece; a label that is no number is refused.
    clic(5, 5);
    EXPECT_EQ(panel().aviso().toStdString(), leccion::celdaDeFondo);
    clic(0, 0);
    QTest::keyClicks(lienzoEjercicio(), QStringLiteral("x"));
    QTest::keyClick(lienzoEjercicio(), Qt::Key_Return);
    EXPECT_NE(panel().aviso().indexOf(QStringLiteral("no es una etiqueta")), -1) << panel().aviso().toStdString();

    etiquetar(0, 0, 1);
    etiquetar(0, 2, 2);
    etiquetar(1, 1, 1);
    auto* entrada = panel().findChild<QLineEdit*>(QStringLiteral("entradaPar"));
    QTest::keyClicks(entrada, QStringLiteral("2 9"));
    QTest::keyClick(entrada, Qt::Key_Return);
    EXPECT_TRUE(panel().intentoActual().pares.empty()); // nobody has label 9
    entrada->clear();
    QTest::keyClicks(entrada, QStringLiteral("2 1"));
    QTest::keyClick(entrada, Qt::Key_Return);
    ASSERT_EQ(panel().intentoActual().pares.size(), 1U);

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

    // One final label wrong and the provisional label of the bottom run cleared.
    etiquetar(0, 2, 2);
    boton("botonFase");
    clic(1, 2);
    QTest::keyClick(lienzoEjercicio(), Qt::Key_Delete);
    boton("botonComprobar");
    EXPECT_NE(nota().indexOf(QStringLiteral("Etiquetas provisionales: 2 de 3")), -1) << nota().toStdString();
    EXPECT_NE(nota().indexOf(QStringLiteral("etiquetas finales: 2 de 3")), -1) << nota().toStdString();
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
    // The attempt survives the run on the same image.
    QCoreApplication::processEvents();
    EXPECT_EQ(panel().intentoActual().pares.size(), 1U);
}

} // namespace
