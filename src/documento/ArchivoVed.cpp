// SPDX-License-Identifier: GPL-3.0-or-later
// The .ved file: the 1024 cells row by row from the top, one byte each, no header.

#include "documento/VedDoc.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <string>

#include <unistd.h>

#include "documento/EscrituraSegura.h"
#include "documento/TextosArchivo.h"

namespace {

using Contenido = std::array<unsigned char, CVedDoc::bytesArchivo>;

// Reads at most one image worth of bytes: whatever follows is never looked at.
// Returns the number of bytes read, or -1 with `error` set.
int leerCabeza(int fd, Contenido& bytes, int& error)
{
    int leidos = 0;
    while (leidos < CVedDoc::bytesArchivo) {
        const ssize_t n = ::read(fd, bytes.data() + leidos, static_cast<size_t>(CVedDoc::bytesArchivo - leidos));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return -1;
        }
        if (n == 0)
            break;
        leidos += static_cast<int>(n);
    }
    return leidos;
}

} // namespace

bool CVedDoc::alAbrirDocumento(const std::string& ruta)
{
    auto fallo = [&](const std::string& motivo) {
        ponerError("No se puede abrir " + archivos::citar(ruta) + ": " + motivo + ".");
        return false;
    };
    const int fd = pasoAbrirBase(ruta);
    if (fd < 0)
        return fallo(archivos::motivoLectura(falloApertura()));

    // Everything is read and checked before the document changes at all.
    Contenido bytes{};
    int error = 0;
    const int leidos = leerCabeza(fd, bytes, error);
    ::close(fd);
    if (leidos < 0)
        return fallo(archivos::textoErrorSistema(error));
    // One pass over all the bytes says whether any is neither 0 nor 1; only
    // then is the first such byte looked for, to name it.
    unsigned char otros = 0;
    for (int i = 0; i < leidos; ++i)
        otros |= bytes[i] & 0xFE;
    if (otros != 0)
        for (int i = 0; i < leidos; ++i)
            if (bytes[i] > 1)
                return fallo("no es una imagen de Ved (el byte " + std::to_string(i + 1) + " vale "
                             + std::to_string(bytes[i]) + " y solo se admiten 0 y 1)");

    // A short file covers the first cells only; the rest is background, never
    // what the previous image held there (`bytes` starts all zero).
    for (int f = 0; f < tam; ++f)
        std::memcpy(imagen[f].data(), bytes.data() + f * tam, tam);
    ponerModificado(false);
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

    archivos::FalloEscritura fallo;
    if (!archivos::escribirArchivo(ruta, bytes.data(), bytes.size(), fallo)) {
        ponerError("No se puede guardar " + archivos::citar(ruta) + ": " + archivos::motivoEscritura(fallo) + ".");
        return false;
    }
    ponerModificado(false);
    ponerRuta(ruta);
    return true;
}
