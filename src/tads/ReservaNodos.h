// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recycled storage for tree nodes and subtree objects. Trees copy deeply and
// their walks take subtrees by value, so a repaint or a labeling run creates
// and destroys thousands of small objects of four sizes; taking them from a
// per-thread stack of free slots instead of the general heap makes each one a
// couple of pointer moves. The stack is an array, not a list threaded through
// the free slots: taking a slot then reads the array, which is warm, and not
// the slot itself, which is usually cold, so a deep copy does not wait on a
// cache miss per node. Slots go back to the stack, never to the heap.
// Under AddressSanitizer every object comes from the heap as usual, so its
// checks still see every tree node.

#include <cstddef>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define TADS_RESERVA_DIRECTA 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TADS_RESERVA_DIRECTA 1
#endif
#endif

namespace tads {

// The heap's own delete, with the size where the compiler offers the sized
// form (Clang before 19 does not by default).
inline void devolverAlMonton(void* p, [[maybe_unused]] std::size_t n) noexcept
{
#ifdef __cpp_sized_deallocation
    ::operator delete(p, n);
#else
    ::operator delete(p);
#endif
}

// Slots of `Tam` bytes aligned to `Alineacion`, for a class of that size and
// alignment: its operator new and delete call `tomar` and `devolver` with the
// size they are given (any other size, a derived class's, goes to the heap).
template <std::size_t Tam, std::size_t Alineacion>
class ReservaNodos {
public:
    static void* tomar(std::size_t n)
    {
#ifdef TADS_RESERVA_DIRECTA
        return ::operator new(n);
#else
        if (n != Tam)
            return ::operator new(n);
        Pila& pila = libres();
        if (pila.libres == 0)
            rellenar(pila);
        return pila.huecos[--pila.libres];
#endif
    }

    static void devolver(void* p, std::size_t n) noexcept
    {
#ifdef TADS_RESERVA_DIRECTA
        devolverAlMonton(p, n);
#else
        if (!p)
            return;
        if (n != Tam) {
            devolverAlMonton(p, n);
            return;
        }
        Pila& pila = libres();
        if (pila.libres == pila.total && !ampliar(pila))
            return; // a slot of another thread's, and no memory to note it: it stays unused
        pila.huecos[pila.libres++] = p;
#endif
    }

private:
    struct alignas(Alineacion) Hueco {
        unsigned char bytes[Tam];
    };
    static constexpr std::size_t huecosPorBloque = 256;

    // The free slots of this thread. `total` is the room in `huecos`: one
    // place for every slot this thread has made, so giving back its own
    // slots never needs more.
    struct Pila {
        void** huecos = nullptr;
        std::size_t libres = 0;
        std::size_t total = 0;
    };

    // Plain data, so nothing destroys it: a tree in an object with static
    // storage may give its nodes back after the thread's objects have died.
    static Pila& libres()
    {
        thread_local Pila pila;
        return pila;
    }

    // Room for `extra` more slots in the stack; false when memory runs out.
    static bool ampliar(Pila& pila, std::size_t extra = huecosPorBloque)
    {
        auto* huecos = static_cast<void**>(::operator new(sizeof(void*) * (pila.total + extra), std::nothrow));
        if (!huecos)
            return false;
        for (std::size_t i = 0; i < pila.libres; ++i)
            huecos[i] = pila.huecos[i];
        ::operator delete(pila.huecos);
        pila.huecos = huecos;
        pila.total += extra;
        return true;
    }

    static void rellenar(Pila& pila)
    {
        Hueco* bloque = static_cast<Hueco*>(::operator new(sizeof(Hueco) * huecosPorBloque));
        if (!ampliar(pila)) {
            ::operator delete(bloque);
            throw std::bad_alloc();
        }
        // Taken from the top, so the block is handed out in address order.
        for (std::size_t i = 0; i < huecosPorBloque; ++i)
            pila.huecos[pila.libres++] = &bloque[huecosPorBloque - 1 - i];
    }
};

// A class `T` that derives from this takes its objects from the slots of its
// own size and alignment.
template <class T>
struct DeReserva {
    static void* operator new(std::size_t n) { return ReservaNodos<sizeof(T), alignof(T)>::tomar(n); }
    static void operator delete(void* p, std::size_t n) noexcept
    {
        ReservaNodos<sizeof(T), alignof(T)>::devolver(p, n);
    }
};

} // namespace tads
