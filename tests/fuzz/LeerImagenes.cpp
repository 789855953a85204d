// SPDX-License-Identifier: GPL-3.0-or-later
// A libFuzzer target over the image readers (PBM, PNG, BMP), through the same
// open as the window and the command line. Built only on request, with Clang
// (see tests/CMakeLists.txt). Any crash, hang or sanitizer report is a fault.
//
// Sameness across opens: with VED_FUZZ_HUELLAS=FILE each input given on the
// command line appends "digest result" to FILE; two runs over the same inputs
// under different ASAN_OPTIONS=malloc_fill_byte=N must write the same lines.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "aplicacion/FormatosImagen.h"
#include "documento/FuentesImagen.h"

namespace {

std::string archivoDePrueba(const std::uint8_t* datos, std::size_t n)
{
    // The extension the first bytes call for, so that each reader gets its files.
    const char* extension = n >= 2 && datos[0] == 'B' && datos[1] == 'M' ? ".bmp"
                            : n >= 1 && datos[0] == 0x89                 ? ".png"
                                                                         : ".pbm";
    const std::string ruta = "/dev/shm/ved-fuzz-" + std::to_string(::getpid()) + extension;
    const int fd = ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        std::abort();
    for (std::size_t hecho = 0; hecho < n;) {
        const ssize_t k = ::write(fd, datos + hecho, n - hecho);
        if (k <= 0)
            std::abort();
        hecho += static_cast<std::size_t>(k);
    }
    ::close(fd);
    return ruta;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n)
{
    static const bool listo = (aplicacion::registrarFormatosImagen(), true);
    (void)listo;
    const std::string ruta = archivoDePrueba(datos, n);
    CVedDoc doc;
    std::string motivo;
    const bool abierto = imagenes::abrir(doc, ruta, motivo);
    std::string resultado = abierto ? std::string() : motivo.substr(motivo.find("»"));
    if (abierto)
        for (const auto& fila : doc.imagen)
            for (const signed char c : fila)
                resultado += c ? '#' : '.';
    ::unlink(ruta.c_str());
    if (const char* huellas = std::getenv("VED_FUZZ_HUELLAS")) {
        const std::string entrada(reinterpret_cast<const char*>(datos), n);
        if (FILE* f = std::fopen(huellas, "a")) {
            std::fprintf(f, "%zx %zx\n", std::hash<std::string>{}(entrada), std::hash<std::string>{}(resultado));
            std::fclose(f);
        }
    }
    return 0;
}
