// SPDX-License-Identifier: GPL-3.0-or-later
#include "documento/TextosArchivo.h"

#include <cerrno>

namespace archivos {

std::string citar(const std::string& ruta) { return "«" + ruta + "»"; }

std::string textoErrorSistema(int numeroError)
{
    switch (numeroError) {
    // The path and the file itself.
    case ENOENT: return "el archivo no existe";
    case ENOTDIR: return "una parte de la ruta no es una carpeta";
    case EISDIR: return "es una carpeta, no un archivo";
    case ENAMETOOLONG: return "el nombre es demasiado largo";
    case ELOOP: return "la ruta tiene demasiados enlaces simbólicos";
    case EILSEQ: return "el nombre tiene caracteres que el sistema de archivos no admite";
    case EEXIST: return "ya existe un archivo con ese nombre";
    case ENOTEMPTY: return "la carpeta no está vacía";
    case EXDEV: return "está en otro sistema de archivos";
    case EMLINK: return "el archivo tiene demasiados enlaces";
    case ETXTBSY: return "el archivo está en uso por un programa en marcha";
    case EBUSY: return "el archivo o su dispositivo está ocupado";
    case EOVERFLOW: return "el archivo es demasiado grande para abrirlo";
    case ESRCH: return "el proceso al que se refiere ya no existe";
    // Permissions.
    case EACCES:
    case EPERM: return "no tiene permiso para acceder a él";
    case EROFS: return "el disco es de solo lectura";
    case ENOKEY: return "falta la clave que da acceso al archivo";
    case EKEYEXPIRED:
    case EKEYREVOKED:
    case EKEYREJECTED: return "la clave que da acceso al archivo ya no es válida";
    // Room.
    case ENOSPC: return "no queda espacio en el disco";
    case EDQUOT: return "se ha agotado la cuota de disco";
    case EFBIG: return "el archivo sería demasiado grande";
    case ENOMEM:
    case ENOBUFS: return "no queda memoria libre";
    case EMFILE:
    case ENFILE: return "hay demasiados archivos abiertos";
    // The disk and the device.
    case EIO: return "no se han podido leer o escribir los datos (error de entrada/salida)";
    case EBADMSG:
    case EUCLEAN: return "los datos del sistema de archivos están dañados";
    case ENXIO:
    case ENODEV: return "el dispositivo no existe o no está disponible";
    case ENOMEDIUM: return "no hay ningún disco en la unidad";
    case EMEDIUMTYPE: return "el disco de la unidad no es del tipo adecuado";
    case ENOTBLK: return "hace falta un dispositivo de bloques";
    case EBADFD: return "el dispositivo no está en condiciones de usarse";
    case EHWPOISON: return "la memoria del equipo tiene una avería";
    // What the file allows.
    case EINVAL: return "el archivo no admite esta operación";
    case ENOTTY: return "el archivo no admite esta operación de dispositivo";
    case ESPIPE: return "el archivo solo se puede recorrer de principio a fin";
    case EOPNOTSUPP: return "el sistema de archivos no admite esta operación";
    case ENOSYS: return "el sistema no ofrece esta operación";
    case ENOLCK: return "no se puede reservar el archivo (no quedan bloqueos libres)";
    case EDEADLK: return "esperar al archivo bloquearía el programa para siempre";
    case ENODATA: return "no hay datos disponibles";
    case ERANGE:
    case EDOM: return "un valor queda fuera del intervalo admitido";
    case E2BIG: return "la lista de argumentos es demasiado larga";
    case EFAULT: return "la dirección de los datos no es válida (error interno)";
    case EBADF: return "el archivo no está abierto como hace falta";
    // Waiting and interruptions.
    case EAGAIN: return "el archivo no está disponible ahora; vuelva a intentarlo";
    case EINTR: return "la operación se ha interrumpido";
    case ECANCELED: return "la operación se ha cancelado";
    case ETIME:
    case ETIMEDOUT: return "se ha agotado el tiempo de espera";
    case EPIPE: return "el otro extremo de la tubería se ha cerrado";
    // Files on another machine.
    case ESTALE: return "el archivo ya no existe en el equipo remoto";
    case EREMOTEIO: return "el equipo remoto no ha podido leer o escribir los datos";
    case ENOLINK:
    case ENOTCONN:
    case ECONNRESET:
    case ECONNABORTED:
    case ECONNREFUSED:
    case ECOMM:
    case EPROTO: return "se ha perdido la conexión con el equipo donde está el archivo";
    case ENETDOWN:
    case ENETUNREACH:
    case EHOSTDOWN:
    case EHOSTUNREACH: return "no se puede llegar al equipo donde está el archivo";
    default:
        return "el sistema no ha podido completar la operación (código de error " + std::to_string(numeroError) + ")";
    }
}

namespace {

std::string textoTipo(marco::TipoArchivo tipo)
{
    using marco::TipoArchivo;
    switch (tipo) {
    case TipoArchivo::carpeta: return textoErrorSistema(EISDIR);
    case TipoArchivo::tuberia: return "no es un archivo normal, sino una tubería";
    case TipoArchivo::socket: return "no es un archivo normal, sino un socket";
    case TipoArchivo::dispositivo: return "no es un archivo normal, sino un dispositivo";
    case TipoArchivo::delNucleo: return "no es un archivo normal, sino una interfaz del núcleo del sistema";
    case TipoArchivo::enlaceRoto: return "es un enlace simbólico a un archivo que no existe";
    case TipoArchivo::normal:
    case TipoArchivo::otro: break;
    }
    return "no es un archivo normal";
}

} // namespace

std::string motivoLectura(const marco::FalloArchivo& fallo)
{
    if (fallo.numeroError != 0)
        return textoErrorSistema(fallo.numeroError);
    return textoTipo(fallo.tipo);
}

std::string motivoEscritura(const FalloEscritura& fallo)
{
    using Motivo = FalloEscritura::Motivo;
    switch (fallo.motivo) {
    case Motivo::sinNombre: return "falta el nombre del archivo";
    case Motivo::noNormal: return textoTipo(fallo.tipo);
    case Motivo::soloLectura: return "el archivo es de solo lectura o no tiene permiso para modificarlo";
    case Motivo::esLaEntrada: return "es el mismo archivo que la imagen de entrada";
    case Motivo::sistema: break;
    }
    switch (fallo.numeroError) {
    case ENOENT: return "la carpeta no existe";
    case EACCES:
    case EPERM: return "no tiene permiso para escribir en esa carpeta";
    default: return textoErrorSistema(fallo.numeroError);
    }
}

} // namespace archivos
