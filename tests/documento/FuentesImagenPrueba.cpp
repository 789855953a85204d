// SPDX-License-Identifier: GPL-3.0-or-later
// Images that come from or go to something other than a .ved file: a PBM
// opens like any file (every representation rebuilt, untitled), and every
// source that cannot be used leaves the document exactly as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "dobles/Imagenes.h"
#include "documento/ArchivosPrueba.h"
#include "documento/Decodificar.h"
#include "documento/FuentesImagen.h"
#include "documento/Pbm.h"

namespace {

namespace fs = std::filesystem;

using archivosprueba::escribir;
using archivosprueba::leer;

// Also which rows wait for their representations, the name and whether there are unsaved edits.
std::string todoEnTexto(const CVedDoc& doc)
{
    std::string filas;
    for (int f = 0; f < CVedDoc::tam; ++f)
        filas += std::to_string(doc.filasModificadas[f]) + " ";
    return archivosprueba::imagenEnTexto(doc) + filas + "\n" + doc.ruta() + "\n"
           + (doc.estaModificado() ? "modificado" : "sin cambios") + "\n";
}

struct FuentesImagen : testing::Test {
    fs::path carpeta;
    CVedDoc doc;

    void SetUp() override
    {
        std::string plantilla = (fs::temp_directory_path() / "ved-fuentes-XXXXXX").string();
        ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
        carpeta = plantilla;
        // A document with an image of its own, a name, unsaved edits and a stale row.
        dobles::prepararImagen(doc, {"#.#", ".#."});
        doc.ponerRuta("/ruta/anterior.ved");
        doc.imagen[9][9] = 1;
        doc.filasModificadas[9] = 1;
        doc.ponerModificado();
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(carpeta, ec);
    }
    std::string ruta(const char* nombre) const { return (carpeta / nombre).string(); }
};

TEST_F(FuentesImagen, UnPbmSeAbreComoCualquierArchivoPeroSinNombre)
{
    const auto filas = dobles::imagenEstructurada("espiral");
    CVedDoc esperado;
    dobles::prepararImagen(esperado, filas);
    escribir(ruta("espiral.pbm"), textoPbm(esperado.imagen));

    std::string motivo;
    ASSERT_TRUE(imagenes::abrir(doc, ruta("espiral.pbm"), motivo)) << motivo;
    // Every row is rebuilt, the unchanged ones too; it is saved as a new .ved.
    EXPECT_EQ(todoEnTexto(doc), todoEnTexto(esperado));
    EXPECT_EQ(doc.ruta(), "");
    EXPECT_FALSE(doc.estaModificado());

    // Whatever its name says, a file that starts like a PBM is one.
    escribir(ruta("sin-extension"), textoPbm(celdasInvertidas(esperado.imagen)));
    ASSERT_TRUE(imagenes::abrir(doc, ruta("sin-extension"), motivo)) << motivo;
    EXPECT_EQ(dobles::textoImagen(doc), dobles::textoCeldas(celdasInvertidas(esperado.imagen)));
}

TEST_F(FuentesImagen, LoQueNoSePuedeAbrirNoCambiaNada)
{
    escribir(ruta("ancha.pbm"), "P1\n33 32\n");
    escribir(ruta("corta.pbm"), "P4\n32 32\n\xff\xff");
    escribir(ruta("grande.pbm"), "P1\n32 32\n" + std::string(9 * 1024 * 1024, ' '));
    escribir(ruta("foto.png"), "\x89PNG\r\n\x1a\n");
    fs::create_directory(carpeta / "carpeta.pbm");
    ASSERT_EQ(::mkfifo(ruta("tuberia.pbm").c_str(), 0600), 0);
    const struct {
        std::string nombre;
        const char* motivo;
    } casos[] = {
        {ruta("no-existe.pbm"), "el archivo no existe"},
        {ruta("carpeta.pbm"), "es una carpeta"},
        {ruta("tuberia.pbm"), "no es un archivo normal"},
        {ruta("ancha.pbm"), "mide 33 × 32 píxeles"},
        {ruta("corta.pbm"), "incompleta"},
        {ruta("grande.pbm"), "demasiado grande"},
        // Without the application shell this layer reads no PNG and knows no examples.
        {ruta("foto.png"), "no lee imágenes PNG"},
        {"ejemplo:tablero", "No hay ningún ejemplo llamado «tablero»"},
    };
    const std::string antes = todoEnTexto(doc);
    for (const auto& k : casos) {
        SCOPED_TRACE(k.nombre);
        std::string motivo;
        EXPECT_FALSE(imagenes::abrir(doc, k.nombre, motivo));
        EXPECT_NE(motivo.find(k.motivo), std::string::npos) << motivo;
        if (k.nombre.rfind("ejemplo:", 0) != 0) {
            EXPECT_EQ(motivo.rfind("No se puede abrir «" + k.nombre + "»: ", 0), 0u) << motivo;
        }
        EXPECT_EQ(todoEnTexto(doc), antes);
    }
}

TEST_F(FuentesImagen, ElFormatoLoDaElPrefijoLaExtensionOLaFirma)
{
    using imagenes::Formato;
    escribir(ruta("a.dat"), textoPbm(Celdas{}));
    escribir(ruta("b.dat"), "\x89PNG\r\n\x1a\n....");
    escribir(ruta("c.dat"), "BM....");
    escribir(ruta("d.dat"), std::string(1024, '\0'));
    // clang-format off
    const std::pair<std::string, Formato> casos[] = {
        {"ejemplo:u", Formato::ejemplo}, {"x.ved", Formato::ved},    {"X.PBM", Formato::pbm},
        {"x.Png", Formato::png},         {"x.bmp", Formato::bmp},    {ruta("a.dat"), Formato::pbm},
        {ruta("b.dat"), Formato::png},   {ruta("c.dat"), Formato::bmp}, {ruta("d.dat"), Formato::ved},
        {"/no/existe", Formato::ved},    {"carpeta.png/x", Formato::ved},
    };
    // clang-format on
    for (const auto& [nombre, formato] : casos)
        EXPECT_EQ(imagenes::formatoDe(nombre), formato) << nombre;
    EXPECT_FALSE(imagenes::formatoPorExtension("x.jpg"));
}

TEST_F(FuentesImagen, EscribirUnVedEsGuardarYUnPbmSoloExporta)
{
    dobles::prepararAleatoria(doc, 11, 0.4);
    doc.ponerModificado();

    std::string motivo;
    ASSERT_TRUE(imagenes::escribir(doc, ruta("a.pbm"), motivo)) << motivo;
    EXPECT_TRUE(doc.estaModificado()) << "an export is not a save";
    EXPECT_EQ(doc.ruta(), "");
    CVedDoc otro;
    ASSERT_TRUE(imagenes::abrir(otro, ruta("a.pbm"), motivo)) << motivo;
    EXPECT_EQ(dobles::textoImagen(otro), dobles::textoImagen(doc));

    // The same bytes as the document's own save, which it is.
    ASSERT_TRUE(imagenes::escribir(otro, ruta("convertido.ved"), motivo)) << motivo;
    ASSERT_TRUE(doc.alGuardarDocumento(ruta("guardado.ved")));
    EXPECT_EQ(leer(carpeta / "convertido.ved"), leer(carpeta / "guardado.ved"));
    EXPECT_EQ(otro.ruta(), ruta("convertido.ved"));

    // Refusals leave what is there alone.
    escribir(ruta("viejo.pbm"), "no se toca");
    fs::create_directory(carpeta / "dir.pbm");
    EXPECT_FALSE(imagenes::escribir(doc, ruta("x.jpg"), motivo));
    EXPECT_NE(motivo.find("use la extensión"), std::string::npos) << motivo;
    EXPECT_FALSE(imagenes::escribir(doc, ruta("dir.pbm"), motivo));
    EXPECT_NE(motivo.find("es una carpeta"), std::string::npos) << motivo;
    EXPECT_FALSE(imagenes::escribir(doc, ruta("no/existe.pbm"), motivo));
    EXPECT_NE(motivo.find("la carpeta no existe"), std::string::npos) << motivo;
    EXPECT_FALSE(imagenes::escribir(doc, ruta("x.png"), motivo)) << "no PNG without the shell";
    EXPECT_EQ(leer(carpeta / "viejo.pbm"), "no se toca");
    EXPECT_FALSE(fs::exists(carpeta / "x.png"));
    for (const auto& e : fs::directory_iterator(carpeta))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

} // namespace
