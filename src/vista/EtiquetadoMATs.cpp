// SPDX-License-Identifier: GPL-3.0-or-later
// Labeling by MAT blocks: every block gets a label, and when two touching
// blocks carry different labels the larger label is replaced at once by the
// smaller one on every block; no equivalence table is kept.

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <vector>

#include "vista/VedView.h"

// Live block drawing under "Terminar": no wait shows it and the final hold
// shows no repaint, only what was drawn last in each cell, so each cell is
// drawn once, with its last label, and each block's red outline once, just
// before the final hold.
struct CVedView::PendientesMAT {
    std::array<std::array<int, CVedDoc::tam>, CVedDoc::tam> celdas{}; // 0: no label pending in that cell
    std::vector<unsigned char> contornos;                             // per block
    bool visible = true; // the window's, which does not change during a run

    void dibujar(CVedView& v);
};

namespace {

// The cells of a block row by row, as dibujarEtiquetaMAT draws them.
template <typename F>
void paraCadaCeldaDeBloque(const BloqueMAT& b, F&& f)
{
    for (int r = b.fila - b.radio; r <= b.fila + b.radio; ++r)
        for (int c = b.columna - b.radio; c <= b.columna + b.radio; ++c)
            f(r, c);
}

bool enLaRejilla(int f, int c) { return f >= 0 && f < CVedDoc::tam && c >= 0 && c < CVedDoc::tam; }

// The outline of a block on the grid lines, on a window surface of its own.
void contornoBloque(CVedView& v, const BloqueMAT& b, marco::Color color)
{
    const CVedView::Metricas m = v.metricas();
    const int lado = 2 * b.radio + 1;
    const int xL = m.margenX + (b.columna - b.radio) * m.tamCelda;
    const int xR = xL + lado * m.tamCelda;
    const int yT = m.margenY + (b.fila - b.radio) * m.tamCelda;
    const int yB = yT + lado * m.tamCelda;
    std::unique_ptr<marco::Superficie> w = v.ventana()->superficieVentana();
    w->seleccionarPluma(color, 1);
    w->moverA(xL, yT);
    w->lineaA(xR, yT);
    w->lineaA(xR, yB);
    w->lineaA(xL, yB);
    w->lineaA(xL, yT);
    w->restaurarPluma();
}

HechoPaso hechoBloque(TipoHecho tipo, int k, const BloqueMAT& b, int etiqueta)
{
    return {.tipo = tipo, .fila = b.fila, .columna = b.columna, .bloque = k, .radio = b.radio, .etiqueta = etiqueta};
}

bool adyacentes(const BloqueMAT& bi, const BloqueMAT& bj, bool cuatro)
{
    const int t = bi.radio + bj.radio + 1;
    const int u = bi.fila - bj.fila;
    const int v = bi.columna - bj.columna;
    const bool contactoCualquiera = -t <= u && u <= t && -t <= v && v <= t;
    // Edge contact in rows or in columns is any contact but a corner alone.
    if (cuatro)
        return contactoCualquiera && !((u == t || u == -t) && (v == t || v == -t));
    return contactoCualquiera;
}

// The later blocks that touch a block. A document's list comes in raster
// order of the centres, one block per centre cell: the blocks centred in a
// row are then consecutive, left to right, and each row keeps one bit mask of
// centres per radius. The blocks of radius r in a row d rows below (or right
// in the same row) touch block i (radius ri) when d <= t and their centre
// lies within t columns, t = ri + r + 1; with 4-adjacency, within t - 1 when
// d = t, as a corner alone does not count. Any other list is tested whole.
class Adyacentes {
public:
    Adyacentes(const BloqueMAT* b, int cuantos, bool adyacencia4) : bloques(b), n(cuantos), cuatro(adyacencia4)
    {
        centros[0].fill(0);
        for (int k = 0; k < n; ++k) {
            const BloqueMAT& bk = bloques[k];
            const bool dentro = bk.fila >= 0 && bk.fila < tam && bk.columna >= 0 && bk.columna < tam && bk.radio >= 0
                                && bk.radio < tam;
            if (!dentro
                || (k > 0
                    && (bk.fila < bloques[k - 1].fila
                        || (bk.fila == bloques[k - 1].fila && bk.columna <= bloques[k - 1].columna)))) {
                enOrden = false;
                return;
            }
            const auto f = static_cast<std::size_t>(bk.fila);
            if (bk.radio > radioMayor) {
                for (int r = radioMayor + 1; r <= bk.radio; ++r)
                    centros[static_cast<std::size_t>(r)].fill(0);
                radioMayor = bk.radio;
            }
            centros[static_cast<std::size_t>(bk.radio)][f] |= std::uint32_t{1} << bk.columna;
            radiosFila[f] |= std::uint32_t{1} << bk.radio;
            indice[f * tam + static_cast<std::size_t>(bk.columna)] = static_cast<std::int16_t>(k);
        }
    }

    // visitar(j) for every block j after i that touches it, in index order.
    template <typename F>
    void paraCada(int i, F&& visitar) const
    {
        if (!enOrden) {
            for (int j = i + 1; j < n; ++j)
                if (adyacentes(bloques[i], bloques[j], cuatro))
                    visitar(j);
            return;
        }
        // Two rows at a time in 64 bits, the lower row in the upper half, so
        // that bit b of the pair is cell b of the cells from the upper row on.
        const BloqueMAT& bi = bloques[i];
        const int filas = std::min(bi.radio + radioMayor + 2, tam - bi.fila);
        // In i's own row, right of it only: the blocks left of it come before it.
        const std::uint32_t derecha = ~((std::uint32_t{2} << bi.columna) - 1);
        for (int d = 0; d < filas; d += 2) {
            std::uint64_t tocan = d == 0 ? fila(bi, 0) & derecha : fila(bi, d);
            if (d + 1 < filas)
                tocan |= std::uint64_t{fila(bi, d + 1)} << 32;
            const auto celda = static_cast<std::size_t>(bi.fila + d) * tam;
            for (; tocan != 0; tocan &= tocan - 1)
                visitar(indice[celda + static_cast<std::size_t>(std::countr_zero(tocan))]);
        }
    }

private:
    static constexpr int tam = CVedDoc::tam;
    static_assert(tam <= 32, "one bit per column of a row");

    // The centres of the blocks that touch bi in the row d rows below it:
    // only radii r with d <= t = ri + r + 1 reach that far.
    std::uint32_t fila(const BloqueMAT& bi, int d) const
    {
        const auto f = static_cast<std::size_t>(bi.fila + d);
        const int desde = std::max(d - bi.radio - 1, 0);
        const std::array<std::uint32_t, tam>& ventanas = alrededor[static_cast<std::size_t>(bi.columna)];
        std::uint32_t tocan = 0;
        for (std::uint32_t radios = radiosFila[f] & ~((std::uint32_t{1} << desde) - 1); radios != 0;
             radios &= radios - 1) {
            const int r = std::countr_zero(radios);
            const int t = bi.radio + r + 1;
            const int ancho = std::min(t - (cuatro && d == t ? 1 : 0), tam - 1);
            tocan |= centros[static_cast<std::size_t>(r)][f] & ventanas[static_cast<std::size_t>(ancho)];
        }
        return tocan;
    }

    // alrededor[c][ancho]: columns c - ancho to c + ancho, those in the grid.
    static constexpr std::array<std::array<std::uint32_t, tam>, tam> alrededor = [] {
        std::array<std::array<std::uint32_t, tam>, tam> a{};
        for (int c = 0; c < tam; ++c)
            for (int ancho = 0; ancho < tam; ++ancho)
                for (int k = std::max(c - ancho, 0); k <= std::min(c + ancho, tam - 1); ++k)
                    a[static_cast<std::size_t>(c)][static_cast<std::size_t>(ancho)] |= std::uint32_t{1} << k;
        return a;
    }();

    const BloqueMAT* bloques;
    int n;
    bool cuatro;
    bool enOrden = true;
    int radioMayor = 0;
    std::array<std::array<std::uint32_t, tam>, tam> centros; // by radius, then row; radii up to radioMayor set
    std::array<std::uint32_t, tam> radiosFila{};             // the radii centred in each row, one bit each
    std::array<std::int16_t, tam * tam> indice;              // of the block centred at each centre cell, by cell
};

} // namespace

bool CVedView::bloquesAdyacentes(int i, int j) const
{
    return adyacentes(doc.mats[i], doc.mats[j], doc.adyacencia4 != 0);
}

void CVedView::etiquetarMATs()
{
    const int n = doc.mats.numElementos();
    // etiqMATs as emptied and refilled with one 0 per block.
    if (doc.etiqMATs.numElementos() == n && doc.etiqMATs.capacidad == (n + 3) / 4 * 4) {
        // Emptied and refilled it would end just so: n labels in the same storage size.
        for (int k = 0; k < n; ++k)
            doc.etiqMATs.modificar(k, 0);
    } else {
        vaciar(doc.etiqMATs);
        for (int k = 0; k < n; ++k)
            doc.etiqMATs.insertar(0);
    }
    const bool visible = dibujoVisible();
    PendientesMAT pendientes;
    pendientes.visible = visible;
    pendientes.contornos.assign(static_cast<std::size_t>(n), 0);
    pendientesMAT = &pendientes;

    // The blocks cannot change during the run (editing is off), nor can their
    // labels but through this loop; while waits are handled, a plain copy
    // makes the scans cheap and safe.
    std::vector<BloqueMAT> bloques(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        bloques[static_cast<std::size_t>(k)] = doc.mats[k];
    const Adyacentes vecinos(bloques.data(), n, doc.adyacencia4 != 0);

    std::vector<int> etiqueta(n, 0);
    int contador = 1;
    auto poner = [&](int k, int L) {
        etiqueta[k] = L;
        doc.etiqMATs.modificar(k, L);
    };
    // The blocks of each label, as a list threaded through the blocks, so
    // that a merge visits just the blocks it relabels (in index order, as a
    // scan of every block would meet them).
    std::vector<int> primeroDe(n + 2, -1), siguiente(n, -1);
    auto anadir = [&](int k, int L) {
        siguiente[k] = primeroDe[L];
        primeroDe[L] = k;
    };
    std::vector<int> fusionados;
    std::vector<int> encontrados(static_cast<std::size_t>(n)); // the later blocks touching one block
    // Once a block's waits are answered at once by the view, with nobody told
    // and nothing drawn, every later block's are too: from then on they are
    // only counted, and passed together before the final hold.
    bool contando = false;
    int esperasContadas = 0;
    auto rellenar = [&](int k, int L) {
        if (contando) {
            esperasContadas += 2; // dibujarEtiquetaMAT's two
            return;
        }
        dibujarEtiquetaMAT(k, L, nullptr);
        contando = !visible && esperaInmediata();
    };
    for (int i = 0; i < n; ++i) {
        if (etiqueta[i] == 0) {
            poner(i, contador);
            anadir(i, contador);
            if (anotandoPasos()) // a fact nobody records is not built
                anotar(hechoBloque(TipoHecho::bloqueEtiquetaNueva, i, bloques[i], contador));
            rellenar(i, contador);
            ++contador;
        }
        // The touching blocks are gathered first, then handled in the same
        // order: which blocks touch is geometry alone, not labels, and the
        // loop below is then inline instead of a call per block met.
        int tocan = 0;
        vecinos.paraCada(i, [&](int j) { encontrados[static_cast<std::size_t>(tocan++)] = j; });
        for (int q = 0; q < tocan; ++q) {
            const int j = encontrados[static_cast<std::size_t>(q)];
            const int a = etiqueta[i];
            const int b = etiqueta[j];
            if (b == 0) {
                poner(j, a);
                anadir(j, a);
                if (anotandoPasos()) {
                    HechoPaso toma = hechoBloque(TipoHecho::bloqueEtiquetaDeVecino, j, bloques[j], a);
                    toma.contacto = Par(i, j);
                    anotar(toma);
                }
                rellenar(j, a);
            } else if (b != a) {
                const int menor = a < b ? a : b;
                const int mayor = a < b ? b : a;
                fusionados.clear();
                for (int k = primeroDe[mayor]; k >= 0; k = siguiente[k])
                    fusionados.push_back(k);
                // A comparator of its own: the library's prebuilt sort of int is
                // not inlined in the browser build and was a third of a merge.
                std::sort(fusionados.begin(), fusionados.end(), [](int x, int y) { return x < y; });
                primeroDe[mayor] = -1;
                for (const int k : fusionados) {
                    poner(k, menor);
                    anadir(k, menor);
                    if (anotandoPasos()) {
                        HechoPaso fusion = hechoBloque(TipoHecho::bloqueFusion, k, bloques[k], menor);
                        fusion.otraEtiqueta = mayor;
                        fusion.contacto = Par(i, j);
                        anotar(fusion);
                    }
                    rellenar(k, menor);
                }
            }
        }
    }

    pasarEsperas(esperasContadas);
    if (pendientes.visible) // nothing is left pending on a window nobody sees
        pendientes.dibujar(*this);
    pendientesMAT = nullptr;
    resultadoFinal = 1;
    esperarPaso();
    doc.redibujarVistas();
}

void CVedView::dibujarEtiquetaMAT(int indice, int etiqueta, marco::Superficie* s)
{
    if (s) {
        paraCadaCeldaDeBloque(doc.mats[indice], [&](int f, int c) { dibujarEtiqueta(f, c, etiqueta, s); });
        return;
    }

    // Live, with its two pauses. What is drawn under "Terminar" during a run
    // waits for the final hold; a window nobody sees gets nothing.
    const bool visible = pendientesMAT ? pendientesMAT->visible : dibujoVisible();
    if (!visible) {
        esperarPaso();
        if (anotandoPasos())
            anotar({.tipo = TipoHecho::bloqueRelleno, .bloque = indice, .etiqueta = etiqueta});
        esperarPaso();
        return;
    }
    const BloqueMAT b = doc.mats[indice];
    const bool verde = visible && !terminar;
    if (verde)
        contornoBloque(*this, b, marco::colores::verdeMAT);
    esperarPaso();
    if (visible && !terminar) {
        const std::unique_ptr<marco::Superficie> w = ventanaVista.superficieVentana();
        paraCadaCeldaDeBloque(b, [&](int f, int c) { dibujarEtiqueta(f, c, etiqueta, w.get()); });
    } else if (visible) {
        paraCadaCeldaDeBloque(b, [&](int f, int c) {
            if (pendientesMAT && enLaRejilla(f, c))
                pendientesMAT->celdas[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)] = etiqueta;
            else
                dibujarEtiqueta(f, c, etiqueta, nullptr);
        });
    }
    if (anotandoPasos())
        anotar({.tipo = TipoHecho::bloqueRelleno, .bloque = indice, .etiqueta = etiqueta});
    esperarPaso();
    // Red is the grid's colour: the outline goes back to plain grid lines.
    if (verde)
        contornoBloque(*this, b, marco::colores::rojo);
    else if (visible && pendientesMAT && indice < static_cast<int>(pendientesMAT->contornos.size()))
        pendientesMAT->contornos[static_cast<std::size_t>(indice)] = 1;
}

void CVedView::PendientesMAT::dibujar(CVedView& v)
{
    std::unique_ptr<marco::Superficie> s;
    for (int f = 0; f < CVedDoc::tam; ++f)
        for (int c = 0; c < CVedDoc::tam; ++c)
            if (celdas[f][c] != 0) {
                if (!s)
                    s = v.ventanaVista.superficieVentana();
                v.dibujarEtiqueta(f, c, celdas[f][c], s.get());
                celdas[f][c] = 0;
            }
    s.reset();
    for (std::size_t k = 0; k < contornos.size(); ++k)
        if (contornos[k]) {
            contornoBloque(v, v.doc.mats[static_cast<int>(k)], marco::colores::rojo);
            contornos[k] = 0;
        }
}
