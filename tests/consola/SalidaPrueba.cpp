// SPDX-License-Identifier: GPL-3.0-or-later
// A mode's result that cannot be written (a full disk, a closed output) is a
// failure, told in Spanish with status 1, for every mode that writes one.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>

#include "consola/Consola.h"

namespace {

// Refuses every byte, as a stream on /dev/full does.
class SalidaRota : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

std::string datos(const char* nombre)
{
    const char* carpeta = std::getenv("VED_DATOS_PRUEBA");
    return std::string(carpeta ? carpeta : "tests/datos") + "/" + nombre;
}

TEST(Salida, UnResultadoQueNoLlegaEsUnFallo)
{
    consola::Orden orden;
    orden.archivo = datos("esquina.ved");
    orden.algoritmo = 2;
    orden.pasos = true;
    orden.equivalencias = true;
    const struct {
        const char* nombre;
        int (*modo)(const consola::Orden&, std::ostream&, std::ostream&);
    } modos[] = {{"representaciones", consola::representaciones}, {"etiquetar", consola::etiquetar}};
    for (const auto& m : modos) {
        SCOPED_TRACE(m.nombre);
        SalidaRota rota;
        std::ostream salida(&rota);
        std::ostringstream errores;
        EXPECT_EQ(m.modo(orden, salida, errores), consola::salidaArchivo);
        EXPECT_EQ(errores.str(), "ved: no se ha podido escribir el resultado.\n");

        std::ostringstream buena, sinErrores;
        EXPECT_EQ(m.modo(orden, buena, sinErrores), consola::salidaBien);
        EXPECT_FALSE(buena.str().empty());
        EXPECT_EQ(sinErrores.str(), "");
    }
}

} // namespace
