// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ExportarCarpeta.h"

#include <QByteArray>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "aplicacion/ExportarPNG.h"
#include "aplicacion/ExportarPasosPDF.h"
#include "documento/EscrituraSegura.h"
#include "documento/TextosArchivo.h"

namespace pasos {

namespace {

using archivos::citar;

std::string carpetaDe(const std::string& ruta)
{
    const auto barra = ruta.rfind('/');
    if (barra == std::string::npos)
        return ".";
    return barra == 0 ? "/" : ruta.substr(0, barra);
}

std::string unir(const std::string& carpeta, const std::string& nombre)
{
    return (carpeta == "/" ? "" : carpeta) + "/" + nombre;
}

bool mismoArchivo(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

std::vector<std::string> entradas(int carpeta)
{
    std::vector<std::string> lista;
    const int fd = ::dup(carpeta);
    DIR* d = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!d) {
        if (fd >= 0)
            ::close(fd);
        return lista;
    }
    ::rewinddir(d);
    while (const dirent* e = ::readdir(d))
        if (std::string n = e->d_name; n != "." && n != "..")
            lista.push_back(std::move(n));
    ::closedir(d);
    return lista;
}

// ---- What a signal leaves ---------------------------------------------------------------
// Ctrl+C, SIGTERM or SIGHUP while the pictures are written: the hidden folder
// goes, then the signal does what it did before. Only calls a signal handler
// may make: the names are known beforehand.

constexpr int senales[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previas[3];
bool atendidas[3] = {};
volatile sig_atomic_t fdLimpieza = -1;
volatile sig_atomic_t escritosLimpieza = 0;
volatile sig_atomic_t cifrasLimpieza = 3;
char rutaLimpieza[PATH_MAX] = {};

void borrarImagen(int fd, int numero)
{
    char nombre[32] = "paso-";
    char cifras[16];
    int n = 0;
    for (int v = numero; v > 0 || n == 0; v /= 10)
        cifras[n++] = static_cast<char>('0' + v % 10);
    int i = 5;
    for (int k = n; k < cifrasLimpieza && i < 20; ++k)
        nombre[i++] = '0';
    while (n > 0)
        nombre[i++] = cifras[--n];
    for (const char c : {'.', 'p', 'n', 'g', '\0'})
        nombre[i++] = c;
    ::unlinkat(fd, nombre, 0);
}

extern "C" void alInterrumpir(int senal)
{
    const int guardado = errno;
    if (const int fd = fdLimpieza; fd >= 0) {
        ::unlinkat(fd, "pasos.txt", 0);
        for (int n = 1; n <= escritosLimpieza + 1; ++n)
            borrarImagen(fd, n);
        ::rmdir(rutaLimpieza);
        fdLimpieza = -1;
    }
    for (int k = 0; k < 3; ++k)
        if (senales[k] == senal && atendidas[k]) {
            ::sigaction(senal, &previas[k], nullptr);
            atendidas[k] = false;
        }
    errno = guardado;
    ::raise(senal); // delivered once this handler returns, as before
}

void vigilar(const std::string& carpeta, int fd, int total)
{
    if (carpeta.size() >= sizeof rutaLimpieza)
        return;
    carpeta.copy(rutaLimpieza, carpeta.size());
    rutaLimpieza[carpeta.size()] = '\0';
    cifrasLimpieza = static_cast<int>(std::max<std::size_t>(3, std::to_string(total).size()));
    escritosLimpieza = 0;
    fdLimpieza = fd;
    struct sigaction nueva {};
    nueva.sa_handler = alInterrumpir;
    sigemptyset(&nueva.sa_mask);
    for (int k = 0; k < 3; ++k) {
        struct sigaction actual {};
        // A signal the caller ignores (nohup) stays ignored: the export goes on.
        if (::sigaction(senales[k], nullptr, &actual) != 0 || actual.sa_handler == SIG_IGN)
            continue;
        previas[k] = actual;
        atendidas[k] = ::sigaction(senales[k], &nueva, nullptr) == 0;
    }
}

void dejarDeVigilar()
{
    const archivos::SenalesEnEspera espera;
    fdLimpieza = -1;
    for (int k = 0; k < 3; ++k)
        if (atendidas[k]) {
            ::sigaction(senales[k], &previas[k], nullptr);
            atendidas[k] = false;
        }
}

// ---- Leftovers of killed exports --------------------------------------------------------

bool esCarpetaTemporal(const std::string& nombre)
{
    static const std::regex patron("^\\.ved-pasos-[A-Za-z0-9]{6}$");
    return std::regex_match(nombre, patron);
}

// A hidden folder of ours that no export holds and that holds nothing but a
// handout's files goes; one with anything else in it is left for the user.
void retirarCarpetasAbandonadas(const std::string& sitio)
{
    const int dir = ::open(sitio.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    for (const std::string& n : entradas(dir)) {
        if (!esCarpetaTemporal(n))
            continue;
        const int fd = ::openat(dir, n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() && ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            const std::vector<std::string> dentro = entradas(fd);
            bool soloCuaderno = true;
            for (const std::string& e : dentro) {
                struct stat f {};
                soloCuaderno = soloCuaderno && EscritorCarpeta::esDeUnCuaderno(e)
                               && ::fstatat(fd, e.c_str(), &f, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(f.st_mode);
            }
            if (soloCuaderno) {
                for (const std::string& e : dentro)
                    ::unlinkat(fd, e.c_str(), 0);
                ::unlinkat(dir, n.c_str(), AT_REMOVEDIR);
            }
        }
        ::close(fd);
    }
    ::close(dir);
}

// A hidden folder in `sitio`, held locked: another export's clean-up leaves it alone.
bool crearAparte(const std::string& sitio, std::string& ruta, int& fd)
{
    for (int intento = 0; intento < 10; ++intento) {
        std::string plantilla = unir(sitio, ".ved-pasos-XXXXXX");
        if (!::mkdtemp(plantilla.data()))
            return false;
        fd = ::open(plantilla.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat propio {};
        struct stat nombrado {};
        // Until the lock is taken a clean-up may take the empty folder: then make another.
        if (fd >= 0 && ::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &propio) == 0
            && ::lstat(plantilla.c_str(), &nombrado) == 0 && mismoArchivo(propio, nombrado)) {
            ruta = plantilla;
            return true;
        }
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    errno = EEXIST;
    return false;
}

} // namespace

bool EscritorCarpeta::esDeUnCuaderno(const std::string& nombre)
{
    static const std::regex imagenDePaso("^paso-[0-9]{3,}\\.png$");
    return nombre == "pasos.txt" || std::regex_match(nombre, imagenDePaso);
}

EscritorCarpeta::~EscritorCarpeta()
{
    if (fdAparte >= 0) {
        dejarDeVigilar();
        if (!hecho)
            retirarAparte();
        ::close(fdAparte);
    }
}

void EscritorCarpeta::retirarAparte()
{
    for (const std::string& n : entradas(fdAparte))
        if (esDeUnCuaderno(n))
            ::unlinkat(fdAparte, n.c_str(), 0);
    ::rmdir(aparte.c_str());
}

bool EscritorCarpeta::abrir(const std::string& salida, int total, const std::string& intocable, std::string& error)
{
    ruta = salida;
    entrada = intocable;
    destino = salida;
    while (destino.size() > 1 && destino.back() == '/')
        destino.pop_back();
    struct stat info {};
    existente = ::stat(destino.c_str(), &info) == 0;
    if (existente && !S_ISDIR(info.st_mode)) {
        error = noSeEscribe(salida, "no es una carpeta");
        return false;
    }
    if (existente) {
        // The folder itself, not a link to it nor ".": that is what gets exchanged.
        char* real = ::realpath(destino.c_str(), nullptr);
        if (!real) {
            error = noSeEscribe(salida, motivo(errno));
            return false;
        }
        destino = real;
        std::free(real);
        // What would stop the handout at its end is told before the run.
        const int fd = ::open(destino.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) {
            error = noSeEscribe(salida, motivo(errno));
            return false;
        }
        bool bien = true;
        for (const std::string& n : entradas(fd))
            if (bien && esDeUnCuaderno(n))
                bien = comprobar(fd, n, error);
        ::close(fd);
        if (!bien)
            return false;
    }
    const std::string sitio = carpetaDe(destino);
    struct stat padre {};
    if (!existente && (::stat(sitio.c_str(), &padre) != 0 || !S_ISDIR(padre.st_mode))) {
        error = noSeEscribe(salida, "la carpeta " + citar(sitio) + " no existe");
        return false;
    }
    retirarCarpetasAbandonadas(sitio);
    if (existente)
        retirarCarpetasAbandonadas(destino);
    if (!crearAparte(sitio, aparte, fdAparte)) {
        const int fallo = errno;
        // A folder of the user's in a folder that is not: the handout is made inside it.
        dentro = existente && (fallo == EACCES || fallo == EPERM || fallo == EROFS);
        if (!dentro || !crearAparte(destino, aparte, fdAparte)) {
            error = noSeEscribe(salida, motivo(dentro ? errno : fallo));
            return false;
        }
    }
    vigilar(aparte, fdAparte, total);
    return true;
}

bool EscritorCarpeta::escribir(const std::string& nombre, const char* datos, std::size_t cuantos, std::string& error)
{
    escritosLimpieza = static_cast<int>(nombres.size());
    nombres.push_back(nombre);
    const int fd = ::openat(fdAparte, nombre.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0) {
        error = noSeEscribe(ruta, motivo(errno));
        return false;
    }
    while (cuantos > 0) {
        const ssize_t n = ::write(fd, datos, cuantos);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            error = noSeEscribe(ruta, motivo(errno));
            ::close(fd);
            return false;
        }
        datos += n;
        cuantos -= static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0) {
        error = noSeEscribe(ruta, motivo(errno));
        return false;
    }
    return true;
}

bool EscritorCarpeta::imagen(const std::string& nombre, const QImage& img, std::string& error)
{
    const QByteArray bytes = png.codificar(img);
    if (bytes.isEmpty()) {
        error = noSeEscribe(ruta, "no se ha podido comprimir la imagen " + citar(nombre));
        return false;
    }
    return escribir(nombre, bytes.constData(), static_cast<std::size_t>(bytes.size()), error);
}

bool EscritorCarpeta::texto(const std::string& nombre, const std::string& contenido, std::string& error)
{
    return escribir(nombre, contenido.data(), contenido.size(), error);
}

bool EscritorCarpeta::comprobar(int carpeta, const std::string& nombre, std::string& error) const
{
    struct stat info {};
    if (::fstatat(carpeta, nombre.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(info.st_mode)) {
        error = noSeEscribe(ruta, citar(nombre) + " ya existe y no es un archivo normal");
        return false;
    }
    struct stat deEntrada {};
    if (!entrada.empty() && ::stat(entrada.c_str(), &deEntrada) == 0 && mismoArchivo(info, deEntrada)) {
        error = noSeEscribe(ruta, citar(nombre) + " es la imagen de entrada");
        return false;
    }
    return true;
}

bool EscritorCarpeta::cerrar(std::string& error)
{
    // The last renames are not cut by Ctrl+C: it acts once they are done.
    const archivos::SenalesEnEspera espera;
    const bool bien = dentro ? recibirEnSuSitio(error) : ponerEnSuSitio(error);
    if (bien) {
        hecho = true;
        const int dir = ::open(carpetaDe(destino).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dir >= 0) {
            ::fsync(dir);
            ::close(dir);
        }
    }
    return bien;
}

// The hidden folder, complete, takes the target's place.
bool EscritorCarpeta::ponerEnSuSitio(std::string& error)
{
    if (!existente) {
        // The hidden folder was made for the owner only; the handout gets the usual rights.
        const mode_t mascara = ::umask(0);
        ::umask(mascara);
        ::fchmod(fdAparte, 0777 & ~mascara);
        if (::renameat2(AT_FDCWD, aparte.c_str(), AT_FDCWD, destino.c_str(), RENAME_NOREPLACE) == 0)
            return true;
        const int fallo = errno;
        error = noSeEscribe(ruta, fallo == EEXIST || fallo == ENOTEMPTY ? "ya existe" : motivo(fallo));
        return false;
    }
    const int viejo = ::open(destino.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat info {};
    if (viejo < 0 || ::fstat(viejo, &info) != 0) {
        error = noSeEscribe(ruta, motivo(errno));
        if (viejo >= 0)
            ::close(viejo);
        return false;
    }
    // Re-checked now: the folder may have changed during the run.
    for (const std::string& n : entradas(viejo))
        if (esDeUnCuaderno(n) && !comprobar(viejo, n, error)) {
            ::close(viejo);
            return false;
        }
    // The user's other files come along as second names of the same files;
    // what cannot have one (a folder) is moved over once the exchange is done.
    std::vector<std::string> llevados, porMover;
    for (const std::string& n : entradas(viejo)) {
        if (esDeUnCuaderno(n))
            continue;
        if (::linkat(viejo, n.c_str(), fdAparte, n.c_str(), 0) == 0)
            llevados.push_back(n);
        else
            porMover.push_back(n);
    }
    [[maybe_unused]] const bool mismoDueno = ::fchown(fdAparte, info.st_uid, info.st_gid) == 0;
    ::fchmod(fdAparte, info.st_mode & 07777);

    if (::renameat2(AT_FDCWD, aparte.c_str(), AT_FDCWD, destino.c_str(), RENAME_EXCHANGE) != 0) {
        const int fallo = errno;
        for (const std::string& n : llevados)
            ::unlinkat(fdAparte, n.c_str(), 0);
        ::close(viejo);
        error = noSeEscribe(ruta, motivo(fallo));
        return false;
    }
    // `aparte` now names the old handout, `viejo` still holds it.
    for (const std::string& n : porMover)
        ::renameat(viejo, n.c_str(), fdAparte, n.c_str());
    for (const std::string& n : entradas(viejo))
        if (esDeUnCuaderno(n) || std::find(llevados.begin(), llevados.end(), n) != llevados.end())
            ::unlinkat(viejo, n.c_str(), 0);
    ::rmdir(aparte.c_str()); // stays, for the user to see, if something could not be moved
    ::close(viejo);
    return true;
}

// The hidden folder is inside the target: the files go over one by one.
// pasos.txt goes first and comes back last, so that a folder cut short by a
// failure holds no explanations of another handout's pictures.
bool EscritorCarpeta::recibirEnSuSitio(std::string& error)
{
    const int carpeta = ::open(destino.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (carpeta < 0) {
        error = noSeEscribe(ruta, motivo(errno));
        return false;
    }
    bool bien = true;
    for (const std::string& n : entradas(carpeta))
        if (bien && esDeUnCuaderno(n))
            bien = comprobar(carpeta, n, error);
    if (bien && ::unlinkat(carpeta, "pasos.txt", 0) != 0 && errno != ENOENT) {
        error = noSeEscribe(ruta, motivo(errno));
        bien = false;
    }
    for (const std::string& n : nombres)
        if (bien && n != "pasos.txt" && ::renameat(fdAparte, n.c_str(), carpeta, n.c_str()) != 0) {
            error = noSeEscribe(ruta, motivo(errno));
            bien = false;
        }
    if (bien)
        for (const std::string& n : entradas(carpeta))
            if (esDeUnCuaderno(n) && std::find(nombres.begin(), nombres.end(), n) == nombres.end())
                ::unlinkat(carpeta, n.c_str(), 0);
    if (bien && ::renameat(fdAparte, "pasos.txt", carpeta, "pasos.txt") != 0) {
        error = noSeEscribe(ruta, motivo(errno));
        bien = false;
    }
    if (bien)
        ::rmdir(aparte.c_str());
    ::close(carpeta);
    return bien;
}

} // namespace pasos
