#pragma once
// Recycled storage for tree nodes and subtree objects. Trees copy deeply and
// their walks take subtrees by value, so a repaint or a labeling run creates
// and destroys thousands of small objects of four sizes; taking them from a
// per-thread list of free slots instead of the general heap makes each one a
// couple of pointer moves. Slots go back to the list, never to the heap.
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
        Hueco*& libre = libres();
        if (!libre)
            rellenar(libre);
        Hueco* h = libre;
        libre = h->siguiente;
        return h;
#endif
    }

    static void devolver(void* p, std::size_t n) noexcept
    {
#ifdef TADS_RESERVA_DIRECTA
        ::operator delete(p, n);
#else
        if (!p)
            return;
        if (n != Tam) {
            ::operator delete(p, n);
            return;
        }
        Hueco*& libre = libres();
        Hueco* h = static_cast<Hueco*>(p);
        h->siguiente = libre;
        libre = h;
#endif
    }

private:
    union Hueco {
        Hueco* siguiente;
        alignas(Alineacion) unsigned char bytes[Tam];
    };
    static constexpr int huecosPorBloque = 256;

    static Hueco*& libres()
    {
        thread_local Hueco* libre = nullptr;
        return libre;
    }

    static void rellenar(Hueco*& libre)
    {
        Hueco* bloque = static_cast<Hueco*>(::operator new(sizeof(Hueco) * huecosPorBloque));
        for (int i = 0; i < huecosPorBloque - 1; ++i)
            bloque[i].siguiente = &bloque[i + 1];
        bloque[huecosPorBloque - 1].siguiente = nullptr;
        libre = bloque;
    }
};

} // namespace tads
