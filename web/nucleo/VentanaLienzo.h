// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's window: it keeps its picture as drawing orders, the way the
// desktop keeps its backing image. Live drawing is appended to the picture;
// "redraw all views" marks it stale, and the next repaint starts it afresh
// (white, then the view's whole drawing). Nobody blocks here: at a wait, the
// hook decides (the replay of a run stops at the wait it was asked for).

#include <functional>
#include <memory>
#include <vector>

#include "leccion/SuperficieMuda.h"
#include "marco/Ventana.h"
#include "marco/Vista.h"
#include "nucleo/Dibujo.h"
#include "nucleo/SuperficieLienzo.h"
#include "recursos.h"

namespace web {

class VentanaLienzo : public marco::Ventana {
public:
    explicit VentanaLienzo(marco::Tamano pantalla) : pantalla(pantalla) {}

    void asignarVista(marco::Vista* v) { vista = v; }

    std::unique_ptr<marco::Superficie> superficieVentana() override
    {
        // What is drawn on a stale picture is wiped by its coming repaint,
        // and so is everything before the picture the replay starts from.
        if (caducada || callada())
            return std::make_unique<leccion::SuperficieMuda>();
        return std::make_unique<SuperficieLienzo>(imagen);
    }
    void invalidar() override { caducada = true; }
    void redibujarAhora() override
    {
        if (!caducada || !vista)
            return;
        caducada = false;
        ++repintados;
        if (callada()) {
            // The repaint the step's picture starts from is not drawn when
            // the picture is put back later, yet the view lays itself out
            // in it, and what it draws live after follows that layout.
            if (repintados == dibujarDesde && esperaDesde > esperas) {
                leccion::SuperficieMuda muda;
                vista->dibujar(muda);
            }
            return;
        }
        imagen.vaciar();
        SuperficieLienzo s(imagen);
        vista->dibujar(s);
    }
    // One turn of a wait: the picture is brought up to date, then the hook
    // has it; without a hook, "Paso siguiente" is pressed.
    void procesarSiguienteMensaje() override
    {
        redibujarAhora();
        ++esperas;
        if (esperas == esperaDesde && inicio)
            imagen.restaurar(*inicio);
        if (alEsperar)
            alEsperar();
        else if (vista)
            vista->ejecutar(ids::pasoSiguiente);
    }
    void mensaje(const std::string&) override {}
    marco::Tamano tamanoPantalla() const override { return pantalla; }
    void trazaDepuracion(const std::string&) override {}

    // The picture as it stands, repainted first if stale.
    const Dibujo& cuadro()
    {
        redibujarAhora();
        return imagen;
    }

    std::function<void()> alEsperar;
    int esperas = 0;    // turns of waits so far
    int repintados = 0; // repaints of a stale picture so far, drawn or not
    // Repaints before this one, and live drawing before it, are not drawn:
    // the picture of a wait starts at the last repaint before it. 0: all drawn.
    int dibujarDesde = 0;
    // Or later still: nothing is drawn before the wait `esperaDesde`, where
    // the picture becomes `inicio`, the one noted at that wait of an earlier run.
    int esperaDesde = 0;
    const Dibujo::Instantanea* inicio = nullptr;
    // Only the repaints marked here are drawn, with what follows them; empty: all.
    std::vector<char> repintadosDibujados;
    const Dibujo& dibujo() const { return imagen; } // as it stands, stale or not

private:
    bool callada() const
    {
        if (repintados < dibujarDesde || esperas < esperaDesde)
            return true;
        const auto r = static_cast<std::size_t>(repintados);
        return !repintadosDibujados.empty() && (r >= repintadosDibujados.size() || !repintadosDibujados[r]);
    }

    marco::Tamano pantalla;
    marco::Vista* vista = nullptr;
    Dibujo imagen;
    bool caducada = true;
};

} // namespace web
