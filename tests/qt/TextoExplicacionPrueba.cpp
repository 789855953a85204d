// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation label lays its text out once per width, yet must size,
// paint and select exactly like the QLabel it stands for: every size the
// layouts ask and every pixel are compared with a plain selectable QLabel,
// one widget going through the whole table so that each text's layouts
// replace the one before.

#include <QImage>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aplicacion/TextoExplicacion.h"

namespace {

QString etiquetasFinales(int n)
{
    QString t = QStringLiteral("Fin del etiquetado: ");
    for (int k = 1; k <= n; ++k)
        t += QString::number(k) + (k < n ? QStringLiteral(", ") : QStringLiteral("."));
    return t + QStringLiteral(" Pulse «Paso siguiente» para volver a la edición.");
}

void comoLaExplicacion(QLabel& l)
{
    l.setWordWrap(true);
    l.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l.setTextInteractionFlags(Qt::TextSelectableByMouse);
}

QImage pintada(QLabel& l, int ancho)
{
    l.resize(ancho, l.heightForWidth(ancho) + 7);
    return l.grab().toImage();
}

TEST(TextoExplicacion, MideYPintaComoUnaEtiqueta)
{
    const std::vector<QString> textos{
        etiquetasFinales(512),
        QStringLiteral("Paso 3: la celda (2, 5) recibe la etiqueta 4."),
        QStringLiteral("¿Qué etiqueta recibe la celda (3, 4)?\nRespuesta: escriba el número y pulse Intro."),
        etiquetasFinales(40),
        QStringLiteral("Una palabraextraordinariamentelargaqueNoCabe en la línea"),
        QStringLiteral("<b>Negrita</b> y texto con etiquetas"),
        QString(""),
        etiquetasFinales(3),
    };
    ensenanza::TextoExplicacion texto;
    comoLaExplicacion(texto);
    for (const QFont& fuente : {QFont(), QFont(QStringLiteral("Monospace"), 15)}) {
        texto.setFont(fuente);
        for (const QString& t : textos) {
            texto.setText(t);
            QLabel igual(QStringLiteral("antes")); // an empty text too is a text then
            igual.setText(t);
            comoLaExplicacion(igual);
            igual.setFont(fuente);
            const std::string caso = t.left(40).toStdString() + " / " + fuente.toString().toStdString();
            EXPECT_EQ(texto.sizeHint(), igual.sizeHint()) << caso;
            EXPECT_EQ(texto.minimumSizeHint(), igual.minimumSizeHint()) << caso;
            for (const int ancho : {0, 1, 60, 200, 333, 1000})
                EXPECT_EQ(texto.heightForWidth(ancho), igual.heightForWidth(ancho)) << caso << ", " << ancho;
            for (const int ancho : {150, 333})
                EXPECT_EQ(pintada(texto, ancho), pintada(igual, ancho)) << caso << ", " << ancho;
        }
    }
}

// A selection is drawn as the label draws it, and the text stays the label's.
TEST(TextoExplicacion, LaSeleccionSeVeComoEnUnaEtiqueta)
{
    const QString t = etiquetasFinales(60);
    ensenanza::TextoExplicacion texto;
    QLabel igual;
    for (QLabel* l : {static_cast<QLabel*>(&texto), &igual}) {
        comoLaExplicacion(*l);
        l->setText(t);
        l->setSelection(5, 30);
    }
    EXPECT_EQ(texto.selectedText(), t.mid(5, 30));
    EXPECT_EQ(pintada(texto, 240), pintada(igual, 240));
    texto.setSelection(0, 0);
    igual.setSelection(0, 0);
    EXPECT_EQ(pintada(texto, 240), pintada(igual, 240));
}

// A text longer than its room, as a final hold's list is in the dock: the
// part in view is drawn as the label draws it, wherever the view cuts a line.
TEST(TextoExplicacion, UnTextoCortadoPorSuCajaSeVeIgual)
{
    const QString t = etiquetasFinales(300);
    for (const int alto : {37, 60, 90}) {
        QWidget cajaPropia, cajaIgual;
        ensenanza::TextoExplicacion texto(&cajaPropia);
        QLabel igual(&cajaIgual);
        for (QLabel* l : {static_cast<QLabel*>(&texto), &igual}) {
            comoLaExplicacion(*l);
            l->setText(t);
            l->setGeometry(0, -13, 230, l->heightForWidth(230));
            l->parentWidget()->resize(230, alto);
        }
        EXPECT_EQ(cajaPropia.grab().toImage(), cajaIgual.grab().toImage()) << alto;
    }
}

} // namespace
