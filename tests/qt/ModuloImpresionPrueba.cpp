// SPDX-License-Identifier: GPL-3.0-or-later
// The printing and SVG module as the installed program loads it: the built
// file itself, through the loader, not the copy of its code the tests link in.

#include <QBuffer>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QSize>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "marco/qt/ModuloImpresion.h"

namespace {

const marco::ModuloImpresion& modulo()
{
    QString error;
    static const marco::ModuloImpresion* m = marco::cargarModuloImpresion(QStringLiteral(VED_MODULO_IMPRESION), error);
    EXPECT_NE(m, nullptr) << error.toStdString();
    return *m;
}

TEST(ModuloImpresion, ElArchivoConstruidoEscribeSvgConSuTamanoYSuTitulo)
{
    QByteArray datos;
    QBuffer salida(&datos);
    salida.open(QIODevice::WriteOnly);
    modulo().escribirSvg(salida, QSize(40, 30), QStringLiteral("Ved"), QStringLiteral("Dibujo"), [](QPaintDevice& d) {
        QPainter p(&d);
        p.fillRect(QRect(5, 5, 10, 10), Qt::black);
    });
    EXPECT_TRUE(datos.contains("<svg")) << datos.left(200).constData();
    EXPECT_TRUE(datos.contains("viewBox=\"0 0 40 30\""));
    EXPECT_TRUE(datos.contains("<title>Ved</title>"));
    EXPECT_TRUE(datos.contains("</svg>"));
}

TEST(ModuloImpresion, ImprimeSoloSiElDialogoAceptaYEnLaOrientacionPedida)
{
    int dibujadas = 0;
    const auto dibujar = [&](QPaintDevice& d) {
        QPainter p(&d);
        EXPECT_TRUE(p.isActive());
        ++dibujadas;
    };
    modulo().imprimir(
        QStringLiteral("a.ved"), true, [](QPrinter&) { return false; }, dibujar);
    EXPECT_EQ(dibujadas, 0);

    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(QStringLiteral("hoja.pdf"));
    for (const bool apaisada : {true, false}) {
        QPageLayout::Orientation vista{};
        QString nombre;
        modulo().imprimir(
            QStringLiteral("a.ved"), apaisada,
            [&](QPrinter& impresora) {
                vista = impresora.pageLayout().orientation();
                nombre = impresora.docName();
                impresora.setOutputFormat(QPrinter::PdfFormat);
                impresora.setOutputFileName(pdf);
                return true;
            },
            dibujar);
        EXPECT_EQ(vista, apaisada ? QPageLayout::Landscape : QPageLayout::Portrait);
        EXPECT_EQ(nombre, QStringLiteral("a.ved"));
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.read(5) == "%PDF-");
    }
    EXPECT_EQ(dibujadas, 2);
}

TEST(ModuloImpresion, UnArchivoQueNoEstaDaNuloYElMotivo)
{
    QString error;
    EXPECT_EQ(marco::cargarModuloImpresion(QStringLiteral("/no/existe/libved_impresion.so"), error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
