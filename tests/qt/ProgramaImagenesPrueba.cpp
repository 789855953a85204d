// SPDX-License-Identifier: GPL-3.0-or-later
// The image commands as a person uses them in the window: undo and redo of
// drawing and of the whole-image commands, examples, other formats, export,
// and the components panel at the final hold.

#include <QFile>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QWheelEvent>

#include "ProgramaGuion.h"
#include "aplicacion/ComandosImagen.h"
#include "aplicacion/PanelComponentes.h"
#include "dobles/Imagenes.h"
#include "documento/FuentesImagen.h"

using namespace programa;

namespace {

QByteArray leer(const QString& ruta)
{
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ProgramaImagenes : public Programa {
protected:
    ComandosImagen& imagen() const { return marco().comandosImagen(); }
    std::string dibujo() const { return dobles::textoImagen(doc()); }

    void trazo(Qt::MouseButton boton, std::initializer_list<std::pair<int, int>> celdas)
    {
        const auto primera = *celdas.begin();
        QTest::mousePress(&lienzo(), boton, {}, centro(primera.first, primera.second));
        for (const auto& [f, c] : celdas)
            QTest::mouseMove(&lienzo(), centro(f, c));
        const auto ultima = *(celdas.end() - 1);
        QTest::mouseRelease(&lienzo(), boton, {}, centro(ultima.first, ultima.second));
    }
    void deshacer() { QTest::keyClick(&marco(), Qt::Key_Z, Qt::ControlModifier); }
    void rehacer() { QTest::keyClick(&marco(), Qt::Key_Y, Qt::ControlModifier); }
};

TEST_F(ProgramaImagenes, CadaTrazoEsUnPasoYElIndicadorDeCambiosSigueAlHistorial)
{
    EXPECT_FALSE(accion("accionDeshacer")->isEnabled()) << "the history starts empty";
    const std::string vacio = dibujo();
    trazo(Qt::LeftButton, {{2, 3}, {2, 4}, {2, 5}});
    const std::string raya = dibujo();
    trazo(Qt::RightButton, {{2, 4}});
    const std::string cortada = dibujo();
    ASSERT_NE(raya, vacio);
    ASSERT_NE(cortada, raya);
    EXPECT_TRUE(accion("accionDeshacer")->isEnabled());
    EXPECT_FALSE(accion("accionRehacer")->isEnabled());

    deshacer(); // the whole drag at once, not one cell
    EXPECT_EQ(dibujo(), raya);
    EXPECT_EQ(colorCelda(2, 4), QColor(0, 0, 0)) << "drawn again";
    EXPECT_EQ(doc().secuencias[2].nelem, 4) << "the representations follow";
    EXPECT_TRUE(doc().estaModificado());
    deshacer();
    EXPECT_EQ(dibujo(), vacio);
    EXPECT_FALSE(doc().estaModificado()) << "back to what a new image is";
    EXPECT_FALSE(accion("accionDeshacer")->isEnabled());
    rehacer();
    EXPECT_EQ(dibujo(), raya);
    EXPECT_TRUE(doc().estaModificado());
    QTest::keyClick(&marco(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); // the other redo key
    EXPECT_EQ(dibujo(), cortada);

    // Saved here: undoing leaves the saved state, redoing comes back to it.
    dialogos.guardar = {carpeta.filePath(QStringLiteral("trazos.ved"))};
    pulsar("accionGuardar");
    ASSERT_FALSE(doc().estaModificado());
    deshacer();
    EXPECT_TRUE(doc().estaModificado());
    rehacer();
    EXPECT_FALSE(doc().estaModificado());

    // A new stroke after an undo drops the redo; a new image drops everything.
    deshacer();
    trazo(Qt::LeftButton, {{9, 9}});
    EXPECT_FALSE(accion("accionRehacer")->isEnabled());
    dialogos.respuestas = {marco::Respuesta::no};
    pulsar("accionNuevo");
    EXPECT_FALSE(accion("accionDeshacer")->isEnabled());
    EXPECT_FALSE(accion("accionRehacer")->isEnabled());
    dialogos.abrir = {carpeta.filePath(QStringLiteral("trazos.ved"))};
    pulsar("accionAbrir");
    EXPECT_EQ(dibujo(), cortada);
    EXPECT_FALSE(accion("accionDeshacer")->isEnabled()) << "an opened image starts a history too";
}

TEST_F(ProgramaImagenes, BorrarInvertirYAleatoriaSeDeshacenComoUnTrazo)
{
    dobles::prepararImagen(doc(), {"", "", "", "...##", "...#"});
    imagen().imagenReemplazada();
    const std::string esquina = dibujo();
    const std::string vacio = dobles::textoCeldas(Celdas{});
    const std::string lleno = dobles::textoCeldas(celdasInvertidas(Celdas{}));

    pulsar("accionBorrarImagen");
    EXPECT_EQ(dibujo(), vacio);
    EXPECT_EQ(colorCelda(3, 3), QColor(255, 255, 255));
    EXPECT_TRUE(doc().estaModificado());
    pulsar("accionInvertirImagen");
    EXPECT_EQ(dibujo(), lleno);
    EXPECT_EQ(doc().cuaternario.valorRaiz(), 1) << "rebuilt: one black leaf";

    // The same seed gives the same image; the dialog starts at 50 %, then at the last density.
    std::vector<ParametrosAleatoria> propuestas;
    imagen().pedirAleatoria = [&](QWidget*, const ParametrosAleatoria& p) {
        propuestas.push_back(p);
        return std::optional<ParametrosAleatoria>({30, 4242});
    };
    pulsar("accionImagenAleatoria");
    const std::string azar = dibujo();
    EXPECT_EQ(azar, dobles::textoCeldas(celdasAleatorias(4242, 30)));
    const auto negras = std::count(azar.begin(), azar.end(), '#');
    EXPECT_GT(negras, 1024 * 20 / 100);
    EXPECT_LT(negras, 1024 * 40 / 100);
    EXPECT_TRUE(marco().panelMensaje().textoMostrado().contains(QStringLiteral("semilla 4242")))
        << "the seed is on screen, to be used again";
    pulsar("accionBorrarImagen");
    pulsar("accionImagenAleatoria");
    EXPECT_EQ(dibujo(), azar);
    ASSERT_EQ(propuestas.size(), 2u);
    EXPECT_EQ(propuestas[0].densidad, 50);
    EXPECT_EQ(propuestas[1].densidad, 30);

    imagen().pedirAleatoria = [](QWidget*, const ParametrosAleatoria&) { return std::nullopt; };
    pulsar("accionImagenAleatoria");
    EXPECT_EQ(dibujo(), azar) << "a cancelled dialog changes nothing";

    for (const std::string* antes : {&vacio, &azar, &lleno, &vacio, &esquina}) {
        deshacer();
        EXPECT_EQ(dibujo(), *antes);
    }
    EXPECT_FALSE(accion("accionDeshacer")->isEnabled());
    EXPECT_FALSE(doc().estaModificado());
}

TEST_F(ProgramaImagenes, UnEjemploSeAbreSinTituloConSuNotaYNoEntraEnLosRecientes)
{
    const auto* menu = marco().findChild<QMenu*>(QStringLiteral("menuEjemplos"));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().size(), static_cast<qsizetype>(imagenes::ejemplos().size()));
    const imagenes::Ejemplo* u = imagenes::buscarEjemplo("u");
    ASSERT_NE(u, nullptr);

    // A modified image is offered for saving first.
    trazo(Qt::LeftButton, {{0, 0}});
    dialogos.respuestas = {marco::Respuesta::cancelar};
    pulsar("accionEjemploU");
    EXPECT_EQ(doc().imagen[0][0], 1) << "cancelled";
    dialogos.respuestas = {marco::Respuesta::no};
    pulsar("accionEjemploU");
    EXPECT_EQ(dibujo(), dobles::textoCeldas(u->celdas));
    EXPECT_EQ(marco().windowTitle(), QStringLiteral("Sin título[*] - Ved"));
    EXPECT_EQ(marco().panelMensaje().textoMostrado(), QString::fromStdString(u->nota));
    EXPECT_FALSE(doc().estaModificado());
    EXPECT_TRUE(app->recientes().isEmpty());
    EXPECT_FALSE(accion("accionDeshacer")->isEnabled());

    // Saving it asks for a name.
    dialogos.guardar = {carpeta.filePath(QStringLiteral("u"))};
    pulsar("accionGuardar");
    EXPECT_EQ(dialogos.propuestas, QStringList{QStringLiteral("Sin título.ved")});
    const std::string visto = dibujo();
    EXPECT_EQ(leer(carpeta.filePath(QStringLiteral("u.ved"))).count('\1'), std::count(visto.begin(), visto.end(), '#'));

    // During a run no example opens, like any file.
    pulsar("accionEtiquetar");
    pulsar("accionSecuencias");
    guion([&] { pulsar("accionTerminar"); }, {[&] {
              EXPECT_FALSE(accion("accionEjemploTablero")->isEnabled());
              EXPECT_FALSE(accion("accionBorrarImagen")->isEnabled());
              pulsar("accionEjemploTablero");
              EXPECT_EQ(dibujo(), dobles::textoCeldas(u->celdas));
              pulsar("accionTerminar");
          }});
}

TEST_F(ProgramaImagenes, OtrosFormatosSeAbrenSinTituloYLosMalosSeExplican)
{
    CVedDoc espiral;
    dobles::prepararImagen(espiral, dobles::imagenEstructurada("espiral"));
    std::string motivo;
    const QString pbm = carpeta.filePath(QStringLiteral("espiral.pbm"));
    ASSERT_TRUE(imagenes::escribir(espiral, pbm.toStdString(), motivo)) << motivo;
    const QString png = carpeta.filePath(QStringLiteral("espiral.png"));
    ASSERT_TRUE(imagenes::escribir(espiral, png.toStdString(), motivo)) << motivo;
    const QString grande = carpeta.filePath(QStringLiteral("grande.png"));
    QImage(40, 30, QImage::Format_RGB32).save(grande);

    dialogos.abrir = {pbm};
    pulsar("accionAbrir");
    EXPECT_EQ(dibujo(), dobles::textoImagen(espiral));
    EXPECT_EQ(marco().windowTitle(), QStringLiteral("Sin título[*] - Ved")) << "saved as a new .ved";
    EXPECT_TRUE(marco().panelMensaje().textoMostrado().contains(QStringLiteral("espiral.pbm")));
    EXPECT_EQ(app->recientes().value(0), pbm) << "the file itself can be opened again";

    pulsar("accionInvertirImagen");
    dialogos.respuestas = {marco::Respuesta::no};
    dialogos.abrir = {png};
    pulsar("accionAbrir");
    EXPECT_EQ(dibujo(), dobles::textoImagen(espiral));

    dialogos.abrir = {grande};
    pulsar("accionAbrir");
    ASSERT_EQ(dialogos.mensajes.size(), 1);
    EXPECT_TRUE(dialogos.mensajes[0].contains(QStringLiteral("mide 40\u00A0×\u00A030\u00A0píxeles")))
        << dialogos.mensajes[0].toStdString();
    EXPECT_EQ(dibujo(), dobles::textoImagen(espiral));
    EXPECT_EQ(app->recientes().value(0), png);
}

TEST_F(ProgramaImagenes, ExportarLaImagenComoPbmYElDibujoComoPngSvgOPdf)
{
    trazo(Qt::LeftButton, {{4, 4}, {4, 5}});
    QStringList propuestas;
    QString destino;
    imagen().pedirRutaExportar = [&](QWidget*, const QString& propuesto) {
        propuestas << propuesto;
        return destino;
    };
    for (const char* nombre : {"imagen.pbm", "dibujo.png", "dibujo.svg", "dibujo.pdf"}) {
        SCOPED_TRACE(nombre);
        destino = carpeta.filePath(QString::fromLatin1(nombre));
        pulsar("accionExportarImagen");
        EXPECT_TRUE(QFile::exists(destino));
    }
    EXPECT_EQ(propuestas.value(0), QStringLiteral("Sin título.png"));
    EXPECT_TRUE(doc().estaModificado()) << "an export is not a save";
    EXPECT_EQ(marco().windowTitle(), QStringLiteral("Sin título[*] - Ved"));

    CVedDoc leido;
    std::string motivo;
    ASSERT_TRUE(imagenes::abrir(leido, carpeta.filePath(QStringLiteral("imagen.pbm")).toStdString(), motivo));
    EXPECT_EQ(dobles::textoImagen(leido), dibujo());
    QImage png(carpeta.filePath(QStringLiteral("dibujo.png")));
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), imagenVentana().convertToFormat(QImage::Format_RGB32))
        << "the picture the window shows";
    EXPECT_TRUE(leer(carpeta.filePath(QStringLiteral("dibujo.svg"))).contains("<svg"));
    EXPECT_TRUE(leer(carpeta.filePath(QStringLiteral("dibujo.pdf"))).startsWith("%PDF"));

    // A folder that is not there: a message, and nothing written.
    destino = carpeta.filePath(QStringLiteral("no/existe.png"));
    pulsar("accionExportarImagen");
    ASSERT_EQ(dialogos.mensajes.size(), 1);
    EXPECT_TRUE(dialogos.mensajes[0].contains(QStringLiteral("la carpeta no existe")))
        << dialogos.mensajes[0].toStdString();
    destino.clear();
    pulsar("accionExportarImagen"); // cancelled: nothing at all
    EXPECT_EQ(dialogos.mensajes.size(), 1);
}

// Zoomed in, the window exports its picture at its own size, pixel for pixel
// what it exports unzoomed.
TEST_F(ProgramaImagenes, ExportarDesdeUnaVentanaAmpliadaDaElDibujoSinAmpliar)
{
    trazo(Qt::LeftButton, {{4, 4}, {4, 5}, {6, 9}});
    QString destino;
    imagen().pedirRutaExportar = [&](QWidget*, const QString&) { return destino; };
    destino = carpeta.filePath(QStringLiteral("propio.png"));
    pulsar("accionExportarImagen");
    pulsar("accionAmpliar");
    pulsar("accionAmpliar");
    destino = carpeta.filePath(QStringLiteral("ampliado.png"));
    pulsar("accionExportarImagen");
    const QImage propio = QImage(carpeta.filePath(QStringLiteral("propio.png"))).convertToFormat(QImage::Format_RGB32);
    const QImage ampliado =
        QImage(carpeta.filePath(QStringLiteral("ampliado.png"))).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(propio.isNull());
    EXPECT_EQ(ampliado.size(), propio.size());
    EXPECT_EQ(ampliado, propio);
}

TEST_F(ProgramaImagenes, ElPanelDeComponentesEnElResultadoFinalYElResaltadoNoTocaElDibujo)
{
    dobles::prepararImagen(doc(), {".##", "..#", "", "#...#", "#...#"});
    pulsar("accionComponentes");
    PanelComponentes& panel = imagen().panelComponentes();
    ASSERT_FALSE(panel.isHidden());
    EXPECT_TRUE(accion("accionComponentes")->isChecked());
    QTableWidget* tabla = panel.tabla();
    EXPECT_EQ(tabla->rowCount(), 0) << "nothing before a run ends";

    pulsar("accionEtiquetar");
    pulsar("accionSecuencias");
    // The panel's own work posts events: the final hold is caught by a timer of
    // this test instead of the script, which counts every turn of the loop.
    bool visto = false;
    QTimer mirar;
    mirar.setInterval(0);
    QObject::connect(&mirar, &QTimer::timeout, [&] {
        if (visto || !vista().enResultadoFinal())
            return;
        visto = true;
        ASSERT_EQ(tabla->rowCount(), 3);
        EXPECT_EQ(tabla->item(0, 0)->text(), QStringLiteral("1"));
        EXPECT_EQ(tabla->item(0, 1)->text(), QStringLiteral("3"));
        EXPECT_EQ(tabla->item(0, 2)->text(), QStringLiteral("0-1"));
        EXPECT_EQ(tabla->item(0, 3)->text(), QStringLiteral("1-2"));
        EXPECT_EQ(tabla->item(0, 4)->text(), QStringLiteral("(0.33, 1.67)"));
        EXPECT_EQ(tabla->item(2, 1)->text(), QStringLiteral("2"));

        const QImage antes = imagenVentana();
        tabla->selectRow(2);
        const auto& celdas = panel.celdasResaltadas();
        EXPECT_EQ(celdas, (std::vector<std::pair<int, int>>{{3, 4}, {4, 4}}));
        EXPECT_EQ(imagenVentana(), antes) << "the window's picture itself is untouched";
        // On screen the selected cells are tinted, the others are not.
        const QImage pantalla = lienzo().grab().toImage();
        const marco::Rect r = vista().rectCelda(3, 4), otra = vista().rectCelda(3, 0);
        EXPECT_NE(pantalla.pixelColor(r.izquierda + 1, r.arriba + 1), antes.pixelColor(r.izquierda + 1, r.arriba + 1));
        EXPECT_EQ(pantalla.pixelColor(otra.izquierda + 1, otra.arriba + 1),
                  antes.pixelColor(otra.izquierda + 1, otra.arriba + 1));
        pulsar("accionTerminar");
    });
    mirar.start();
    pulsar("accionTerminar");
    mirar.stop();
    EXPECT_TRUE(visto);
    EXPECT_EQ(tabla->rowCount(), 0) << "the list goes with the final picture";
    EXPECT_TRUE(panel.celdasResaltadas().empty());

    pulsar("accionComponentes");
    EXPECT_TRUE(panel.isHidden());
    EXPECT_FALSE(accion("accionComponentes")->isChecked());
}

// Opening the components panel leaves the window where it is and as large as
// it was: the panel takes its room from the picture, which scrolls. Each
// bar's thumb stands where the picture is and reads as the thumb (darker than
// its groove), and a wheel step moves thumb and picture together.
TEST_F(ProgramaImagenes, ElPanelDeComponentesNoMueveLaVentanaYLasBarrasDicenLoQueSeVe)
{
    const QRect antes = marco().geometry();
    QScrollArea& area = marco().ventana();
    QScrollBar* h = area.horizontalScrollBar();
    QScrollBar* v = area.verticalScrollBar();
    pulsar("accionComponentes");
    QCoreApplication::processEvents();
    EXPECT_EQ(marco().geometry(), antes);
    ASSERT_TRUE(h->isVisible());
    EXPECT_EQ(h->maximum(), lienzo().width() - area.viewport()->width());
    EXPECT_EQ(h->value(), 0);
    EXPECT_EQ(lienzo().pos(), QPoint(0, 0));

    // Brightness at the start and at the end of a bar's groove.
    const auto extremos = [](QScrollBar* b) {
        const QImage img = b->grab().toImage();
        const bool horizontal = b->orientation() == Qt::Horizontal;
        const int largo = horizontal ? img.width() : img.height(),
                  medio = (horizontal ? img.height() : img.width()) / 2;
        const auto en = [&](int p) { return qGray(horizontal ? img.pixel(p, medio) : img.pixel(medio, p)); };
        return std::pair{en(6), en(largo - 6)};
    };
    const auto [inicio, fin] = extremos(h);
    EXPECT_LT(inicio, fin) << "the thumb, at the start, is the darker part";
    h->setValue(h->maximum());
    EXPECT_EQ(lienzo().x(), -h->maximum());
    const auto [inicio2, fin2] = extremos(h);
    EXPECT_GT(inicio2, fin2) << "the thumb has gone to the end";

    if (v->maximum() > 0) {
        QWheelEvent rueda(QPointF(20, 20), area.viewport()->mapToGlobal(QPointF(20, 20)), {}, QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(area.viewport(), &rueda);
        EXPECT_GT(v->value(), 0);
        EXPECT_EQ(lienzo().y(), -v->value());
    }

    pulsar("accionComponentes");
    QCoreApplication::processEvents();
    EXPECT_EQ(marco().geometry(), antes);
}

} // namespace
