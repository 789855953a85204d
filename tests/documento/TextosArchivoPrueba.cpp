// SPDX-License-Identifier: GPL-3.0-or-later
// The words for files that cannot be used: every error a file operation can
// meet reads as Spanish, never as a bare number.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>

#include "documento/TextosArchivo.h"

namespace {

bool tieneCifras(const std::string& s)
{
    return std::any_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

TEST(TextosArchivo, CadaErrorDeUnaOperacionConArchivosTienePalabras)
{
    // What open, read, write, fsync, close, stat and rename can give on Linux,
    // local and network file systems, devices and /proc included.
    const int errores[] = {
        EPERM,        ENOENT,      ESRCH,        EINTR,        EIO,       ENXIO,     E2BIG,        EBADF,
        EAGAIN,       ENOMEM,      EACCES,       EFAULT,       ENOTBLK,   EBUSY,     EEXIST,       EXDEV,
        ENODEV,       ENOTDIR,     EISDIR,       EINVAL,       ENFILE,    EMFILE,    ENOTTY,       ETXTBSY,
        EFBIG,        ENOSPC,      ESPIPE,       EROFS,        EMLINK,    EPIPE,     ERANGE,       EDEADLK,
        ENAMETOOLONG, ENOLCK,      ENOSYS,       ENOTEMPTY,    ELOOP,     ENODATA,   ETIME,        ENOLINK,
        ECOMM,        EPROTO,      EBADMSG,      EOVERFLOW,    EBADFD,    EILSEQ,    ENOBUFS,      EOPNOTSUPP,
        ENETDOWN,     ENETUNREACH, ECONNABORTED, ECONNRESET,   ENOTCONN,  ETIMEDOUT, ECONNREFUSED, EHOSTDOWN,
        EHOSTUNREACH, ESTALE,      EUCLEAN,      EREMOTEIO,    EDQUOT,    ENOMEDIUM, EMEDIUMTYPE,  ECANCELED,
        ENOKEY,       EKEYEXPIRED, EKEYREVOKED,  EKEYREJECTED, EHWPOISON,
    };
    for (const int e : errores) {
        const std::string texto = archivos::textoErrorSistema(e);
        SCOPED_TRACE(std::to_string(e) + ": " + texto);
        EXPECT_FALSE(texto.empty());
        EXPECT_FALSE(tieneCifras(texto)) << "sin palabras propias";
    }
    // Seen on /dev/kmsg, /dev/net/tun and /proc/self/mem, which are no disk.
    EXPECT_EQ(archivos::textoErrorSistema(EINVAL), "el archivo no admite esta operación");
    EXPECT_EQ(archivos::textoErrorSistema(EBADFD), "el dispositivo no está en condiciones de usarse");
    EXPECT_EQ(archivos::textoErrorSistema(EIO).find("disco"), std::string::npos);
}

TEST(TextosArchivo, UnErrorDesconocidoSigueSiendoUnaFrase)
{
    EXPECT_EQ(archivos::textoErrorSistema(4321),
              "el sistema no ha podido completar la operación (código de error 4321)");
}

TEST(TextosArchivo, LoQueNoEsUnArchivoNormalSeNombra)
{
    using marco::TipoArchivo;
    EXPECT_EQ(archivos::motivoLectura({0, TipoArchivo::dispositivo}), "no es un archivo normal, sino un dispositivo");
    EXPECT_EQ(archivos::motivoLectura({ENOENT, TipoArchivo::normal}), "el archivo no existe");
    archivos::FalloEscritura fallo;
    fallo.numeroError = ENOENT; // when writing, it is the folder that is missing
    EXPECT_EQ(archivos::motivoEscritura(fallo), "la carpeta no existe");
    fallo.motivo = archivos::FalloEscritura::Motivo::noNormal;
    fallo.tipo = TipoArchivo::carpeta;
    EXPECT_EQ(archivos::motivoEscritura(fallo), "es una carpeta, no un archivo");
}

} // namespace
