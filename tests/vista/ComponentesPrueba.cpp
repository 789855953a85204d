// Every labeling algorithm, with either adjacency, must split the object cells
// into exactly the connected components an independent flood fill finds.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "dobles/Imagenes.h"
#include "dobles/VentanaGuionada.h"
#include "documento/EtiquetasCeldas.h"
#include "recursos.h"
#include "vista/VedView.h"

namespace {

using Accion = dobles::VentanaGuionada::Accion;

struct Algoritmo {
    const char* nombre;
    int modo;
    int orden;
};

void PrintTo(const Algoritmo& a, std::ostream* os) { *os << a.nombre; }

const Algoritmo algoritmos[] = {
    {"Secuencias", modoSecuencias, ids::secuencias},
    {"ArbolesBinarios", modoArbolesBinarios, ids::arbolesBinarios},
    {"MATs", modoMATs, ids::mats},
    {"Cuaternario", modoCuaternario, ids::arbolesCuaternarios},
};

class Componentes : public ::testing::TestWithParam<std::tuple<Algoritmo, bool>> {
protected:
    // Runs the algorithm with "Terminar" on the image the preparation leaves in
    // the document; true when the labels match the flood fill.
    template <typename Preparar>
    bool comprobar(const std::string& nombre, Preparar preparar)
    {
        const auto [algoritmo, adyacencia4] = GetParam();
        CVedDoc doc;
        dobles::VentanaGuionada ventana;
        CVedView vista(doc, ventana);
        ventana.asignarVista(&vista);
        preparar(doc);
        vista.ejecutar(ids::etiquetar);
        if (!adyacencia4)
            vista.ejecutar(ids::adyacencia);
        vista.ejecutar(algoritmo.orden);
        ventana.pulsar(Accion::paso); // ends the final hold
        vista.ejecutar(ids::terminar);

        const dobles::Rejilla esperado = dobles::componentes(doc, adyacencia4);
        const EtiquetasCeldas obtenido = etiquetasPorCelda(doc, algoritmo.modo);
        const bool bien = dobles::mismaParticion(obtenido, esperado) && ventana.guion.empty()
                          && !ventana.guionAgotado && vista.ejecutando == 0;
        EXPECT_TRUE(bien) << nombre << ": image, flood fill | labels\n"
                          << dobles::ladoALado(dobles::textoImagen(doc),
                                               dobles::ladoALado(dobles::textoRejilla(esperado),
                                                                 dobles::textoRejilla(obtenido)))
                          << (ventana.guion.empty() ? "" : "the final hold never came\n")
                          << (ventana.guionAgotado ? "the run waited after the final hold\n" : "");
        return bien;
    }
};

TEST_P(Componentes, ImagenesEstructuradas)
{
    for (const char* nombre : {"tablero", "rayas", "espiral", "peine", "lleno", "vacio"})
        comprobar(nombre, [&](CVedDoc& doc) { dobles::prepararImagen(doc, dobles::imagenEstructurada(nombre)); });
}

TEST_P(Componentes, ImagenesAleatorias)
{
    for (double densidad : {0.1, 0.3, 0.45, 0.55, 0.65, 0.8, 0.95})
        for (unsigned semilla = 1; semilla <= 15; ++semilla) {
            const std::string nombre =
                "densidad " + std::to_string(densidad) + ", semilla " + std::to_string(semilla);
            // One failing image says enough; the rest would repeat it.
            if (!comprobar(nombre, [&](CVedDoc& doc) { dobles::prepararAleatoria(doc, semilla, densidad); }))
                return;
        }
}

INSTANTIATE_TEST_SUITE_P(TodosLosAlgoritmos, Componentes,
                         ::testing::Combine(::testing::ValuesIn(algoritmos), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Algoritmo, bool>>& info) {
                             return std::string(std::get<0>(info.param).nombre)
                                    + (std::get<1>(info.param) ? "_4" : "_8");
                         });

} // namespace
