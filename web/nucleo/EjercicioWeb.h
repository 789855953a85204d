// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Modo ejercicio" in the page: the student labels the pieces of the chosen
// representation on the picture itself, fills in the equivalence table and
// gives the final labels; the core's exercise marks it. This keeps what the
// student has written and what the page says about it, and draws it over the
// view's own picture with the view's own label cells and table.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "documento/Celdas.h"
#include "leccion/Ejercicio.h"

class CVedDoc;
class CVedView;

namespace marco {
class Superficie;
}

namespace web {

class EjercicioWeb {
public:
    // On `doc`'s image, algorithm and adjacency; the attempt in progress goes
    // on when all three are those it was made for. False, and why in aviso(),
    // while no algorithm is chosen.
    bool entrar(const CVedDoc& doc);
    void salir();
    bool activo() const { return dentro; }
    bool hayAlgoEscrito() const;

    // ---- What the student does ----
    void elegirCelda(int fila, int columna); // the piece holding it, or a message for the background
    void teclear(const std::string& texto);  // typed for the piece chosen
    void borrarTecla();                      // the last character typed goes
    void olvidarTecleado();                  // all of it goes
    void confirmar();                        // Intro: the label typed for the piece chosen
    void borrar();                           // Supr: the piece chosen has no label again
    bool anadirPar(const std::string& texto);
    void quitarPar(int indice); // -1: the last one
    void cambiarFase(bool finales);
    void comprobar();
    // The step "Ver la solución" goes to: the first one where the attempt
    // differs from the run (the first step when it does not differ).
    int pasoSolucion();
    // The record of the marking, as the desktop saves it.
    std::string informe(const std::string& imagen, const std::string& fecha);

    // "Otro ejercicio" made a new image from `semilla`: the attempt on it says so.
    void anunciarOtro(std::uint32_t semilla);

    // ---- What the page shows ----
    const std::string& aviso() const { return textoAviso; }
    bool avisoEsError() const { return avisoError; }
    std::string titulo() const;
    const std::string& nota() const { return textoNota; } // the score, once marked
    bool enFinales() const { return finales; }
    int seleccion() const { return elegida; }
    std::vector<std::string> pares() const; // "(3, 5)", as typed
    bool usaTabla() const { return solucion && solucion->usaTabla(); }
    const leccion::Solucion* solucionActual() const { return solucion ? &*solucion : nullptr; }
    const leccion::Intento& intentoActual() const { return intento; }
    // Grows with every change of what the picture shows.
    int version() const { return cambios; }

    // Over the view's picture of the chosen algorithm before its run: the
    // student's labels as grey cells, the pieces outlined (wrong ones in red
    // once marked, the chosen one in orange), the student's table.
    void dibujar(CVedView& vista, marco::Superficie& s) const;

private:
    void nuevoIntento(const CVedDoc& doc);
    void avisar(std::string texto, bool error = false);
    void refrescar();

    bool dentro = false;
    std::optional<leccion::Solucion> solucion;
    leccion::Intento intento;
    std::optional<leccion::Correccion> correccion;
    Celdas celdas{};
    int elegida = -1;
    bool finales = false;
    std::string tecleado;
    std::string textoAviso;
    bool avisoError = false;
    std::string textoNota;
    int cambios = 0;
};

} // namespace web
