// SPDX-License-Identifier: GPL-3.0-or-later
// The "Lección" dock keeps in step with the run: forward, back and
// "Terminar" show the step's whole text, "Paso N de M" and its lit lines,
// and before a run nothing is lit.

#include <QLabel>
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

} // namespace
