// SPDX-License-Identifier: GPL-3.0-or-later
#include "marco/Documento.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include "marco/Vista.h"

namespace marco {

Documento::~Documento()
{
    for (Vista* v : vistas_)
        v->documento_ = nullptr;
}

void Documento::agregarVista(Vista* v)
{
    if (std::find(vistas_.begin(), vistas_.end(), v) == vistas_.end()) {
        vistas_.push_back(v);
        v->documento_ = this;
    }
}

void Documento::quitarVista(Vista* v)
{
    auto it = std::find(vistas_.begin(), vistas_.end(), v);
    if (it != vistas_.end()) {
        vistas_.erase(it);
        v->documento_ = nullptr;
    }
}

void Documento::redibujarVistas()
{
    for (Vista* v : vistas_)
        v->invalidar();
}

bool Documento::alNuevoDocumento()
{
    ponerModificado(false);
    ruta_.clear();
    return true;
}

bool Documento::alAbrirDocumento(const std::string& ruta)
{
    const int fd = pasoAbrirBase(ruta);
    if (fd < 0)
        return false;
    ::close(fd);
    ponerModificado(false);
    ruta_ = ruta;
    return true;
}

bool Documento::alGuardarDocumento(const std::string& ruta)
{
    ponerModificado(false);
    ruta_ = ruta;
    return true;
}

bool Documento::tipoDeSistema(int fd, unsigned long long dispositivo)
{
    if (!sistemaVisto_.conocido || dispositivo != sistemaVisto_.dispositivo) {
        struct statfs sistema {};
        if (::fstatfs(fd, &sistema) != 0)
            return false;
        sistemaVisto_ = {true, dispositivo, static_cast<long>(sistema.f_type)};
    }
    return true;
}

int Documento::pasoAbrirBase(const std::string& ruta)
{
    falloApertura_ = {};
    auto fallo = [this](int numeroError, TipoArchivo tipo) {
        falloApertura_ = {numeroError, tipo};
        return -1;
    };
    // A look by name first, so that nothing but a regular file is ever opened:
    // opening a device can have effects of its own.
    struct stat info {};
    if (::stat(ruta.c_str(), &info) != 0) {
        const int error = errno;
        struct stat enlace {};
        if (error == ENOENT && ::lstat(ruta.c_str(), &enlace) == 0 && S_ISLNK(enlace.st_mode))
            return fallo(0, TipoArchivo::enlaceRoto);
        return fallo(error, TipoArchivo::normal);
    }
    if (!S_ISREG(info.st_mode))
        return fallo(0, tipoArchivo(info.st_mode, 0));

    // Without waiting, in case the name now leads to a pipe; the descriptor is
    // what is checked and read from then on, and it never waits either (a
    // regular file has its bytes at once).
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return fallo(errno, TipoArchivo::normal);
    if (::fstat(fd, &info) != 0 || !tipoDeSistema(fd, info.st_dev)) {
        const int error = errno;
        ::close(fd);
        return fallo(error, TipoArchivo::normal);
    }
    const TipoArchivo tipo = tipoArchivo(info.st_mode, sistemaVisto_.tipo);
    if (tipo != TipoArchivo::normal) {
        ::close(fd);
        return fallo(0, tipo);
    }
    return fd;
}

Vista::~Vista()
{
    if (documento_)
        documento_->quitarVista(this);
}

void Vista::invalidar()
{
    if (ventana_)
        ventana_->invalidar();
}

} // namespace marco
