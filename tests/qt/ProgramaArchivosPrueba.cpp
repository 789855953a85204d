// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a person uses it, closing and files: the real main window
// under the offscreen platform asks before losing an image, saves, opens,
// remembers recent files and starts with one.

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPixmap>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>

#include "ProgramaComun.h"
#include "ProgramaGuion.h"
#include "aplicacion/Botones.h"
#include "aplicacion/FinSesion.h"
#include "dobles/AccesoVista.h"
#include "dobles/Imagenes.h"
#include "recursos.h"
#include "vista/DescripcionPasos.h"

using namespace programa;

namespace {

const QColor negro(0, 0, 0);

QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void escribir(const QString& ruta, const QByteArray& bytes)
{
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// ---- Closing -----------------------------------------------------------------------------

TEST_F(Programa, CerrarDuranteLaEjecucionTerminaLaEjecucionYCierra)
{
    dobles::prepararImagen(doc(), dosComponentes);
    doc().ponerModificado(true);
    pulsar("accionEtiquetar");
    pulsar("accionArbolesCuaternarios");

    dialogos.respuestas = {marco::Respuesta::no};
    guion([&] { pulsar("accionPasoSiguiente"); }, {[&] { EXPECT_FALSE(marco().close()); }});

    // The run has unwound; the close comes after it, with the usual question.
    EXPECT_EQ(vista().enEjecucion(), 0);
    EXPECT_TRUE(vista().abandonado());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !marco().isVisible(); }, 5000));
    EXPECT_EQ(dialogos.preguntas, QStringList{QStringLiteral("Sin título")});
}

// "Cancelar" at the save question of a close leaves the run exactly where it
// was: same step, still waiting, and it goes on to its final labels.
TEST_F(Programa, CancelarElCierrePedidoDuranteLaEjecucion)
{
    dobles::prepararImagen(doc(), dosComponentes);
    doc().ponerModificado(true);
    pulsar("accionEtiquetar");
    pulsar("accionSecuencias");

    dialogos.respuestas = {marco::Respuesta::cancelar};
    std::string antes;
    guion([&] { pulsar("accionPasoSiguiente"); }, {[&] {
                                                       antes = enPantalla(vista());
                                                       EXPECT_FALSE(marco().close());
                                                       EXPECT_EQ(dialogos.preguntas.size(), 1);
                                                       QCoreApplication::processEvents();
                                                       EXPECT_TRUE(marco().isVisible());
                                                       EXPECT_FALSE(marco().cierrePendiente());
                                                       EXPECT_FALSE(vista().abandonado());
                                                       EXPECT_EQ(enPantalla(vista()), antes);
                                                       pulsar("accionTerminar");
                                                   },
                                                   [&] {
                                                       EXPECT_TRUE(vista().enResultadoFinal());
                                                       pulsar("accionTerminar");
                                                   }});
    EXPECT_FALSE(antes.empty());
    EXPECT_FALSE(vista().abandonado());
    EXPECT_TRUE(marco().isVisible());
    comprobarHabilitadas(ejecucionTerminada, "cierre cancelado");

    // Answered "No", the same close ends the run and the window, asking nothing more.
    pulsar("accionSecuencias");
    dialogos.respuestas = {marco::Respuesta::no};
    guion([&] { pulsar("accionPasoSiguiente"); }, {[&] { EXPECT_FALSE(marco().close()); }});
    EXPECT_TRUE(vista().abandonado());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !marco().isVisible(); }, 5000));
    EXPECT_EQ(dialogos.preguntas.size(), 2);
}

TEST_F(Programa, SalirPreguntaPorLaImagenModificada)
{
    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(0, 0));
    dialogos.respuestas = {marco::Respuesta::cancelar};
    pulsar("accionSalir");
    EXPECT_TRUE(marco().isVisible());

    dialogos.respuestas = {marco::Respuesta::si};
    dialogos.guardar = {carpeta.filePath(QStringLiteral("salida"))};
    pulsar("accionSalir");
    EXPECT_FALSE(marco().isVisible());
    EXPECT_EQ(leer(carpeta.filePath(QStringLiteral("salida.ved"))).size(), 1024);
}

namespace {

// The session manager of a logout, as the test plays it.
struct SesionGuionada : FinSesion {
    bool permitePreguntar = true;
    int preguntasTerminadas = 0;
    bool cancelada = false;
    bool puedePreguntar() override { return permitePreguntar; }
    void terminarPreguntas() override { ++preguntasTerminadas; }
    void cancelar() override { cancelada = true; }
};

} // namespace

TEST_F(Programa, CerrarLaSesionPideGuardarYPuedeAnularla)
{
    const struct {
        const char* caso;
        bool modificada;
        bool permitePreguntar;
        std::vector<marco::Respuesta> respuestas;
        bool cancelada;
        bool guarda;
    } casos[] = {
        {"sin cambios", false, true, {}, false, false},
        {"cancelar", true, true, {marco::Respuesta::cancelar}, true, false},
        {"no guardar", true, true, {marco::Respuesta::no}, false, false},
        {"guardar", true, true, {marco::Respuesta::si}, false, true},
        {"sin permiso para preguntar", true, false, {}, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        arrancar();
        if (c.modificada)
            QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(3, 3));
        dialogos.preguntas.clear();
        dialogos.respuestas.assign(c.respuestas.begin(), c.respuestas.end());
        const QString ruta = carpeta.filePath(QStringLiteral("sesion.ved"));
        QFile::remove(ruta);
        if (c.guarda)
            dialogos.guardar = {ruta};

        SesionGuionada sesion;
        sesion.permitePreguntar = c.permitePreguntar;
        app->alCerrarSesion(sesion);
        EXPECT_EQ(dialogos.preguntas.size(), c.respuestas.size());
        EXPECT_EQ(sesion.cancelada, c.cancelada);
        EXPECT_EQ(sesion.preguntasTerminadas, c.permitePreguntar ? 1 : 0);
        EXPECT_EQ(leer(ruta).size(), c.guarda ? 1024 : 0);
        EXPECT_TRUE(marco().isVisible());
        EXPECT_EQ(doc().imagen[3][3], c.modificada ? 1 : 0);
    }
}

// The session manager closes the window after its question: "No" is not asked
// twice, unless the image has changed since.
TEST_F(Programa, TrasNoGuardarAlCerrarLaSesionLaVentanaCierraSinPreguntarOtraVez)
{
    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(3, 3));
    dialogos.respuestas = {marco::Respuesta::no};
    SesionGuionada sesion;
    app->alCerrarSesion(sesion);
    ASSERT_FALSE(sesion.cancelada);

    // Another program called the logout off and the drawing goes on.
    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(4, 4));
    dialogos.respuestas = {marco::Respuesta::cancelar};
    EXPECT_FALSE(marco().close());
    EXPECT_EQ(dialogos.preguntas.size(), 2);

    dialogos.respuestas = {marco::Respuesta::no};
    app->alCerrarSesion(sesion);
    EXPECT_TRUE(marco().close());
    EXPECT_EQ(dialogos.preguntas.size(), 3);
}

// ---- Files ---------------------------------------------------------------------------------

TEST_F(Programa, GuardarYReabrir)
{
    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(3, 4));
    ASSERT_TRUE(doc().estaModificado());
    EXPECT_TRUE(marco().isWindowModified()) << "the title marks unsaved changes";

    // Ctrl+G, as the menu shows, saves; an untitled image goes through "save as",
    // which adds the extension.
    const QString ruta = carpeta.filePath(QStringLiteral("dibujo.ved"));
    dialogos.guardar = {carpeta.filePath(QStringLiteral("dibujo"))};
    QTest::keyClick(&marco(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(dialogos.propuestas, QStringList{QStringLiteral("Sin título.ved")});
    const QByteArray bytes = leer(ruta);
    ASSERT_EQ(bytes.size(), 1024);
    EXPECT_EQ(bytes.count('\1'), 1);
    EXPECT_EQ(bytes[3 * 32 + 4], '\1');
    EXPECT_FALSE(doc().estaModificado());
    EXPECT_EQ(marco().windowTitle(), QStringLiteral("dibujo.ved[*] - Ved"));
    EXPECT_FALSE(marco().isWindowModified());
    EXPECT_TRUE(accion("accionReciente1")->text().endsWith(QStringLiteral("dibujo.ved")));
    comprobarHabilitadas(con(enEdicion, {"Reciente1"}), "tras guardar");
    ajustes->sync();
    EXPECT_EQ(ajustes->value(QStringLiteral("Recent File List/File1")).toString(), ruta);

    // A new image, then the recent entry brings the file back.
    QTest::keyClick(&marco(), Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(doc().imagen[3][4], 0);
    EXPECT_EQ(marco().windowTitle(), QStringLiteral("Sin título[*] - Ved"));
    pulsar("accionReciente1");
    EXPECT_EQ(doc().imagen[3][4], 1);
    EXPECT_EQ(colorCelda(3, 4), negro);
    EXPECT_EQ(marco().windowTitle(), QStringLiteral("dibujo.ved[*] - Ved"));

    // Once named, Ctrl+S saves without asking where.
    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(0, 31));
    QTest::keyClick(&marco(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(leer(ruta)[31], '\1');
    EXPECT_EQ(dialogos.propuestas.size(), 1);

    // Ctrl+O and Ctrl+A both open.
    QTest::keyClick(&marco(), Qt::Key_N, Qt::ControlModifier);
    dialogos.abrir = {ruta, ruta};
    QTest::keyClick(&marco(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(doc().imagen[0][31], 1);
    QTest::keyClick(&marco(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(&marco(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(doc().imagen[0][31], 1);
    EXPECT_EQ(dialogos.dialogosAbrir, 2);
    EXPECT_EQ(app->recientes().size(), 1) << "the same file is listed once";
}

TEST_F(Programa, UnArchivoMaloSeRechazaConUnMensaje)
{
    QByteArray malo(1024, '\0');
    malo[100] = 2;
    const struct {
        const char* nombre;
        QByteArray bytes;
    } casos[] = {{"byte-malo.ved", malo}, {"no-existe.ved", {}}, {"carpeta.ved", {}}};
    ASSERT_TRUE(QDir(carpeta.path()).mkdir(QStringLiteral("carpeta.ved")));

    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(4, 4));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        const QString ruta = carpeta.filePath(QString::fromLatin1(c.nombre));
        if (!c.bytes.isEmpty())
            escribir(ruta, c.bytes);
        dialogos.mensajes.clear();
        dialogos.abrir = {ruta};
        dialogos.respuestas = {marco::Respuesta::no};
        pulsar("accionAbrir");
        ASSERT_EQ(dialogos.mensajes.size(), 1);
        EXPECT_TRUE(dialogos.mensajes[0].contains(QString::fromLatin1(c.nombre))) << dialogos.mensajes[0].toStdString();
        // The image, its name and its modified flag are as they were.
        EXPECT_EQ(doc().imagen[4][4], 1);
        EXPECT_TRUE(doc().ruta().empty());
        EXPECT_TRUE(doc().estaModificado());
        EXPECT_EQ(marco().windowTitle(), QStringLiteral("Sin título[*] - Ved"));
    }
    EXPECT_TRUE(app->recientes().isEmpty());

    // A save that cannot be written says so and keeps the image unsaved.
    dialogos.mensajes.clear();
    dialogos.guardar = {carpeta.filePath(QStringLiteral("no-hay/carpeta.ved"))};
    pulsar("accionGuardar");
    ASSERT_EQ(dialogos.mensajes.size(), 1);
    EXPECT_TRUE(doc().estaModificado());
    EXPECT_TRUE(doc().ruta().empty());
}

TEST_F(Programa, PreguntaAntesDeReemplazarUnaImagenModificada)
{
    const struct {
        marco::Respuesta respuesta;
        bool reemplaza;
    } casos[] = {{marco::Respuesta::cancelar, false}, {marco::Respuesta::no, true}, {marco::Respuesta::si, true}};
    int guardado = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.respuesta));
        QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(6, 6));
        dialogos.preguntas.clear();
        dialogos.respuestas = {c.respuesta};
        const QString ruta = carpeta.filePath(QStringLiteral("guardada%1.ved").arg(guardado));
        if (c.respuesta == marco::Respuesta::si)
            dialogos.guardar = {ruta};
        pulsar("accionNuevo");
        EXPECT_EQ(dialogos.preguntas.size(), 1);
        EXPECT_EQ(doc().imagen[6][6], c.reemplaza ? 0 : 1);
        EXPECT_EQ(doc().estaModificado(), !c.reemplaza);
        if (c.respuesta == marco::Respuesta::si) {
            EXPECT_EQ(leer(ruta).size(), 1024);
        }
        if (!c.reemplaza) {
            dialogos.respuestas = {marco::Respuesta::no};
            pulsar("accionNuevo");
        }
    }
}

TEST_F(Programa, RecientesDesdeLosAjustesYElQueFallaSeQuita)
{
    const QString buena = carpeta.filePath(QStringLiteral("buena.ved"));
    QByteArray bytes(1024, '\0');
    bytes[0] = 1;
    escribir(buena, bytes);
    const QString perdida = carpeta.filePath(QStringLiteral("perdida.ved"));
    ajustes->setValue(QStringLiteral("Recent File List/File1"), perdida);
    ajustes->setValue(QStringLiteral("Recent File List/File2"), buena);
    ajustes->sync();
    arrancar();

    EXPECT_TRUE(accion("accionReciente1")->text().startsWith(QStringLiteral("&1 ")));
    EXPECT_TRUE(accion("accionReciente2")->text().endsWith(QStringLiteral("buena.ved")));
    EXPECT_FALSE(accion("accionReciente3")->isVisible());
    comprobarHabilitadas(con(enEdicion, {"Reciente1", "Reciente2"}), "con dos recientes");

    pulsar("accionReciente1");
    EXPECT_EQ(dialogos.mensajes.size(), 1);
    EXPECT_EQ(app->recientes(), QStringList{buena});
    EXPECT_TRUE(accion("accionReciente1")->text().endsWith(QStringLiteral("buena.ved")));

    pulsar("accionReciente1");
    EXPECT_EQ(doc().imagen[0][0], 1);
    ajustes->sync();
    EXPECT_EQ(ajustes->value(QStringLiteral("Recent File List/File1")).toString(), buena);
    EXPECT_FALSE(ajustes->contains(QStringLiteral("Recent File List/File2")));
}

// Saving at the question moves the entries of the list under the one chosen.
TEST_F(Programa, RecienteTrasGuardarEnLaPreguntaAbreElElegido)
{
    const QString a = carpeta.filePath(QStringLiteral("a.ved"));
    const QString b = carpeta.filePath(QStringLiteral("b.ved"));
    const QString c = carpeta.filePath(QStringLiteral("c.ved"));
    QByteArray bytes(1024, '\0');
    escribir(a, bytes);
    bytes[2 * 32 + 2] = 1;
    escribir(b, bytes);
    ajustes->setValue(QStringLiteral("Recent File List/File1"), a);
    ajustes->setValue(QStringLiteral("Recent File List/File2"), b);
    ajustes->sync();
    arrancar();

    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(7, 7));
    dialogos.respuestas = {marco::Respuesta::si};
    dialogos.guardar = {c};
    pulsar("accionReciente2");

    const QByteArray guardada = leer(c);
    ASSERT_EQ(guardada.size(), 1024);
    EXPECT_EQ(guardada[7 * 32 + 7], '\1');
    EXPECT_TRUE(dialogos.mensajes.isEmpty()) << dialogos.mensajes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(marco().windowTitle(), QStringLiteral("b.ved[*] - Ved"));
    EXPECT_EQ(doc().imagen[2][2], 1);
    EXPECT_EQ(doc().imagen[7][7], 0);
    EXPECT_EQ(app->recientes(), (QStringList{b, c, a}));

    // An entry that fails leaves by its name, even when the question's save moved it.
    const QString d = carpeta.filePath(QStringLiteral("d.ved"));
    QFile::remove(a);
    pulsar("accionNuevo");
    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(8, 8));
    dialogos.respuestas = {marco::Respuesta::si};
    dialogos.guardar = {d};
    pulsar("accionReciente3");
    EXPECT_EQ(leer(d).size(), 1024);
    ASSERT_EQ(dialogos.mensajes.size(), 1);
    EXPECT_TRUE(dialogos.mensajes[0].contains(QStringLiteral("a.ved"))) << dialogos.mensajes[0].toStdString();
    EXPECT_EQ(marco().windowTitle(), QStringLiteral("d.ved[*] - Ved"));
    EXPECT_EQ(app->recientes(), (QStringList{d, b, c}));
}

TEST_F(Programa, AbrirEmpiezaEnLaCarpetaDeLaImagenODelUltimoArchivo)
{
    // Dialogs in Spanish whatever the environment's locale.
    EXPECT_EQ(QLocale().language(), QLocale::Spanish);
    EXPECT_EQ(QLocale().territory(), QLocale::Spain);

    ASSERT_TRUE(QDir(carpeta.path()).mkpath(QStringLiteral("uno/dos")));
    const QString uno = QDir(carpeta.filePath(QStringLiteral("uno"))).absolutePath();
    const QString dos = QDir(carpeta.filePath(QStringLiteral("uno/dos"))).absolutePath();
    escribir(uno + QStringLiteral("/a.ved"), QByteArray(1024, '\0'));
    escribir(dos + QStringLiteral("/b.ved"), QByteArray(1024, '\0'));

    // No file yet: where the program was started.
    dialogos.abrir = {QString()};
    pulsar("accionAbrir");

    // The last file opened, from the settings.
    ajustes->setValue(QStringLiteral("Recent File List/File1"), uno + QStringLiteral("/a.ved"));
    ajustes->sync();
    arrancar();
    dialogos.abrir = {dos + QStringLiteral("/b.ved")};
    pulsar("accionAbrir");

    // Then the folder of the image on screen, before the last file opened.
    dialogos.abrir = {QString()};
    pulsar("accionAbrir");
    pulsar("accionReciente2");
    ASSERT_EQ(marco().windowTitle(), QStringLiteral("a.ved[*] - Ved"));
    pulsar("accionNuevo");
    dialogos.abrir = {QString()};
    pulsar("accionAbrir");
    EXPECT_EQ(dialogos.carpetasAbrir, (QStringList{QString(), uno, dos, uno}));

    // An untitled image is proposed in that folder too.
    QTest::mouseClick(&lienzo(), Qt::LeftButton, {}, centro(1, 1));
    dialogos.guardar = {QString()};
    pulsar("accionGuardarComo");
    EXPECT_EQ(dialogos.propuestas, QStringList{uno + QStringLiteral("/Sin título.ved")});

    // A folder that has gone is not proposed.
    ASSERT_TRUE(QDir(uno).removeRecursively());
    dialogos.abrir = {QString()};
    pulsar("accionAbrir");
    EXPECT_EQ(dialogos.carpetasAbrir.last(), QString());
}

TEST_F(Programa, SoltarUnArchivoLoAbre)
{
    const QString ruta = carpeta.filePath(QStringLiteral("soltada.ved"));
    QByteArray bytes(1024, '\0');
    bytes[32 + 1] = 1;
    escribir(ruta, bytes);

    QMimeData datos;
    datos.setUrls({QUrl::fromLocalFile(ruta)});
    QDragEnterEvent entrar(QPoint(50, 50), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&marco(), &entrar);
    EXPECT_TRUE(entrar.isAccepted());
    QDropEvent soltar(QPointF(50, 50), Qt::CopyAction, &datos, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&marco(), &soltar);
    EXPECT_TRUE(QTest::qWaitFor([&] { return doc().imagen[1][1] == 1; }, 5000));
    EXPECT_EQ(marco().windowTitle(), QStringLiteral("soltada.ved[*] - Ved"));
}

TEST_F(Programa, ImprimeUnaPaginaATamanoDePantalla)
{
    dialogos.pdf = carpeta.filePath(QStringLiteral("hoja.pdf"));
    QTest::keyClick(&marco(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogos.impresiones, 1);
    // The printer's own resolution: the picture is drawn, not copied as screen pixels.
    EXPECT_GE(dialogos.resolucion, 300);
    // The picture is wider than high: the dialog proposes a landscape page.
    EXPECT_TRUE(dialogos.apaisada);
    const QByteArray pdf = leer(dialogos.pdf);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r"), 1);

    // Cancelled in the dialog: nothing is printed.
    dialogos.pdf.clear();
    QTest::keyClick(&marco(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogos.impresiones, 2);
    EXPECT_TRUE(dialogos.mensajes.isEmpty());
}

// ---- Start-up with a file -----------------------------------------------------------------

TEST_F(Programa, ArranqueConUnArchivoQueNoSePuedeAbrir)
{
    CVedApp otra(dialogos, *ajustes);
    std::ostringstream errores;
    const QString ruta = carpeta.filePath(QStringLiteral("falta.ved"));
    EXPECT_FALSE(otra.iniciar(ruta, errores));
    EXPECT_NE(errores.str().find("ved: no se puede abrir"), std::string::npos) << errores.str();
    EXPECT_NE(errores.str().find("falta.ved"), std::string::npos) << errores.str();
    EXPECT_FALSE(otra.marcoPrincipal().isVisible());
    EXPECT_TRUE(dialogos.mensajes.isEmpty());
}

// From a desktop launcher nobody reads the terminal: the reason comes in a box too.
TEST_F(Programa, ArranqueConUnArchivoMaloLoAvisaEnUnaCaja)
{
    const QString malo = carpeta.filePath(QStringLiteral("malo.ved"));
    escribir(malo, QByteArray(1024, '\7'));
    for (const QString& ruta : {carpeta.filePath(QStringLiteral("falta.ved")), malo}) {
        SCOPED_TRACE(ruta.toStdString());
        const QString nombre = QFileInfo(ruta).fileName();
        dialogos.mensajes.clear();
        CVedApp otra(dialogos, *ajustes);
        std::ostringstream errores;
        EXPECT_FALSE(otra.iniciar(ruta, errores, true));
        EXPECT_NE(errores.str().find("ved: "), std::string::npos) << errores.str();
        EXPECT_NE(errores.str().find(nombre.toStdString()), std::string::npos) << errores.str();
        ASSERT_EQ(dialogos.mensajes.size(), 1);
        EXPECT_TRUE(dialogos.mensajes[0].contains(QStringLiteral("«%1»").arg(ruta)))
            << dialogos.mensajes[0].toStdString();
        EXPECT_TRUE(dialogos.mensajes[0].at(0).isUpper()) << dialogos.mensajes[0].toStdString();
        EXPECT_FALSE(otra.marcoPrincipal().isVisible());
    }
}

TEST_F(Programa, ArranqueConUnArchivo)
{
    const QString ruta = carpeta.filePath(QStringLiteral("inicial.ved"));
    QByteArray bytes(1024, '\0');
    bytes[1023] = 1;
    escribir(ruta, bytes);
    app.reset();
    app = std::make_unique<CVedApp>(dialogos, *ajustes);
    std::ostringstream errores;
    ASSERT_TRUE(app->iniciar(ruta, errores)) << errores.str();
    EXPECT_TRUE(marco().isVisible());
    EXPECT_EQ(marco().windowTitle(), QStringLiteral("inicial.ved[*] - Ved"));
    EXPECT_EQ(doc().imagen[31][31], 1);
    EXPECT_EQ(app->recientes(), QStringList{ruta});
}
