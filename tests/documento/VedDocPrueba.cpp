// SPDX-License-Identifier: GPL-3.0-or-later
// The document's own steps: new document and the rebuild after edits.

#include <gtest/gtest.h>

#include "dobles/Imagenes.h"
#include "dobles/VentanaGuionada.h"
#include "documento/Decodificar.h"
#include "marco/Vista.h"

namespace {

using decodificar::texto;

// A view that only counts the repaints its document asks for.
class VistaMuda : public marco::Vista {
public:
    marco::Tamano extension() override { return {}; }
    void dibujar(marco::Superficie&) override {}
};

struct ConVista : testing::Test {
    CVedDoc doc;
    VistaMuda vista;
    dobles::VentanaGuionada ventana;
    ConVista()
    {
        vista.asignarVentana(&ventana);
        doc.agregarVista(&vista);
    }
};

TEST(VedDoc, ElConstructorEmpiezaEnEdicionConCuatroAdyacenciaYTodoVacio)
{
    CVedDoc doc;
    EXPECT_EQ(doc.tam, 32);
    EXPECT_EQ(doc.modo, modoEdicion);
    EXPECT_EQ(doc.adyacencia4, 1);
    EXPECT_FALSE(doc.estaModificado());
    for (int f = 0; f < CVedDoc::tam; ++f) {
        EXPECT_EQ(doc.secuencias[f].numElementos(), 0);
        EXPECT_EQ(doc.etiqSecuencias[f].numElementos(), 0);
        EXPECT_TRUE(doc.arboles[f].esVacio());
        EXPECT_TRUE(doc.etiqArboles[f].esVacio());
    }
    EXPECT_TRUE(doc.cuaternario.esVacio());
    EXPECT_TRUE(doc.etiqCuaternario.esVacio());
    EXPECT_EQ(doc.mats.numElementos(), 0);
    EXPECT_EQ(doc.etiqMATs.numElementos(), 0);
}

TEST_F(ConVista, ElDocumentoNuevoEsFondoYNoTocaModoAdyacenciaNiEtiquetas)
{
    dobles::prepararAleatoria(doc, 7, 0.5);
    doc.modo = modoMATs;
    doc.adyacencia4 = 0;
    doc.ponerModificado();
    doc.ponerRuta("/tmp/antes.ved");
    doc.filasModificadas[3] = 1;
    doc.etiqMATs.insertar(5);
    doc.etiqSecuencias[2].insertar(8);
    doc.etiqArboles[4] = ArbolBinario(9);
    doc.etiqCuaternario = ArbolCuaternario(3);
    const int repintes = ventana.invalidaciones;

    ASSERT_TRUE(doc.alNuevoDocumento());

    EXPECT_EQ(dobles::textoImagen(doc), dobles::textoImagen(CVedDoc{}));
    for (int f = 0; f < CVedDoc::tam; ++f) {
        EXPECT_EQ(texto(doc.secuencias[f]), "0 32") << "fila " << f;
        EXPECT_EQ(texto(doc.arboles[f]), "0") << "fila " << f;
        EXPECT_EQ(doc.filasModificadas[f], 0) << "fila " << f;
    }
    EXPECT_EQ(texto(doc.cuaternario), "0");
    EXPECT_EQ(doc.mats.numElementos(), 0);
    EXPECT_FALSE(doc.estaModificado());
    EXPECT_EQ(doc.ruta(), ""); // a new image has no file yet
    EXPECT_EQ(doc.modo, modoMATs);
    EXPECT_EQ(doc.adyacencia4, 0);
    EXPECT_EQ(texto(doc.etiqArboles[4]), "9");
    EXPECT_EQ(texto(doc.etiqCuaternario), "3");
    EXPECT_EQ(doc.etiqMATs.numElementos(), 1);
    EXPECT_EQ(doc.etiqSecuencias[2].numElementos(), 1);
    EXPECT_EQ(ventana.invalidaciones, repintes); // the framework redraws a new document itself
}

TEST_F(ConVista, SinFilasMarcadasSoloSeRecalculanMATsYCuaternario)
{
    dobles::prepararImagen(doc, {});
    const char* const fila9 = ".....###";
    dobles::dibujarImagen(doc, {"", "", "", "", "", "", "", "", "", fila9}); // not marked
    const int repintes = ventana.invalidaciones;

    doc.actualizarRepresentaciones();

    EXPECT_EQ(texto(doc.secuencias[9]), "0 32"); // stale on purpose: the row was not marked
    EXPECT_EQ(texto(doc.arboles[9]), "0");
    EXPECT_EQ(texto(doc.mats), "(9,5)r0 (9,6)r0 (9,7)r0");
    EXPECT_EQ(decodificar::comprobarCuaternario(doc.cuaternario, decodificar::imagenDe(doc)), "");
    EXPECT_EQ(ventana.invalidaciones, repintes + 1);
}

TEST_F(ConVista, EditarUnaCeldaReconstruyeSoloSuFila)
{
    dobles::prepararImagen(doc, dobles::imagenEstructurada("rayas"));
    const Secuencia* secuencias[CVedDoc::tam];
    const char* datosSecuencia[CVedDoc::tam];
    const NodoBinario* raices[CVedDoc::tam];
    for (int f = 0; f < CVedDoc::tam; ++f) {
        secuencias[f] = &doc.secuencias[f];
        datosSecuencia[f] = doc.secuencias[f].datos;
        raices[f] = doc.arboles[f].raiz.get();
    }

    // What the view does on a press at row 5, column 31, then the release.
    doc.imagen[5][31] = 1;
    doc.ponerModificado();
    doc.filasModificadas[5] = 1;
    doc.actualizarRepresentaciones();

    EXPECT_EQ(texto(doc.secuencias[5]), "0 31 1");
    EXPECT_EQ(texto(doc.arboles[5]), "-1 0 -1 0 -1 0 -1 0 -1 0 1");
    EXPECT_EQ(doc.filasModificadas[5], 0);
    EXPECT_TRUE(doc.estaModificado());
    for (int f = 0; f < CVedDoc::tam; ++f) {
        if (f == 5)
            continue;
        EXPECT_EQ(&doc.secuencias[f], secuencias[f]);
        EXPECT_EQ(doc.secuencias[f].datos, datosSecuencia[f]) << "fila " << f << " reencoded";
        EXPECT_EQ(doc.arboles[f].raiz.get(), raices[f]) << "fila " << f << " rebuilt";
    }
    EXPECT_NE(doc.arboles[5].raiz.get(), raices[5]);
    EXPECT_EQ(decodificar::comprobarCuaternario(doc.cuaternario, decodificar::imagenDe(doc)), "");
    EXPECT_EQ(texto(doc.mats), decodificar::matsEsperados(decodificar::imagenDe(doc)));
}

// A document kept for one tree mode hands its trees to the run instead of
// copying them; whatever reads them next, a second run, a rebuild after a
// one-row edit or a document back to every mode, finds the image's trees.
TEST(VedDoc, LosArbolesCedidosAUnaEjecucionSeReconstruyen)
{
    for (const int modo : {modoCuaternario, modoArbolesBinarios}) {
        SCOPED_TRACE("modo " + std::to_string(modo));
        // The trees of the mode, the document's own or the run's.
        auto arboles = [modo](const CVedDoc& d, bool etiquetas) {
            if (modo == modoCuaternario)
                return texto(etiquetas ? d.etiqCuaternario : d.cuaternario);
            std::string t;
            for (int f = 0; f < CVedDoc::tam; ++f)
                t += texto(etiquetas ? d.etiqArboles[f] : d.arboles[f]) + " | ";
            return t;
        };
        auto ceder = [modo](CVedDoc& d) {
            if (modo == modoCuaternario)
                d.prepararEtiquetasCuaternario();
            else
                for (int f = 0; f < CVedDoc::tam; ++f)
                    d.prepararEtiquetasArbol(f);
        };
        CVedDoc todo, uno;
        uno.soloModo = modo;
        dobles::prepararAleatoria(todo, 11, 0.5);
        dobles::prepararAleatoria(uno, 11, 0.5);

        // Twice without a rebuild: the second run gets the trees, not the first run's labels.
        ceder(uno);
        uno.etiqCuaternario = ArbolCuaternario(7);
        for (ArbolBinario& a : uno.etiqArboles)
            a = ArbolBinario(7);
        ceder(uno);
        ceder(todo);
        EXPECT_EQ(arboles(uno, true), arboles(todo, false));
        EXPECT_EQ(arboles(todo, true), arboles(todo, false));

        // A one-cell edit, then the rebuild: every row's tree is there, not only the edited one's.
        for (CVedDoc* d : {&todo, &uno}) {
            d->imagen[4][9] = static_cast<signed char>(1 - d->imagen[4][9]);
            d->filasModificadas[4] = 1;
            d->actualizarRepresentaciones();
        }
        EXPECT_EQ(arboles(uno, false), arboles(todo, false));

        // Handed over again, then kept for every mode: its trees are the image's.
        ceder(uno);
        uno.soloModo = modoEdicion;
        ceder(uno);
        EXPECT_EQ(arboles(uno, false), arboles(todo, false));
        EXPECT_EQ(arboles(uno, true), arboles(todo, false));
    }
}

} // namespace
