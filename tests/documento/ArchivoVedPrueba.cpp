// Saving and opening .ved files, and every way a file can be unusable.

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "documento/Decodificar.h"
#include "dobles/Imagenes.h"

namespace {

namespace fs = std::filesystem;
using decodificar::texto;

std::string leer(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

void escribir(const fs::path& p, const std::string& bytes)
{
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f << bytes;
}

std::string todoEnTexto(const CVedDoc& doc)
{
    std::string s = dobles::textoImagen(doc);
    for (int f = 0; f < CVedDoc::tam; ++f)
        s += texto(doc.secuencias[f]) + "|" + texto(doc.arboles[f]) + "\n";
    return s + texto(doc.cuaternario) + "\n" + texto(doc.mats) + "\n";
}

const bool comoRoot = ::geteuid() == 0; // root ignores file permissions

struct Archivos : testing::Test {
    fs::path carpeta;
    CVedDoc doc;

    void SetUp() override
    {
        std::string plantilla = (fs::temp_directory_path() / "ved-archivos-XXXXXX").string();
        ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
        carpeta = plantilla;
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::permissions(carpeta, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(carpeta, ec);
    }
    std::vector<std::string> contenidoCarpeta() const
    {
        std::vector<std::string> r;
        for (const auto& e : fs::directory_iterator(carpeta))
            r.push_back(e.path().filename().string());
        std::sort(r.begin(), r.end());
        return r;
    }

    // A document that already holds an image from a file, edited since.
    void documentoConImagenPrevia()
    {
        dobles::prepararImagen(doc, {"#.#", ".#."});
        doc.ponerRuta("/ruta/anterior.ved");
        doc.ponerModificado();
    }
    void esperarSinCambios(const std::string& antes)
    {
        EXPECT_EQ(todoEnTexto(doc), antes);
        EXPECT_TRUE(doc.estaModificado());
        EXPECT_EQ(doc.ruta(), "/ruta/anterior.ved");
    }
};

TEST_F(Archivos, UnDocumentoNuevoSeGuardaComo1024Ceros)
{
    doc.alNuevoDocumento();
    const fs::path p = carpeta / "nueva.ved";
    ASSERT_TRUE(doc.alGuardarDocumento(p.string())) << doc.ultimoError();
    EXPECT_EQ(leer(p), std::string(1024, '\0'));
    EXPECT_EQ(contenidoCarpeta(), std::vector<std::string>{"nueva.ved"}); // no temporary left behind
}

TEST_F(Archivos, GuardarYAbrirDevuelveLaMismaImagenConTodoReconstruido)
{
    dobles::prepararAleatoria(doc, 5, 0.45);
    doc.ponerModificado();
    doc.modo = modoCuaternario;
    doc.adyacencia4 = 0;
    const fs::path p = carpeta / "imagen.ved";
    escribir(p, "antigua");
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    ASSERT_TRUE(doc.alGuardarDocumento(p.string())) << doc.ultimoError();
    EXPECT_FALSE(doc.estaModificado());
    EXPECT_EQ(doc.ruta(), p.string());
    EXPECT_EQ(doc.modo, modoCuaternario);
    EXPECT_EQ(doc.adyacencia4, 0);
    const std::string bytes = leer(p);
    ASSERT_EQ(bytes.size(), 1024u);
    for (int i = 0; i < 1024; ++i)
        ASSERT_EQ(bytes[i], doc.imagen[i / 32][i % 32]) << "byte " << i;
    EXPECT_EQ(fs::status(p).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(contenidoCarpeta(), std::vector<std::string>{"imagen.ved"});

    CVedDoc otro;
    otro.alNuevoDocumento();
    otro.modo = modoSecuencias;
    otro.etiqMATs.insertar(4);
    otro.ponerModificado();
    ASSERT_TRUE(otro.alAbrirDocumento(p.string())) << otro.ultimoError();
    EXPECT_EQ(todoEnTexto(otro), todoEnTexto(doc));
    EXPECT_FALSE(otro.estaModificado());
    EXPECT_EQ(otro.ruta(), p.string());
    EXPECT_EQ(otro.modo, modoSecuencias); // opening keeps the mode and the labels
    EXPECT_EQ(otro.etiqMATs.numElementos(), 1);
    for (int f = 0; f < CVedDoc::tam; ++f)
        EXPECT_EQ(otro.filasModificadas[f], 0);
}

struct CasoMalo {
    const char* nombre;
    const char* dondeRuta; // path inside the test folder
    const char* motivo;    // part of the message after the file name
};

void PrintTo(const CasoMalo& c, std::ostream* os) { *os << c.nombre; }

class AbrirMalo : public Archivos, public testing::WithParamInterface<CasoMalo> {};

TEST_P(AbrirMalo, SeRechazaSinTocarNadaYNombraElArchivo)
{
    const CasoMalo& caso = GetParam();
    const fs::path p = carpeta / caso.dondeRuta;
    std::string bueno(1024, '\1');
    const std::string nombre = caso.nombre;
    if (nombre == "carpeta") {
        fs::create_directory(p);
    } else if (nombre == "sin_permiso") {
        if (comoRoot)
            GTEST_SKIP() << "root lee cualquier archivo";
        escribir(p, bueno);
        fs::permissions(p, fs::perms::none);
    } else if (nombre == "tuberia") {
        ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0);
    } else if (nombre == "byte_2") {
        bueno[700] = 2;
        escribir(p, bueno);
    } else if (nombre == "byte_255_en_archivo_corto") {
        escribir(p, std::string(10, '\1') + '\xff');
    } else if (nombre == "texto") {
        escribir(p, "#.#.##..\n");
    }
    documentoConImagenPrevia();
    const std::string antes = todoEnTexto(doc);

    EXPECT_FALSE(doc.alAbrirDocumento(p.string()));
    EXPECT_NE(doc.ultimoError().find("«" + p.string() + "»"), std::string::npos) << doc.ultimoError();
    EXPECT_NE(doc.ultimoError().find(caso.motivo), std::string::npos) << doc.ultimoError();
    esperarSinCambios(antes);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AbrirMalo,
    testing::Values(CasoMalo{"no_existe", "falta.ved", "el archivo no existe"},
                    CasoMalo{"carpeta_inexistente", "nada/falta.ved", "el archivo no existe"},
                    CasoMalo{"carpeta", "carpeta.ved", "es una carpeta"},
                    CasoMalo{"sin_permiso", "cerrado.ved", "no tiene permiso"},
                    CasoMalo{"tuberia", "tuberia.ved", "no es un archivo normal"},
                    CasoMalo{"byte_2", "dos.ved", "no es una imagen de Ved (el byte 701 vale 2"},
                    CasoMalo{"byte_255_en_archivo_corto", "corto.ved", "el byte 11 vale 255"},
                    CasoMalo{"texto", "texto.ved", "el byte 1 vale 35"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Archivos, UnArchivoCortoLlenaSusCeldasYElRestoQuedaDeFondo)
{
    dobles::prepararImagen(doc, dobles::imagenEstructurada("lleno"));
    doc.ponerModificado();
    const fs::path p = carpeta / "corto.ved";
    escribir(p, std::string(40, '\1')); // row 0 and the first 8 cells of row 1

    ASSERT_TRUE(doc.alAbrirDocumento(p.string())) << doc.ultimoError();
    CVedDoc esperado;
    dobles::prepararImagen(esperado, {std::string(32, '#'), "########"});
    EXPECT_EQ(todoEnTexto(doc), todoEnTexto(esperado));
    EXPECT_FALSE(doc.estaModificado());

    escribir(p, ""); // an empty file is an image with nothing drawn
    ASSERT_TRUE(doc.alAbrirDocumento(p.string())) << doc.ultimoError();
    CVedDoc vacio;
    dobles::prepararImagen(vacio, {});
    EXPECT_EQ(todoEnTexto(doc), todoEnTexto(vacio));
}

TEST_F(Archivos, LoQueSigueAlByte1024NoSeLee)
{
    const fs::path p = carpeta / "largo.ved";
    std::string bytes(1024, '\0');
    bytes[0] = bytes[1023] = 1;
    escribir(p, bytes + std::string(5000, '\xff')); // not cells: never looked at

    ASSERT_TRUE(doc.alAbrirDocumento(p.string())) << doc.ultimoError();
    EXPECT_EQ(doc.imagen[0][0], 1);
    EXPECT_EQ(doc.imagen[31][31], 1);
    EXPECT_EQ(texto(doc.mats), "(0,0)r0 (31,31)r0");

    // A source without end: reading past one image would never return.
    ASSERT_TRUE(doc.alAbrirDocumento("/dev/zero")) << doc.ultimoError();
    EXPECT_EQ(texto(doc.cuaternario), "0");
}

class GuardarMalo : public Archivos {
protected:
    fs::path anterior;
    void SetUp() override
    {
        Archivos::SetUp();
        anterior = carpeta / "guardada.ved";
        escribir(anterior, std::string(1024, '\1'));
        documentoConImagenPrevia();
    }
    // The old file is intact, no temporary is left, and the document still needs saving.
    void esperarFalloLimpio(const std::string& ruta, const std::string& motivo)
    {
        EXPECT_FALSE(doc.alGuardarDocumento(ruta));
        EXPECT_NE(doc.ultimoError().find("No se puede guardar «" + ruta + "»"), std::string::npos)
            << doc.ultimoError();
        EXPECT_NE(doc.ultimoError().find(motivo), std::string::npos) << doc.ultimoError();
        EXPECT_TRUE(doc.estaModificado());
        EXPECT_EQ(doc.ruta(), "/ruta/anterior.ved");
        EXPECT_EQ(leer(anterior), std::string(1024, '\1'));
    }
};

TEST_F(GuardarMalo, EnUnaCarpetaQueNoExiste)
{
    esperarFalloLimpio((carpeta / "no" / "existe.ved").string(), "la carpeta no existe");
}

TEST_F(GuardarMalo, SobreUnaCarpeta)
{
    fs::create_directory(carpeta / "carpeta.ved");
    esperarFalloLimpio((carpeta / "carpeta.ved").string(), "es una carpeta");
    EXPECT_TRUE(fs::is_empty(carpeta / "carpeta.ved"));
}

TEST_F(GuardarMalo, EnUnaCarpetaDeSoloLecturaOSobreUnArchivoDeSoloLectura)
{
    if (comoRoot)
        GTEST_SKIP() << "root escribe en cualquier carpeta";
    fs::permissions(anterior, fs::perms::owner_read);
    esperarFalloLimpio(anterior.string(), "solo lectura");
    fs::permissions(anterior, fs::perms::owner_read | fs::perms::owner_write);

    fs::permissions(carpeta, fs::perms::owner_read | fs::perms::owner_exec);
    esperarFalloLimpio(anterior.string(), "no tiene permiso");
    fs::permissions(carpeta, fs::perms::owner_all);
    EXPECT_EQ(contenidoCarpeta(), std::vector<std::string>{"guardada.ved"});
}

TEST_F(GuardarMalo, CuandoFallaLaEscrituraQuedaElArchivoAnterior)
{
    // A file size limit makes the writes fail part way, as a full disk would.
    struct rlimit antes {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &antes), 0);
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = antes;
    limite.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);

    const bool guardado = doc.alGuardarDocumento(anterior.string());

    ::setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, senal);
    EXPECT_FALSE(guardado);
    EXPECT_NE(doc.ultimoError().find("demasiado grande"), std::string::npos) << doc.ultimoError();
    EXPECT_TRUE(doc.estaModificado());
    EXPECT_EQ(doc.ruta(), "/ruta/anterior.ved");
    EXPECT_EQ(leer(anterior), std::string(1024, '\1'));
    EXPECT_EQ(contenidoCarpeta(), std::vector<std::string>{"guardada.ved"});
}

} // namespace
