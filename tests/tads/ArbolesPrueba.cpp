// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tads/ArbolBinario.h"
#include "tads/ArbolCuaternario.h"

namespace {

// Leaves print as their value, inner nodes as "(value children...)", empty trees as "·".
std::string forma(const ArbolBinario& a)
{
    if (a.esVacio())
        return "·";
    if (a.hijoIzq().esVacio() && a.hijoDer().esVacio())
        return std::to_string(a.valorRaiz());
    return "(" + std::to_string(a.valorRaiz()) + " " + forma(a.hijoIzq()) + " " + forma(a.hijoDer()) + ")";
}

std::string forma(const ArbolCuaternario& a)
{
    if (a.esVacio())
        return "·";
    std::string hijos;
    bool hoja = true;
    for (int k = 0; k < 4; ++k) {
        hijos += " " + forma(a.hijo(k));
        hoja = hoja && a.hijo(k).esVacio();
    }
    return hoja ? std::to_string(a.valorRaiz()) : "(" + std::to_string(a.valorRaiz()) + hijos + ")";
}

TEST(ArbolBinario, HojaYConstruccionDesdeSubarbolesCopiados)
{
    ArbolBinario vacio;
    EXPECT_TRUE(vacio.esVacio());

    ArbolBinario hoja(7);
    ASSERT_FALSE(hoja.esVacio());
    EXPECT_EQ(hoja.valorRaiz(), 7);
    EXPECT_TRUE(hoja.hijoIzq().esVacio()); // a leaf still owns two empty subtrees
    EXPECT_TRUE(hoja.hijoDer().esVacio());

    ArbolBinario izq(1), der(ArbolBinario(2), -1, ArbolBinario(3));
    ArbolBinario a(izq, -1, der);
    EXPECT_EQ(forma(a), "(-1 1 (-1 2 3))");

    // The arguments were copied, not taken over.
    izq.modificarRaiz(9);
    der.hijoIzq().modificarRaiz(9);
    EXPECT_EQ(forma(a), "(-1 1 (-1 2 3))");
    EXPECT_EQ(forma(der), "(-1 9 3)");
}

TEST(ArbolBinario, CopiaYAsignacionSonProfundas)
{
    const ArbolBinario original(ArbolBinario(ArbolBinario(4), -1, ArbolBinario(5)), -1, ArbolBinario(6));

    ArbolBinario copia(original);
    copia.hijoIzq().hijoDer().valorRaiz() = 50;
    EXPECT_EQ(forma(original), "(-1 (-1 4 5) 6)");
    EXPECT_EQ(forma(copia), "(-1 (-1 4 50) 6)");

    ArbolBinario destino(ArbolBinario(1), -1, ArbolBinario(2));
    destino = original;
    EXPECT_EQ(forma(destino), "(-1 (-1 4 5) 6)");
    EXPECT_NE(destino.raiz.get(), original.raiz.get());
    destino.hijoDer().modificarRaiz(60);
    EXPECT_EQ(forma(original), "(-1 (-1 4 5) 6)");
}

TEST(ArbolBinario, AsignarUnSubarbolPropioConservaElSubarbol)
{
    // Replacing a tree by one of its own subtrees (as a walk down a row tree
    // might) must copy the subtree before the old nodes go.
    ArbolBinario a(ArbolBinario(ArbolBinario(4), -1, ArbolBinario(5)), -1, ArbolBinario(6));
    a = a.hijoIzq();
    EXPECT_EQ(forma(a), "(-1 4 5)");
    a = a.hijoDer();
    EXPECT_EQ(forma(a), "5");
}

TEST(ArbolBinario, AutoasignacionYAsignacionDeVacio)
{
    ArbolBinario a(ArbolBinario(1), -1, ArbolBinario(0));
    NodoBinario* raiz = a.raiz.get();
    ArbolBinario& mismo = a;
    a = mismo;
    EXPECT_EQ(a.raiz.get(), raiz);
    EXPECT_EQ(forma(a), "(-1 1 0)");

    a = ArbolBinario();
    EXPECT_TRUE(a.esVacio());
    ArbolBinario b;
    b = a; // both empty: nothing happens
    EXPECT_TRUE(b.esVacio());
    ArbolBinario c(a);
    EXPECT_TRUE(c.esVacio());
}

// Moves hand the very nodes over and leave the source empty; a tree can be
// replaced by one of its own subtrees this way too.
TEST(ArbolBinario, MoverEntregaLosNodos)
{
    ArbolBinario izq(ArbolBinario(4), -1, ArbolBinario(5)), der(6);
    const NodoBinario* nodoIzq = izq.raiz.get();
    const NodoBinario* nodoDer = der.raiz.get();
    ArbolBinario a(std::move(izq), -1, std::move(der));
    EXPECT_EQ(forma(a), "(-1 (-1 4 5) 6)");
    EXPECT_EQ(a.hijoIzq().raiz.get(), nodoIzq);
    EXPECT_EQ(a.hijoDer().raiz.get(), nodoDer);
    EXPECT_TRUE(izq.esVacio());
    EXPECT_TRUE(der.esVacio());

    const NodoBinario* raiz = a.raiz.get();
    ArbolBinario b(std::move(a));
    EXPECT_EQ(b.raiz.get(), raiz);
    EXPECT_TRUE(a.esVacio());

    ArbolBinario c(1);
    c = std::move(b);
    EXPECT_EQ(c.raiz.get(), raiz);
    EXPECT_TRUE(b.esVacio());

    ArbolBinario& mismo = c;
    c = std::move(mismo);
    EXPECT_EQ(c.raiz.get(), raiz);

    c = std::move(c.hijoIzq());
    EXPECT_EQ(c.raiz.get(), nodoIzq);
    EXPECT_EQ(forma(c), "(-1 4 5)");
}

// A copy keeps its nodes in one block; its subtrees can still be assigned to,
// moved out of and replaced many times over, and each keeps its own value.
TEST(ArbolBinario, SubarbolesDeUnaCopiaSeAsignanYSeMueven)
{
    const ArbolBinario original(ArbolBinario(ArbolBinario(4), -1, ArbolBinario(5)), -1, ArbolBinario(6));
    ArbolBinario copia(original);
    for (int v = 0; v < 3; ++v)
        copia.hijoIzq().hijoDer() = ArbolBinario(ArbolBinario(v), -1, ArbolBinario(v + 1));
    EXPECT_EQ(forma(copia), "(-1 (-1 4 (-1 2 3)) 6)");
    const ArbolBinario deLaCopia(copia); // its block now holds a subtree of another
    EXPECT_EQ(forma(deLaCopia), "(-1 (-1 4 (-1 2 3)) 6)");

    // Moving a subtree out of the block copies it and leaves the place empty.
    ArbolBinario fuera(std::move(copia.hijoIzq()));
    EXPECT_EQ(forma(fuera), "(-1 4 (-1 2 3))");
    EXPECT_TRUE(copia.hijoIzq().esVacio());
    copia.hijoIzq() = std::move(fuera);
    EXPECT_TRUE(fuera.esVacio());
    copia = std::move(copia.hijoIzq().hijoDer());
    EXPECT_EQ(forma(copia), "(-1 2 3)");
    EXPECT_EQ(forma(original), "(-1 (-1 4 5) 6)");
}

TEST(Arboles, DePreordenRechazaUnaListaQueNoEsUnArbol)
{
    const int bien[] = {-1, 0, -1, 1, 0};
    EXPECT_EQ(forma(ArbolBinario::dePreorden(bien, 5)), "(-1 0 (-1 1 0))");
    EXPECT_TRUE(ArbolBinario::dePreorden(bien, 4).esVacio()); // cut short
    EXPECT_TRUE(ArbolBinario::dePreorden(bien, 0).esVacio());
    const int largo[] = {1, 0};
    EXPECT_TRUE(ArbolBinario::dePreorden(largo, 2).esVacio()); // more than one tree
    const int cuatro[] = {-1, 0, 1, -1, 2, 3, 4, 5, 1};
    EXPECT_EQ(forma(ArbolCuaternario::dePreorden(cuatro, 9)), "(-1 0 1 (-1 2 3 4 5) 1)");
    EXPECT_TRUE(ArbolCuaternario::dePreorden(cuatro, 8).esVacio());
}

// The unchecked build links every node where the checked one does, also past
// the depth it keeps open nodes for, and its tree copies and frees as any other.
TEST(Arboles, DePreordenEnteroDaElMismoArbol)
{
    const int cuatro[] = {-1, 0, 1, -1, 2, 3, 4, 5, 1};
    EXPECT_EQ(forma(ArbolCuaternario::dePreordenEntero(cuatro, 9)), "(-1 0 1 (-1 2 3 4 5) 1)");
    EXPECT_EQ(forma(ArbolCuaternario::dePreordenEntero(cuatro + 1, 1)), "0");
    EXPECT_TRUE(ArbolCuaternario::dePreordenEntero(cuatro, 0).esVacio());

    // A right-deep row tree of 100 inner nodes: each -1, then its left leaf.
    std::vector<int> hondo;
    for (int i = 0; i < 100; ++i) {
        hondo.push_back(-1);
        hondo.push_back(i % 2);
    }
    hondo.push_back(7);
    const int n = static_cast<int>(hondo.size());
    const ArbolBinario entero = ArbolBinario::dePreordenEntero(hondo.data(), n);
    EXPECT_EQ(forma(entero), forma(ArbolBinario::dePreorden(hondo.data(), n)));
    const ArbolBinario copia(entero);
    EXPECT_EQ(forma(copia), forma(entero));
}

TEST(ArbolCuaternario, HijosEnOrdenYCopiaProfunda)
{
    ArbolCuaternario hoja(3);
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(hoja.hijo(k).esVacio());

    const ArbolCuaternario a(ArbolCuaternario(0), ArbolCuaternario(1),
                             ArbolCuaternario(ArbolCuaternario(5), ArbolCuaternario(6), ArbolCuaternario(7),
                                              ArbolCuaternario(8), -1),
                             ArbolCuaternario(3), -1);
    EXPECT_EQ(forma(a), "(-1 0 1 (-1 5 6 7 8) 3)");
    EXPECT_EQ(&a.hijoNO(), &a.hijo(0));
    EXPECT_EQ(&a.hijoNE(), &a.hijo(1));
    EXPECT_EQ(&a.hijoSO(), &a.hijo(2));
    EXPECT_EQ(&a.hijoSE(), &a.hijo(3));

    ArbolCuaternario copia(a);
    copia.hijoSO().hijoSE().modificarRaiz(80);
    ArbolCuaternario asignado;
    asignado = a;
    asignado.hijoNO().valorRaiz() = 10;
    EXPECT_EQ(forma(a), "(-1 0 1 (-1 5 6 7 8) 3)");
    EXPECT_EQ(forma(copia), "(-1 0 1 (-1 5 6 7 80) 3)");
    EXPECT_EQ(forma(asignado), "(-1 10 1 (-1 5 6 7 8) 3)");
}

TEST(ArbolCuaternario, AutoasignacionSubarbolPropioYAsignacionDeVacio)
{
    ArbolCuaternario a(ArbolCuaternario(1), ArbolCuaternario(0),
                       ArbolCuaternario(ArbolCuaternario(2), ArbolCuaternario(3), ArbolCuaternario(4),
                                        ArbolCuaternario(5), -1),
                       ArbolCuaternario(1), -1);
    NodoCuaternario* raiz = a.raiz.get();
    ArbolCuaternario& mismo = a;
    a = mismo;
    EXPECT_EQ(a.raiz.get(), raiz);
    EXPECT_EQ(forma(a), "(-1 1 0 (-1 2 3 4 5) 1)");

    a = a.hijoSO();
    EXPECT_EQ(forma(a), "(-1 2 3 4 5)");
    a = ArbolCuaternario();
    EXPECT_TRUE(a.esVacio());
    ArbolCuaternario b;
    b = a;
    EXPECT_TRUE(b.esVacio());
}

TEST(ArbolCuaternario, MoverEntregaLosNodos)
{
    ArbolCuaternario hijos[4] = {ArbolCuaternario(0), ArbolCuaternario(1),
                                 ArbolCuaternario(ArbolCuaternario(5), ArbolCuaternario(6), ArbolCuaternario(7),
                                                  ArbolCuaternario(8), -1),
                                 ArbolCuaternario(3)};
    const NodoCuaternario* nodos[4];
    for (int k = 0; k < 4; ++k)
        nodos[k] = hijos[k].raiz.get();
    ArbolCuaternario a(std::move(hijos[0]), std::move(hijos[1]), std::move(hijos[2]), std::move(hijos[3]), -1);
    EXPECT_EQ(forma(a), "(-1 0 1 (-1 5 6 7 8) 3)");
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(a.hijo(k).raiz.get(), nodos[k]) << k;
        EXPECT_TRUE(hijos[k].esVacio()) << k;
    }

    const NodoCuaternario* raiz = a.raiz.get();
    ArbolCuaternario b(std::move(a));
    EXPECT_EQ(b.raiz.get(), raiz);
    EXPECT_TRUE(a.esVacio());
    ArbolCuaternario c(2);
    c = std::move(b);
    EXPECT_EQ(c.raiz.get(), raiz);
    EXPECT_TRUE(b.esVacio());
    c = std::move(c.hijoSO());
    EXPECT_EQ(c.raiz.get(), nodos[2]);
    EXPECT_EQ(forma(c), "(-1 5 6 7 8)");
}

} // namespace
