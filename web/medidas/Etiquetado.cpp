// SPDX-License-Identifier: GPL-3.0-or-later
// Time of one labeling run the console's way (a window that answers every
// wait at once), per algorithm and adjacency, for each PBM file given. The
// same source builds natively and as WebAssembly, so the two can be compared.
//   etiquetado ARCHIVO.pbm...   →  "algoritmo adyacencia archivo microsegundos"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "leccion/VentanaAutomatica.h"
#include "documento/Celdas.h"
#include "documento/Pbm.h"
#include "documento/VedDoc.h"
#include "recursos.h"
#include "vista/VedView.h"

int main(int argc, char** argv)
{
    const int algoritmos[] = {ids::secuencias, ids::arbolesBinarios, ids::mats, ids::arbolesCuaternarios};
    const char* const nombres[] = {"secuencias", "arboles", "mats", "cuaternario"};
    for (int a = 1; a < argc; ++a) {
        std::ifstream f(argv[a], std::ios::binary);
        std::stringstream bytes;
        bytes << f.rdbuf();
        Celdas celdas{};
        std::string motivo;
        if (!leerPbm(bytes.str(), celdas, motivo)) {
            std::cerr << argv[a] << ": " << motivo << '\n';
            return 1;
        }
        for (int m = 0; m < 4; ++m)
            for (const int ady : {4, 8}) {
                using reloj = std::chrono::steady_clock;
                const auto corrida = [&] {
                    CVedDoc doc;
                    doc.imagen = celdas;
                    doc.filasModificadas.fill(1);
                    doc.actualizarRepresentaciones();
                    doc.adyacencia4 = ady == 4 ? 1 : 0;
                    leccion::VentanaAutomatica ventana;
                    CVedView vista(doc, ventana);
                    ventana.asignarVista(&vista);
                    const auto t0 = reloj::now();
                    vista.ejecutar(ids::etiquetar);
                    vista.ejecutar(algoritmos[m]);
                    vista.ejecutar(ids::pasoSiguiente);
                    return std::chrono::duration<double>(reloj::now() - t0).count();
                };
                // Warmed up first; then the best of seven batches, which
                // leaves out the other work of a shared machine.
                for (int i = 0; i < 50; ++i)
                    corrida();
                double mejor = 1e9;
                for (int lote = 0; lote < 7; ++lote) {
                    double total = 0;
                    int veces = 0;
                    while (total < 0.05) {
                        total += corrida();
                        ++veces;
                    }
                    mejor = std::min(mejor, total / veces);
                }
                const double media = mejor;
                std::cout << nombres[m] << ' ' << ady << ' ' << argv[a] << ' ' << media * 1e6 << '\n';
            }
    }
    return 0;
}
