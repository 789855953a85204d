#pragma once
// Why a file could not be used, as data: the application words it for the user.

namespace marco {

// What a path names, as far as opening and saving care.
enum class TipoArchivo { normal, carpeta, tuberia, socket, dispositivo, enlaceRoto, otro };

// `st_mode` of a file, as a TipoArchivo.
TipoArchivo tipoArchivo(unsigned modo);

struct FalloArchivo {
    int numeroError = 0;                   // errno of the call that failed; 0 when none did
    TipoArchivo tipo = TipoArchivo::normal; // otherwise, the kind of file that was refused
};

} // namespace marco
