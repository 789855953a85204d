// SPDX-License-Identifier: GPL-3.0-or-later
// The real dialogs behind the seam, answered the way a person would: which
// button means what, the Spanish texts, and the file names they give back.

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <map>

#include "aplicacion/Ved.h"
#include "marco/qt/DialogosQt.h"

namespace {

// Answers each modal dialog that appears with the next handler of the queue.
class Respondedor {
public:
    explicit Respondedor(std::deque<std::function<void(QWidget*)>> cola) : respuestas(std::move(cola))
    {
        QObject::connect(&reloj, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (w && tiempo.elapsed() > 10000) {
                // A dialog nobody answers would hold the test for ever.
                ADD_FAILURE() << "diálogo sin responder: " << w->windowTitle().toStdString();
                if (auto* d = qobject_cast<QDialog*>(w))
                    d->reject();
                return;
            }
            if (!w || w == ultimo)
                return;
            ultimo = w;
            if (respuestas.empty()) {
                ADD_FAILURE() << "diálogo inesperado: " << w->windowTitle().toStdString();
                w->close();
                return;
            }
            auto f = std::move(respuestas.front());
            respuestas.pop_front();
            f(w);
        });
        tiempo.start();
        reloj.start(10);
    }
    ~Respondedor() { EXPECT_TRUE(respuestas.empty()) << "diálogos que no llegaron: " << respuestas.size(); }

private:
    std::deque<std::function<void(QWidget*)>> respuestas;
    QPointer<QWidget> ultimo; // null again once that dialog is gone
    QTimer reloj;
    QElapsedTimer tiempo;
};

// Presses the button of the box whose text is `texto`.
std::function<void(QWidget*)> boton(const QString& texto, QString* visto = nullptr)
{
    return [texto, visto](QWidget* w) {
        auto* caja = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(caja, nullptr);
        if (visto)
            *visto = caja->text();
        for (QAbstractButton* b : caja->buttons())
            if (b->text() == texto) {
                b->click();
                return;
            }
        ADD_FAILURE() << "no hay botón " << texto.toStdString();
        caja->reject();
    };
}

// Types `nombre` in the file dialog and accepts it (or cancels when empty).
std::function<void(QWidget*)> archivo(const QString& nombre,
                                      const QStringList& filtros = {QStringLiteral("Archivos Ved (*.ved)")})
{
    return [nombre, filtros](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->nameFilters(), filtros);
        if (nombre.isEmpty()) {
            d->reject();
            return;
        }
        d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(nombre);
        QMetaObject::invokeMethod(d, "accept"); // a protected slot
    };
}

} // namespace

TEST(ProgramaDialogos, LaPreguntaDeGuardarYSusTresRespuestas)
{
    marco::DialogosQt dialogos(datosDialogosVed());
    const struct {
        const char* boton;
        marco::Respuesta respuesta;
    } casos[] = {{"&Sí", marco::Respuesta::si},
                 {"&No", marco::Respuesta::no},
                 {"Cancelar", marco::Respuesta::cancelar}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.boton);
        QString texto;
        Respondedor r({boton(QString::fromUtf8(c.boton), &texto)});
        EXPECT_EQ(dialogos.preguntarGuardar(nullptr, QStringLiteral("Sin título")), c.respuesta);
        EXPECT_EQ(texto, QStringLiteral("¿Desea guardar los cambios de «Sin título»?"));
    }

    Respondedor r({boton(QStringLiteral("Aceptar"))});
    dialogos.mensaje(nullptr, QStringLiteral("Se ha producido un ERROR."));
}

TEST(ProgramaDialogos, GuardarComoAnadeLaExtensionYPreguntaAntesDeReemplazar)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    marco::DialogosQt dialogos(datosDialogosVed());
    const QString propuesto = carpeta.filePath(QStringLiteral("Sin título.ved"));
    const QString ruta = carpeta.filePath(QStringLiteral("dibujo.ved"));
    {
        Respondedor r({archivo(QStringLiteral("dibujo"))});
        EXPECT_EQ(dialogos.archivoGuardar(nullptr, propuesto), ruta);
    }

    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    {
        // "No" goes back to the dialog, where the user gives up.
        QString pregunta;
        Respondedor r({archivo(QStringLiteral("dibujo")), boton(QStringLiteral("&No"), &pregunta), archivo({})});
        EXPECT_TRUE(dialogos.archivoGuardar(nullptr, propuesto).isEmpty());
        EXPECT_EQ(pregunta,
                  QStringLiteral("«%1» ya existe.\n¿Desea reemplazarlo?").arg(QDir::toNativeSeparators(ruta)));
    }
    {
        Respondedor r({archivo(QStringLiteral("dibujo.ved")), boton(QStringLiteral("&Sí"))});
        EXPECT_EQ(dialogos.archivoGuardar(nullptr, propuesto), ruta);
    }
    {
        Respondedor r({[&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(ruta);
            QMetaObject::invokeMethod(d, "accept"); // a protected slot
        }});
        EXPECT_EQ(dialogos.archivoAbrir(nullptr, {}), ruta);
    }
}

TEST(ProgramaDialogos, ExportarAnadeLaExtensionDelTipoElegidoYPreguntaAntesDeReemplazar)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    marco::DialogosQt dialogos(datosDialogosVed());
    const QString filtros = QStringLiteral("Dibujo PNG (*.png);;Documento PDF (*.pdf)");
    const auto exportar = [&](const QString& nombre) { return archivo(nombre, filtros.split(QStringLiteral(";;"))); };
    const QString propuesto = carpeta.filePath(QStringLiteral("dibujo.png"));
    const QString ruta = carpeta.filePath(QStringLiteral("clase.png"));
    {
        Respondedor r({exportar(QStringLiteral("clase"))});
        EXPECT_EQ(dialogos.archivoExportar(nullptr, QStringLiteral("Exportar imagen"), filtros, propuesto), ruta);
    }
    {
        // A name of another of the types keeps its own extension.
        Respondedor r({exportar(QStringLiteral("clase.pdf"))});
        EXPECT_EQ(dialogos.archivoExportar(nullptr, QStringLiteral("Exportar imagen"), filtros, propuesto),
                  carpeta.filePath(QStringLiteral("clase.pdf")));
    }
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    {
        QString pregunta;
        Respondedor r({exportar(QStringLiteral("clase")), boton(QStringLiteral("&No"), &pregunta), exportar({})});
        EXPECT_TRUE(dialogos.archivoExportar(nullptr, QStringLiteral("Exportar imagen"), filtros, propuesto).isEmpty());
        EXPECT_EQ(pregunta,
                  QStringLiteral("«%1» ya existe.\n¿Desea reemplazarlo?").arg(QDir::toNativeSeparators(ruta)));
    }
}

// The type selected at first is the one of the name proposed, whatever the
// filters' order; a name of no listed type keeps the first.
TEST(ProgramaDialogos, ElTipoDelDialogoDeExportarSigueAlNombrePropuesto)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    marco::DialogosQt dialogos(datosDialogosVed());
    const QString filtros = QStringLiteral("Imagen PBM (*.pbm);;Dibujo PNG (*.png);;Documento PDF (*.pdf)");
    const struct {
        const char* propuesto;
        const char* filtro;
    } casos[] = {{"Sin título.png", "Dibujo PNG (*.png)"},
                 {"clase.PDF", "Documento PDF (*.pdf)"},
                 {"clase.pbm", "Imagen PBM (*.pbm)"},
                 {"clase.txt", "Imagen PBM (*.pbm)"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.propuesto);
        QString elegido, nombre;
        Respondedor r({[&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(d, nullptr);
            elegido = d->selectedNameFilter();
            nombre = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            d->reject();
        }});
        EXPECT_TRUE(dialogos
                        .archivoExportar(nullptr, QStringLiteral("Exportar imagen"), filtros,
                                         carpeta.filePath(QString::fromUtf8(c.propuesto)))
                        .isEmpty());
        EXPECT_EQ(elegido, QString::fromUtf8(c.filtro));
        EXPECT_EQ(nombre, QString::fromUtf8(c.propuesto));
    }
}

// The list tells types by the name alone: a file is never read to show it (a
// read of /proc/kmsg, say, would never return and hold the window for good).
// The open dialog offers every image Ved reads first.
TEST(ProgramaDialogos, LaListaDeArchivosNoLeeLosArchivos)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    for (const char* nombre : {"informe", "dibujo.png"}) {
        QFile f(carpeta.filePath(QString::fromUtf8(nombre)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n"); // what Qt would take for a PDF by its contents
    }
    marco::DialogosQt dialogos(datosDialogosVed());
    std::map<QString, QString> tipos;
    QStringList filtros;
    QString filtroElegido;
    Respondedor r({[&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        filtros = d->nameFilters();
        filtroElegido = d->selectedNameFilter();
        d->setNameFilter(QStringLiteral("*"));
        auto* lista = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(lista, nullptr);
        const QAbstractItemModel* modelo = lista->model();
        EXPECT_TRUE(QTest::qWaitFor([&] { return modelo->rowCount(lista->rootIndex()) == 2; }, 5000));
        for (int f = 0; f < modelo->rowCount(lista->rootIndex()); ++f)
            tipos[modelo->index(f, 0, lista->rootIndex()).data().toString()] =
                modelo->index(f, 2, lista->rootIndex()).data().toString();
        d->reject();
    }});
    EXPECT_TRUE(dialogos.archivoAbrir(nullptr, carpeta.path()).isEmpty());

    EXPECT_EQ(filtros.value(0), QStringLiteral("Todas las imágenes de Ved (*.ved *.pbm *.png *.bmp)"));
    EXPECT_EQ(filtroElegido, filtros.value(0));
    EXPECT_EQ(tipos[QStringLiteral("informe")], QStringLiteral("Archivo"));
    const QString png = QMimeDatabase().mimeTypeForName(QStringLiteral("image/png")).comment();
    EXPECT_EQ(tipos[QStringLiteral("dibujo.png")], png);
}

// The program's locale is Spanish; the list of files follows it, whatever the
// environment's locale is.
TEST(ProgramaDialogos, AbrirEmpiezaEnLaCarpetaDadaYSuListaEstaEnEspanol)
{
    QTemporaryDir carpeta;
    ASSERT_TRUE(carpeta.isValid());
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("sub")));
    const QString ruta = carpeta.filePath(QStringLiteral("x.ved"));
    {
        QFile f(ruta);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(1024, '\0'));
        ASSERT_TRUE(f.flush());
        ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2024, 12, 24), QTime(10, 30)), QFileDevice::FileModificationTime));
    }
    const QLocale anterior;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    marco::DialogosQt dialogos(datosDialogosVed());

    QString directorio;
    std::map<QString, QStringList> filas;
    QStringList titulos;
    Respondedor r({[&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(d, nullptr);
        directorio = d->directory().absolutePath();
        auto* lista = d->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(lista, nullptr);
        const QAbstractItemModel* modelo = lista->model();
        // The list is filled from another thread.
        EXPECT_TRUE(QTest::qWaitFor([&] { return modelo->rowCount(lista->rootIndex()) == 2; }, 5000));
        for (int f = 0; f < modelo->rowCount(lista->rootIndex()); ++f) {
            QStringList columnas;
            for (int c = 1; c < 4; ++c)
                columnas << modelo->index(f, c, lista->rootIndex()).data().toString();
            filas[modelo->index(f, 0, lista->rootIndex()).data().toString()] = columnas;
        }
        for (int c = 0; c < 4; ++c)
            titulos << modelo->headerData(c, Qt::Horizontal).toString();
        d->reject();
    }});
    EXPECT_TRUE(dialogos.archivoAbrir(nullptr, carpeta.path()).isEmpty());
    QLocale::setDefault(anterior);

    EXPECT_EQ(directorio, QDir(carpeta.path()).absolutePath());
    EXPECT_EQ(titulos, (QStringList{QStringLiteral("Nombre"), QStringLiteral("Tamaño"), QStringLiteral("Tipo"),
                                    QStringLiteral("Última modificación")}));
    ASSERT_EQ(filas.count(QStringLiteral("sub")), 1u);
    EXPECT_EQ(filas[QStringLiteral("sub")].value(1), QStringLiteral("Carpeta"));
    ASSERT_EQ(filas.count(QStringLiteral("x.ved")), 1u);
    EXPECT_EQ(filas[QStringLiteral("x.ved")].value(0), QStringLiteral("1,00 KiB"));
    EXPECT_EQ(filas[QStringLiteral("x.ved")].value(2), QStringLiteral("24/12/24 10:30"));
}

TEST(ProgramaDialogos, AcercaDe)
{
    marco::DialogosQt dialogos(datosDialogosVed());
    QString titulo;
    Respondedor r({[&](QWidget* w) {
        titulo = w->windowTitle();
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
            if (b->text() == QStringLiteral("Aceptar"))
                b->click();
    }});
    dialogos.acercaDe(nullptr);
    EXPECT_EQ(titulo, QStringLiteral("Acerca de Ved"));
}
