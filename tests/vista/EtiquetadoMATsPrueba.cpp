// SPDX-License-Identifier: GPL-3.0-or-later
// Labeling by MAT blocks: block adjacency, merging down to the smaller label,
// two pauses per label written, and what each press draws.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "dobles/Banco.h"
#include "dobles/CeldasDibujadas.h"
#include "documento/EtiquetasCeldas.h"
#include "leccion/VentanaAutomatica.h"

namespace {

using Accion = dobles::VentanaGuionada::Accion;
using dobles::TipoLlamada;

// The picture with MAT blocks chosen, the run not started.
struct Banco : dobles::Banco {
    Banco(const std::vector<std::string>& imagen, bool adyacencia4) { elegir(imagen, ids::mats, adyacencia4); }
    std::string bloques() const
    {
        std::string s;
        for (int k = 0; k < doc.mats.numElementos(); ++k)
            s += "(" + std::to_string(doc.mats[k].fila) + "," + std::to_string(doc.mats[k].columna) + ","
                 + std::to_string(doc.mats[k].radio) + ")";
        return s;
    }
    std::string etiquetas() const
    {
        std::string s;
        for (int k = 0; k < doc.etiqMATs.numElementos(); ++k)
            s += (k ? " " : "") + std::to_string(doc.etiqMATs[k]);
        return s;
    }
};

TEST(EtiquetadoMATs, AdyacenciaDeBloques)
{
    struct Caso {
        const char* nombre;
        BloqueMAT a, b;
        bool con4, con8;
    };
    // clang-format off
    const Caso casos[] = {
        {"solapados", {5, 5, 2}, {6, 7, 1}, true, true},
        {"solo una esquina", {5, 5, 0}, {6, 6, 0}, false, true},
        {"lado con lado", {5, 5, 0}, {5, 6, 0}, true, true},
        {"uno encima del otro", {5, 5, 0}, {6, 5, 0}, true, true},
        {"dos columnas de separacion", {5, 5, 0}, {5, 7, 0}, false, false},
        {"bloques grandes lado con lado", {5, 5, 1}, {5, 8, 1}, true, true},
        {"bloques grandes por la esquina", {5, 5, 1}, {8, 8, 1}, false, true},
        {"bloques grandes separados", {5, 5, 1}, {5, 9, 1}, false, false},
        {"bloque grande y celda en su esquina", {5, 5, 2}, {8, 2, 0}, false, true},
    };
    // clang-format on
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        Banco b({}, true);
        b.doc.mats.insertar(c.a);
        b.doc.mats.insertar(c.b);
        for (unsigned char ady : {1, 0}) {
            b.doc.adyacencia4 = ady;
            const bool esperado = ady ? c.con4 : c.con8;
            EXPECT_EQ(b.vista.bloquesAdyacentes(0, 1), esperado) << "adyacencia4 " << int(ady);
            EXPECT_EQ(b.vista.bloquesAdyacentes(1, 0), esperado) << "adyacencia4 " << int(ady);
        }
    }
}

TEST(EtiquetadoMATs, ImagenSinBloquesSoloEsperaAlFinal)
{
    Banco b({}, true);
    b.ventana.pulsar(Accion::paso);
    b.vista.ejecutar(ids::pasoSiguiente);
    EXPECT_EQ(b.ventana.mensajesProcesados, 1);
    EXPECT_TRUE(b.ventana.enVivo.llamadas.empty());
    EXPECT_EQ(b.doc.etiqMATs.numElementos(), 0);
    EXPECT_EQ(b.ventana.pasos.front(), "Etiquetado terminado: no hay componentes.");
}

// Blocks of "#.#" over "###", in raster order. With 4-adjacency the two
// strokes get labels 1 and 2; the bottom middle block joins them, so every
// block labelled 2 is relabelled 1 and drawn again.
TEST(EtiquetadoMATs, FusionConLaEtiquetaMenor)
{
    Banco b({"#.#", "###"}, true);
    ASSERT_EQ(b.bloques(), "(0,0,0)(0,2,0)(1,0,0)(1,1,0)(1,2,0)");
    std::vector<std::string> rellenos;
    auto mirar = [&] {
        const auto celdas = dobles::celdasDibujadas(b.ventana.enVivo.etiquetas(), b.vista.metricas().margenX,
                                                    b.vista.metricas().margenY, b.vista.metricas().tamCelda);
        rellenos.push_back(dobles::textoCeldas(celdas));
        b.ventana.enVivo.limpiar();
    };
    b.ventana.alPulsar(mirar);
    b.ventana.pulsar(Accion::paso, 14); // 7 labels written, two pauses each
    b.ventana.pulsar(Accion::paso);
    b.vista.ejecutar(ids::pasoSiguiente);
    mirar();
    EXPECT_EQ(b.ventana.mensajesProcesados, 16);
    EXPECT_FALSE(b.ventana.guionAgotado);
    EXPECT_EQ(rellenos, (std::vector<std::string>{"", "0,0=1 1,0=1 0,2=2 1,2=2 1,1=1 0,2=1 1,2=1"}));
    EXPECT_EQ(b.etiquetas(), "1 1 1 1 1");

    const std::vector<std::string> pasos(b.ventana.pasos.begin(), b.ventana.pasos.end());
    ASSERT_EQ(pasos.size(), 17u); // one per pause, the end, then idle
    EXPECT_EQ(pasos[0], "Bloque 0 (centro en fila 0, columna 0, radio 0): recibe la etiqueta nueva 1.");
    EXPECT_EQ(pasos[1], "Bloque 0 relleno con la etiqueta 1.");
    EXPECT_EQ(pasos[2], "Bloque 2 (centro en fila 1, columna 0, radio 0): toca el bloque 0 y toma su etiqueta 1.");
    EXPECT_EQ(pasos[10],
              "Bloque 1 (centro en fila 0, columna 2, radio 0): los bloques 3 y 4 se tocan y la etiqueta 2 pasa a 1.");
    EXPECT_EQ(pasos[14], "Etiquetado terminado: 1 componente; etiqueta final 1.");
    EXPECT_EQ(pasos[15], "Fin del etiquetado: la imagen vuelve a mostrarse sin etiquetas.");
}

// Each label written: green outline, pause, grey cells, pause, red outline.
TEST(EtiquetadoMATs, DosPausasPorEtiqueta)
{
    Banco b({"###", "###", "###", "", "....#"}, false);
    ASSERT_EQ(b.bloques(), "(1,1,1)(4,4,0)");
    std::vector<std::string> visto;
    auto mirar = [&] {
        const auto& vivo = b.ventana.enVivo;
        std::string s;
        for (const auto& ll : vivo.llamadas)
            if (ll.tipo == TipoLlamada::linea && ll.x0 != ll.x) // horizontal sides only, enough to tell
                s += ll.color == marco::colores::verdeMAT ? "verde " : "rojo ";
        s += std::to_string(vivo.etiquetas().size()) + " celdas";
        visto.push_back(s);
        b.ventana.enVivo.limpiar();
    };
    for (int k = 0; k < 5; ++k) {
        b.ventana.alPulsar(mirar);
        b.ventana.pulsar(Accion::paso);
    }
    b.vista.ejecutar(ids::pasoSiguiente);
    EXPECT_EQ(visto, (std::vector<std::string>{"verde verde 0 celdas", "9 celdas", "rojo rojo verde verde 0 celdas",
                                               "1 celdas", "rojo rojo 0 celdas"}));
    EXPECT_EQ(b.etiquetas(), "1 2");
    EXPECT_TRUE(dobles::mismaParticion(etiquetasPorCelda(b.doc, modoMATs), dobles::componentes(b.doc, false)));
}

} // namespace

// Every label written, in order, as (block, label): the run against the
// procedure read plainly (every later block tested, every block scanned at a
// merge), on the property images and on a block list out of raster order.
// Run with nobody looking (the console's way),
// the final label of every block and the number of waits are still the
// plain procedure's: two per label written, and the final hold.
TEST(EtiquetadoMATs, MismasEtiquetasYMismoOrdenQueElProcedimientoLlano)
{
    auto llano = [](const CVedDoc& doc, const dobles::Banco& b) {
        const int n = doc.mats.numElementos();
        std::vector<int> e(n, 0);
        std::vector<std::pair<int, int>> escritas;
        int contador = 1;
        for (int i = 0; i < n; ++i) {
            if (e[i] == 0) {
                e[i] = contador++;
                escritas.push_back({i, e[i]});
            }
            for (int j = i + 1; j < n; ++j) {
                if (!b.vista.bloquesAdyacentes(i, j))
                    continue;
                if (e[j] == 0) {
                    e[j] = e[i];
                    escritas.push_back({j, e[j]});
                } else if (e[j] != e[i]) {
                    const int menor = std::min(e[i], e[j]), mayor = std::max(e[i], e[j]);
                    for (int k = 0; k < n; ++k)
                        if (e[k] == mayor) {
                            e[k] = menor;
                            escritas.push_back({k, menor});
                        }
                }
            }
        }
        return escritas;
    };
    auto ejecutada = [](dobles::Banco& b) {
        b.ventana.pulsar(Accion::paso, 20000);
        b.vista.ejecutar(ids::pasoSiguiente);
        b.ventana.guion.clear();
        std::vector<std::pair<int, int>> escritas;
        for (const EventoPaso& ev : b.ventana.eventos)
            for (const HechoPaso& h : ev.hechos)
                if (h.tipo == TipoHecho::bloqueEtiquetaNueva || h.tipo == TipoHecho::bloqueEtiquetaDeVecino
                    || h.tipo == TipoHecho::bloqueFusion)
                    escritas.push_back({h.bloque, h.etiqueta});
        return escritas;
    };

    struct SinTestigos {
        std::vector<int> etiquetas;
        int esperas = 0;
    };
    auto sinTestigos = [](const CVedDoc& original, bool adyacencia4) {
        CVedDoc doc;
        for (int k = 0; k < original.mats.numElementos(); ++k)
            doc.mats.insertar(original.mats[k]);
        leccion::VentanaAutomatica ventana;
        CVedView vista(doc, ventana);
        ventana.asignarVista(&vista);
        vista.ejecutar(ids::etiquetar);
        if (!adyacencia4)
            vista.ejecutar(ids::adyacencia);
        vista.ejecutar(ids::mats);
        vista.ejecutar(ids::pasoSiguiente);
        SinTestigos r;
        for (int k = 0; k < doc.etiqMATs.numElementos(); ++k)
            r.etiquetas.push_back(doc.etiqMATs[k]);
        r.esperas = ventana.esperas;
        return r;
    };
    auto comprobar = [&](Banco& b, bool adyacencia4) {
        const auto esperadas = llano(b.doc, b);
        const SinTestigos solo = sinTestigos(b.doc, adyacencia4);
        EXPECT_EQ(ejecutada(b), esperadas);
        std::vector<int> finales(static_cast<std::size_t>(b.doc.mats.numElementos()), 0);
        for (const auto& [bloque, etiqueta] : esperadas)
            finales[static_cast<std::size_t>(bloque)] = etiqueta;
        EXPECT_EQ(solo.etiquetas, finales);
        EXPECT_EQ(solo.esperas, 2 * static_cast<int>(esperadas.size()) + 1);
    };

    std::vector<std::pair<std::string, std::vector<std::string>>> imagenes;
    for (const char* nombre : {"tablero", "rayas", "espiral", "peine", "lleno"})
        imagenes.push_back({nombre, dobles::imagenEstructurada(nombre)});
    imagenes.push_back({"escalera", dobles::imagenEscalera()});
    imagenes.push_back({"desplazadas", dobles::imagenTramosDesplazados()});
    for (const bool adyacencia4 : {true, false}) {
        for (const auto& [nombre, filas] : imagenes) {
            SCOPED_TRACE(nombre + (adyacencia4 ? std::string(", 4") : std::string(", 8")));
            Banco b(filas, adyacencia4);
            comprobar(b, adyacencia4);
        }
        for (const double densidad : {0.3, 0.6, 0.85})
            for (unsigned semilla = 1; semilla <= 4; ++semilla) {
                SCOPED_TRACE("aleatoria " + std::to_string(densidad) + "/" + std::to_string(semilla));
                Banco b({}, adyacencia4);
                dobles::prepararAleatoria(b.doc, semilla, densidad);
                comprobar(b, adyacencia4);
            }
        // Out of raster order: a block below comes first, and one row runs right to left.
        SCOPED_TRACE("fuera de orden");
        Banco b({}, adyacencia4);
        for (const BloqueMAT bl : {BloqueMAT{20, 4, 1}, BloqueMAT{2, 9, 0}, BloqueMAT{2, 8, 0}, BloqueMAT{3, 7, 0},
                                   BloqueMAT{19, 6, 0}, BloqueMAT{2, 30, 1}, BloqueMAT{18, 2, 0}})
            b.doc.mats.insertar(bl);
        comprobar(b, adyacencia4);
    }
}
