// The .ved file: the 1024 cells row by row from the top, one byte each, no header.

#include "documento/VedDoc.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Contenido = std::array<unsigned char, CVedDoc::bytesArchivo>;

std::string citar(const std::string& ruta) { return "«" + ruta + "»"; }

// Reads at most one image worth of bytes: whatever follows is never looked at.
// Returns the number of bytes read, or -1 with `error` set (ENXIO: a pipe or
// socket, which could keep the program waiting for bytes that never come).
int leerCabeza(const std::string& ruta, Contenido& bytes, int& error)
{
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? EISDIR : S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode) ? ENXIO : errno;
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    int leidos = 0;
    while (leidos < CVedDoc::bytesArchivo) {
        const ssize_t n = ::read(fd, bytes.data() + leidos, static_cast<size_t>(CVedDoc::bytesArchivo - leidos));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            ::close(fd);
            return -1;
        }
        if (n == 0)
            break;
        leidos += static_cast<int>(n);
    }
    ::close(fd);
    return leidos;
}

bool escribirTodo(int fd, const unsigned char* datos, size_t cuantos)
{
    while (cuantos > 0) {
        const ssize_t n = ::write(fd, datos, cuantos);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        datos += n;
        cuantos -= static_cast<size_t>(n);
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

// Creates a new file next to the target, so the final rename stays within one
// file system. Mode 0666 lets the umask decide, as for any newly created file.
int crearTemporal(const std::string& ruta, std::string& temporal)
{
    const std::string carpeta = carpetaDe(ruta);
    const auto barra = ruta.rfind('/');
    const std::string nombre = barra == std::string::npos ? ruta : ruta.substr(barra + 1);
    for (int intento = 0; intento < 100; ++intento) {
        char sufijo[48];
        std::snprintf(sufijo, sizeof sufijo, ".%ld.%d.tmp", static_cast<long>(::getpid()), intento);
        temporal = (carpeta == "/" ? "" : carpeta) + "/." + nombre + sufijo;
        const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

std::string motivoGuardar(int error)
{
    switch (error) {
    case ENOENT: return "la carpeta no existe";
    case EACCES:
    case EPERM: return "no tiene permiso para escribir en esa carpeta";
    default: return marco::textoErrorSistema(error);
    }
}

} // namespace

bool CVedDoc::alAbrirDocumento(const std::string& ruta)
{
    // Everything is read and checked before the document changes at all.
    Contenido bytes{};
    int error = 0;
    const int leidos = leerCabeza(ruta, bytes, error);
    if (leidos < 0) {
        ponerError("No se puede abrir " + citar(ruta) + ": " + marco::textoErrorSistema(error) + ".");
        return false;
    }
    for (int i = 0; i < leidos; ++i)
        if (bytes[i] > 1) {
            ponerError("No se puede abrir " + citar(ruta) + ": no es una imagen de Ved (el byte "
                       + std::to_string(i + 1) + " vale " + std::to_string(bytes[i])
                       + " y solo se admiten 0 y 1).");
            return false;
        }
    if (!pasoAbrirBase(ruta))
        return false;

    // A short file covers the first cells only; the rest is background, never
    // what the previous image held there.
    for (int i = 0; i < bytesArchivo; ++i)
        imagen[i / tam][i % tam] = i < leidos ? static_cast<signed char>(bytes[i]) : 0;
    ponerRuta(ruta);
    filasModificadas.fill(1);
    actualizarRepresentaciones();
    return true;
}

bool CVedDoc::alGuardarDocumento(const std::string& ruta)
{
    Contenido bytes{};
    for (int i = 0; i < bytesArchivo; ++i)
        bytes[i] = static_cast<unsigned char>(imagen[i / tam][i % tam]);

    auto fallo = [&](const std::string& motivo, const std::string& temporal) {
        if (!temporal.empty())
            ::unlink(temporal.c_str());
        ponerError("No se puede guardar " + citar(ruta) + ": " + motivo + ".");
        return false;
    };

    if (ruta.empty() || ruta.back() == '/')
        return fallo("falta el nombre del archivo", "");
    struct stat destino {};
    const bool existe = ::stat(ruta.c_str(), &destino) == 0;
    if (existe && S_ISDIR(destino.st_mode))
        return fallo(marco::textoErrorSistema(EISDIR), "");
    // Replacing the file by rename would get round a file the user made read-only.
    if (existe && ::access(ruta.c_str(), W_OK) != 0)
        return fallo("el archivo es de solo lectura o no tiene permiso para modificarlo", "");

    // The image goes to a new file first; the old one is replaced only once the
    // new one is complete on disk, so a failure never costs the user a saved image.
    std::string temporal;
    const int fd = crearTemporal(ruta, temporal);
    if (fd < 0)
        return fallo(motivoGuardar(errno), "");
    if (existe)
        ::fchmod(fd, destino.st_mode & 07777); // keep the permissions the user gave the file
    if (!escribirTodo(fd, bytes.data(), bytes.size()) || ::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        return fallo(motivoGuardar(error), temporal);
    }
    if (::close(fd) != 0)
        return fallo(motivoGuardar(errno), temporal);
    if (::rename(temporal.c_str(), ruta.c_str()) != 0)
        return fallo(motivoGuardar(errno), temporal);
    // Best effort: make the new name itself survive a power cut. The image is
    // already complete under it, so a failure here is not a failed save.
    const int carpeta = ::open(carpetaDe(ruta).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (carpeta >= 0) {
        ::fsync(carpeta);
        ::close(carpeta);
    }

    ponerModificado(false);
    ponerRuta(ruta);
    return true;
}
