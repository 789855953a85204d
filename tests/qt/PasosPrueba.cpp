// SPDX-License-Identifier: GPL-3.0-or-later
// A run as the user follows it in the real window: the step on the status
// bar, and the exported picture of a run, which is the one the window holds
// at the final hold.

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QStatusBar>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ProgramaGuion.h"
#include "aplicacion/Exportar.h"
#include "aplicacion/ExportarPasos.h"
#include "aplicacion/OpcionesVer.h"
#include "dobles/Imagenes.h"
#include "leccion/EnsayoEjecucion.h"

using namespace programa;

namespace {

// The document's cells as a .ved file.
void guardarVed(const CVedDoc& doc, const QString& ruta)
{
    QByteArray bytes;
    for (int f = 0; f < CVedDoc::tam; ++f)
        for (int c = 0; c < CVedDoc::tam; ++c)
            bytes.append(static_cast<char>(doc.imagen[f][c]));
    QFile archivo(ruta);
    ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
    ASSERT_EQ(archivo.write(bytes), 1024);
}

// Where two pictures differ, for a failure message.
std::string diferencias(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "tamaños distintos";
    int n = 0;
    std::string primera;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && n++ == 0)
                primera = " (la primera en " + std::to_string(x) + ", " + std::to_string(y) + ")";
    return std::to_string(n) + " píxeles distintos" + primera;
}

// The bottom run meets label 2 and then label 1 above it: the window draws
// that entry as "2 1", while the table stores (1, 2).
const std::vector<std::string> escalera = {"..#", "#.#", "###"};

TEST_F(Programa, LaExportacionEsLoQueLaVentanaMuestraAlFinal)
{
    dobles::prepararImagen(doc(), escalera);
    const QString ved = carpeta.filePath(QStringLiteral("escalera.ved"));
    guardarVed(doc(), ved);
    const char* acciones[] = {"accionSecuencias", "accionArbolesBinarios", "accionMATs", "accionArbolesCuaternarios"};
    pulsar("accionEtiquetar");
    for (const bool adyacencia4 : {true, false}) {
        if ((doc().adyacencia4 == 1) != adyacencia4)
            pulsar("accionAdyacencia");
        for (int algoritmo = 1; algoritmo <= 4; ++algoritmo) {
            SCOPED_TRACE(std::string(acciones[algoritmo - 1]) + (adyacencia4 ? ", 4" : ", 8"));
            pulsar(acciones[algoritmo - 1]);
            imagenVentana(); // the user sees the choice before pressing
            QImage ventana;
            guion([&] { pulsar("accionTerminar"); }, {[&] {
                      ventana = imagenVentana().convertToFormat(QImage::Format_RGB32);
                      pulsar("accionPasoSiguiente");
                  }});

            consola::Orden o;
            o.modo = consola::Modo::exportar;
            o.archivo = ved.toStdString();
            o.salida = carpeta.filePath(QStringLiteral("final.png")).toStdString();
            o.algoritmo = algoritmo;
            o.adyacencia4 = adyacencia4;
            o.disposicionGrande = vista().disposicionGrande();
            std::ostringstream errores;
            char nombre[] = "ved";
            char* argv[] = {nombre, nullptr};
            ASSERT_EQ(exportarImagen(o, 1, argv, errores), consola::salidaBien) << errores.str();
            const QImage exportada =
                QImage(QString::fromStdString(o.salida), "PNG").convertToFormat(QImage::Format_RGB32);
            EXPECT_TRUE(exportada == ventana) << diferencias(exportada, ventana);
        }
    }
}

// The handout asked for in the middle of a stepped run holds, press by press,
// the picture the window showed and the sentence of the status bar; the run on
// screen goes on as it was, and a handout that cannot be written says why.
TEST_F(Programa, ExportarEjecucionDesdeLaVentanaSinTocarLaEjecucion)
{
    dobles::prepararImagen(doc(), escalera);
    pulsar("accionEtiquetar");
    pulsar("accionAdyacencia");
    // MAT blocks show a green outline drawn live, which no repaint would give.
    pulsar("accionMATs");
    imagenVentana(); // the user sees the choice before pressing
    // One page per wait, the final hold the last: not the press that ends the run.
    const int pulsaciones = static_cast<int>(leccion::ensayarEjecucion(doc()).size()) - 1;
    ASSERT_GT(pulsaciones, 3);

    const QString salida = carpeta.filePath(QStringLiteral("pasos"));
    dialogos.salidasPasos = {salida, carpeta.filePath(QStringLiteral("falta/pasos.pdf"))};
    std::vector<QImage> vistas;
    QStringList textos;
    auto capturar = [&] {
        vistas.push_back(imagenVentana().convertToFormat(QImage::Format_RGB32));
        textos << marco().panelMensaje().textoMostrado();
    };
    std::vector<std::function<void()>> pausas;
    for (int i = 0; i < pulsaciones; ++i)
        pausas.push_back([&, i] {
            capturar();
            if (i == 1) {
                pulsar("accionExportarEjecucion");
                // Said in passing, while the explanation of the step stays in its pane.
                EXPECT_EQ(marco().statusBar()->currentMessage(),
                          QStringLiteral("Ejecución exportada: %1 pasos en «pasos».").arg(pulsaciones));
                EXPECT_EQ(marco().panelMensaje().textoMostrado(), textos.back());
                pulsar("accionExportarEjecucion");
                EXPECT_TRUE(imagenVentana().convertToFormat(QImage::Format_RGB32) == vistas.back());
                EXPECT_EQ(marco().panelMensaje().textoMostrado(), textos.back());
                EXPECT_EQ(vista().pasoEnPantalla()->numero, 2);
            }
            pulsar("accionPasoSiguiente");
        });
    guion([&] { pulsar("accionPasoSiguiente"); }, pausas);
    capturar(); // the end of the run

    ASSERT_EQ(dialogos.propuestasPasos.size(), 2);
    EXPECT_TRUE(dialogos.propuestasPasos[0].endsWith(QStringLiteral("Sin título-mats-8.pdf")))
        << dialogos.propuestasPasos[0].toStdString();
    ASSERT_EQ(dialogos.mensajes.size(), 1);
    const std::string mensaje = dialogos.mensajes[0].toStdString();
    EXPECT_TRUE(dialogos.mensajes[0].startsWith(QStringLiteral("No se puede escribir «"))) << mensaje;
    EXPECT_TRUE(dialogos.mensajes[0].endsWith(QStringLiteral("la carpeta no existe."))) << mensaje;

    const QDir escrita(salida);
    ASSERT_EQ(escrita.entryList({QStringLiteral("paso-*.png")}, QDir::Files).size(), pulsaciones);
    QFile texto(escrita.filePath(QStringLiteral("pasos.txt")));
    ASSERT_TRUE(texto.open(QIODevice::ReadOnly));
    const QStringList lineas = QString::fromUtf8(texto.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lineas.size(), pulsaciones);
    for (int n = 1; n <= pulsaciones; ++n) {
        SCOPED_TRACE("paso " + std::to_string(n));
        const QImage png = QImage(escrita.filePath(QString::fromStdString(pasos::nombreImagen(n, pulsaciones))), "PNG")
                               .convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(png == vistas[n - 1]) << diferencias(png, vistas[n - 1]);
        // How to leave the final hold is told on the status bar only.
        QString enLaBarra = textos[n - 1];
        enLaBarra.remove(QStringLiteral(" Pulse «Paso siguiente» para volver a la imagen sin etiquetas."));
        EXPECT_EQ(lineas[n - 1], QStringLiteral("Paso %1: %2").arg(n).arg(enLaBarra));
    }
}

// With the row and column numbers shown, the handout's pictures carry them too,
// pixel for pixel as the window shows the step.
TEST_F(Programa, ExportarEjecucionConLosNumerosDeLaVentana)
{
    dobles::prepararImagen(doc(), {"#.#", "###"});
    marco().opcionesVer().ponerNumeros(true);
    pulsar("accionEtiquetar");
    pulsar("accionSecuencias");
    const QString salida = carpeta.filePath(QStringLiteral("numeros"));
    dialogos.salidasPasos = {salida};
    QImage enVentana;
    guion([&] { pulsar("accionPasoSiguiente"); },
          {[&] {
               enVentana = imagenVentana().convertToFormat(QImage::Format_RGB32);
               pulsar("accionExportarEjecucion");
               pulsar("accionTerminar");
           },
           [&] { pulsar("accionPasoSiguiente"); }});
    EXPECT_TRUE(dialogos.mensajes.isEmpty()) << dialogos.mensajes.join(QLatin1Char('\n')).toStdString();
    const QImage png =
        QImage(QDir(salida).filePath(QStringLiteral("paso-001.png")), "PNG").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(png.isNull());
    EXPECT_GT(png.width(), vista().extension().ancho) << "the numbers' bands";
    EXPECT_TRUE(png == enVentana) << diferencias(png, enVentana);
}

// The handout's choices of "Exportar ejecución…": four key steps to a page in
// a PDF with the pseudo-code, offered again the next time; a folder keeps one
// picture per step, and only the key ones.
TEST_F(Programa, ExportarEjecucionConLasOpcionesDelCuadernillo)
{
    dobles::prepararImagen(doc(), {"#.#.#", "#.#.#", "#####"});
    pulsar("accionEtiquetar");
    pulsar("accionSecuencias");
    imagenVentana();
    int clave = 0;
    for (const EventoPaso& e : leccion::ensayarEjecucion(doc()))
        clave += pasos::esPasoClave(e) ? 1 : 0;
    ASSERT_GT(clave, 4);

    const QString pdf = carpeta.filePath(QStringLiteral("clave.pdf"));
    const QString imagenes = carpeta.filePath(QStringLiteral("clave"));
    dialogos.salidasPasos = {pdf, imagenes};
    dialogos.cuadernillos = {{4, true, true}};
    guion([&] { pulsar("accionTerminar"); }, {[&] {
              pulsar("accionExportarEjecucion");
              pulsar("accionExportarEjecucion");
              pulsar("accionPasoSiguiente");
          }});
    ASSERT_EQ(dialogos.opcionesOfrecidas.size(), 2u);
    EXPECT_EQ(dialogos.opcionesOfrecidas[0].porPagina, 1);
    EXPECT_FALSE(dialogos.opcionesOfrecidas[0].soloClave || dialogos.opcionesOfrecidas[0].conAlgoritmo);
    EXPECT_EQ(dialogos.opcionesOfrecidas[1].porPagina, 4);
    EXPECT_TRUE(dialogos.opcionesOfrecidas[1].soloClave && dialogos.opcionesOfrecidas[1].conAlgoritmo);
    EXPECT_TRUE(dialogos.mensajes.isEmpty()) << dialogos.mensajes.join(QLatin1Char('\n')).toStdString();

    QFile escrito(pdf);
    ASSERT_TRUE(escrito.open(QIODevice::ReadOnly));
    const QByteArray datos = escrito.readAll();
    EXPECT_EQ(datos.count("/Type /Page") - datos.count("/Type /Pages"), (clave + 3) / 4);
    EXPECT_EQ(QDir(imagenes).entryList({QStringLiteral("paso-*.png")}, QDir::Files).size(), clave);
}

// 256 single cells: the final summary is longer than the bar's lines. The count
// of components and the hint stay in sight and the list of labels gives way to
// "…", at the default width and at 640 pixels; the whole sentence is still the
// pane's own text, and the run's pane beside it keeps the algorithm, the
// adjacency and the step.
TEST_F(Programa, ElResumenFinalConservaLaCuentaEnLaBarra)
{
    std::vector<std::string> puntos(CVedDoc::tam, std::string(CVedDoc::tam, '.'));
    for (int f = 0; f < CVedDoc::tam; f += 2)
        for (int c = 0; c < CVedDoc::tam; c += 2)
            puntos[f][c] = '#';
    dobles::prepararImagen(doc(), puntos);
    const auto* panel = marco().findChild<QLabel*>(QStringLiteral("panelMensaje"));
    const auto* ejecucion = marco().findChild<QLabel*>(QStringLiteral("panelEjecucion"));
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(ejecucion, nullptr);
    const std::string cabeza = "Resolución de equivalencias: 256 componentes; etiquetas finales ";
    const std::string pista = " Pulse «Paso siguiente» para volver a la imagen sin etiquetas.";
    auto comprobar = [&](const char* cuando) {
        SCOPED_TRACE(cuando);
        const std::string visto = panel->text().toStdString();
        EXPECT_EQ(visto.rfind(cabeza + "1, 2, ", 0), 0u) << visto;
        ASSERT_GT(visto.size(), pista.size());
        EXPECT_EQ(visto.substr(visto.size() - pista.size()), pista) << visto;
        const std::string lista = visto.substr(0, visto.size() - pista.size());
        EXPECT_EQ(lista.substr(lista.size() - std::string("…").size()), "…") << visto;
        const QRect ocupado = panel->fontMetrics().boundingRect(QRect(QPoint(), panel->contentsRect().size()),
                                                                Qt::TextWordWrap, panel->text());
        EXPECT_LE(ocupado.height(), panel->contentsRect().height()) << visto;
        EXPECT_TRUE(ejecucion->isVisible());
        EXPECT_TRUE(ejecucion->text().startsWith(QStringLiteral("Secuencias · 4-adyacencia")))
            << ejecucion->text().toStdString();
        EXPECT_TRUE(ejecucion->text().endsWith(QStringLiteral("Paso 257 de 257"))) << ejecucion->text().toStdString();
        EXPECT_GE(ejecucion->x(), panel->geometry().right()) << "side by side";
    };

    pulsar("accionEtiquetar");
    pulsar("accionSecuencias");
    guion([&] { pulsar("accionTerminar"); }, {[&] {
              const std::string completo = marco().panelMensaje().textoMostrado().toStdString();
              EXPECT_EQ(completo.rfind(cabeza + "1, 2, 3, ", 0), 0u) << completo;
              const std::string cola = "255 y 256." + pista;
              EXPECT_EQ(completo.substr(completo.size() - cola.size()), cola) << completo;
              comprobar("al mostrarse");
              const QSize antes = marco().size();
              marco().resize(640, antes.height());
              QCoreApplication::processEvents();
              comprobar("a 640 píxeles");
              marco().resize(antes);
              QCoreApplication::processEvents();
              comprobar("de vuelta al ancho de antes");
              pulsar("accionPasoSiguiente");
          }});
    EXPECT_EQ(panel->text(), QStringLiteral("Preparado"));
}

} // namespace
