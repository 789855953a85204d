// SPDX-License-Identifier: GPL-3.0-or-later
// The bundled examples: each one named, explained, and labelled by every
// algorithm with either adjacency into exactly its connected components.

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "consola/Consola.h"
#include "dobles/Imagenes.h"
#include "documento/FuentesImagen.h"

namespace {

TEST(Ejemplos, CadaUnoTieneNombreTituloYNotaYSeEtiquetaEnCadaModo)
{
    const auto& lista = imagenes::ejemplos();
    ASSERT_GE(lista.size(), 10u);
    std::set<std::string> nombres;
    for (const imagenes::Ejemplo& e : lista) {
        SCOPED_TRACE(e.nombre);
        EXPECT_TRUE(nombres.insert(e.nombre).second) << "repeated";
        EXPECT_EQ(e.nombre.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos);
        EXPECT_FALSE(e.titulo.empty());
        EXPECT_GT(e.nota.size(), 20u);
        EXPECT_EQ(e.nota.back(), '.');

        CVedDoc doc;
        std::string motivo;
        ASSERT_TRUE(imagenes::abrir(doc, "ejemplo:" + e.nombre, motivo)) << motivo;
        EXPECT_EQ(doc.ruta(), "") << "an example opens untitled";
        EXPECT_FALSE(doc.estaModificado());
        EXPECT_NE(dobles::textoImagen(doc).find('#'), std::string::npos);
        for (const int algoritmo : {1, 2, 3, 4})
            for (const bool cuatro : {true, false}) {
                SCOPED_TRACE(::testing::Message() << "algoritmo " << algoritmo << ", 4-ady " << cuatro);
                consola::Orden orden;
                orden.modo = consola::Modo::etiquetar;
                orden.archivo = "ejemplo:" + e.nombre;
                orden.algoritmo = algoritmo;
                orden.adyacencia4 = cuatro;
                std::ostringstream salida, errores;
                ASSERT_EQ(consola::etiquetar(orden, salida, errores), consola::salidaBien) << errores.str();
                std::istringstream lineas(salida.str());
                const dobles::Rejilla etiquetas = dobles::leerRejilla(lineas);
                const dobles::Rejilla relleno = dobles::componentes(doc, cuatro);
                EXPECT_TRUE(dobles::mismaParticion(etiquetas, relleno))
                    << dobles::ladoALado(dobles::textoRejilla(etiquetas), dobles::textoRejilla(relleno));
            }
    }
}

} // namespace
