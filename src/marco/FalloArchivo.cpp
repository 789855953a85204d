#include "marco/FalloArchivo.h"

#include <sys/stat.h>

namespace marco {

TipoArchivo tipoArchivo(unsigned modo)
{
    if (S_ISREG(modo))
        return TipoArchivo::normal;
    if (S_ISDIR(modo))
        return TipoArchivo::carpeta;
    if (S_ISFIFO(modo))
        return TipoArchivo::tuberia;
    if (S_ISSOCK(modo))
        return TipoArchivo::socket;
    if (S_ISCHR(modo) || S_ISBLK(modo))
        return TipoArchivo::dispositivo;
    return TipoArchivo::otro;
}

} // namespace marco
