// SPDX-License-Identifier: GPL-3.0-or-later
// `ved --ejercicios SALIDA.pdf …`: the sheet from the command line, with no
// display. Its options are its own, read here, so that the other modes' stay
// as they are.

#include <QFileInfo>

#include <cstring>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "aplicacion/AplicacionDibujo.h"
#include "aplicacion/HojaEjercicios.h"
#include "consola/Consola.h"
#include "consola/Imagenes.h"
#include "documento/VedDoc.h"

namespace ejercicios {

namespace {

std::optional<long long> entero(const std::string& s)
{
    if (s.empty() || s.size() > 12)
        return std::nullopt;
    for (const char c : s)
        if (c < '0' || c > '9')
            return std::nullopt;
    return std::stoll(s);
}

int fallo(std::ostream& errores, const std::string& texto)
{
    errores << "ved: " << texto << '\n';
    return consola::salidaLlamada;
}

} // namespace

bool esOrdenHoja(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--ejercicios") == 0)
            return true;
    return false;
}

int hojaDesdeConsola(int argc, char** argv, std::ostream& errores)
{
    std::string salida;
    int algoritmo = 0;
    bool adyacencia4 = true;
    long long cantidad = 1, densidad = 40, semilla = 1;
    bool conCantidad = false, conDensidad = false, conSemilla = false;
    std::vector<std::string> archivos;
    std::set<std::string> vistas;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hayValor = i + 1 < argc;
        const std::string v = hayValor ? argv[i + 1] : "";
        if (a == "--ejercicios" || a == "--etiquetar" || a == "--adyacencia" || a == "--cantidad" || a == "--densidad"
            || a == "--semilla") {
            if (!vistas.insert(a).second)
                return fallo(errores, "la opción «" + a + "» aparece dos veces");
            if (!hayValor)
                return fallo(errores, "falta el valor tras «" + a + "»");
            ++i;
        }
        if (a == "--ejercicios") {
            salida = v;
        } else if (a == "--etiquetar") {
            static const char* const nombres[] = {"secuencias", "arboles", "mats", "cuaternario"};
            for (int k = 0; k < 4; ++k)
                if (v == nombres[k])
                    algoritmo = k + 1;
            if (algoritmo == 0)
                return fallo(errores, "algoritmo desconocido «" + v + "»; use secuencias, arboles, mats o cuaternario");
        } else if (a == "--adyacencia") {
            if (v != "4" && v != "8")
                return fallo(errores, "adyacencia desconocida «" + v + "»; use 4 u 8");
            adyacencia4 = v == "4";
        } else if (a == "--cantidad" || a == "--densidad" || a == "--semilla") {
            const std::optional<long long> n = entero(v);
            if (!n)
                return fallo(errores, "«" + v + "» no es un número entero para «" + a + "»");
            (a == "--cantidad" ? cantidad : a == "--densidad" ? densidad : semilla) = *n;
            (a == "--cantidad" ? conCantidad : a == "--densidad" ? conDensidad : conSemilla) = true;
        } else if (a.size() > 1 && a[0] == '-') {
            return fallo(errores, "opción desconocida «" + a + "» con «--ejercicios»");
        } else {
            archivos.push_back(a);
        }
    }
    if (salida.empty())
        return fallo(errores, "falta el PDF de salida tras «--ejercicios»");
    if (algoritmo == 0)
        return fallo(errores,
                     "«--ejercicios» necesita «--etiquetar ALGORITMO»: secuencias, arboles, mats o cuaternario");
    if (!archivos.empty() && (conCantidad || conDensidad || conSemilla))
        return fallo(errores, "con archivos, cada archivo es un ejercicio: «--cantidad», «--densidad» y «--semilla» "
                              "solo sirven para imágenes aleatorias");

    PedidoHoja pedido{algoritmo, adyacencia4, {}};
    if (archivos.empty()) {
        const std::string error =
            cantidad > cantidadMaxima || densidad > densidadMaxima || semilla > semillaMaxima
                ? ejerciciosAleatorios(cantidad > cantidadMaxima ? cantidadMaxima + 1 : int(cantidad),
                                       densidad > densidadMaxima ? densidadMaxima + 1 : int(densidad),
                                       semilla > semillaMaxima ? semillaMaxima + 1 : std::uint32_t(semilla),
                                       pedido.ejercicios)
                : ejerciciosAleatorios(int(cantidad), int(densidad), std::uint32_t(semilla), pedido.ejercicios);
        if (!error.empty())
            return fallo(errores, error);
    } else {
        if (archivos.size() > static_cast<std::size_t>(cantidadMaxima))
            return fallo(errores, "demasiados archivos: como mucho " + std::to_string(cantidadMaxima) + " ejercicios");
        for (const std::string& archivo : archivos) {
            CVedDoc doc;
            if (!consola::abrirImagen(doc, archivo, errores))
                return consola::salidaArchivo;
            pedido.ejercicios.push_back({archivo, 0, 0, doc.imagen});
        }
    }
    const AplicacionDibujo aplicacion(argc, argv, "no se puede dibujar la hoja de ejercicios", errores);
    if (!aplicacion.lista())
        return consola::salidaLlamada;
    const std::string error = escribirHoja(pedido, salida, archivos.empty() ? std::string() : archivos.front());
    if (!error.empty()) {
        errores << "ved: " << error << ".\n";
        return consola::salidaArchivo;
    }
    return consola::salidaBien;
}

} // namespace ejercicios
