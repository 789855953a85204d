// SPDX-License-Identifier: GPL-3.0-or-later
// `ved --ejercicios`: the sheet read back as text carries each image's
// solution as the algorithm gives it, and values out of range write nothing,
// nor does a sheet named as one of its images.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

#include "documento/Celdas.h"
#include "documento/VedDoc.h"
#include "leccion/Ejercicio.h"

namespace {

void ejecutar(QProcess& p, const QStringList& argumentos)
{
    p.start(QStringLiteral(VED_EJECUTABLE), argumentos);
    p.waitForFinished(60000);
}

TEST(HojaEjercicios, LasSolucionesSonLasDelAlgoritmo)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "sin pdftotext";
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("hoja.pdf"));
    QProcess p;
    ejecutar(p, {QStringLiteral("--ejercicios"), pdf, QStringLiteral("--etiquetar"), QStringLiteral("arboles"),
                 QStringLiteral("--adyacencia"), QStringLiteral("8"), QStringLiteral("--cantidad"), QStringLiteral("2"),
                 QStringLiteral("--semilla"), QStringLiteral("7")});
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QProcess texto;
    texto.start(pdftotext, {pdf, QStringLiteral("-")});
    texto.waitForFinished(60000);
    const std::string t = QString::fromUtf8(texto.readAllStandardOutput()).simplified().toStdString();
    // Two exercise pages, then two of solutions: four pages.
    QProcess paginas;
    paginas.start(pdftotext, {pdf, QStringLiteral("-")});
    paginas.waitForFinished(60000);
    EXPECT_EQ(paginas.readAllStandardOutput().count('\f'), 4);
    EXPECT_NE(t.find("Ejercicio 1 de 2"), std::string::npos);
    EXPECT_NE(t.find("semilla 8"), std::string::npos);
    for (int k = 0; k < 2; ++k) {
        CVedDoc doc;
        doc.imagen = celdasAleatorias(7 + k, 40);
        doc.filasModificadas.fill(1);
        doc.actualizarRepresentaciones();
        doc.modo = modoArbolesBinarios;
        doc.adyacencia4 = 0;
        const leccion::Solucion s = leccion::resolverEjercicio(doc);
        std::string tabla = "en el orden en que la anota el algoritmo:";
        for (const Par& par : s.pares)
            tabla += " " + leccion::textoPar(par);
        const std::size_t solucion = t.find("Solución del ejercicio " + std::to_string(k + 1) + " de 2");
        ASSERT_NE(solucion, std::string::npos);
        const std::size_t enTabla = t.find(tabla, solucion);
        EXPECT_NE(enTabla, std::string::npos) << tabla;
        EXPECT_EQ(t.find("Componentes conexas: " + std::to_string(s.componentes), solucion),
                  t.find("Componentes conexas:", solucion));
        EXPECT_NE(t.find("Componentes conexas: " + std::to_string(s.componentes), solucion), std::string::npos);
    }

    // The same seed, the same sheet.
    const QString otra = dir.filePath(QStringLiteral("otra.pdf"));
    QProcess q;
    ejecutar(q, {QStringLiteral("--ejercicios"), otra, QStringLiteral("--etiquetar"), QStringLiteral("arboles"),
                 QStringLiteral("--adyacencia"), QStringLiteral("8"), QStringLiteral("--cantidad"), QStringLiteral("2"),
                 QStringLiteral("--semilla"), QStringLiteral("7")});
    texto.start(pdftotext, {otra, QStringLiteral("-")});
    texto.waitForFinished(60000);
    EXPECT_EQ(QString::fromUtf8(texto.readAllStandardOutput()).simplified().toStdString(), t);
}

TEST(HojaEjercicios, FueraDeRangoNoSeEscribeNada)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("hoja.pdf"));
    const QStringList base = {QStringLiteral("--ejercicios"), pdf, QStringLiteral("--etiquetar"),
                              QStringLiteral("secuencias")};
    for (const QStringList& extra : {QStringList{QStringLiteral("--cantidad"), QStringLiteral("0")},
                                     QStringList{QStringLiteral("--cantidad"), QStringLiteral("10000")},
                                     QStringList{QStringLiteral("--densidad"), QStringLiteral("100")},
                                     QStringList{QStringLiteral("--semilla"), QStringLiteral("1000000000")},
                                     QStringList{QStringLiteral("--semilla"), QStringLiteral("-1")},
                                     QStringList{QStringLiteral("--cantidad"), QStringLiteral("dos")}}) {
        QProcess p;
        ejecutar(p, base + extra);
        const std::string error = QString::fromUtf8(p.readAllStandardError()).toStdString();
        EXPECT_EQ(p.exitCode(), 2) << extra.join(' ').toStdString();
        EXPECT_EQ(error.rfind("ved: ", 0), 0U) << error;
        EXPECT_FALSE(QFile::exists(pdf)) << extra.join(' ').toStdString();
    }
}

// Every image is read before the sheet is written: none of them, however
// named, may be the one the sheet replaces.
TEST(HojaEjercicios, NoPisaNingunaDeSusImagenes)
{
    QTemporaryDir dir;
    const QByteArray imagen(1024, '\1');
    const QString a = dir.filePath(QStringLiteral("a.ved")), b = dir.filePath(QStringLiteral("b.ved"));
    for (const QString& ruta : {a, b}) {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(imagen);
    }
    const QString enlace = dir.filePath(QStringLiteral("enlace.pdf"));
    ASSERT_TRUE(QFile::link(b, enlace));
    for (const QString& salida : {a, b, enlace}) {
        QProcess p;
        ejecutar(p,
                 {QStringLiteral("--ejercicios"), salida, QStringLiteral("--etiquetar"), QStringLiteral("mats"), a, b});
        EXPECT_EQ(p.exitCode(), 1) << salida.toStdString();
        EXPECT_NE(p.readAllStandardError().indexOf("es el mismo archivo que la imagen de entrada"), -1);
        for (const QString& ruta : {a, b}) {
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), imagen) << ruta.toStdString();
        }
    }
}

} // namespace
