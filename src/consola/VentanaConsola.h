#pragma once
// A window for running the real view without a display: surfaces draw nothing,
// and every time the view waits for the user it gets "Paso siguiente" at once.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "marco/Superficie.h"
#include "marco/Ventana.h"
#include "marco/Vista.h"
#include "recursos.h"

namespace consola {

class SuperficieMuda : public marco::Superficie {
public:
    void seleccionarPluma(marco::Color, int) override {}
    void restaurarPluma() override {}
    void moverA(int, int) override {}
    void lineaA(int, int) override {}
    void ponerPixel(int, int, marco::Color) override {}
    void rellenarRect(const marco::Rect&, marco::Color) override {}
    void colorTexto(marco::Color) override {}
    void colorFondoTexto(marco::Color) override {}
    void texto(int, int, const std::string&) override {}
    void textoCentrado(const marco::Rect&, const std::string&) override {}
    void seleccionarFuente(int) override {}
    void restaurarFuente() override {}
};

class VentanaConsola : public marco::Ventana {
public:
    explicit VentanaConsola(std::ostream& errores, marco::Tamano pantalla = {1280, 1024})
        : errores(errores), pantalla(pantalla)
    {
    }

    void asignarVista(marco::Vista* v) { vista = v; }

    std::unique_ptr<marco::Superficie> superficieVentana() override { return std::make_unique<SuperficieMuda>(); }
    void invalidar() override {}
    // Each blocking turn of a wait is one press of "Paso siguiente".
    void procesarSiguienteMensaje() override
    {
        ++esperas;
        if (vista)
            vista->ejecutar(ids::pasoSiguiente);
    }
    void mensaje(const std::string& texto) override { errores << "ved: " << texto << '\n'; }
    marco::Tamano tamanoPantalla() const override { return pantalla; }
    void trazaDepuracion(const std::string&) override {}
    void describirPaso(const std::string& texto) override
    {
        if (!texto.empty())
            pasos.push_back(texto);
    }

    std::vector<std::string> pasos; // what each press showed, in order
    int esperas = 0;                // waits that really waited

private:
    std::ostream& errores;
    marco::Tamano pantalla;
    marco::Vista* vista = nullptr;
};

} // namespace consola
