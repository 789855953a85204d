// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and opening .ved files, and every way a file can be unusable.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dobles/Imagenes.h"
#include "documento/ArchivosPrueba.h"
#include "documento/Decodificar.h"
#include "documento/EscrituraSegura.h"

namespace {

namespace fs = std::filesystem;
using decodificar::texto;

using archivosprueba::escribir;
using archivosprueba::imagenEnTexto;
using archivosprueba::leer;

const bool comoRoot = ::geteuid() == 0; // root ignores file permissions
constexpr uid_t nadie = 65534;          // an ordinary user, for root to become

void crearSocket(const fs::path& p)
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un dir{};
    dir.sun_family = AF_UNIX;
    ASSERT_LT(p.string().size(), sizeof dir.sun_path);
    std::strcpy(dir.sun_path, p.c_str());
    EXPECT_EQ(::bind(s, reinterpret_cast<const sockaddr*>(&dir), sizeof dir), 0) << std::strerror(errno);
    ::close(s);
}

// Runs `cuerpo` in a child process, which may wait forever or die by a signal
// without taking the tests along. The answer is the child's own (empty: all
// went well), or what became of it.
std::string enOtroProceso(const std::function<std::string()>& cuerpo)
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        return "no se puede crear la tubería";
    std::fflush(nullptr);
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        ::close(tubo[0]);
        const std::string r = cuerpo();
        [[maybe_unused]] const ssize_t n = ::write(tubo[1], r.data(), r.size());
        ::_exit(0);
    }
    ::close(tubo[1]);
    int estado = 0;
    bool terminado = false;
    for (int i = 0; i < 3000 && !terminado; ++i) { // 30 s
        terminado = ::waitpid(hijo, &estado, WNOHANG) == hijo;
        if (!terminado)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!terminado) {
        ::kill(hijo, SIGKILL);
        ::waitpid(hijo, &estado, 0);
        ::close(tubo[0]);
        return "se ha quedado esperando";
    }
    std::string r;
    char trozo[256];
    for (ssize_t n; (n = ::read(tubo[0], trozo, sizeof trozo)) > 0;)
        r.append(trozo, static_cast<std::size_t>(n));
    ::close(tubo[0]);
    if (WIFSIGNALED(estado))
        return "terminado por la señal " + std::to_string(WTERMSIG(estado)) + " " + r;
    return r;
}

// Opening and saving run as an ordinary user, whom permissions bind (root becomes one).
std::string comoUsuario(const std::function<std::string()>& cuerpo)
{
    return enOtroProceso([&]() -> std::string {
        if (comoRoot && (::setgid(nadie) != 0 || ::setuid(nadie) != 0))
            return "no se puede dejar de ser root";
        return cuerpo();
    });
}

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
    bool sinCambios(const std::string& antes) const
    {
        return imagenEnTexto(doc) == antes && doc.estaModificado() && doc.ruta() == "/ruta/anterior.ved";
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
    EXPECT_EQ(imagenEnTexto(otro), imagenEnTexto(doc));
    EXPECT_FALSE(otro.estaModificado());
    EXPECT_EQ(otro.ruta(), p.string());
    EXPECT_EQ(otro.modo, modoSecuencias); // opening keeps the mode and the labels
    EXPECT_EQ(otro.etiqMATs.numElementos(), 1);
    for (int f = 0; f < CVedDoc::tam; ++f)
        EXPECT_EQ(otro.filasModificadas[f], 0);
}

struct CasoMalo {
    const char* nombre;
    // Makes the file in the test folder (or names one outside it) and gives its path.
    fs::path (*preparar)(const fs::path& carpeta);
    const char* motivo;           // part of the message after the file name
    bool necesitaUsuario = false; // root would read it anyway
};

void PrintTo(const CasoMalo& c, std::ostream* os) { *os << c.nombre; }

class AbrirMalo : public Archivos, public testing::WithParamInterface<CasoMalo> {};

TEST_P(AbrirMalo, SeRechazaSinTocarNadaYNombraElArchivo)
{
    const CasoMalo& caso = GetParam();
    const fs::path p = caso.preparar(carpeta);
    documentoConImagenPrevia();
    const std::string antes = imagenEnTexto(doc);
    // The refusal's message, or what went wrong instead.
    auto abrir = [&]() -> std::string {
        if (doc.alAbrirDocumento(p.string()))
            return "se ha abierto";
        if (!sinCambios(antes))
            return "ha cambiado el documento";
        return doc.ultimoError();
    };

    std::string mensaje;
    if (caso.necesitaUsuario && comoRoot) { // root would read it anyway
        ASSERT_EQ(::chown(carpeta.c_str(), nadie, nadie), 0);
        ASSERT_EQ(::chown(p.c_str(), nadie, nadie), 0);
        mensaje = comoUsuario(abrir);
    } else {
        mensaje = abrir();
    }
    EXPECT_NE(mensaje.find("«" + p.string() + "»"), std::string::npos) << mensaje;
    EXPECT_NE(mensaje.find(caso.motivo), std::string::npos) << mensaje;
}

std::string imagenCon(int posicion, char valor)
{
    std::string bytes(1024, '\1');
    bytes[static_cast<std::size_t>(posicion)] = valor;
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AbrirMalo,
    testing::Values(CasoMalo{.nombre = "no_existe",
                             .preparar = [](const fs::path& c) { return c / "falta.ved"; },
                             .motivo = "el archivo no existe"},
                    CasoMalo{.nombre = "carpeta_inexistente",
                             .preparar = [](const fs::path& c) { return c / "nada" / "falta.ved"; },
                             .motivo = "el archivo no existe"},
                    CasoMalo{.nombre = "carpeta",
                             .preparar =
                                 [](const fs::path& c) {
                                     fs::create_directory(c / "carpeta.ved");
                                     return c / "carpeta.ved";
                                 },
                             .motivo = "es una carpeta"},
                    CasoMalo{.nombre = "sin_permiso",
                             .preparar =
                                 [](const fs::path& c) {
                                     escribir(c / "cerrado.ved", std::string(1024, '\1'));
                                     fs::permissions(c / "cerrado.ved", fs::perms::none);
                                     return c / "cerrado.ved";
                                 },
                             .motivo = "no tiene permiso",
                             .necesitaUsuario = true},
                    CasoMalo{.nombre = "tuberia",
                             .preparar =
                                 [](const fs::path& c) {
                                     EXPECT_EQ(::mkfifo((c / "tuberia.ved").c_str(), 0600), 0);
                                     return c / "tuberia.ved";
                                 },
                             .motivo = "no es un archivo normal, sino una tubería"},
                    CasoMalo{.nombre = "socket",
                             .preparar =
                                 [](const fs::path& c) {
                                     crearSocket(c / "socket.ved");
                                     return c / "socket.ved";
                                 },
                             .motivo = "no es un archivo normal, sino un socket"},
                    // Devices: one gives bytes without end, one none at all; neither is an image.
                    CasoMalo{.nombre = "dispositivo_sin_fin",
                             .preparar = [](const fs::path&) { return fs::path("/dev/zero"); },
                             .motivo = "no es un archivo normal, sino un dispositivo"},
                    CasoMalo{.nombre = "enlace_a_un_dispositivo",
                             .preparar =
                                 [](const fs::path& c) {
                                     fs::create_symlink("/dev/null", c / "nulo.ved");
                                     return c / "nulo.ved";
                                 },
                             .motivo = "no es un archivo normal, sino un dispositivo"},
                    // Looks regular, but is the kernel's: reading some such files takes data from other programs.
                    CasoMalo{.nombre = "interfaz_del_nucleo",
                             .preparar = [](const fs::path&) { return fs::path("/proc/self/status"); },
                             .motivo = "no es un archivo normal, sino una interfaz del núcleo del sistema"},
                    CasoMalo{.nombre = "enlace_roto",
                             .preparar =
                                 [](const fs::path& c) {
                                     fs::create_symlink(c / "nada.ved", c / "roto.ved");
                                     return c / "roto.ved";
                                 },
                             .motivo = "es un enlace simbólico a un archivo que no existe"},
                    CasoMalo{.nombre = "byte_2",
                             .preparar =
                                 [](const fs::path& c) {
                                     escribir(c / "dos.ved", imagenCon(700, 2));
                                     return c / "dos.ved";
                                 },
                             .motivo = "no es una imagen de Ved (el byte 701 vale 2"},
                    CasoMalo{.nombre = "byte_255_en_archivo_corto",
                             .preparar =
                                 [](const fs::path& c) {
                                     escribir(c / "corto.ved", std::string(10, '\1') + '\xff');
                                     return c / "corto.ved";
                                 },
                             .motivo = "el byte 11 vale 255"},
                    CasoMalo{.nombre = "texto",
                             .preparar =
                                 [](const fs::path& c) {
                                     escribir(c / "texto.ved", "#.#.##..\n");
                                     return c / "texto.ved";
                                 },
                             .motivo = "el byte 1 vale 35"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// The name is looked at once and the file read through what was opened: a
// pipe swapped in under the name meanwhile is refused, never waited on.
TEST_F(Archivos, UnaTuberiaQueAparecePorElNombreNoDejaEsperando)
{
    const fs::path p = carpeta / "imagen.ved", otra = carpeta / "otra";
    escribir(p, std::string(1024, '\1'));
    ASSERT_EQ(::mkfifo(otra.c_str(), 0600), 0);

    const std::string r = enOtroProceso([&]() -> std::string {
        std::atomic<bool> seguir{true};
        std::thread cambios([&] {
            while (seguir)
                ::renameat2(AT_FDCWD, p.c_str(), AT_FDCWD, otra.c_str(), RENAME_EXCHANGE);
        });
        int abiertas = 0;
        std::string rara;
        for (int i = 0; i < 3000; ++i) {
            CVedDoc d;
            if (d.alAbrirDocumento(p.string()))
                ++abiertas;
            else if (d.ultimoError().find("sino una tubería") == std::string::npos)
                rara = d.ultimoError();
        }
        seguir = false;
        cambios.join();
        return rara;
    });
    EXPECT_EQ(r, "");
}

TEST_F(Archivos, UnArchivoCortoLlenaSusCeldasYElRestoQuedaDeFondo)
{
    dobles::prepararImagen(doc, dobles::imagenEstructurada("lleno"));
    doc.ponerModificado();
    const fs::path p = carpeta / "corto.ved";
    escribir(p, std::string(40, '\1')); // row 0 and the first 8 cells of row 1

    ASSERT_TRUE(doc.alAbrirDocumento(p.string())) << doc.ultimoError();
    CVedDoc esperado;
    dobles::prepararImagen(esperado, {std::string(32, '#'), "########"});
    EXPECT_EQ(imagenEnTexto(doc), imagenEnTexto(esperado));
    EXPECT_FALSE(doc.estaModificado());

    escribir(p, ""); // an empty file is an image with nothing drawn
    ASSERT_TRUE(doc.alAbrirDocumento(p.string())) << doc.ultimoError();
    CVedDoc vacio;
    dobles::prepararImagen(vacio, {});
    EXPECT_EQ(imagenEnTexto(doc), imagenEnTexto(vacio));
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
        EXPECT_NE(doc.ultimoError().find("No se puede guardar «" + ruta + "»"), std::string::npos) << doc.ultimoError();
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

TEST_F(GuardarMalo, EnUnaCarpetaDeSoloLectura)
{
    if (comoRoot) {
        ASSERT_EQ(::chown(carpeta.c_str(), nadie, nadie), 0);
        ASSERT_EQ(::chown(anterior.c_str(), nadie, nadie), 0);
    }
    fs::permissions(carpeta, fs::perms::owner_read | fs::perms::owner_exec);
    auto guardar = [&](const fs::path& ruta) {
        return comoUsuario([&]() -> std::string {
            if (doc.alGuardarDocumento(ruta.string()))
                return "guardado";
            return doc.ultimoError();
        });
    };

    // A new file needs the folder.
    EXPECT_EQ(guardar(carpeta / "nueva.ved"), "No se puede guardar «" + (carpeta / "nueva.ved").string()
                                                  + "»: no tiene permiso para escribir en esa carpeta.");
    // A read-only file stays as the user made it.
    fs::permissions(anterior, fs::perms::owner_read);
    EXPECT_NE(guardar(anterior).find("solo lectura"), std::string::npos);
    EXPECT_EQ(leer(anterior), std::string(1024, '\1'));

    // A file the user may write is written in place, since no new file can be
    // made beside it: the same file, with the new image.
    fs::permissions(anterior, fs::perms::owner_read | fs::perms::owner_write);
    struct stat antes {};
    ASSERT_EQ(::stat(anterior.c_str(), &antes), 0);
    EXPECT_EQ(guardar(anterior), "guardado");
    struct stat despues {};
    ASSERT_EQ(::stat(anterior.c_str(), &despues), 0);
    EXPECT_EQ(despues.st_ino, antes.st_ino);
    EXPECT_EQ(despues.st_mode, antes.st_mode);
    std::string esperado(1024, '\0');
    esperado[0] = esperado[2] = esperado[33] = 1; // "#.#", ".#."
    EXPECT_EQ(leer(anterior), esperado);
    fs::permissions(carpeta, fs::perms::owner_all);
    EXPECT_EQ(contenidoCarpeta(), std::vector<std::string>{"guardada.ved"});
}

TEST_F(GuardarMalo, NadaQueNoSeaUnArchivoNormalSeReemplaza)
{
    struct Caso {
        const char* nombre;
        std::function<bool(const fs::path&)> crear; // false: cannot be made here
        const char* motivo;
        fs::file_type tipo;
    };
    const fs::path tuberia = carpeta / "tuberia";
    // clang-format off
    const std::vector<Caso> casos = {
        {"tuberia", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; }, "sino una tubería",
         fs::file_type::fifo},
        {"socket",
         [](const fs::path& p) {
             crearSocket(p);
             return fs::is_socket(p);
         },
         "sino un socket", fs::file_type::socket},
        // A null device of its own, so that nothing outside the test is at stake.
        {"dispositivo", [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0; },
         "sino un dispositivo", fs::file_type::character},
        {"enlace_a_una_tuberia",
         [&](const fs::path& p) {
             fs::create_symlink(tuberia, p);
             return true;
         },
         "sino una tubería", fs::file_type::symlink},
    };
    // clang-format on
    ASSERT_EQ(::mkfifo(tuberia.c_str(), 0600), 0);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        const fs::path p = carpeta / (std::string(caso.nombre) + ".ved");
        if (!caso.crear(p)) {
            EXPECT_FALSE(comoRoot) << "root crea cualquier nodo";
            continue;
        }
        esperarFalloLimpio(p.string(), caso.motivo);
        EXPECT_EQ(fs::symlink_status(p).type(), caso.tipo);
        fs::remove(p);
    }
    EXPECT_EQ(fs::status(tuberia).type(), fs::file_type::fifo);
    EXPECT_EQ(contenidoCarpeta(), (std::vector<std::string>{"guardada.ved", "tuberia"}));

    // Writing a file of the kernel's changes the system (here, this process's name).
    const std::string nombre = leer("/proc/self/comm");
    esperarFalloLimpio("/proc/self/comm", "no es un archivo normal, sino una interfaz del núcleo del sistema");
    EXPECT_EQ(leer("/proc/self/comm"), nombre);
}

TEST_F(Archivos, UnNombreTanLargoComoAdmiteElSistemaSeGuarda)
{
    dobles::prepararImagen(doc, {"#"});
    for (const std::size_t largo : {249u, 255u}) {
        SCOPED_TRACE(largo);
        const std::string nombre = std::string(largo - 4, 'n') + ".ved";
        ASSERT_TRUE(doc.alGuardarDocumento((carpeta / nombre).string())) << doc.ultimoError();
        EXPECT_EQ(leer(carpeta / nombre), '\1' + std::string(1023, '\0'));
        EXPECT_EQ(contenidoCarpeta(), std::vector<std::string>{nombre});
        fs::remove(carpeta / nombre);
    }
}

TEST_F(Archivos, AtravesDeUnEnlaceSeGuardaElArchivoAlQueLleva)
{
    const fs::path real = carpeta / "real.ved", enlace = carpeta / "enlace.ved";
    escribir(real, std::string(1024, '\1'));
    fs::create_symlink("real.ved", enlace);
    if (comoRoot) { // the owner of the replaced file is kept too
        ASSERT_EQ(::chown(real.c_str(), nadie, nadie), 0);
    }

    dobles::prepararImagen(doc, {});
    ASSERT_TRUE(doc.alGuardarDocumento(enlace.string())) << doc.ultimoError();
    EXPECT_TRUE(fs::is_symlink(enlace));
    EXPECT_EQ(leer(real), std::string(1024, '\0'));
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, comoRoot ? nadie : ::geteuid());
    EXPECT_EQ(contenidoCarpeta(), (std::vector<std::string>{"enlace.ved", "real.ved"}));
}

TEST_F(GuardarMalo, CuandoFallaLaEscrituraQuedaElArchivoAnterior)
{
    // A file size limit makes the writes fail part way, as a full disk would;
    // what the program sets up at start-up makes that a failed save, not its end.
    const std::string r = enOtroProceso([&]() -> std::string {
        archivos::prepararProceso();
        struct rlimit limite {};
        ::getrlimit(RLIMIT_FSIZE, &limite);
        limite.rlim_cur = 100;
        ::setrlimit(RLIMIT_FSIZE, &limite);
        if (doc.alGuardarDocumento(anterior.string()))
            return "guardado";
        if (!doc.estaModificado() || doc.ruta() != "/ruta/anterior.ved")
            return "el documento ha cambiado";
        return doc.ultimoError();
    });
    EXPECT_EQ(r, "No se puede guardar «" + anterior.string() + "»: el archivo sería demasiado grande.");
    EXPECT_EQ(leer(anterior), std::string(1024, '\1'));
    EXPECT_EQ(contenidoCarpeta(), std::vector<std::string>{"guardada.ved"});
}

} // namespace
