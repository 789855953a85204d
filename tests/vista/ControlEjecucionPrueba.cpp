// SPDX-License-Identifier: GPL-3.0-or-later
// Run control: the enable-flag cycle, the step wait, "Terminar" and the final
// hold, abandoning a run when the window goes away, going back to a step and
// interrupting a run.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dobles/Banco.h"
#include "documento/EtiquetasCeldas.h"

namespace {

using Accion = dobles::VentanaGuionada::Accion;
using dobles::Banco;

// Enabled command groups, in a fixed order; a group whose members disagree shows as "?".
std::string habilitados(const CVedView& v)
{
    struct Grupo {
        const char* nombre;
        std::vector<int> ids;
    };
    // clang-format off
    const std::vector<Grupo> grupos = {
        {"R", {ids::secuencias, ids::arbolesBinarios, ids::mats, ids::arbolesCuaternarios}},
        {"Ed", {ids::editar}},
        {"Et", {ids::etiquetar}},
        {"Ad", {ids::adyacencia}},
        {"PT", {ids::pasoSiguiente, ids::terminar}},
        {"A", {ids::salir, ids::nuevo, ids::abrir, ids::guardar, ids::guardarComo, 57616, 57617, 57618, 57619}},
    };
    // clang-format on
    std::string s;
    for (const Grupo& g : grupos) {
        int n = 0;
        for (int id : g.ids)
            n += v.habilitado(id) ? 1 : 0;
        if (n == 0)
            continue;
        if (!s.empty())
            s += ' ';
        s += n == static_cast<int>(g.ids.size()) ? g.nombre : std::string("?") + g.nombre;
    }
    return s;
}

TEST(ControlEjecucion, CicloDeHabilitacion)
{
    Banco b;
    dobles::prepararImagen(b.doc, {"##..#", "#...#"});
    std::vector<std::string> visto;
    auto mirar = [&](const std::string& momento) {
        visto.push_back(momento + ": " + habilitados(b.vista) + " modo " + std::to_string(b.doc.modo));
    };

    mirar("construida");
    b.vista.ejecutar(ids::etiquetar);
    mirar("etiquetado elegido");
    b.vista.ejecutar(ids::editar);
    mirar("vuelta a editar");
    b.vista.ejecutar(ids::etiquetar);
    b.vista.ejecutar(ids::secuencias);
    mirar("secuencias elegidas");
    b.ventana.alPulsar([&] { mirar("en un paso"); });
    b.ventana.pulsar(Accion::paso, 4); // three more runs and the final labels
    b.ventana.alPulsar([&] { mirar("en la espera final"); });
    b.ventana.pulsar(Accion::paso);
    b.vista.ejecutar(ids::pasoSiguiente);
    mirar("terminada");
    b.vista.ejecutar(ids::adyacencia);
    mirar("adyacencia cambiada");
    b.vista.ejecutar(ids::mats);
    mirar("MATs elegidos");
    b.ventana.alPulsar([&] { mirar("en la espera final tras Terminar"); });
    b.ventana.pulsar(Accion::paso);
    b.vista.ejecutar(ids::terminar);
    mirar("terminada tras Terminar");
    b.vista.ejecutar(ids::editar);
    mirar("editando otra vez");

    // clang-format off
    const std::vector<std::string> esperado = {
        "construida: Et A modo 0",
        "etiquetado elegido: R Ed Ad A modo -1",
        "vuelta a editar: Et A modo 0",
        "secuencias elegidas: PT modo 1",
        "en un paso: PT modo 1",
        "en la espera final: PT modo 1",
        "terminada: R Ed Ad A modo 1",
        "adyacencia cambiada: R Ed Ad A modo 1",
        "MATs elegidos: PT modo 3",
        "en la espera final tras Terminar: PT modo 3",
        "terminada tras Terminar: R Ed Ad A modo 3",
        "editando otra vez: Et A modo 0",
    };
    // clang-format on
    EXPECT_EQ(visto, esperado);
    EXPECT_EQ(b.doc.adyacencia4, 0);
    EXPECT_FALSE(b.ventana.guionAgotado);
    EXPECT_TRUE(b.ventana.guion.empty());
}

TEST(ControlEjecucion, AtiendeSusOrdenesYNadaMas)
{
    Banco b;
    for (int id : {ids::secuencias, ids::arbolesBinarios, ids::mats, ids::arbolesCuaternarios, ids::editar,
                   ids::etiquetar, ids::adyacencia, ids::pasoSiguiente, ids::terminar, ids::salir, ids::nuevo,
                   ids::abrir, ids::guardar, ids::guardarComo, 57616, 57617, 57618, 57619})
        EXPECT_TRUE(b.vista.atiende(id)) << id;
    for (int id : {ids::espaciador, ids::acercaDe, ids::imprimir, ids::copiar, ids::barraEstado, 57615, 57620, 0})
        EXPECT_FALSE(b.vista.atiende(id)) << id;
}

TEST(ControlEjecucion, AdyacenciaDosVecesVuelveALaDeAntes)
{
    Banco b;
    b.vista.ejecutar(ids::etiquetar);
    const int antes = b.ventana.invalidaciones;
    b.vista.ejecutar(ids::adyacencia);
    EXPECT_EQ(b.doc.adyacencia4, 0);
    b.vista.ejecutar(ids::adyacencia);
    EXPECT_EQ(b.doc.adyacencia4, 1);
    EXPECT_EQ(b.ventana.invalidaciones, antes + 2);
}

TEST(ControlEjecucion, PasoYTerminarSinRepresentacionNoHacenNada)
{
    Banco b;
    for (int modo : {0, -1}) {
        b.doc.modo = modo;
        b.vista.ejecutar(ids::pasoSiguiente);
        b.vista.ejecutar(ids::terminar);
        EXPECT_EQ(b.vista.enEjecucion(), 0);
        EXPECT_EQ(AccesoVista::terminar(b.vista), 0);
        EXPECT_EQ(b.ventana.mensajesProcesados, 0);
    }
}

// The three cases of the step wait, with the flags it starts from.
TEST(ControlEjecucion, EsperaDePaso)
{
    struct Caso {
        const char* nombre;
        unsigned char ejecutando = 0, terminar = 0, siguiente = 0, resultado = 0; // the flags before the wait
        int turnosVacios = 0;                                     // messages that change nothing before the press
        bool pulsarPaso = false;                                  // then press "Paso siguiente"
        int mensajes = 0;                                         // turns of the loop
        unsigned char siguienteDespues = 0, resultadoDespues = 0; // the flags after it
    };
    // clang-format off
    const Caso casos[] = {
        {.nombre = "sin ejecucion", .mensajes = 0},
        {.nombre = "paso ya pedido", .ejecutando = 1, .siguiente = 1, .mensajes = 0},
        {.nombre = "tras Terminar", .ejecutando = 1, .terminar = 1, .mensajes = 0},
        {.nombre = "espera hasta el paso", .ejecutando = 1, .turnosVacios = 2, .pulsarPaso = true, .mensajes = 3},
        {.nombre = "espera final pese a Terminar", .ejecutando = 1, .terminar = 1, .resultado = 1,
         .turnosVacios = 1, .pulsarPaso = true, .mensajes = 2, .siguienteDespues = 1},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        b.doc.modo = modoMATs;
        AccesoVista::anotar(b.vista,
                            {.tipo = TipoHecho::bloqueRelleno, .bloque = 0, .etiqueta = 1}); // before "Terminar"
        AccesoVista::ejecutando(b.vista) = c.ejecutando;
        AccesoVista::terminar(b.vista) = c.terminar;
        AccesoVista::siguientePaso(b.vista) = c.siguiente;
        AccesoVista::resultadoFinal(b.vista) = c.resultado;
        for (int i = 0; i < c.turnosVacios; ++i)
            b.ventana.alPulsar([] {});
        if (c.pulsarPaso)
            b.ventana.pulsar(Accion::paso);
        b.vista.esperarPaso();
        EXPECT_EQ(b.ventana.mensajesProcesados, c.mensajes);
        EXPECT_EQ(AccesoVista::siguientePaso(b.vista), c.siguienteDespues);
        EXPECT_EQ(b.vista.enResultadoFinal(), c.resultadoDespues);
        EXPECT_FALSE(b.ventana.guionAgotado);
        // Only a wait that really waits tells what the screen shows, once.
        if (c.mensajes > 0) {
            ASSERT_EQ(b.ventana.pasos.size(), 1u);
            EXPECT_EQ(b.ventana.pasos[0].rfind("Bloque 0 relleno con la etiqueta 1.", 0), 0u) << b.ventana.pasos[0];
        } else {
            EXPECT_TRUE(b.ventana.pasos.empty());
        }
    }
}

TEST(ControlEjecucion, TerminarCorreHastaElFinalYEsperaLaUltimaPulsacion)
{
    Banco b;
    b.elegir({"#.#.#", "#.#.#", "#####"}, ids::secuencias);
    bool comprobado = false;
    b.ventana.alPulsar([&] {
        // Held on the final picture: the labels are final already.
        EXPECT_EQ(b.vista.enResultadoFinal(), 1);
        EXPECT_EQ(b.vista.enEjecucion(), 1);
        EXPECT_TRUE(dobles::mismaParticion(etiquetasPorCelda(b.doc, modoSecuencias), dobles::componentes(b.doc, true)));
        comprobado = true;
    });
    b.ventana.alPulsar([] {}); // a repaint or a click elsewhere does not end the hold
    b.ventana.pulsar(Accion::terminar);
    b.vista.ejecutar(ids::terminar);
    EXPECT_TRUE(comprobado);
    EXPECT_EQ(b.ventana.mensajesProcesados, 3);
    EXPECT_EQ(b.vista.enEjecucion(), 0);
    EXPECT_EQ(habilitados(b.vista), "R Ed Ad A");
}

TEST(ControlEjecucion, PasoTrasTerminarNoVuelveAPausar)
{
    Banco b;
    b.elegir({"#.#.#.#", "", "#.#.#.#"}, ids::secuencias);
    b.ventana.pulsar(Accion::paso);     // second run
    b.ventana.pulsar(Accion::terminar); // the rest at once
    b.ventana.pulsar(Accion::paso);     // ends the final hold
    b.vista.ejecutar(ids::pasoSiguiente);
    EXPECT_EQ(b.ventana.mensajesProcesados, 3);
    EXPECT_TRUE(b.ventana.guion.empty());
    EXPECT_FALSE(b.ventana.guionAgotado);
}

// Closing the window while a run waits: the run runs out at once, the commands
// come back, and no step is described after the close.
TEST(ControlEjecucion, AbandonarDesdeUnPasoYDesdeLaEsperaFinal)
{
    struct Caso {
        const char* nombre;
        int modo;
        int pasosAntes; // presses before the close
        int mensajes;
    };
    // Image with four object runs (mode 1: waits after the first at runs 2..4,
    // before the final labels, the hold) and four single-cell blocks (mode 3: two waits each).
    // clang-format off
    const Caso casos[] = {
        {.nombre = "secuencias, en un paso", .modo = modoSecuencias, .pasosAntes = 1, .mensajes = 2},
        {.nombre = "secuencias, en la espera final", .modo = modoSecuencias, .pasosAntes = 4, .mensajes = 5},
        {.nombre = "MATs, entre verde y relleno", .modo = modoMATs, .pasosAntes = 0, .mensajes = 1},
        {.nombre = "MATs, en la espera final", .modo = modoMATs, .pasosAntes = 8, .mensajes = 9},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        b.elegir({"#.#", "", "#.#"}, c.modo == modoSecuencias ? ids::secuencias : ids::mats);
        b.ventana.pulsar(Accion::paso, c.pasosAntes);
        b.ventana.pulsar(Accion::cerrar);
        b.ventana.alPulsar([] { ADD_FAILURE() << "the run waited after the close"; });
        b.vista.ejecutar(ids::pasoSiguiente);
        EXPECT_EQ(b.ventana.mensajesProcesados, c.mensajes);
        EXPECT_TRUE(b.vista.abandonado());
        EXPECT_EQ(b.vista.enEjecucion(), 0);
        EXPECT_EQ(b.vista.enResultadoFinal(), 0);
        EXPECT_EQ(habilitados(b.vista), "R Ed Ad A");
        EXPECT_TRUE(dobles::mismaParticion(etiquetasPorCelda(b.doc, c.modo), dobles::componentes(b.doc, true)));
        ASSERT_FALSE(b.ventana.pasos.empty());
        EXPECT_EQ(b.ventana.pasos.back(), "");
        EXPECT_EQ(static_cast<int>(b.ventana.pasos.size()), c.mensajes + 1); // one per wait, then idle

        // A later run (the close was cancelled) pauses again.
        b.ventana.guion.clear();
        b.ventana.mensajesProcesados = 0;
        b.ventana.pulsar(Accion::terminar);
        b.ventana.pulsar(Accion::paso);
        b.vista.ejecutar(ids::pasoSiguiente);
        EXPECT_FALSE(b.vista.abandonado());
        EXPECT_GE(b.ventana.mensajesProcesados, 1);
        EXPECT_FALSE(b.ventana.guionAgotado);
    }
}

TEST(ControlEjecucion, DescribeCadaPausaYElFinal)
{
    Banco b;
    b.elegir({"#"}, ids::secuencias);
    b.ventana.alPulsar([&] { EXPECT_EQ(dobles::textoEnPantalla(b.vista), b.ventana.pasos.back()); });
    b.ventana.pulsar(Accion::paso, 2);
    b.vista.ejecutar(ids::pasoSiguiente);
    // clang-format off
    const std::vector<std::string> esperado = {
        "Fila 0, columna 0: el tramo recibe la etiqueta nueva 1.",
        "Resolución de equivalencias: 1 componente; etiqueta final 1.",
        "Fin del etiquetado: la imagen vuelve a mostrarse sin etiquetas.",
        "",
    };
    // clang-format on
    EXPECT_EQ(b.ventana.pasos, esperado);
    EXPECT_EQ(b.vista.pasoEnPantalla(), nullptr);
}

// What each pause tells, as data: one event per wait that really waits, numbered
// from 1, with the facts since the previous pause; under "Terminar" only the
// final hold (with the final labels) and the end are told.
TEST(ControlEjecucion, UnEventoPorEsperaConSusHechos)
{
    auto codigo = [](TipoHecho t) {
        switch (t) {
        case TipoHecho::tramoEtiquetaNueva: return "T+";
        case TipoHecho::tramoEtiquetaDeArriba: return "T^";
        case TipoHecho::hojaEtiquetaNueva: return "H+";
        case TipoHecho::hojaEtiquetaDeArriba: return "H^";
        case TipoHecho::hojaEtiquetaDeIzquierda: return "H<";
        case TipoHecho::bloqueEtiquetaNueva: return "B+";
        case TipoHecho::bloqueEtiquetaDeVecino: return "B<";
        case TipoHecho::bloqueFusion: return "B=";
        case TipoHecho::bloqueRelleno: return "Br";
        case TipoHecho::hojaCuaternarioNueva: return "C+";
        case TipoHecho::vecinaTomaEtiqueta: return "V<";
        case TipoHecho::vecinaLlevaEtiqueta: return "V=";
        case TipoHecho::equivalencia: return "E";
        case TipoHecho::resumenFinal: return "R";
        case TipoHecho::finEtiquetado: return "F";
        }
        return "?";
    };
    struct Caso {
        const char* nombre;
        int orden;
        bool terminar;
        const char* eventos; // "|" between events, facts by code
        std::vector<int> finales;
    };
    // clang-format off
    const Caso casos[] = {
        {"secuencias", ids::secuencias, false, "T+|T+|T^ E|R|F", {1}},
        {"arboles", ids::arbolesBinarios, false, "H+|H+|H+ E|H<|E R|F", {2}},
        {"MATs", ids::mats, false, "B+|Br|B<|Br|B+|Br|B<|Br|B<|Br|B=|Br|B=|Br|R|F", {1}},
        {"cuaternario", ids::arbolesCuaternarios, false, "C+|V<|V<|V<|C+|V= E|R|F", {2}},
        {"secuencias con Terminar", ids::secuencias, true, "R|F", {1}},
        {"cuaternario con Terminar", ids::arbolesCuaternarios, true, "R|F", {2}},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        b.elegir({"#.#", "###"}, c.orden);
        if (c.terminar) {
            b.terminarHastaElFinal();
        } else {
            b.ventana.pulsar(Accion::paso, 64);
            b.vista.ejecutar(ids::pasoSiguiente);
            b.ventana.guion.clear();
        }
        std::string visto;
        for (std::size_t n = 0; n < b.ventana.eventos.size(); ++n) {
            const EventoPaso& e = b.ventana.eventos[n];
            EXPECT_EQ(e.numero, static_cast<int>(n) + 1);
            EXPECT_EQ(e.modo, b.doc.modo);
            visto += n > 0 ? "|" : "";
            for (std::size_t h = 0; h < e.hechos.size(); ++h)
                visto += std::string(h > 0 ? " " : "") + codigo(e.hechos[h].tipo);
            if (!e.etiquetasFinales.empty()) {
                EXPECT_EQ(e.etiquetasFinales, c.finales);
            }
        }
        EXPECT_EQ(visto, c.eventos);
        EXPECT_EQ(static_cast<int>(b.ventana.eventos.size()), b.ventana.mensajesProcesados + 1);
    }
}

// "Ir al paso" starts the run over and stops at the step asked for, told as the
// forward run told it; "Interrumpir etiquetado" ends the run without waiting
// and goes back to the choice of algorithm; closing the window goes first.
TEST(ControlEjecucion, IrAlPasoEInterrumpir)
{
    struct Caso {
        const char* nombre;
        bool terminar;  // the run starts with "Terminar"
        int pasosAntes; // presses before the order
        std::function<void(CVedView&)> orden;
        std::vector<int> numeros; // of the steps told, the end of the run included
        int modo;                 // after the run
        bool abandonado;
    };
    const auto ir = [](int paso) { return [paso](CVedView& v) { v.irAlPaso(paso); }; };
    const auto interrumpir = [](CVedView& v) { v.ejecutar(ids::interrumpir); };
    // Four runs: four pauses, the final hold, the end.
    // clang-format off
    const Caso casos[] = {
        {"del paso 4 al 2", false, 3, ir(2), {1, 2, 3, 4, 2, 3, 4, 5, 6}, modoSecuencias, false},
        {"de la espera final al 1", false, 4, ir(1), {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 6}, modoSecuencias, false},
        {"tras Terminar, al 4", true, 0, ir(4), {1, 4, 5, 6}, modoSecuencias, false},
        {"más allá del final", false, 0, ir(99), {1, 5, 6}, modoSecuencias, false},
        {"interrumpir en un paso", false, 1, interrumpir, {1, 2}, modoEtiquetado, true},
        {"interrumpir en la espera final", true, 0, interrumpir, {1}, modoEtiquetado, true},
        {"cerrar con un reinicio pendiente", false, 1,
         [](CVedView& v) {
             v.irAlPaso(1);
             v.abandonar();
         },
         {1, 2}, modoSecuencias, true},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b;
        b.elegir({"#.#", "", "#.#"}, ids::secuencias);
        std::vector<std::string> adelante; // the sentence of each step of a forward run
        {
            Banco f;
            f.elegir({"#.#", "", "#.#"}, ids::secuencias);
            f.ventana.pulsar(Accion::paso, 10);
            f.vista.ejecutar(ids::pasoSiguiente);
            adelante = f.ventana.pasos;
        }
        b.ventana.pulsar(Accion::paso, c.pasosAntes);
        b.ventana.alPulsar([&] { c.orden(b.vista); });
        b.ventana.pulsar(Accion::paso, 10);
        b.vista.ejecutar(c.terminar ? ids::terminar : ids::pasoSiguiente);

        std::vector<int> numeros;
        for (std::size_t i = 0; i < b.ventana.eventos.size(); ++i) {
            const int n = b.ventana.eventos[i].numero;
            numeros.push_back(n);
            // After "Terminar" the final hold is numbered as it comes; forward it is step 5.
            const bool finalTrasTerminar = c.terminar && i == 0;
            EXPECT_EQ(b.ventana.pasos[i], adelante[static_cast<std::size_t>(finalTrasTerminar ? 4 : n - 1)])
                << "paso " << n;
        }
        EXPECT_EQ(numeros, c.numeros);
        EXPECT_EQ(b.doc.modo, c.modo);
        EXPECT_EQ(b.vista.abandonado(), c.abandonado);
        EXPECT_EQ(b.vista.enEjecucion(), 0);
        EXPECT_EQ(habilitados(b.vista), "R Ed Ad A");
        EXPECT_FALSE(b.vista.habilitado(ids::interrumpir));
        EXPECT_FALSE(b.ventana.guionAgotado);
    }
}

TEST(ControlEjecucion, InterrumpirAntesDeEmpezarVuelveALaEleccion)
{
    Banco b;
    b.elegir({"#"}, ids::mats);
    EXPECT_TRUE(b.vista.habilitado(ids::interrumpir));
    b.vista.ejecutar(ids::interrumpir);
    EXPECT_EQ(b.doc.modo, modoEtiquetado);
    EXPECT_EQ(habilitados(b.vista), "R Ed Ad A");
    EXPECT_EQ(b.ventana.mensajesProcesados, 0);
}

} // namespace
