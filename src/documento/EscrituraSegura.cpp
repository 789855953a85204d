// SPDX-License-Identifier: GPL-3.0-or-later
#include "documento/EscrituraSegura.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <random>

#include <fcntl.h>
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
        if (fd >= 0 || errno != EEXIST)
            return fd;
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
    if (::close(fd) != 0)
        return fallaSistema(fallo, errno);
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
    if (::close(fd) != 0)
        return fallaConTemporal(errno);

    // The name may lead elsewhere since it was looked at: never rename over
    // anything but a regular file.
    struct stat ahora {};
    if (::lstat(destino.c_str(), &ahora) == 0 && !sePuedeReemplazar(ahora, sistemaDe(destino), intocable, fallo)) {
        ::unlink(temporal.c_str());
        return false;
    }
    if (::rename(temporal.c_str(), destino.c_str()) != 0)
        return fallaConTemporal(errno);
    // Best effort: make the new name itself survive a power cut. The contents
    // are already complete under it, so a failure here is not a failed write.
    const int dir = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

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
