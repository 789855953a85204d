// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "tads/ReservaNodos.h"

namespace {

struct Nodo {
    int valor;
    Nodo* a;
    Nodo* b;
};
using Reserva = tads::ReservaNodos<sizeof(Nodo), alignof(Nodo)>;

// More slots than one block holds: all distinct, aligned, and none overwrites another.
TEST(ReservaNodos, HuecosDistintosQueNoSePisan)
{
    std::vector<Nodo*> nodos;
    for (int i = 0; i < 600; ++i) {
        auto* n = static_cast<Nodo*>(Reserva::tomar(sizeof(Nodo)));
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(n) % alignof(Nodo), 0u);
        *n = {i, n, nullptr};
        nodos.push_back(n);
    }
    EXPECT_EQ(std::set<Nodo*>(nodos.begin(), nodos.end()).size(), nodos.size());
    for (int i = 0; i < 600; ++i) {
        EXPECT_EQ(nodos[i]->valor, i);
        EXPECT_EQ(nodos[i]->a, nodos[i]);
    }
    for (Nodo* n : nodos)
        Reserva::devolver(n, sizeof(Nodo));
    Reserva::devolver(nullptr, sizeof(Nodo)); // as delete of a null pointer: nothing

#ifndef TADS_RESERVA_DIRECTA
    // The slot given back last is the next one taken.
    void* p = Reserva::tomar(sizeof(Nodo));
    EXPECT_EQ(p, nodos.back());
    Reserva::devolver(p, sizeof(Nodo));
#endif
}

// A size other than the slot's (a derived class) goes to the heap and back.
TEST(ReservaNodos, OtroTamanoVaAlMontonGeneral)
{
    void* p = Reserva::tomar(3 * sizeof(Nodo));
    static_cast<char*>(p)[3 * sizeof(Nodo) - 1] = 1;
    Reserva::devolver(p, 3 * sizeof(Nodo));
}

} // namespace
