// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "tads/vectdin.h"

namespace {

std::vector<int> contenido(VectDin<int>& v)
{
    std::vector<int> r;
    for (int i = 0; i < v.numElementos(); ++i)
        r.push_back(v[i]);
    return r;
}

TEST(VectDin, LaCapacidadSubeYBajaDeCuatroEnCuatro)
{
    VectDin<int> v;
    EXPECT_EQ(v.numElementos(), 0);
    EXPECT_EQ(v.capacidad, 4);

    std::vector<int> capacidades;
    for (int i = 0; i < 9; ++i) {
        v.insertar(i);
        capacidades.push_back(v.capacidad);
    }
    EXPECT_EQ(capacidades, (std::vector<int>{4, 4, 4, 4, 8, 8, 8, 8, 12}));
    EXPECT_EQ(contenido(v), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

    // A block is given back only once all 4 of its slots are free.
    v.eliminar(8);
    EXPECT_EQ(v.capacidad, 8);
    for (int i = 7; i >= 4; --i)
        v.eliminar(i);
    EXPECT_EQ(v.capacidad, 4);
    EXPECT_EQ(contenido(v), (std::vector<int>{0, 1, 2, 3}));
    for (int i = 3; i >= 0; --i)
        v.eliminar(i);
    EXPECT_EQ(v.numElementos(), 0);
    EXPECT_EQ(v.capacidad, 0);

    v.insertar(42);
    EXPECT_EQ(v.capacidad, 4);
    EXPECT_EQ(contenido(v), (std::vector<int>{42}));
}

// `vaciar` is removal from the last position down to 0, whatever the element
// type: the counts it leaves, and what the next insertions find, are those of
// the removals one by one, also after removals from the middle.
TEST(VectDin, VaciarDejaLoQueDejanLasEliminacionesDesdeElFinal)
{
    for (const int n : {0, 1, 3, 4, 5, 8, 9, 13, 40}) {
        for (const bool delMedio : {false, true}) {
            SCOPED_TRACE(std::to_string(n) + (delMedio ? " con huecos" : ""));
            VectDin<int> vaciado, aMano;
            VectDin<std::string> textos, textosAMano; // not a plain type: removals one by one
            for (int i = 0; i < n; ++i) {
                for (VectDin<int>* v : {&vaciado, &aMano})
                    v->insertar(i + 1);
                for (VectDin<std::string>* v : {&textos, &textosAMano})
                    v->insertar(std::to_string(i));
            }
            if (delMedio && n > 2)
                for (int k = 0; k < 2; ++k) {
                    vaciado.eliminar(1);
                    aMano.eliminar(1);
                }
            vaciar(vaciado);
            for (int i = aMano.numElementos() - 1; i >= 0; --i)
                aMano.eliminar(i);
            vaciar(textos);
            for (int i = textosAMano.numElementos() - 1; i >= 0; --i)
                textosAMano.eliminar(i);
            EXPECT_EQ(vaciado.numElementos(), 0);
            EXPECT_EQ(vaciado.capacidad, aMano.capacidad);
            EXPECT_EQ(textos.numElementos(), 0);
            EXPECT_EQ(textos.capacidad, textosAMano.capacidad);
            for (int i = 0; i < 6; ++i) {
                vaciado.insertar(7);
                aMano.insertar(7);
                ASSERT_EQ(vaciado.capacidad, aMano.capacidad) << "tras insertar " << i;
            }
            // Within storage the array already had, the slots the insertions
            // opened read as new ones (zero for an int).
            if (n >= 8) {
                for (int i = vaciado.numElementos(); i < vaciado.capacidad; ++i)
                    EXPECT_EQ(vaciado.datos[i], 0) << "hueco " << i;
            }
        }
    }
}

TEST(VectDin, EliminarDesplazaLosSiguientesYModificarSustituye)
{
    VectDin<char> v;
    for (char c : {'a', 'b', 'c'})
        v.insertar(c);
    v.eliminar(0);
    ASSERT_EQ(v.numElementos(), 2);
    EXPECT_EQ(v[0], 'b');
    EXPECT_EQ(v[1], 'c');

    v.modificar(1, 'z');
    v[0] = 'y'; // element access is writable
    EXPECT_EQ(v[0], 'y');
    EXPECT_EQ(v[1], 'z');

    VectDin<int> w;
    for (int i = 0; i < 6; ++i)
        w.insertar(i * 10);
    w.eliminar(2);
    EXPECT_EQ(contenido(w), (std::vector<int>{0, 10, 30, 40, 50}));
}

TEST(VectDin, LaCopiaTieneLaMismaCapacidadYAlmacenPropio)
{
    VectDin<int> v;
    for (int i = 0; i < 6; ++i)
        v.insertar(i);
    v.eliminar(5); // 5 elements in 8 slots: the copy keeps the spare slots

    VectDin<int> copia(v);
    EXPECT_EQ(copia.capacidad, 8);
    EXPECT_EQ(copia.numElementos(), 5);
    EXPECT_NE(copia.datos, v.datos);

    copia[0] = 99;
    copia.insertar(7);
    EXPECT_EQ(contenido(v), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(contenido(copia), (std::vector<int>{99, 1, 2, 3, 4, 7}));
}

// Storage holds exactly `capacidad` live elements, the unused ones
// default-constructed, through growth, shrinking, copies and destruction.
struct Contado {
    static inline int vivos = 0;
    int valor = -1;
    Contado() { ++vivos; }
    Contado(const Contado& o) : valor(o.valor) { ++vivos; }
    Contado& operator=(const Contado& o) = default;
    ~Contado() { --vivos; }
};

TEST(VectDin, ElAlmacenTieneSiempreCapacidadElementosConstruidos)
{
    {
        VectDin<Contado> v;
        EXPECT_EQ(Contado::vivos, 4);
        Contado c;
        for (int i = 0; i < 9; ++i) {
            c.valor = i;
            v.insertar(c);
            EXPECT_EQ(Contado::vivos, v.capacidad + 1) << "tras insertar " << i;
        }
        VectDin<Contado> copia(v);
        EXPECT_EQ(Contado::vivos, 2 * v.capacidad + 1);
        for (int i = 8; i >= 0; --i) {
            v.eliminar(i);
            EXPECT_EQ(Contado::vivos, v.capacidad + copia.capacidad + 1) << "tras eliminar " << i;
        }
        EXPECT_EQ(copia[8].valor, 8);
        EXPECT_EQ(copia.datos[copia.capacidad - 1].valor, -1); // unused slot, default-constructed
    }
    EXPECT_EQ(Contado::vivos, 0);

    // Par copies as plain bytes; its unused slots still read (0, 0).
    VectDin<Par> pares;
    for (int i = 1; i <= 5; ++i)
        pares.insertar(Par(i, i + 1));
    ASSERT_EQ(pares.capacidad, 8);
    EXPECT_EQ(pares[4].segundo, 6);
    for (int i = 5; i < 8; ++i) {
        EXPECT_EQ(pares.datos[i].primero, 0);
        EXPECT_EQ(pares.datos[i].segundo, 0);
    }
}

TEST(VectDin, OrdenarEsEstableYSoloMiraElPrimero)
{
    VectDin<Par> v;
    v.insertar(Par(3, 'x'));
    v.insertar(Par(1, 'y'));
    v.insertar(Par(3, 'z'));
    v.insertar(Par(1, 'w'));
    v.insertar(Par(-2, 'v'));
    v.ordenar();

    std::vector<std::pair<int, int>> r;
    for (int i = 0; i < v.numElementos(); ++i)
        r.emplace_back(v[i].primero, v[i].segundo);
    EXPECT_EQ(r, (std::vector<std::pair<int, int>>{{-2, 'v'}, {1, 'y'}, {1, 'w'}, {3, 'x'}, {3, 'z'}}));

    VectDin<Par> vacio;
    vacio.ordenar();
    EXPECT_EQ(vacio.numElementos(), 0);
    EXPECT_FALSE(Par(1, 9) < Par(1, 0));
    EXPECT_EQ(Par().primero, 0);
    EXPECT_EQ(Par().segundo, 0);
}

// The report names the condition, the source and the documented line, then stops.
TEST(VectDinMuerte, CadaComprobacionInformaDeSuCondicionYLinea)
{
    const char* const eliminar = "Aserción fallida: pos>=0 && pos <nelem, archivo tads/vectdin, línea 205";
    const char* const modificar = "Aserción fallida: pos>=0 && pos <nelem, archivo tads/vectdin, línea 197";
    const char* const acceso = "Aserción fallida: n >= 0 && n < nelem, archivo tads/vectdin, línea 270";

    auto conTres = [] {
        VectDin<int> v;
        for (int i = 0; i < 3; ++i)
            v.insertar(i);
        return v;
    };

    // clang-format off
    EXPECT_DEATH({ auto v = conTres(); v.eliminar(3); }, eliminar);
    EXPECT_DEATH({ auto v = conTres(); v.eliminar(-1); }, eliminar);
    EXPECT_DEATH({ VectDin<int> v; v.eliminar(0); }, eliminar);
    EXPECT_DEATH({ auto v = conTres(); v.modificar(3, 0); }, modificar);
    EXPECT_DEATH({ auto v = conTres(); v.modificar(-1, 0); }, modificar);
    EXPECT_DEATH({ auto v = conTres(); (void)v[3]; }, acceso);
    EXPECT_DEATH({ auto v = conTres(); (void)v[-1]; }, acceso);
    EXPECT_DEATH({ const auto v = conTres(); (void)v[3]; }, acceso);
    // clang-format on
}

} // namespace
