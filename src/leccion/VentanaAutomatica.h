// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window with no user: every time the view waits, the same command is
// pressed at once ("Paso siguiente" unless told otherwise). It serves the
// command line, the export and the benchmarks, each with its own surfaces.

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "leccion/SuperficieMuda.h"
#include "marco/Superficie.h"
#include "marco/Ventana.h"
#include "marco/Vista.h"
#include "recursos.h"
#include "vista/Pantallas.h"

namespace leccion {

class VentanaAutomatica : public marco::Ventana {
public:
    using FabricaSuperficies = std::function<std::unique_ptr<marco::Superficie>()>;

    // Message boxes become "ved: …" lines on `errores`; none: they are dropped.
    explicit VentanaAutomatica(std::ostream* unosErrores = nullptr, marco::Tamano unaPantalla = pantallas::grande)
        : errores(unosErrores), pantalla(unaPantalla)
    {
    }

    void asignarVista(marco::Vista* v) { vista = v; }
    // The command pressed at every wait.
    void pulsarEnCadaEspera(int comando) { pulsacion = comando; }
    // Where live drawing goes; without a factory it draws nothing.
    void superficiesDe(FabricaSuperficies fabrica) { fabricaSuperficies = std::move(fabrica); }

    std::unique_ptr<marco::Superficie> superficieVentana() override
    {
        if (fabricaSuperficies)
            return fabricaSuperficies();
        return std::make_unique<SuperficieMuda>();
    }
    void invalidar() override
    {
        if (alInvalidar)
            alInvalidar();
    }
    // Each blocking turn of a wait: the hook sees the window as the user
    // would, then the press.
    void procesarSiguienteMensaje() override
    {
        ++esperas;
        if (alEsperar)
            alEsperar();
        if (vista)
            vista->ejecutar(pulsacion);
    }
    void mensaje(const std::string& texto) override
    {
        if (errores)
            *errores << "ved: " << texto << '\n';
    }
    marco::Tamano tamanoPantalla() const override { return pantalla; }
    void trazaDepuracion(const std::string&) override {}
    bool muestraDibujo() const override { return static_cast<bool>(fabricaSuperficies); }
    // Only the plain press, with no hook and no live drawing, can be answered
    // by the view itself: anything else must see the wait as it happens.
    bool respondeCadaEspera(const marco::Vista& quien) const override
    {
        return vista == &quien && pulsacion == ids::pasoSiguiente && !alEsperar && !fabricaSuperficies;
    }
    void esperasRespondidas(int cuantas) override { esperas += cuantas; }

    std::function<void()> alInvalidar; // "redraw all views"
    std::function<void()> alEsperar;   // every turn of a wait, before the press
    int esperas = 0;                   // turns of waits that really waited

private:
    std::ostream* errores;
    marco::Tamano pantalla;
    marco::Vista* vista = nullptr;
    int pulsacion = ids::pasoSiguiente;
    FabricaSuperficies fabricaSuperficies;
};

} // namespace leccion
