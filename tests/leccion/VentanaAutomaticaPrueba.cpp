// SPDX-License-Identifier: GPL-3.0-or-later
// The window with no user: one press per wait, and the hooks and surfaces of
// whoever runs it (the console, the export, the dry run).

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dobles/Imagenes.h"
#include "dobles/SuperficieGrabadora.h"
#include "documento/EtiquetasCeldas.h"
#include "leccion/VentanaAutomatica.h"
#include "recursos.h"
#include "vista/VedView.h"

namespace {

struct Cuenta : ObservadorPasos {
    void pasoMostrado(const EventoPaso& e) override { numeros.push_back(e.numero); }
    void ejecucionTerminada() override { ++terminadas; }
    std::vector<int> numeros;
    int terminadas = 0;
};

// The window with no user tells one step per wait that really waited, plus the end.
TEST(VentanaAutomatica, UnPasoPorEsperaMasElFinal)
{
    const int ordenes[] = {ids::secuencias, ids::arbolesBinarios, ids::mats, ids::arbolesCuaternarios};
    for (int modo = 1; modo <= 4; ++modo)
        for (unsigned semilla : {3u, 4u})
            for (bool adyacencia4 : {true, false}) {
                SCOPED_TRACE("modo " + std::to_string(modo) + ", semilla " + std::to_string(semilla));
                std::ostringstream errores;
                CVedDoc doc;
                leccion::VentanaAutomatica ventana(&errores);
                CVedView vista(doc, ventana);
                ventana.asignarVista(&vista);
                Cuenta cuenta;
                vista.asignarObservador(&cuenta);
                dobles::prepararAleatoria(doc, semilla, 0.4);
                vista.ejecutar(ids::etiquetar);
                if (!adyacencia4)
                    vista.ejecutar(ids::adyacencia);
                vista.ejecutar(ordenes[modo - 1]);
                vista.ejecutar(ids::pasoSiguiente);
                EXPECT_EQ(static_cast<int>(cuenta.numeros.size()), ventana.esperas + 1);
                for (std::size_t n = 0; n < cuenta.numeros.size(); ++n)
                    ASSERT_EQ(cuenta.numeros[n], static_cast<int>(n) + 1);
                EXPECT_EQ(cuenta.terminadas, 1);
                EXPECT_GE(ventana.esperas, 1);
                EXPECT_EQ(errores.str(), "");
                EXPECT_TRUE(
                    dobles::mismaParticion(etiquetasPorCelda(doc, modo), dobles::componentes(doc, adyacencia4)));
            }
}

// Pressing "Terminar" instead, only the final hold waits; live drawing goes
// where the window is told, and "redraw all views" and every wait reach their hooks.
TEST(VentanaAutomatica, PulsacionYSuperficiesACargoDeQuienLaUsa)
{
    CVedDoc doc;
    leccion::VentanaAutomatica ventana;
    CVedView vista(doc, ventana);
    ventana.asignarVista(&vista);
    dobles::prepararImagen(doc, {"#.#", "###"});
    dobles::SuperficieGrabadora enVivo;
    ventana.superficiesDe([&] { return std::make_unique<dobles::SuperficieReenvio>(enVivo); });
    int invalidaciones = 0;
    std::vector<int> retenidoEnCadaEspera;
    ventana.alInvalidar = [&] { ++invalidaciones; };
    ventana.alEsperar = [&] { retenidoEnCadaEspera.push_back(vista.enResultadoFinal()); };
    ventana.pulsarEnCadaEspera(ids::terminar);

    vista.ejecutar(ids::etiquetar);
    vista.ejecutar(ids::secuencias);
    invalidaciones = 0;
    vista.ejecutar(ids::terminar);
    EXPECT_EQ(ventana.esperas, 1);
    EXPECT_EQ(retenidoEnCadaEspera, std::vector<int>{1});
    EXPECT_EQ(invalidaciones, 1);                       // after the final hold
    EXPECT_EQ(enVivo.etiquetas().size(), 5u + 2u + 5u); // provisional cells, the entry, final cells
    EXPECT_EQ(vista.enEjecucion(), 0);
}

// Nobody following, the view answers the window's waits itself: the same
// waits, labels and table as when every wait is seen (followed, or hooked).
TEST(VentanaAutomatica, SinNadieQueMireLasEsperasSonLasMismas)
{
    enum class Quien { nadie, observador, gancho };
    struct Resultado {
        int esperas = 0;
        int turnos = 0;
        EtiquetasCeldas etiquetas{};
        std::vector<std::pair<int, int>> tabla;
    };
    const auto correr = [](int orden, bool adyacencia4, Quien quien) {
        CVedDoc doc;
        leccion::VentanaAutomatica ventana;
        CVedView vista(doc, ventana);
        ventana.asignarVista(&vista);
        Cuenta cuenta;
        Resultado r;
        if (quien == Quien::observador)
            vista.asignarObservador(&cuenta);
        if (quien == Quien::gancho)
            ventana.alEsperar = [&] { ++r.turnos; };
        dobles::prepararAleatoria(doc, 7u, 0.55);
        vista.ejecutar(ids::etiquetar);
        if (!adyacencia4)
            vista.ejecutar(ids::adyacencia);
        vista.ejecutar(orden);
        vista.ejecutar(ids::pasoSiguiente);
        EXPECT_EQ(vista.enEjecucion(), 0);
        r.esperas = ventana.esperas;
        r.etiquetas = etiquetasPorCelda(doc, doc.modo);
        const auto& t = vista.tablaEquivalencias();
        for (int i = 0; i < t.numElementos(); ++i)
            r.tabla.emplace_back(t[i].primero, t[i].segundo);
        return r;
    };
    for (int orden : {ids::secuencias, ids::arbolesBinarios, ids::mats, ids::arbolesCuaternarios})
        for (bool adyacencia4 : {true, false}) {
            SCOPED_TRACE("orden " + std::to_string(orden) + (adyacencia4 ? ", 4" : ", 8"));
            const Resultado solo = correr(orden, adyacencia4, Quien::nadie);
            const Resultado seguido = correr(orden, adyacencia4, Quien::observador);
            const Resultado enganchado = correr(orden, adyacencia4, Quien::gancho);
            EXPECT_GT(solo.esperas, 1);
            EXPECT_EQ(solo.esperas, seguido.esperas);
            EXPECT_EQ(solo.esperas, enganchado.turnos);
            EXPECT_EQ(solo.etiquetas, seguido.etiquetas);
            EXPECT_EQ(solo.tabla, seguido.tabla);
            EXPECT_EQ(solo.tabla, enganchado.tabla);
        }
}

} // namespace
