// SPDX-License-Identifier: GPL-3.0-or-later
#include "documento/EscrituraSegura.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <random>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

namespace archivos {

namespace {

using Motivo = FalloEscritura::Motivo;

bool falla(FalloEscritura& fallo, Motivo motivo, int numeroError = 0,
           marco::TipoArchivo tipo = marco::TipoArchivo::normal)
{
    fallo = {motivo, numeroError, tipo};
    return false;
}

bool fallaSistema(FalloEscritura& fallo, int numeroError) { return falla(fallo, Motivo::sistema, numeroError); }

bool escribirTodo(int fd, const unsigned char* datos, std::size_t cuantos)
{
    while (cuantos > 0) {
        const ssize_t n = ::write(fd, datos, cuantos);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        datos += n;
        cuantos -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string carpetaDe(const std::string& ruta)
{
    const auto barra = ruta.rfind('/');
    if (barra == std::string::npos)
        return ".";
    if (barra == 0)
        return "/";
    return ruta.substr(0, barra);
}

// A new file beside the target, so that the final rename stays within one file
// system. The name is short whatever the target's, so that any name the file
// system takes can be saved; mode 0666 lets the umask decide, as for any new file.
int crearTemporal(const std::string& carpeta, std::string& temporal)
{
    static std::mt19937 azar{std::random_device{}() ^ static_cast<unsigned>(::getpid())};
    static const char letras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::uniform_int_distribution<int> letra(0, static_cast<int>(sizeof letras) - 2);
    for (int intento = 0; intento < 100; ++intento) {
        temporal = (carpeta == "/" ? "" : carpeta) + "/.ved-";
        for (int i = 0; i < 6; ++i)
            temporal += letras[letra(azar)];
        const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd < 0 && errno != EEXIST)
            return fd;
        if (fd < 0)
            continue;
        // Held while it is written, so that another export's clean-up knows
        // it is no leftover. Until the lock is taken that clean-up may remove
        // the empty file: then its name no longer leads to it, and it is made again.
        struct stat propio {};
        struct stat nombrado {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &propio) == 0 && ::lstat(temporal.c_str(), &nombrado) == 0
            && propio.st_dev == nombrado.st_dev && propio.st_ino == nombrado.st_ino)
            return fd;
        ::close(fd);
    }
    errno = EEXIST;
    return -1;
}

long sistemaDe(const std::string& ruta)
{
    struct statfs sistema {};
    return ::statfs(ruta.c_str(), &sistema) == 0 ? static_cast<long>(sistema.f_type) : 0;
}

bool mismoArchivo(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// What may keep an existing file from being replaced, whoever writes it.
// `sistema`: the file system that holds it (statfs f_type).
bool sePuedeReemplazar(const struct stat& info, long sistema, const std::string& intocable, FalloEscritura& fallo)
{
    const marco::TipoArchivo tipo = marco::tipoArchivo(info.st_mode, sistema);
    if (tipo != marco::TipoArchivo::normal)
        return falla(fallo, Motivo::noNormal, 0, tipo);
    struct stat entrada {};
    if (!intocable.empty() && ::stat(intocable.c_str(), &entrada) == 0 && mismoArchivo(entrada, info))
        return falla(fallo, Motivo::esLaEntrada);
    return true;
}

// The file itself gets the bytes: it keeps its place, owner and permissions,
// but a failure part way leaves it damaged.
bool escribirEnSuSitio(const std::string& destino, const unsigned char* datos, std::size_t cuantos,
                       const std::string& intocable, FalloEscritura& fallo)
{
    // Without waiting, in case the name now leads to a pipe.
    const int fd = ::open(destino.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return fallaSistema(fallo, errno);
    struct stat info {};
    struct statfs sistema {};
    if (::fstat(fd, &info) != 0 || ::fstatfs(fd, &sistema) != 0) {
        const int error = errno;
        ::close(fd);
        return fallaSistema(fallo, error);
    }
    if (!sePuedeReemplazar(info, static_cast<long>(sistema.f_type), intocable, fallo)) {
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!escribirTodo(fd, datos, cuantos) || ::ftruncate(fd, static_cast<off_t>(cuantos)) != 0 || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return fallaSistema(fallo, error);
    }
    ::close(fd); // the contents are on disk already (fsync above)
    return true;
}

} // namespace

bool escribirArchivo(const std::string& ruta, const void* datos, std::size_t cuantos, FalloEscritura& fallo,
                     const std::string& intocable)
{
    const auto* bytes = static_cast<const unsigned char*>(datos);
    fallo = {};
    if (ruta.empty() || ruta.back() == '/')
        return falla(fallo, Motivo::sinNombre);

    // Through a symbolic link, the file it leads to is the one written.
    std::string destino = ruta;
    struct stat info {};
    if (::lstat(ruta.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        char* real = ::realpath(ruta.c_str(), nullptr);
        if (!real) {
            if (errno == ENOENT)
                return falla(fallo, Motivo::noNormal, 0, marco::TipoArchivo::enlaceRoto);
            return fallaSistema(fallo, errno);
        }
        destino = real;
        std::free(real);
    }
    const bool existe = ::stat(destino.c_str(), &info) == 0;
    if (!existe && errno != ENOENT)
        return fallaSistema(fallo, errno);
    if (existe && !sePuedeReemplazar(info, sistemaDe(destino), intocable, fallo))
        return false;
    // Replacing the file by rename would get round a file the user made read-only.
    if (existe && ::access(destino.c_str(), W_OK) != 0) {
        if (errno == EACCES || errno == EPERM)
            return falla(fallo, Motivo::soloLectura);
        return fallaSistema(fallo, errno);
    }

    // The bytes go to a new file first; the old one is replaced only once the
    // new one is complete on disk, so a failure never costs what it held.
    const std::string carpeta = carpetaDe(destino);
    std::string temporal;
    const int fd = crearTemporal(carpeta, temporal);
    if (fd < 0) {
        const int error = errno;
        if (existe && (error == EACCES || error == EPERM))
            return escribirEnSuSitio(destino, bytes, cuantos, intocable, fallo);
        return fallaSistema(fallo, error);
    }
    auto fallaConTemporal = [&](int error) {
        ::unlink(temporal.c_str());
        return fallaSistema(fallo, error);
    };
    if (existe) {
        // Owner and permissions as the user gave them. Where the owner cannot be
        // kept (a user saving another's file), the new file is the saver's.
        [[maybe_unused]] const bool mismoDueno = ::fchown(fd, info.st_uid, info.st_gid) == 0;
        ::fchmod(fd, info.st_mode & 07777);
    }
    if (!escribirTodo(fd, bytes, cuantos) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return fallaConTemporal(error);
    }

    // The name may lead elsewhere since it was looked at: never rename over
    // anything but a regular file.
    struct stat ahora {};
    if (::lstat(destino.c_str(), &ahora) == 0 && !sePuedeReemplazar(ahora, sistemaDe(destino), intocable, fallo)) {
        ::close(fd);
        ::unlink(temporal.c_str());
        return false;
    }
    // Still open, so still held: no clean-up takes the finished file for a leftover.
    if (::rename(temporal.c_str(), destino.c_str()) != 0) {
        const int error = errno;
        ::close(fd);
        return fallaConTemporal(error);
    }
    ::close(fd); // the contents are on disk already (fsync above)
    // Best effort: make the new name itself survive a power cut. The contents
    // are already complete under it, so a failure here is not a failed write.
    const int dir = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

namespace {

// ".ved-" and six letters or digits: the names crearTemporal gives.
bool esNombreTemporal(const char* nombre)
{
    const std::string n = nombre;
    if (n.size() != 11 || n.compare(0, 5, ".ved-") != 0)
        return false;
    for (std::size_t i = 5; i < n.size(); ++i) {
        const char c = n[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// A file our saves may have left: empty (killed before writing) or begun as
// one of the pictures or PDFs the exports write.
bool pareceNuestro(int fd, const struct stat& info)
{
    if (info.st_size == 0)
        return true;
    static const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char cabeza[8] = {};
    const ssize_t leidos = ::pread(fd, cabeza, sizeof cabeza, 0);
    if (leidos >= 5 && std::string(reinterpret_cast<const char*>(cabeza), 5) == "%PDF-")
        return true;
    return leidos == static_cast<ssize_t>(sizeof png) && std::equal(png, png + sizeof png, cabeza);
}

} // namespace

void retirarTemporalesAbandonados(const std::string& carpeta)
{
    const int dir = ::open(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    DIR* lista = ::fdopendir(dir);
    if (!lista) {
        ::close(dir);
        return;
    }
    while (const dirent* e = ::readdir(lista)) {
        if (!esNombreTemporal(e->d_name))
            continue;
        const int fd = ::openat(dir, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (fd < 0)
            continue;
        struct stat info {};
        // A save in progress holds its temporary: the lock fails and it stays.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid()
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && pareceNuestro(fd, info))
            ::unlinkat(dir, e->d_name, 0);
        ::close(fd);
    }
    ::closedir(lista);
}

SenalesEnEspera::SenalesEnEspera()
{
    sigset_t senales;
    sigemptyset(&senales);
    sigaddset(&senales, SIGINT);
    sigaddset(&senales, SIGTERM);
    sigaddset(&senales, SIGHUP);
    ::pthread_sigmask(SIG_BLOCK, &senales, &anteriores);
}

SenalesEnEspera::~SenalesEnEspera() { ::pthread_sigmask(SIG_SETMASK, &anteriores, nullptr); }

void prepararProceso()
{
    std::signal(SIGXFSZ, SIG_IGN);
    for (int estandar = 0; estandar <= 2; ++estandar) {
        if (::fcntl(estandar, F_GETFD) != -1 || errno != EBADF)
            continue;
        // Read-only: writes to it fail, and are told as failed.
        const int fd = ::open("/dev/null", O_RDONLY);
        if (fd >= 0 && fd != estandar) {
            ::dup2(fd, estandar);
            ::close(fd);
        }
    }
}

} // namespace archivos
