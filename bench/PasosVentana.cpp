// SPDX-License-Identifier: GPL-3.0-or-later
// Going to a step of a waiting run in the real window, timed from the key to
// the picture on the screen: "Ir al paso" to the step before the last,
// "Paso anterior", the slider half way back, "Reiniciar" (Inicio) and
// "Terminar" (Fin) to the final hold, on every picture, algorithm and
// adjacency. The keys go to the canvas as a user's would; the clock stops when
// the canvas has been painted at the step asked for, the window handed to the
// display and a round trip to the display server made. A run waits inside the
// command that started it, so each case is driven from the run's own wait:
// every key is sent from a turn of that wait, and the next one from the turn
// after the paint. Each figure is the median of the case's rounds.

#include <QGuiApplication>
#include <QKeyEvent>
#include <QSlider>
#include <QTimer>
#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ConjuntoImagenes.h"
#include "ProgramaVentana.h"
#include "aplicacion/ControlEnsenanza.h"
#include "aplicacion/MainFrm.h"
#include "documento/VedDoc.h"
#include "recursos.h"
#include "vista/VedView.h"

namespace {

enum Accion { irAlPaso, pasoAnterior, deslizador, inicio, fin, numAcciones };
constexpr std::array<const char*, numAcciones> nombresAccion{"IrAlPenultimo", "PasoAnterior", "DeslizadorMitad",
                                                             "Inicio", "Fin"};
constexpr int rondas = 5;

// Under `valgrind --tool=callgrind --instr-atstart=no`, VED_BANCO_CALLGRIND
// names the one action whose instructions are counted, from its key to its
// picture on the display: "Fin", say.
const Accion accionContada = [] {
    const char* nombre = std::getenv("VED_BANCO_CALLGRIND");
    for (int a = 0; nombre && a < numAcciones; ++a)
        if (std::string_view(nombre) == nombresAccion[std::size_t(a)])
            return Accion(a);
    return numAcciones;
}();

using Reloj = std::chrono::steady_clock;
using Muestras = std::array<std::vector<double>, numAcciones>; // seconds

// One run of one picture, algorithm and adjacency, driven key by key from its waits.
class Recorrido {
public:
    explicit Recorrido(banco::Programa& unPrograma) : p(unPrograma), control(p.app.marcoPrincipal().ensenanza())
    {
        // Each round ends at the final hold, and the next one starts from it.
        for (int r = 0; r < rondas; ++r)
            for (Accion a : {irAlPaso, pasoAnterior, deslizador, inicio, fin})
                guion.push_back(a);
        p.contador.alPintar = [this] { pintado(); };
        control.pedirPaso = [this](QWidget*, int, int) { return std::optional<int>(objetivo); };
    }
    ~Recorrido()
    {
        p.contador.alPintar = {};
        control.pedirPaso = {};
    }

    Muestras medir()
    {
        QTimer::singleShot(0, [this] { siguiente(); });
        p.app.marcoPrincipal().ejecutarComando(ids::pasoSiguiente); // back when the run is over
        return muestras;
    }

private:
    void tecla(int k)
    {
        QKeyEvent pulsada(QEvent::KeyPress, k, Qt::NoModifier);
        QCoreApplication::sendEvent(&p.lienzo(), &pulsada);
        QKeyEvent soltada(QEvent::KeyRelease, k, Qt::NoModifier);
        QCoreApplication::sendEvent(&p.lienzo(), &soltada);
    }

    void siguiente()
    {
        const int total = control.totalPasos();
        for (;;) {
            const int actual = control.pasoActual();
            if (k == guion.size()) {
                // The final hold is on screen: let it go, and the run returns.
                tecla(Qt::Key_End);
                return;
            }
            accion = guion[k];
            switch (accion) {
            case irAlPaso: objetivo = total - 1; break;
            case pasoAnterior: objetivo = actual - 1; break;
            case deslizador: objetivo = std::max(1, total / 2); break;
            case inicio: objetivo = 1; break;
            case fin: objetivo = total; break;
            default: break;
            }
            if (objetivo >= 1 && objetivo != actual && (accion == fin || objetivo < total))
                break;
            ++k; // nowhere to go from here
        }
        esperando = true;
        if (accion == accionContada)
            CALLGRIND_START_INSTRUMENTATION;
        inicioReloj = Reloj::now();
        switch (accion) {
        case irAlPaso: tecla(Qt::Key_I); break;
        case pasoAnterior: tecla(Qt::Key_Left); break;
        case deslizador:
            if (auto* regla = p.app.marcoPrincipal().findChild<QSlider*>(QStringLiteral("reglaPasos")))
                regla->setValue(objetivo);
            break;
        case inicio: tecla(Qt::Key_Home); break;
        case fin: tecla(Qt::Key_End); break;
        default: break;
        }
    }

    void pintado()
    {
        if (!esperando || control.pasoActual() != objetivo)
            return;
        esperando = false;
        // The paint is under way: the window goes to the display when it is
        // over, and the turn after it takes the time.
        QTimer::singleShot(0, [this] {
            QGuiApplication::sync();
            muestras[accion].push_back(std::chrono::duration<double>(Reloj::now() - inicioReloj).count());
            if (accion == accionContada)
                CALLGRIND_STOP_INSTRUMENTATION;
            ++k;
            siguiente();
        });
    }

    banco::Programa& p;
    ControlEnsenanza& control;
    std::vector<Accion> guion;
    std::size_t k = 0;
    Accion accion = irAlPaso;
    int objetivo = 0;
    bool esperando = false;
    Reloj::time_point inicioReloj;
    Muestras muestras;
};

struct Algoritmo {
    const char* nombre;
    int comando;
};
constexpr std::array<Algoritmo, 4> algoritmos{{{"Secuencias", ids::secuencias},
                                               {"ArbolesBinarios", ids::arbolesBinarios},
                                               {"MATs", ids::mats},
                                               {"Cuaternario", ids::arbolesCuaternarios}}};

// Measured once per picture, algorithm and adjacency, read by every action's benchmark.
std::map<std::array<int, 3>, Muestras> medidas;

const Muestras& medidasDe(int imagen, int algoritmo, int adyacencia)
{
    const std::array<int, 3> clave{imagen, algoritmo, adyacencia};
    if (auto it = medidas.find(clave); it != medidas.end())
        return it->second;
    banco::Programa& p = banco::programa();
    CMainFrame& marco = p.app.marcoPrincipal();
    CVedDoc& doc = p.app.documento();
    banco::prepararImagen(doc, imagen);
    if (doc.modo == modoEdicion)
        marco.ejecutarComando(ids::etiquetar);
    if ((doc.adyacencia4 == 1) != (adyacencia == 4))
        marco.ejecutarComando(ids::adyacencia);
    marco.ejecutarComando(algoritmos[static_cast<std::size_t>(algoritmo)].comando);
    p.lienzo().invalidar();
    p.esperarPintado();
    Recorrido r(p);
    return medidas[clave] = r.medir();
}

void BM_PasoEnVentana(benchmark::State& estado, int algoritmo, int adyacencia, Accion accion)
{
    const int imagen = static_cast<int>(estado.range(0));
    std::vector<double> m = medidasDe(imagen, algoritmo, adyacencia)[accion];
    if (m.empty()) {
        estado.SkipWithError("la ejecución no tiene ese paso");
        return;
    }
    std::sort(m.begin(), m.end());
    const double mediana = m[m.size() / 2];
    for (auto _ : estado)
        estado.SetIterationTime(mediana);
    estado.counters["peor_ms"] = m.back() * 1e3;
    estado.SetLabel(banco::nombreImagen(imagen));
}

const bool registrados = [] {
    for (int a = 0; a < static_cast<int>(algoritmos.size()); ++a)
        for (int ady : {4, 8})
            for (int acc = 0; acc < numAcciones; ++acc) {
                const std::string nombre = std::string("BM_PasoEnVentana_") + algoritmos[std::size_t(a)].nombre
                                           + std::to_string(ady) + "_" + nombresAccion[std::size_t(acc)];
                benchmark::RegisterBenchmark(nombre.c_str(), BM_PasoEnVentana, a, ady, Accion(acc))
                    ->DenseRange(0, banco::numImagenes() - 1, 1)
                    ->UseManualTime()
                    ->Iterations(1)
                    ->Unit(benchmark::kMillisecond);
            }
    return true;
}();

} // namespace
