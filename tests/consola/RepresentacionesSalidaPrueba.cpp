// SPDX-License-Identifier: GPL-3.0-or-later
// The exact text of `ved --representaciones`, and its failure path.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "consola/Consola.h"

namespace {

std::string datos(const char* nombre)
{
    const char* carpeta = std::getenv("VED_DATOS_PRUEBA");
    return std::string(carpeta ? carpeta : "tests/datos") + "/" + nombre;
}

int ejecutar(const std::string& archivo, std::string& salida, std::string& errores)
{
    consola::Orden orden;
    orden.modo = consola::Modo::representaciones;
    orden.archivo = archivo;
    std::ostringstream out, err;
    const int estado = consola::representaciones(orden, out, err);
    salida = out.str();
    errores = err.str();
    return estado;
}

// esquina.ved: a 3 x 3 square in the top-left corner and one cell at (3, 31).
TEST(Representaciones, SalidaExactaDeUnaImagenPequena)
{
    std::string esperado;
    for (int f = 0; f < 32; ++f)
        esperado += "secuencia " + std::to_string(f) + ": " + (f < 3 ? "1 3 29" : f == 3 ? "0 31 1" : "0 32") + "\n";
    for (int f = 0; f < 32; ++f)
        esperado += "arbol " + std::to_string(f) + ": "
                    + (f < 3    ? "-1 -1 -1 -1 1 -1 1 0 0 0 0"
                       : f == 3 ? "-1 0 -1 0 -1 0 -1 0 -1 0 1"
                                : "0")
                    + "\n";
    esperado += "cuaternario: -1 -1 -1 -1 1 -1 1 0 1 0 -1 1 1 0 0 -1 1 0 0 0 0 0 0 0 0 0"
                " -1 0 -1 0 -1 0 0 0 -1 0 0 0 1 0 0 0 0 0 0\n";
    esperado += "mats: [(01, 01) 01] [(03, 31) 00]\n";

    std::string salida, errores;
    EXPECT_EQ(ejecutar(datos("esquina.ved"), salida, errores), consola::salidaBien);
    EXPECT_EQ(salida, esperado);
    EXPECT_EQ(errores, "");
}

TEST(Representaciones, ImagenVaciaDaMatsSinBloques)
{
    const std::filesystem::path vacia = std::filesystem::temp_directory_path()
                                        / ("ved-vacia-" + std::to_string(::getpid()) + ".ved");
    std::ofstream(vacia, std::ios::binary) << std::string(1024, '\0');
    std::string salida, errores;
    const int estado = ejecutar(vacia.string(), salida, errores);
    std::filesystem::remove(vacia);
    ASSERT_EQ(estado, consola::salidaBien) << errores;
    EXPECT_NE(salida.find("\ncuaternario: 0\nmats:\n"), std::string::npos);
    EXPECT_EQ(salida.substr(salida.size() - 6), "mats:\n");
}

TEST(Representaciones, UnArchivoInservibleSaleConUnoYNadaEnLaSalida)
{
    for (const std::string& archivo : {std::string("/no/existe.ved"), datos("")}) {
        SCOPED_TRACE(archivo);
        std::string salida, errores;
        EXPECT_EQ(ejecutar(archivo, salida, errores), consola::salidaArchivo);
        EXPECT_EQ(salida, "");
        EXPECT_EQ(errores.rfind("ved: no se puede abrir «" + archivo + "»: ", 0), 0u) << errores;
        EXPECT_EQ(errores.back(), '\n');
    }
}

} // namespace
