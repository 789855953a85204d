// A run as the user follows it in the real window: the step on the status
// bar, and the exported picture of a run, which is the one the window holds
// at the final hold.

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ProgramaGuion.h"
#include "aplicacion/Exportar.h"
#include "dobles/Imagenes.h"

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

// 256 single cells: the final summary does not fit the pane. The count of
// components stays in sight and the list of labels gives way to "…", also when
// the window changes width; the whole sentence is still the pane's own text.
TEST_F(Programa, ElResumenFinalConservaLaCuentaEnLaBarra)
{
    std::vector<std::string> puntos(CVedDoc::tam, std::string(CVedDoc::tam, '.'));
    for (int f = 0; f < CVedDoc::tam; f += 2)
        for (int c = 0; c < CVedDoc::tam; c += 2)
            puntos[f][c] = '#';
    dobles::prepararImagen(doc(), puntos);
    const auto* panel = marco().findChild<QLabel*>(QStringLiteral("panelMensaje"));
    ASSERT_NE(panel, nullptr);
    const std::string cabeza = "Resolución de equivalencias: 256 componentes; etiquetas finales ";
    auto comprobar = [&](const char* cuando) {
        SCOPED_TRACE(cuando);
        const std::string visto = panel->text().toStdString();
        EXPECT_EQ(visto.rfind(cabeza, 0), 0u) << visto;
        EXPECT_EQ(visto.substr(visto.size() - std::string("…").size()), "…") << visto;
        EXPECT_LE(panel->fontMetrics().horizontalAdvance(panel->text()), panel->contentsRect().width());
    };

    pulsar("accionEtiquetar");
    pulsar("accionSecuencias");
    guion([&] { pulsar("accionTerminar"); }, {[&] {
              const std::string completo = marco().panelMensaje().textoMostrado().toStdString();
              EXPECT_EQ(completo.rfind(cabeza + "1, 2, 3, ", 0), 0u) << completo;
              EXPECT_EQ(completo.substr(completo.size() - 10), "255 y 256.") << completo;
              comprobar("al mostrarse");
              EXPECT_EQ(panel->text().toStdString().rfind(cabeza + "1, 2, ", 0), 0u) << panel->text().toStdString();
              const QSize antes = marco().size();
              marco().resize(antes.width() * 3 / 4, antes.height());
              QCoreApplication::processEvents();
              comprobar("con la ventana más estrecha");
              marco().resize(antes);
              QCoreApplication::processEvents();
              comprobar("de vuelta al ancho de antes");
              pulsar("accionPasoSiguiente");
          }});
    EXPECT_EQ(panel->text(), QStringLiteral("Preparado"));
}

} // namespace
