// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a file could not be used, as data: the application words it for the user.

namespace marco {

// What a path names, as far as opening and saving care. A file of the kernel's
// own file systems (/proc, /sys) looks regular, but reading it can take data
// from another program and writing it changes the system: it is no document.
enum class TipoArchivo { normal, carpeta, tuberia, socket, dispositivo, delNucleo, enlaceRoto, otro };

// A file as `fstat` and `fstatfs` describe it: its `st_mode`, and the `f_type`
// of the file system that holds it.
TipoArchivo tipoArchivo(unsigned modo, long sistemaDeArchivos);

struct FalloArchivo {
    int numeroError = 0;                    // errno of the call that failed; 0 when none did
    TipoArchivo tipo = TipoArchivo::normal; // otherwise, the kind of file that was refused
};

} // namespace marco
