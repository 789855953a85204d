// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery copy of an unsaved drawing: kept while the changes are unsaved,
// gone after a save and at a clean exit, offered at the next start when a
// window ended without one, and never taken from a program still running.

#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "ProgramaGuion.h"
#include "aplicacion/Recuperacion.h"
#include "dobles/Imagenes.h"

using namespace programa;

namespace {

const QString pregunta = QStringLiteral("Se ha recuperado un dibujo que no se guardó. ¿Abrirlo?");

class Recuperacion : public Programa {
protected:
    void SetUp() override
    {
        // Each test starts from an empty state folder.
        QDir(CopiaRecuperacion::carpeta()).removeRecursively();
        Programa::SetUp();
    }

    QStringList enCarpeta() const
    {
        return QDir(CopiaRecuperacion::carpeta()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    // A copy as a window that died would have left it.
    void dejarCopia(const QString& nombre, const std::vector<std::string>& filas) const
    {
        ASSERT_TRUE(QDir().mkpath(CopiaRecuperacion::carpeta()));
        CVedDoc d;
        dobles::dibujarImagen(d, filas);
        QByteArray bytes;
        for (const auto& fila : d.imagen)
            for (const signed char c : fila)
                bytes.append(static_cast<char>(c));
        QFile f(QDir(CopiaRecuperacion::carpeta()).filePath(nombre + QStringLiteral(".ved")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), 1024);
    }
};

} // namespace

TEST_F(Recuperacion, LaCopiaSigueALosCambiosSinGuardarYSeVaAlGuardarYAlSalir)
{
    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(2, 3));
    const CopiaRecuperacion& copia = app->copiaRecuperacion();
    // Not at once: a moment after the last change.
    EXPECT_TRUE(enCarpeta().isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(copia.rutaPropia()); }, 3 * CopiaRecuperacion::espera));
    QFile f(copia.rutaPropia());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_EQ(bytes.size(), 1024);
    EXPECT_EQ(bytes.count('\1'), 1);
    EXPECT_EQ(bytes[2 * 32 + 3], '\1');
    f.close();

    // Saved: nothing left to recover.
    dialogos.guardar = {carpeta.filePath(QStringLiteral("dibujo.ved"))};
    pulsar("accionGuardar");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(copia.rutaPropia()); }, 3 * CopiaRecuperacion::espera));

    // Changed again, then a clean exit: the folder is left empty.
    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(4, 4));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(copia.rutaPropia()); }, 3 * CopiaRecuperacion::espera));
    dialogos.respuestas = {marco::Respuesta::no};
    EXPECT_TRUE(marco().close());
    app.reset();
    EXPECT_TRUE(enCarpeta().isEmpty()) << enCarpeta().join(QLatin1Char(' ')).toStdString();
}

// A copy nobody holds is offered once: "Sí" opens it untitled and unsaved, "No"
// lets it go; either way it is not offered again.
TEST_F(Recuperacion, LaCopiaQueDejoOtraVentanaSeOfreceUnaVez)
{
    for (const bool abrir : {true, false}) {
        SCOPED_TRACE(abrir ? "Sí" : "No");
        app.reset();
        dejarCopia(QStringLiteral("recuperacion-perdida"), {"", ".##", ".#"});
        dialogos.confirmaciones = {abrir};
        dialogos.preguntasSiNo.clear();
        arrancar();
        EXPECT_EQ(dialogos.preguntasSiNo, QStringList{pregunta});
        EXPECT_EQ(doc().imagen[1][1] == 1 && doc().imagen[1][2] == 1 && doc().imagen[2][1] == 1, abrir);
        EXPECT_EQ(doc().estaModificado(), abrir);
        EXPECT_TRUE(doc().ruta().empty());
        EXPECT_EQ(marco().windowTitle().startsWith(QStringLiteral("Sin título")), true);
        EXPECT_TRUE(enCarpeta().isEmpty()) << enCarpeta().join(QLatin1Char(' ')).toStdString();
        if (abrir) {
            // Undo goes back to the new, empty image.
            pulsar("accionDeshacer");
            EXPECT_FALSE(doc().estaModificado());
            EXPECT_EQ(doc().imagen[1][1], 0);
        }
        dialogos.respuestas = {marco::Respuesta::no};
    }
    // The next start asks nothing.
    app.reset();
    dialogos.preguntasSiNo.clear();
    arrancar();
    EXPECT_TRUE(dialogos.preguntasSiNo.isEmpty());
}

// Another window still running keeps its copy: it is neither offered nor removed.
TEST_F(Recuperacion, LaCopiaDeOtraVentanaAbiertaNoSeToca)
{
    app.reset();
    dejarCopia(QStringLiteral("recuperacion-viva"), {"#"});
    const QByteArray cerrojo =
        QFile::encodeName(QDir(CopiaRecuperacion::carpeta()).filePath(QStringLiteral("recuperacion-viva.lock")));
    const int fd = ::open(cerrojo.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
    arrancar(); // an unexpected question fails the test
    EXPECT_TRUE(dialogos.preguntasSiNo.isEmpty());
    EXPECT_EQ(doc().imagen[0][0], 0);
    app.reset();
    EXPECT_EQ(enCarpeta(),
              (QStringList{QStringLiteral("recuperacion-viva.lock"), QStringLiteral("recuperacion-viva.ved")}));
    ::close(fd);

    // Once that window is gone, the copy is offered.
    dialogos.confirmaciones = {true};
    arrancar();
    EXPECT_EQ(dialogos.preguntasSiNo, QStringList{pregunta});
    EXPECT_EQ(doc().imagen[0][0], 1);
    dialogos.respuestas = {marco::Respuesta::no};
}
