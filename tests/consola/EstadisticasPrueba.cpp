// SPDX-License-Identifier: GPL-3.0-or-later
// `--estadisticas`: the measures of every component of a run, checked against
// an independent flood fill on random images, for every algorithm.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "consola/Consola.h"
#include "dobles/Imagenes.h"

namespace {

constexpr int tam = CVedDoc::tam;

// The lines a flood fill gives, in the order of the smallest label each component
// gets; the labels themselves are read off the program's own grid.
std::vector<std::string> esperadas(const dobles::Rejilla& componentes, const dobles::Rejilla& etiquetas)
{
    struct Medida {
        int area = 0, f1 = tam, f2 = -1, c1 = tam, c2 = -1;
        double sf = 0, sc = 0;
        int etiqueta = 0;
    };
    std::map<int, Medida> m;
    for (int f = 0; f < tam; ++f)
        for (int c = 0; c < tam; ++c)
            if (const int k = componentes[f][c]) {
                Medida& x = m[k];
                ++x.area;
                x.f1 = std::min(x.f1, f);
                x.f2 = std::max(x.f2, f);
                x.c1 = std::min(x.c1, c);
                x.c2 = std::max(x.c2, c);
                x.sf += f;
                x.sc += c;
                x.etiqueta = etiquetas[f][c];
            }
    std::map<int, std::string> porEtiqueta;
    for (const auto& [k, x] : m) {
        char linea[160];
        std::snprintf(linea, sizeof linea, "componente %d: area %d, filas %d-%d, columnas %d-%d, centro (%.2f, %.2f)",
                      x.etiqueta, x.area, x.f1, x.f2, x.c1, x.c2, x.sf / x.area, x.sc / x.area);
        porEtiqueta[x.etiqueta] = linea;
    }
    std::vector<std::string> r;
    for (const auto& [e, l] : porEtiqueta)
        r.push_back(l);
    r.push_back("componentes: " + std::to_string(m.size()));
    return r;
}

TEST(Estadisticas, CadaComponenteConSuAreaSuCajaYSuCentroComoLasDaUnRellenoIndependiente)
{
    const std::string archivo =
        (std::filesystem::temp_directory_path() / ("ved-estadisticas-" + std::to_string(::getpid()) + ".ved")).string();
    for (const unsigned semilla : {1u, 2u, 3u}) {
        for (const double densidad : {0.3, 0.55}) {
            CVedDoc doc;
            dobles::prepararAleatoria(doc, semilla, densidad);
            ASSERT_TRUE(doc.alGuardarDocumento(archivo));
            for (const int algoritmo : {1, 2, 3, 4})
                for (const bool cuatro : {true, false}) {
                    SCOPED_TRACE(::testing::Message() << "semilla " << semilla << ", densidad " << densidad
                                                      << ", algoritmo " << algoritmo << ", 4-ady " << cuatro);
                    consola::Orden orden;
                    orden.modo = consola::Modo::etiquetar;
                    orden.archivo = archivo;
                    orden.algoritmo = algoritmo;
                    orden.adyacencia4 = cuatro;
                    orden.estadisticas = true;
                    std::ostringstream salida, errores;
                    ASSERT_EQ(consola::etiquetar(orden, salida, errores), consola::salidaBien) << errores.str();

                    std::istringstream lineas(salida.str());
                    const dobles::Rejilla etiquetas = dobles::leerRejilla(lineas);
                    std::vector<std::string> resto;
                    for (std::string l; std::getline(lineas, l);)
                        if (!l.empty())
                            resto.push_back(l);
                    const dobles::Rejilla relleno = dobles::componentes(doc, cuatro);
                    ASSERT_TRUE(dobles::mismaParticion(etiquetas, relleno));
                    EXPECT_EQ(resto, esperadas(relleno, etiquetas));
                }
        }
    }
    std::filesystem::remove(archivo);
}

} // namespace
