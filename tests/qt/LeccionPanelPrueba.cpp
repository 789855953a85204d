// SPDX-License-Identifier: GPL-3.0-or-later
// The "Lección" dock keeps in step with the run: forward, back and
// "Terminar" show the step's whole text, "Paso N de M" and its lit lines,
// and before a run nothing is lit.

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <string>
#include <vector>

#include "ProgramaGuion.h"
#include "aplicacion/ControlEnsenanza.h"
#include "dobles/Imagenes.h"
#include "leccion/EnsayoEjecucion.h"
#include "leccion/Pseudocodigo.h"
#include "vista/DescripcionPasos.h"

using namespace programa;

namespace {

class PanelLeccionPrueba : public Programa {
protected:
    void tecla(Qt::Key k) const { QTest::keyClick(&lienzo(), k); }
    QString texto(const char* nombre) const { return marco().findChild<QLabel*>(QString::fromLatin1(nombre))->text(); }
    // Lines lit: blocks of the listing on the highlight colour.
    int encendidas() const
    {
        const QTextDocument* d = marco().findChild<QTextBrowser*>(QStringLiteral("algoritmoLeccion"))->document();
        int n = 0;
        for (QTextBlock b = d->begin(); b.isValid(); b = b.next())
            n += b.blockFormat().background().color() == QColor(0xff, 0xe0, 0x8a);
        return n;
    }
    // The dock shows step k of the dry run `pasos`.
    void muestra(const std::vector<EventoPaso>& pasos, int k) const
    {
        const int total = static_cast<int>(pasos.size()) - 1;
        const EventoPaso& e = pasos[static_cast<std::size_t>(k - 1)];
        EXPECT_TRUE(texto("explicacionLeccion").startsWith(QString::fromStdString(descripcion::describir(e))))
            << "paso " << k << ": " << texto("explicacionLeccion").toStdString();
        EXPECT_EQ(texto("progresoLeccion"), QStringLiteral("Paso %1 de %2").arg(k).arg(total));
        // The height the dock lays out is the one of the text now shown, not of an earlier step's.
        const auto* explicacion = marco().findChild<QLabel*>(QStringLiteral("explicacionLeccion"));
        QLabel igual(explicacion->text());
        igual.setFont(explicacion->font());
        igual.setWordWrap(true);
        igual.setAlignment(explicacion->alignment());
        igual.setTextInteractionFlags(explicacion->textInteractionFlags());
        for (const int ancho : {60, 200})
            EXPECT_EQ(explicacion->heightForWidth(ancho), igual.heightForWidth(ancho)) << "paso " << k;
        EXPECT_EQ(encendidas(), static_cast<int>(leccion::lineasEncendidas(modoSecuencias, e).size())) << "paso " << k;
    }
};

TEST_F(PanelLeccionPrueba, SigueAdelanteAtrasYTerminar)
{
    pulsar("accionLeccion"); // hidden at start on the small screen of these tests
    dobles::prepararImagen(doc(), {"#.#", "###"});
    pulsar("accionEtiquetar");
    pulsar("accionSecuencias");
    EXPECT_EQ(encendidas(), 0) << "before a run nothing is lit";
    const std::vector<EventoPaso> pasos = leccion::ensayarEjecucion(doc());
    ASSERT_EQ(pasos.size(), 5U); // three runs, the final hold, the end
    guion([&] { tecla(Qt::Key_Right); }, {
                                             [&] {
                                                 muestra(pasos, 1);
                                                 tecla(Qt::Key_Right);
                                             },
                                             [&] {
                                                 muestra(pasos, 2);
                                                 tecla(Qt::Key_Right);
                                             },
                                             [&] {
                                                 muestra(pasos, 3);
                                                 tecla(Qt::Key_Left);
                                             },
                                             [&] {
                                                 muestra(pasos, 2);
                                                 tecla(Qt::Key_End);
                                             },
                                             [&] {
                                                 muestra(pasos, 4);
                                                 tecla(Qt::Key_Right);
                                             },
                                         });
    EXPECT_EQ(texto("progresoLeccion"), QStringLiteral("Sin etiquetado en curso."));
    EXPECT_EQ(encendidas(), 0);
}

// Hidden at start, the dock is built the first time it is shown, in the
// middle of a run here, and then shows the step already on screen.
TEST_F(PanelLeccionPrueba, MostradoEnMitadDeLaEjecucionMuestraElPaso)
{
    ASSERT_EQ(marco().findChild<QTextBrowser*>(QStringLiteral("algoritmoLeccion")), nullptr);
    dobles::prepararImagen(doc(), {"#.#", "###"});
    pulsar("accionEtiquetar");
    pulsar("accionSecuencias");
    const std::vector<EventoPaso> pasos = leccion::ensayarEjecucion(doc());
    guion([&] { tecla(Qt::Key_Right); }, {
                                             [&] { tecla(Qt::Key_Right); },
                                             [&] {
                                                 pulsar("accionLeccion");
                                                 muestra(pasos, 2);
                                                 tecla(Qt::Key_Right);
                                             },
                                             [&] {
                                                 muestra(pasos, 3);
                                                 tecla(Qt::Key_End);
                                             },
                                             [&] { tecla(Qt::Key_Right); },
                                         });
}

// The final explanation names every label: however long, it is laid out
// whole inside its box, which scrolls instead of cutting it.
TEST_F(PanelLeccionPrueba, LaExplicacionLargaSeLeeEnteraDesplazandola)
{
    pulsar("accionLeccion");
    std::vector<std::string> filas;
    for (int f = 0; f < 32; ++f)
        filas.push_back(f % 2 == 0 ? std::string(16, '#') : std::string());
    for (std::string& fila : filas)
        for (std::size_t c = 1; c < fila.size(); c += 2)
            fila[c] = '.';
    dobles::prepararImagen(doc(), filas);
    pulsar("accionEtiquetar");
    pulsar("accionSecuencias");
    guion([&] { tecla(Qt::Key_End); }, {[&] {
              const auto* explicacion = marco().findChild<QLabel*>(QStringLiteral("explicacionLeccion"));
              const auto* caja = marco().findChild<QScrollArea*>(QStringLiteral("desplazamientoExplicacion"));
              ASSERT_NE(caja, nullptr);
              EXPECT_TRUE(explicacion->text().contains(QStringLiteral(" 127 y 128.")));
              EXPECT_GE(explicacion->height(), explicacion->heightForWidth(explicacion->width()));
              EXPECT_GT(caja->verticalScrollBar()->maximum(), 0);
              EXPECT_LE(caja->height(), 12 * explicacion->fontMetrics().lineSpacing() + 1);
              tecla(Qt::Key_Right);
          }});
}

} // namespace
