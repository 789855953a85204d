// SPDX-License-Identifier: GPL-3.0-or-later
// Labeling by MAT blocks: every block gets a label, and when two touching
// blocks carry different labels the larger label is replaced at once by the
// smaller one on every block; no equivalence table is kept.

#include <algorithm>
#include <array>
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
    const bool contactoFilas = -t <= u && u <= t && -t < v && v < t;
    const bool contactoColumnas = -t < u && u < t && -t <= v && v <= t;
    const bool contactoCualquiera = -t <= u && u <= t && -t <= v && v <= t;
    if (cuatro)
        return contactoFilas || contactoColumnas;
    return contactoCualquiera;
}

} // namespace

bool CVedView::bloquesAdyacentes(int i, int j) const
{
    return adyacentes(doc.mats[i], doc.mats[j], doc.adyacencia4 != 0);
}

void CVedView::etiquetarMATs()
{
    const int n = doc.mats.numElementos();
    if (doc.etiqMATs.numElementos() == n && doc.etiqMATs.capacidad == (n + 3) / 4 * 4) {
        // Emptied and refilled it would end just so: n zeros in the same storage size.
        for (int k = 0; k < n; ++k)
            doc.etiqMATs.modificar(k, 0);
    } else {
        vaciar(doc.etiqMATs);
        for (int k = 0; k < n; ++k)
            doc.etiqMATs.insertar(0);
    }
    PendientesMAT pendientes;
    pendientes.contornos.assign(static_cast<std::size_t>(n), 0);
    pendientes.visible = dibujoVisible();
    pendientesMAT = &pendientes;

    // The blocks cannot change during the run (editing is off), nor can their
    // labels but through this loop; plain copies make the scans cheap.
    std::vector<BloqueMAT> bloques(n);
    for (int k = 0; k < n; ++k)
        bloques[k] = doc.mats[k];
    std::vector<int> etiqueta(n, 0);
    auto poner = [&](int k, int L) {
        etiqueta[k] = L;
        doc.etiqMATs.modificar(k, L);
    };

    // The blocks of each label, as a list threaded through the blocks, so that
    // a merge visits just the blocks it relabels (in index order, as a scan of
    // every block would meet them).
    std::vector<int> primeroDe(n + 2, -1), siguiente(n, -1);
    auto anadir = [&](int k, int L) {
        siguiente[k] = primeroDe[L];
        primeroDe[L] = k;
    };
    std::vector<int> fusionados;
    const bool cuatro = doc.adyacencia4 != 0;

    // Candidates for contact with block i, in index order. The document lists
    // blocks in raster order of their centres: a block whose centre lies more
    // than i's radius plus the largest radius plus one away, in rows or in
    // columns, cannot touch i, and the blocks of one row come left to right.
    bool enOrden = true;
    int radioMayor = 0;
    for (int k = 0; k < n; ++k) {
        const BloqueMAT& bk = bloques[k];
        radioMayor = std::max(radioMayor, bk.radio);
        if (k > 0) {
            const BloqueMAT& antes = bloques[k - 1];
            if (bk.fila < antes.fila || (bk.fila == antes.fila && bk.columna < antes.columna))
                enOrden = false;
        }
    }
    std::vector<int> inicioFila(CVedDoc::tam + 2, n); // first block of each row of centres
    std::vector<int> radioFila(CVedDoc::tam + 2, 0);  // largest radius among them
    if (enOrden)
        for (int k = n - 1; k >= 0; --k) {
            const int f = std::clamp(bloques[k].fila, 0, CVedDoc::tam);
            inicioFila[f] = k;
            radioFila[f] = std::max(radioFila[f], bloques[k].radio);
        }
    if (enOrden)
        for (int f = CVedDoc::tam; f >= 0; --f)
            inicioFila[f] = std::min(inicioFila[f], inicioFila[f + 1]);
    auto paraCadaCandidato = [&](int i, auto&& visitar) {
        if (!enOrden) {
            for (int j = i + 1; j < n; ++j)
                visitar(j);
            return;
        }
        // Within a row, the reach is i's radius plus that row's largest plus
        // one, and its first candidate is found by halving.
        const BloqueMAT& bi = bloques[i];
        const int ultimaFila = std::min(bi.fila + bi.radio + radioMayor + 1, CVedDoc::tam);
        for (int f = std::max(bi.fila, 0); f <= ultimaFila; ++f) {
            const int alcance = bi.radio + radioFila[f] + 1;
            const int fin = inicioFila[f + 1];
            int j = std::max(inicioFila[f], i + 1);
            if (j >= fin || f - bi.fila > alcance)
                continue;
            j = static_cast<int>(std::lower_bound(bloques.begin() + j, bloques.begin() + fin, bi.columna - alcance,
                                                  [](const BloqueMAT& b, int c) { return b.columna < c; })
                                 - bloques.begin());
            for (; j < fin && bloques[j].columna <= bi.columna + alcance; ++j)
                visitar(j);
        }
    };

    int contador = 1;
    for (int i = 0; i < n; ++i) {
        if (etiqueta[i] == 0) {
            poner(i, contador);
            anadir(i, contador);
            if (anotandoPasos()) // a fact nobody records is not built
                anotar(hechoBloque(TipoHecho::bloqueEtiquetaNueva, i, bloques[i], contador));
            dibujarEtiquetaMAT(i, contador, nullptr);
            ++contador;
        }
        paraCadaCandidato(i, [&](int j) {
            if (!adyacentes(bloques[i], bloques[j], cuatro))
                return;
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
                dibujarEtiquetaMAT(j, a, nullptr);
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
                    dibujarEtiquetaMAT(k, menor, nullptr);
                }
            }
        });
    }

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
