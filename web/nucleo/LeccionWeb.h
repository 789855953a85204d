// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's lesson: the image being edited, the algorithm and adjacency
// chosen, the run's steps known beforehand, and the step on screen. A step
// on screen is the picture a run shows at that wait: the run is replayed from
// the start with every wait answered at once, and stopped at that one.
//
// Steps: 0 before the run, 1..M its waits (M, the final hold), M + 1 after
// the press that ends it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "documento/Celdas.h"
#include "documento/Estadisticas.h"
#include "documento/Historial.h"
#include "documento/VedDoc.h"
#include "leccion/Leccion.h"
#include "nucleo/Dibujo.h"
#include "nucleo/EjercicioWeb.h"
#include "nucleo/VentanaLienzo.h"
#include "vista/Adornos.h"
#include "vista/EventoPaso.h"
#include "vista/VedView.h"

namespace web {

class LeccionWeb {
public:
    explicit LeccionWeb(marco::Tamano pantalla);

    // ---- Editing (only before a representation is chosen) ----
    enum class Raton { pulsado, movido, soltado };
    void raton(Raton que, marco::Boton boton, int x, int y);
    const Celdas& celdas() const { return doc.imagen; }
    void ponerCeldas(const Celdas& nuevas);   // back to editing; one step of the history
    void abrirCeldas(const Celdas& abiertas); // the same for an image opened: the history starts over
    CVedDoc& documento() { return doc; }
    // Strokes and image commands, one step each.
    bool puedeDeshacer() const { return historial.puedeDeshacer(); }
    bool puedeRehacer() const { return historial.puedeRehacer(); }
    void deshacer();
    void rehacer();

    // ---- Choices ----
    void editar();                      // the editing layout
    void elegir(int modo, bool cuatro); // modoEtiquetado or an algorithm, and the adjacency
    int modo() const { return doc.modo; }
    bool adyacencia4() const { return doc.adyacencia4 != 0; }

    // ---- The run ----
    // Its steps, questions and tally are the core's lesson; the page adds
    // step 0 (before the run) and M + 1 (after the press that ends it).
    leccion::Leccion& curso() { return modelo; }
    const leccion::Leccion& curso() const { return modelo; }
    int total() const { return modelo.total(); } // M; 0 when no algorithm is chosen
    int paso() const { return pasoActual; }
    void irAlPaso(int n);                                                // clamped to 0..M + 1
    const EventoPaso* evento() const { return modelo.paso(pasoActual); } // null outside 1..M
    std::string textoEstado() const; // the describer's sentence of the step on screen

    // ---- "Componentes" ----
    // At the final hold: one per final label, by increasing label; else none.
    const std::vector<Componente>& componentes() const { return finales; }
    // The cells of the final component `etiqueta` as picture rectangles
    // (x, y, width, height for each); none outside the final hold.
    std::vector<int> celdasDe(int etiqueta) const;

    // What the page may add around and over the view's picture, as the
    // desktop's "Ver" does: the row and column numbers, and a colour per
    // component at the final hold. Both off: the view's picture as it is.
    void ponerAdornos(bool numeros, bool colores);
    // Room the numbers take around the extent, in picture units; none without them.
    adornos::Bandas bandas() const { return conNumeros ? adornos::bandasNumeros() : adornos::Bandas{}; }

    const Dibujo& cuadro(); // the picture on screen, in the view's units (the bands lie at negative x)

    // ---- "Modo ejercicio" ----
    // The attempt goes with the image, algorithm and adjacency it was made
    // for; it is on screen while it is entered and no step of the run is.
    EjercicioWeb& ejercicio() { return deEjercicio; }
    bool entrarEjercicio() { return deEjercicio.entrar(doc); }
    bool ejercicioEnPantalla() const;
    // A click at picture point (x, y) while the exercise is on screen: the
    // piece of the cell under it is chosen. False outside the grid.
    bool clicEjercicio(int x, int y);
    // While a question of "Modo pregunta" waits: the box (left, top, right,
    // bottom, in picture units) around the cells it asks about; else none.
    std::vector<int> contornoPregunta() const;
    // The lines of the algorithm the step on screen carried out; none outside the run.
    std::vector<int> lineasEncendidas() const;

    marco::Tamano extension(); // its extent in the layout in force
    marco::Tamano pantalla() const { return tamanoPantalla; }

private:
    marco::Tamano tamanoPantalla;
    CVedDoc doc;
    VentanaLienzo ventana;
    CVedView vista;
    leccion::Leccion modelo;
    // For each wait (index = step), the repaint its picture starts from: a
    // replay draws nothing before it, so a step costs little more than the run.
    std::vector<int> repintadoDeEspera;
    // A run may go on for thousands of waits without a repaint, drawing over
    // its picture at each. Along such a stretch the picture is noted every
    // so many waits; a replay starts drawing at the last one noted before the
    // wait it is asked for (index = step; -1: none, from the repaint).
    std::vector<int> partidaDeEspera;
    struct Partida {
        int espera;
        Dibujo::Instantanea cuadro;
    };
    std::vector<Partida> partidas;
    void anotarPartidas();
    int pasoActual = 0;
    Historial historial;
    Dibujo enPaso; // the picture of a step inside the run
    bool conNumeros = false, conColores = false;
    Dibujo adornado; // the editing picture with its numbers
    void adornar(Dibujo& d, const CVedView& v) const;
    // What the final hold shows of the components, and where its cells are.
    EtiquetasCeldas etiquetasFinales{};
    std::vector<Componente> finales;
    std::vector<marco::Rect> rectCeldas; // row-major, in the step on screen
    EjercicioWeb deEjercicio;
    Dibujo enEjercicio;
    int versionDibujada = -1; // of the exercise, in enEjercicio

    // Runs the chosen algorithm on a copy of the image, stepping at every wait;
    // `alEsperar` sees the window at each one, and `observador` every step shown.
    void reproducir(VentanaLienzo& ventana, const std::function<void(CVedView&)>& alEsperar,
                    ObservadorPasos* observador = nullptr);
};

} // namespace web
