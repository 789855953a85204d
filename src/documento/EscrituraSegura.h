// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Writing a whole file so that a failure never costs the user what the file
// held before: the saved image and the exported picture both go through here.

#include <csignal>
#include <cstddef>
#include <string>

#include "marco/FalloArchivo.h"

namespace archivos {

struct FalloEscritura {
    enum class Motivo {
        sistema,     // a call failed with `numeroError`
        sinNombre,   // the path names a folder, not a file in it
        noNormal,    // the name leads to something else than a regular file (`tipo`)
        soloLectura, // the user may not modify the file
        esLaEntrada, // the file is the one the contents were made from
    };
    Motivo motivo = Motivo::sistema;
    int numeroError = 0;
    marco::TipoArchivo tipo = marco::TipoArchivo::normal;
};

// Makes `cuantos` bytes the whole contents of the file at `ruta`, creating it
// or replacing it. The bytes go to a new file with a short name in the same
// folder, which replaces the old one only once it is complete on disk; the
// replaced file's permissions are kept. Through a symbolic link the link stays
// and the file it leads to gets the contents. Nothing that is not a regular
// file is ever replaced. When the folder refuses the new file but the file
// itself may be written, it is written in place: that save is not atomic.
// `intocable`, if not empty, names a file that must not be the one replaced.
// On failure nothing is left behind, the old file is intact (but for a failed
// write in place) and `fallo` says why.
bool escribirArchivo(const std::string& ruta, const void* datos, std::size_t cuantos, FalloEscritura& fallo,
                     const std::string& intocable = {});

// What the program needs at start-up for its files, before it opens any: a
// file-size limit makes a write fail (EFBIG) instead of ending the program,
// and a standard descriptor that the program was started without is held by
// one that refuses writes, so no file opened later takes its number and gets
// what was meant for the terminal.
void prepararProceso();

// The temporaries a save makes are held (flock) while it writes them. Those a
// killed program left in `carpeta`: ".ved-XXXXXX" files of this user that no
// save holds, empty or the start of a PNG or a PDF, are removed. Nothing else
// is touched.
void retirarTemporalesAbandonados(const std::string& carpeta);

// While it lives, Ctrl+C, SIGTERM and SIGHUP wait: the last renames that put
// a finished output in place are not cut in the middle. A signal that came
// meanwhile acts when it ends.
class SenalesEnEspera {
public:
    SenalesEnEspera();
    ~SenalesEnEspera();
    SenalesEnEspera(const SenalesEnEspera&) = delete;
    SenalesEnEspera& operator=(const SenalesEnEspera&) = delete;

private:
    sigset_t anteriores{}; // the caller's signal mask
};

} // namespace archivos
