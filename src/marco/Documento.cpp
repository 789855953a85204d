#include "marco/Documento.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "marco/Vista.h"

namespace marco {

std::string textoErrorSistema(int numeroError)
{
    switch (numeroError) {
    case ENOENT: return "el archivo no existe";
    case EACCES:
    case EPERM: return "no tiene permiso para acceder a él";
    case EISDIR: return "es una carpeta, no un archivo";
    case ENOTDIR: return "una parte de la ruta no es una carpeta";
    case ENOSPC: return "no queda espacio en el disco";
    case EROFS: return "el disco es de solo lectura";
    case ENAMETOOLONG: return "el nombre es demasiado largo";
    case EMFILE:
    case ENFILE: return "hay demasiados archivos abiertos";
    case EFBIG: return "el archivo sería demasiado grande";
    case EDQUOT: return "se ha agotado la cuota de disco";
    case EIO: return "error de lectura o escritura en el disco";
    case ELOOP: return "la ruta tiene demasiados enlaces simbólicos";
    case ENXIO: return "no es un archivo normal";
    default: return std::string("error del sistema ") + std::to_string(numeroError);
    }
}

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
    if (!pasoAbrirBase(ruta))
        return false;
    ruta_ = ruta;
    return true;
}

bool Documento::alGuardarDocumento(const std::string& ruta)
{
    ponerModificado(false);
    ruta_ = ruta;
    return true;
}

bool Documento::pasoAbrirBase(const std::string& ruta)
{
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        ponerError("No se puede abrir «" + ruta + "»: " + textoErrorSistema(errno) + ".");
        return false;
    }
    struct stat info {};
    const bool esCarpeta = ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode);
    ::close(fd);
    if (esCarpeta) {
        ponerError("No se puede abrir «" + ruta + "»: " + textoErrorSistema(EISDIR) + ".");
        return false;
    }
    ponerModificado(false);
    return true;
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
