#include "marco/Documento.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <system_error>
#include <filesystem>

#include "marco/Vista.h"

namespace marco {

std::string textoErrorSistema(int numeroError)
{
    switch (numeroError) {
    case ENOENT: return "el archivo no existe";
    case EACCES:
    case EPERM: return "no tiene permiso para acceder a él";
    case EISDIR: return "es una carpeta, no un archivo";
    case ENOTDIR: return "la carpeta de la ruta no existe";
    case ENOSPC: return "no queda espacio en el disco";
    case EROFS: return "el disco es de solo lectura";
    case ENAMETOOLONG: return "el nombre es demasiado largo";
    case EMFILE:
    case ENFILE: return "hay demasiados archivos abiertos";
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
    return true;
}

bool Documento::alAbrirDocumento(const std::string& ruta) { return pasoAbrirBase(ruta); }

bool Documento::alGuardarDocumento(const std::string&)
{
    ponerModificado(false);
    return true;
}

bool Documento::pasoAbrirBase(const std::string& ruta)
{
    std::error_code ec;
    if (std::filesystem::is_directory(ruta, ec)) {
        ponerError("No se puede abrir «" + ruta + "»: " + textoErrorSistema(EISDIR) + ".");
        return false;
    }
    std::ifstream f(ruta, std::ios::binary);
    if (!f) {
        ponerError("No se puede abrir «" + ruta + "»: " + textoErrorSistema(errno) + ".");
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
