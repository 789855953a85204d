// SPDX-License-Identifier: GPL-3.0-or-later
// `ved --exportar`: the saved PNG is the window's picture, for editing and
// for the final hold of each labeling, and failures are told without a file.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "CarpetaExportacion.h"
#include "Lienzo.h"
#include "aplicacion/Exportar.h"
#include "dobles/Imagenes.h"
#include "dobles/Imprimir.h"
#include "marco/qt/ImagenVista.h"
#include "recursos.h"
#include "vista/Adornos.h"
#include "vista/Pantallas.h"
#include "vista/VedView.h"

namespace colores = marco::colores;

namespace {

// clang-format off
const std::vector<std::string> figura = {
    "##....#",
    "##....#",
    "......#",
    "...#...",
    "....#..",
};
// clang-format on

class Exportar : public CarpetaExportacion {
protected:
    void SetUp() override { guardarFigura(figura); }

    consola::Orden orden(const std::string& salida, bool grande = true, int algoritmo = 0) const
    {
        consola::Orden o;
        o.modo = consola::Modo::exportar;
        o.archivo = ved;
        o.salida = salida;
        o.disposicionGrande = grande;
        o.algoritmo = algoritmo;
        return o;
    }

    int exportar(const consola::Orden& o, std::string& errores) { return llamar(exportarImagen, o, errores); }
};

TEST_F(Exportar, ImagenDeEdicionIgualALaVentanaEnAmbasDisposiciones)
{
    for (const bool grande : {true, false}) {
        SCOPED_TRACE(grande ? "grande" : "pequena");
        const std::string png = ruta(grande ? "g.png" : "p.png");
        std::string errores;
        ASSERT_EQ(exportar(orden(png, grande), errores), consola::salidaBien) << errores;
        EXPECT_EQ(errores, "");

        QImage leida(QString::fromStdString(png), "PNG");
        ASSERT_FALSE(leida.isNull());
        EXPECT_EQ(leida.size(), grande ? QSize(1000, 625) : QSize(775, 470));

        // The same document in a window of that screen, repainted.
        CVedDoc doc;
        ASSERT_TRUE(doc.alAbrirDocumento(ved));
        dobles::VentanaGuionada ventana(grande ? pantallas::grande : pantallas::pequena);
        CVedView vista(doc, ventana);
        const QImage esperada = marco::imagenDeVista(vista);
        EXPECT_TRUE(leida.convertToFormat(QImage::Format_RGB32) == esperada);

        const int mX = grande ? 10 : 5, mY = grande ? 40 : 25, c = grande ? 12 : 9;
        EXPECT_EQ(lienzo::en(leida, mX + 1, mY + 1), colores::negro);                 // cell (0, 0)
        EXPECT_EQ(lienzo::en(leida, mX + 6 * c + 1, mY + 2 * c + 1), colores::negro); // cell (2, 6)
        EXPECT_EQ(lienzo::en(leida, mX + 2 * c + 1, mY + 2 * c + 1), colores::blanco);
        EXPECT_EQ(lienzo::en(leida, mX + 20 * c, mY + 20 * c + 3), colores::rojo);
        EXPECT_EQ(lienzo::en(leida, mX + CVedDoc::tam * c + 11, mY + 1), colores::azul); // selector cell of row 0
    }
}

TEST_F(Exportar, ResultadoFinalDeCadaEtiquetado)
{
    for (int algoritmo = 1; algoritmo <= 4; ++algoritmo) {
        for (const bool adyacencia4 : {true, false}) {
            SCOPED_TRACE("algoritmo " + std::to_string(algoritmo) + (adyacencia4 ? ", 4" : ", 8"));
            const std::string png = ruta("etiquetas.png");
            consola::Orden o = orden(png, true, algoritmo);
            o.adyacencia4 = adyacencia4;
            std::string errores;
            ASSERT_EQ(exportar(o, errores), consola::salidaBien) << errores;
            const QImage img(QString::fromStdString(png), "PNG");
            ASSERT_EQ(img.size(), QSize(1000, 625));

            // Labelling-mode grid of 18-pixel cells: every object cell holds its final label.
            const int c = 18;
            for (int f = 0; f < 6; ++f)
                for (int col = 0; col < 8; ++col) {
                    const bool objeto = f < static_cast<int>(figura.size()) && col < static_cast<int>(figura[f].size())
                                        && figura[f][col] == '#';
                    const int x = 10 + col * c, y = 40 + f * c;
                    EXPECT_EQ(lienzo::en(img, x + 1, y + 1), objeto ? colores::grisEtiqueta : colores::blanco)
                        << f << "," << col;
                    if (objeto) {
                        EXPECT_GT(lienzo::oscuros(img, QRect(x + 1, y + 1, c - 1, c - 1)), 0) << f << "," << col;
                    }
                    EXPECT_EQ(lienzo::en(img, x, y + c / 2), colores::rojo) << f << "," << col;
                }
            // Caption, and the equivalence panel's heading except for MATs.
            EXPECT_GT(lienzo::oscuros(img, QRect(10, 10, 80, 14)), 5);
            const int tinta = lienzo::oscuros(img, QRect(622, 20, 90, 14));
            if (algoritmo == 3) {
                EXPECT_EQ(tinta, 0);
            } else {
                EXPECT_GT(tinta, 5);
            }
        }
    }
}

// The images every case of ExportarFinal runs on, made once.
const std::vector<std::pair<std::string, std::vector<std::string>>>& imagenesFinal()
{
    static const auto imagenes = [] {
        std::vector<std::pair<std::string, std::vector<std::string>>> lista;
        for (const char* nombre : {"tablero", "rayas", "espiral", "peine", "lleno", "vacio"})
            lista.push_back({nombre, dobles::imagenEstructurada(nombre)});
        lista.push_back({"escalera", dobles::imagenEscalera()});
        lista.push_back({"desplazadas", dobles::imagenTramosDesplazados()});
        lista.push_back({"esquina inferior derecha", std::vector<std::string>(30, "")});
        lista.back().second.push_back(std::string(30, '.') + "##");
        lista.back().second.push_back(std::string(30, '.') + "##");
        CVedDoc doc;
        dobles::prepararAleatoria(doc, 3, 0.6);
        std::vector<std::string> filas;
        for (const auto& fila : doc.imagen) {
            filas.emplace_back();
            for (const signed char celda : fila)
                filas.back() += celda ? '#' : '.';
        }
        lista.push_back({"aleatoria", filas});
        return lista;
    }();
    return imagenes;
}

// The picture the window holds at the final hold, every wait passed with `orden`.
QImage finalCon(const std::vector<std::string>& filas, int representacion, bool adyacencia4, marco::Tamano pantalla,
                int orden)
{
    CVedDoc doc;
    dobles::prepararImagen(doc, filas);
    lienzo::VentanaLienzo ventana(pantalla);
    CVedView vista(doc, ventana);
    ventana.asignarVista(&vista);
    ventana.preparar(vista.extension());
    vista.ejecutar(ids::etiquetar);
    if (!adyacencia4)
        vista.ejecutar(ids::adyacencia);
    vista.ejecutar(representacion);
    ventana.repintarEnImagen();
    QImage retenida;
    std::function<void()> pulsar = [&] {
        if (vista.enResultadoFinal() && retenida.isNull())
            retenida = ventana.imagen.copy();
        vista.ejecutar(orden);
        ventana.alPulsar(pulsar);
    };
    ventana.alPulsar(pulsar);
    vista.ejecutar(orden);
    return retenida;
}

// One case per representation and adjacency, so that they run side by side.
class ExportarFinal : public ::testing::TestWithParam<std::tuple<int, bool>> {};

// The export passes every wait with "Terminar" and writes the final hold.
// That hold must be, pixel for pixel, the one of a run stepped through to the
// end, whatever the run leaves undrawn under "Terminar" because no wait shows it.
TEST_P(ExportarFinal, TerminarRetieneLaMismaImagenQuePasoAPaso)
{
    const auto [representacion, adyacencia4] = GetParam();
    for (const marco::Tamano pantalla : {pantallas::grande, pantallas::pequena})
        for (const auto& [nombre, filas] : imagenesFinal()) {
            // The small layout only scales the same drawing: a few images say enough.
            if (pantalla.ancho < 1024 && nombre != "tablero" && nombre != "esquina inferior derecha")
                continue;
            SCOPED_TRACE(nombre + ", ancho " + std::to_string(pantalla.ancho));
            const QImage terminada = finalCon(filas, representacion, adyacencia4, pantalla, ids::terminar);
            const QImage pasoAPaso = finalCon(filas, representacion, adyacencia4, pantalla, ids::pasoSiguiente);
            ASSERT_FALSE(terminada.isNull());
            EXPECT_TRUE(terminada == pasoAPaso);
        }
}

std::string nombreCaso(const ::testing::TestParamInfo<std::tuple<int, bool>>& caso)
{
    const int representacion = std::get<0>(caso.param);
    const char* nombre = representacion == ids::secuencias        ? "secuencias"
                         : representacion == ids::arbolesBinarios ? "arboles"
                         : representacion == ids::mats            ? "mats"
                                                                  : "cuaternario";
    return std::string(nombre) + (std::get<1>(caso.param) ? "_4" : "_8");
}

INSTANTIATE_TEST_SUITE_P(Algoritmos, ExportarFinal,
                         ::testing::Combine(::testing::Values(ids::secuencias, ids::arbolesBinarios, ids::mats,
                                                              ids::arbolesCuaternarios),
                                            ::testing::Bool()),
                         nombreCaso);

// Bounding box of every pixel that is not white.
QRect tinta(const QImage& img)
{
    QRect caja;
    for (const auto& [x, y] : lienzo::pintados(img, img.rect()))
        caja |= QRect(x, y, 1, 1);
    return caja;
}

TEST_F(Exportar, UnaPaginaRecibeElDibujoEnteroYReducidoSiNoCabe)
{
    CVedDoc doc;
    ASSERT_TRUE(doc.alAbrirDocumento(ved));
    dobles::VentanaGuionada ventana(pantallas::grande);
    CVedView vista(doc, ventana);
    const QImage dibujo = marco::imagenDeVista(vista);
    const QRect caja = tinta(dibujo);

    // A page larger than the picture takes it pixel for pixel.
    QImage grande = lienzo::blanca(1200, 800);
    {
        QPainter p(&grande);
        marco::dibujarPagina(p, vista);
    }
    EXPECT_TRUE(grande.copy(0, 0, dibujo.width(), dibujo.height()) == dibujo);
    EXPECT_EQ(tinta(grande), caja);

    // On a page half as wide nothing is cut: all of it comes, half its size.
    QImage pequena = lienzo::blanca(dibujo.width() / 2, dibujo.height());
    {
        QPainter p(&pequena);
        marco::dibujarPagina(p, vista);
    }
    const QRect reducida = tinta(pequena);
    EXPECT_NEAR(reducida.right(), caja.right() / 2, 2);
    EXPECT_NEAR(reducida.bottom(), caja.bottom() / 2, 2);
    EXPECT_NEAR(reducida.left(), caja.left() / 2, 2);
}

TEST_F(Exportar, FallosEnEspanolSinArchivoDeSalida)
{
    struct Caso {
        const char* nombre;
        std::string entrada, salida, mensaje;
    };
    const std::string png = ruta("nunca.png");
    // clang-format off
    const std::vector<Caso> casos = {
        {"imagen_que_no_existe", ruta("no-existe.ved"), png, "ved: no se puede abrir"},
        {"carpeta_de_salida_inexistente", ved, ruta("falta/salida.png"), "la carpeta no existe"},
        {"salida_que_es_una_carpeta", ved, dir.path().toStdString(), "es una carpeta"},
    };
    // clang-format on
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        consola::Orden o = orden(caso.salida);
        o.archivo = caso.entrada;
        std::string errores;
        EXPECT_EQ(exportar(o, errores), consola::salidaArchivo);
        EXPECT_NE(errores.find(caso.mensaje), std::string::npos) << errores;
        EXPECT_EQ(errores.rfind("ved: ", 0), 0u) << errores;
        EXPECT_FALSE(QFile::exists(QString::fromStdString(png)));
    }
    // Nothing but the image file itself is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"figura.ved"});
}

namespace fs = std::filesystem;

const bool comoRoot = ::geteuid() == 0;

TEST_F(Exportar, NuncaSobreAlgoQueNoSeaUnArchivoNiSobreSuPropiaEntrada)
{
    const fs::path carpeta = dir.path().toStdString();
    fs::create_hard_link(ved, carpeta / "otro-nombre.ved");
    fs::create_symlink("figura.ved", carpeta / "enlace.ved");
    // A null device of its own, so that nothing outside the test is at stake.
    const bool conDispositivo = ::mknod((carpeta / "nulo").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    EXPECT_TRUE(conDispositivo || !comoRoot);
    std::ifstream f(ved, std::ios::binary);
    const std::string imagen{std::istreambuf_iterator<char>(f), {}};

    struct Caso {
        std::string salida, motivo;
    };
    // clang-format off
    std::vector<Caso> casos = {
        {ved, "es el mismo archivo que la imagen de entrada"},
        {(carpeta / "otro-nombre.ved").string(), "es el mismo archivo que la imagen de entrada"},
        {(carpeta / "enlace.ved").string(), "es el mismo archivo que la imagen de entrada"},
    };
    // clang-format on
    if (conDispositivo)
        casos.push_back({(carpeta / "nulo").string(), "no es un archivo normal, sino un dispositivo"});
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.salida);
        std::string errores;
        EXPECT_EQ(exportar(orden(caso.salida), errores), consola::salidaArchivo);
        EXPECT_EQ(errores, "ved: no se puede escribir «" + caso.salida + "»: " + caso.motivo + ".\n");
    }
    std::ifstream g(ved, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(g), {}), imagen);
    if (conDispositivo) {
        EXPECT_TRUE(fs::is_character_file(carpeta / "nulo"));
    }
    EXPECT_TRUE(fs::is_symlink(carpeta / "enlace.ved"));
    QStringList quedan = {"enlace.ved", "figura.ved", "otro-nombre.ved"};
    if (conDispositivo)
        quedan.insert(2, "nulo");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot), quedan);
}

TEST_F(Exportar, ElNombreDeSalidaSeUsaTalCualAunqueNoSeaUtf8)
{
    const std::string salida = dir.path().toStdString() + "/inv\xe9.png";
    std::string errores;
    ASSERT_EQ(exportar(orden(salida), errores), consola::salidaBien) << errores;
    struct stat info {};
    EXPECT_EQ(::stat(salida.c_str(), &info), 0);
    EXPECT_GT(info.st_size, 0);
    EXPECT_NE(::stat((dir.path().toStdString() + "/inv\xef\xbf\xbd.png").c_str(), &info), 0);
}

TEST_F(Exportar, UnPngReemplazadoConservaSusPermisos)
{
    const std::string png = ruta("permisos.png");
    for (const auto modo : {fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read}) {
        SCOPED_TRACE(static_cast<int>(modo));
        std::ofstream(png) << "viejo";
        fs::permissions(png, modo);
        const bool soloLectura = (modo & fs::perms::owner_write) == fs::perms::none;
        std::string errores;
        const int estado = exportar(orden(png), errores);
        EXPECT_EQ(static_cast<int>(fs::status(png).permissions()), static_cast<int>(modo));
        if (soloLectura && !comoRoot) { // root may write it, and does, as a save would
            EXPECT_EQ(estado, consola::salidaArchivo);
            EXPECT_NE(errores.find("solo lectura"), std::string::npos) << errores;
        } else {
            EXPECT_EQ(estado, consola::salidaBien) << errores;
            EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(1000, 625));
        }
        fs::permissions(png, fs::perms::owner_all);
    }
}

} // namespace

namespace {

// "--numeros" widens the picture by the numbers' bands and leaves the view's own
// picture inside it as it is without them; without it nothing changes.
TEST_F(Exportar, ConNumerosLaImagenDeSiempreConSusNumerosAlrededor)
{
    for (const int algoritmo : {0, 1, 3}) {
        SCOPED_TRACE("algoritmo " + std::to_string(algoritmo));
        std::string errores;
        const std::string sin = ruta("sin.png"), con = ruta("con.png");
        ASSERT_EQ(exportar(orden(sin, true, algoritmo), errores), consola::salidaBien) << errores;
        consola::Orden o = orden(con, true, algoritmo);
        o.numeros = true;
        ASSERT_EQ(exportar(o, errores), consola::salidaBien) << errores;
        const QImage a = QImage(QString::fromStdString(sin), "PNG").convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(QString::fromStdString(con), "PNG").convertToFormat(QImage::Format_RGB32);
        const adornos::Bandas bandas = adornos::bandasNumeros();
        ASSERT_EQ(b.size(), a.size() + QSize(bandas.izquierda + bandas.derecha, bandas.arriba + bandas.abajo));
        // The grid and everything right of it, down to the grid's last line, unchanged.
        const int margenX = 10, pie = 40 + 32 * (algoritmo == 0 ? 12 : 18);
        for (int y = 0; y <= pie; ++y)
            for (int x = margenX - 1; x < a.width(); ++x)
                ASSERT_EQ(a.pixel(x, y), b.pixel(x + bandas.izquierda, y + bandas.arriba)) << x << ", " << y;
        // Row 31's number stands left of its row.
        bool tinta = false;
        for (int x = 0; x < bandas.izquierda + margenX - 1; ++x)
            for (int y = 40 + 31 * 18 + 2; y < 40 + 32 * 18 - 2 && algoritmo != 0; ++y)
                tinta = tinta || b.pixel(x, y + bandas.arriba) != qRgb(255, 255, 255);
        EXPECT_TRUE(tinta || algoritmo == 0);
    }
}

} // namespace
