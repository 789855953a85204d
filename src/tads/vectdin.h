// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Growable array of the container library. Capacity moves in blocks of 4 slots
// and every reallocation copies the contents twice through a temporary array,
// so that students can follow the storage on paper. No iterators on purpose.
//
// For plain element types (ints, chars, blocks, label pairs) the storage under
// `capacidad` is reserved in doubling steps and never given back: the label
// lists of a run grow by 4 slots hundreds of times, and reallocating at each
// step was a fifth of a labeling. What `capacidad`, `nelem` and every slot
// under `capacidad` hold is the same as with a reallocation per step.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

namespace tads {

// Reports a broken precondition (condition text, source name and line) and
// stops the program. The line numbers are the container's documented ones.
[[noreturn]] inline void falloAsercion(const char* condicion, int linea)
{
    std::fprintf(stderr, "Aserción fallida: %s, archivo tads/vectdin, línea %d\n", condicion, linea);
    std::fflush(stderr);
    std::abort();
}

} // namespace tads

#define VECTDIN_COMPROBAR(cond, texto, linea)                                                                          \
    do {                                                                                                               \
        if (!(cond))                                                                                                   \
            ::tads::falloAsercion(texto, linea);                                                                       \
    } while (0)

// Pair of labels; ordered by `primero` alone.
class Par {
public:
    int primero = 0;
    int segundo = 0;

    Par() = default;
    Par(int p, int s) : primero(p), segundo(s) {}
    bool operator<(const Par& otro) const { return primero < otro.primero; }
};

template <typename T>
class VectDin;

template <typename T>
void vaciar(VectDin<T>& v);

template <typename T>
class VectDin {
public:
    T* datos;
    int nelem;
    int capacidad;

    VectDin() : capacidad(4), reservados(4)
    {
        datos = reservar(capacidad, nullptr, 0);
        VECTDIN_COMPROBAR(datos != nullptr, "datos != NULL", 47);
        nelem = 0;
    }

    VectDin(const VectDin& otro) : nelem(otro.nelem), capacidad(otro.capacidad), reservados(otro.capacidad)
    {
        datos = reservar(capacidad, otro.datos, nelem);
        VECTDIN_COMPROBAR(datos != nullptr, "datos != NULL", 68);
    }

    // No assignment: callers empty an array with `eliminar` and refill it.
    VectDin& operator=(const VectDin&) = delete;

    ~VectDin() { liberar(datos, reservados); }

    int numElementos() const { return nelem; }

    void insertar(const T& x)
    {
        ampliar(nelem + 1);
        datos[nelem] = x;
        nelem += 1;
    }

    void eliminar(int pos)
    {
        VECTDIN_COMPROBAR(pos >= 0 && pos < nelem, "pos>=0 && pos <nelem", 205);
        for (int i = pos; i < nelem - 1; ++i)
            datos[i] = datos[i + 1];
        nelem -= 1;
        reducir(nelem);
    }

    void modificar(int pos, const T& x)
    {
        VECTDIN_COMPROBAR(pos >= 0 && pos < nelem, "pos>=0 && pos <nelem", 197);
        datos[pos] = x;
    }

    T& operator[](int n)
    {
        VECTDIN_COMPROBAR(n >= 0 && n < nelem, "n >= 0 && n < nelem", 270);
        return datos[n];
    }

    const T& operator[](int n) const
    {
        VECTDIN_COMPROBAR(n >= 0 && n < nelem, "n >= 0 && n < nelem", 270);
        return datos[n];
    }

    // Stable bubble sort by T's less-than: equal keys are never exchanged.
    void ordenar()
    {
        bool intercambio = true;
        while (intercambio) {
            intercambio = false;
            for (int i = 0; i + 1 < nelem; ++i) {
                if (datos[i + 1] < datos[i]) {
                    T temp = datos[i];
                    datos[i] = datos[i + 1];
                    datos[i + 1] = temp;
                    intercambio = true;
                }
            }
        }
    }

    static constexpr bool conReserva = std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>;

private:
    // Slots allocated: `capacidad`, or more for plain element types.
    int reservados;

    template <typename U>
    friend void vaciar(VectDin<U>& v);

    // Plain element types: what `eliminar` from the last position down to 0
    // leaves, block by block instead of element by element. Removing the last
    // element moves nothing, and the storage stays, so only `nelem` and
    // `capacidad` change, `capacidad` wherever `nelem` reaches `capacidad` - 4.
    void eliminarDesdeElFinal()
    {
        static_assert(conReserva);
        while (nelem > 0) {
            const int borde = capacidad - 4;
            if (borde >= 0 && borde < nelem) {
                nelem = borde;
                capacidad = redondear(borde);
            } else {
                nelem = 0;
            }
        }
    }

    // Up to the next multiple of 4. Counts are never negative; computed
    // unsigned so the compiler knows the result is not negative either.
    static int redondear(int n) { return static_cast<int>((static_cast<unsigned>(n) + 3u) & ~3u); }

    // `capacidad` slots, the first `copiados` copied from `origen` and the rest
    // default-constructed, as an array of T would be; null when memory runs out.
    // Slots about to be overwritten by a copy are not constructed first: the
    // equivalence table grows by 4 slots hundreds of times in a run, and filling
    // every new block before copying into it was most of the cost of a labeling.
    static T* reservar(int huecos, const T* origen, int copiados)
    {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        void* bloque = ::operator new[](sizeof(T) * static_cast<std::size_t>(huecos), std::nothrow);
        if (!bloque)
            return nullptr;
        T* p = static_cast<T*>(bloque);
        if constexpr (std::is_trivially_copyable_v<T>) {
            if (copiados > 0)
                std::memcpy(p, origen, sizeof(T) * static_cast<std::size_t>(copiados));
        } else {
            std::uninitialized_copy_n(origen, copiados, p);
        }
        std::uninitialized_default_construct_n(p + copiados, huecos - copiados);
        return p;
    }

    static void liberar(T* p, int huecos)
    {
        std::destroy_n(p, huecos);
        ::operator delete[](p);
    }

    // Storage of `huecos` slots holding the elements, through a temporary copy.
    // Kept out of line: growing is the rare path, and inlined into callers
    // that have just emptied the array GCC 12 warns about sizes it cannot bound.
    [[gnu::noinline]] void reasignar(int huecos, int lineaTemp, int lineaDatos)
    {
        T* temp = reservar(nelem, datos, nelem);
        VECTDIN_COMPROBAR(temp != nullptr, "temp!=NULL", lineaTemp);
        liberar(datos, reservados);
        datos = reservar(huecos, temp, nelem);
        VECTDIN_COMPROBAR(datos != nullptr, "datos!=NULL", lineaDatos);
        reservados = huecos;
        liberar(temp, nelem);
    }

    void ampliar(int n)
    {
        if (n <= capacidad)
            return;
        const int anterior = capacidad;
        capacidad = redondear(n);
        if constexpr (conReserva) {
            if (capacidad <= reservados) {
                // The new slots read as freshly allocated ones would; one
                // insertion opens one block of 4.
                T* nuevos = datos + anterior;
                if (capacidad - anterior == 4) {
                    nuevos[0] = nuevos[1] = nuevos[2] = nuevos[3] = T();
                } else {
                    for (int i = anterior; i < capacidad; ++i)
                        datos[i] = T();
                }
                return;
            }
            reasignar(capacidad > 4 * reservados ? capacidad : 4 * reservados, 315, 321);
        } else {
            reasignar(capacidad, 315, 321);
        }
    }

    void reducir(int n)
    {
        if (n != capacidad - 4)
            return;
        capacidad = redondear(n);
        if constexpr (!conReserva)
            reasignar(capacidad, 335, 340);
    }
};

// Empties an array the way every caller does: removing from the last position
// down to 0 (the container itself has no clearing operation).
template <typename T>
void vaciar(VectDin<T>& v)
{
    if constexpr (VectDin<T>::conReserva) {
        v.eliminarDesdeElFinal();
    } else {
        for (int i = v.numElementos() - 1; i >= 0; --i)
            v.eliminar(i);
    }
}
