// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Playing a run by itself: whether it plays, at which pace, which commands
// stop it, and what each tick of its clock does. The front end owns the clock
// and the presses; this only decides.

#include <string>
#include <string_view>

namespace leccion {

enum class Velocidad { lenta, normal, rapida };

// What a tick of the clock does.
enum class Latido {
    pulsar,  // press "Paso siguiente"
    esperar, // a question waits for its answer: the clock goes on, nothing is pressed
    parar,   // the run is over or at its final hold: playing stops
};

// The commands that move the run on or back, or end it: a user's own stops playing.
bool esOrdenDeEjecucion(int orden);

class Reproduccion {
public:
    bool activa() const { return enMarcha; }
    Velocidad velocidad() const { return ritmo; }
    void ponerVelocidad(Velocidad v) { ritmo = v; }
    // Milliseconds between two steps at the pace chosen.
    int intervalo() const;

    void empezar() { enMarcha = true; }
    void parar() { enMarcha = false; }

    // Command `orden` is about to run. A step command of the user's own stops
    // playing (the user takes over); `propia` says the press comes from playing
    // itself, or is the answer to a question asked while playing. True when it stopped.
    bool antesDeOrden(int orden, bool propia);
    // A tick: `pregunta` while a question waits, `siguiente` when "Paso
    // siguiente" can be pressed, `enEsperaFinal` at the final hold.
    Latido latido(bool pregunta, bool siguiente, bool enEsperaFinal);

private:
    bool enMarcha = false;
    Velocidad ritmo = Velocidad::normal;
};

// The word a speed is stored under in the settings, and back (an unknown word is normal).
const char* claveDe(Velocidad v);
Velocidad velocidadDeClave(std::string_view clave);
// "Velocidad de reproducción: lenta, un paso por segundo."
std::string textoVelocidad(Velocidad v);

} // namespace leccion
