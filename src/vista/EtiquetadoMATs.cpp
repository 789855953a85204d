// SPDX-License-Identifier: GPL-3.0-or-later
// Labeling by MAT blocks: every block gets a label, and when two touching
// blocks carry different labels the larger label is replaced at once by the
// smaller one on every block; no equivalence table is kept.

#include <algorithm>
#include <array>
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

// The blocks that may touch a block, from the later ones only. A document's
// list comes in raster order of the centres, one block per centre cell: the
// blocks centred in one row are then consecutive, left to right, and a table
// per row gives the first of them at or right of each column. Any other list
// is scanned whole.
class Candidatos {
public:
    explicit Candidatos(const std::vector<BloqueMAT>& b) : bloques(b), n(static_cast<int>(b.size()))
    {
        int fila = -1;
        int columna = tam; // of the previous block, in `fila`
        for (int k = 0; k < n; ++k) {
            const BloqueMAT& bk = bloques[k];
            const bool dentro = bk.fila >= 0 && bk.fila < tam && bk.columna >= 0 && bk.columna < tam && bk.radio >= 0;
            if (!dentro || bk.fila < fila || (bk.fila == fila && bk.columna <= columna)) {
                enOrden = false;
                return;
            }
            if (bk.fila != fila) {
                cerrarFila(fila, columna, k);
                fila = bk.fila;
                columna = -1;
                conCentros[static_cast<std::size_t>(fila)] = true;
            }
            for (int c = columna + 1; c <= bk.columna; ++c)
                desdeColumna[static_cast<std::size_t>(fila)][static_cast<std::size_t>(c)] =
                    static_cast<std::int16_t>(k);
            columna = bk.columna;
            radioMayor = std::max(radioMayor, bk.radio);
            radioFila[static_cast<std::size_t>(fila)] = std::max(radioFila[static_cast<std::size_t>(fila)], bk.radio);
        }
        cerrarFila(fila, columna, n);
    }

    // visitar(j) for every later block j that may touch block i, in index order.
    template <typename F>
    void paraCada(int i, F&& visitar) const
    {
        if (!enOrden) {
            for (int j = i + 1; j < n; ++j)
                visitar(j);
            return;
        }
        // A block of row f touches i only if its centre is within i's radius
        // plus its own plus one, in rows and in columns; row f's largest
        // radius bounds its own.
        const BloqueMAT& bi = bloques[i];
        const int ultimaFila = std::min(bi.fila + bi.radio + radioMayor + 1, tam - 1);
        for (int f = bi.fila; f <= ultimaFila; ++f) {
            const auto fs = static_cast<std::size_t>(f);
            const int alcance = bi.radio + radioFila[fs] + 1;
            if (!conCentros[fs] || f - bi.fila > alcance)
                continue;
            const int desde = f == bi.fila ? bi.columna + 1 : std::max(bi.columna - alcance, 0);
            const int hasta = std::min(bi.columna + alcance, tam - 1);
            const int fin = desdeColumna[fs][static_cast<std::size_t>(hasta + 1)];
            for (int j = desdeColumna[fs][static_cast<std::size_t>(std::min(desde, tam))]; j < fin; ++j)
                visitar(j);
        }
    }

private:
    static constexpr int tam = CVedDoc::tam;

    // The columns right of the last centre of `fila` lead to the next row's first block.
    void cerrarFila(int fila, int columna, int siguiente)
    {
        if (fila >= 0)
            for (int c = columna + 1; c <= tam; ++c)
                desdeColumna[static_cast<std::size_t>(fila)][static_cast<std::size_t>(c)] =
                    static_cast<std::int16_t>(siguiente);
    }

    const std::vector<BloqueMAT>& bloques;
    int n;
    bool enOrden = true;
    int radioMayor = 0;
    std::array<bool, tam> conCentros{};
    std::array<int, tam> radioFila{}; // the largest radius among the blocks centred in each row
    // Per row with centres, for each column c up to tam: the first block
    // centred in that row at column c or right of it (or the next row's first).
    std::array<std::array<std::int16_t, tam + 1>, tam> desdeColumna;
};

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
    const Candidatos candidatos(bloques);
    const bool cuatro = doc.adyacencia4 != 0;

    std::vector<int> etiqueta(n, 0);
    int contador = 1;

    if (!pendientes.visible && esperaInmediata()) {
        // Nobody sees the waits nor the blocks: the labels are merged as sets,
        // the smallest label of each its name, and the waits only counted,
        // two for every label that drawing each relabelled block would write.
        std::vector<int> raiz(n + 1), cuantos(n + 1, 0);
        auto actual = [&](int L) {
            while (raiz[L] != L) {
                raiz[L] = raiz[raiz[L]];
                L = raiz[L];
            }
            return L;
        };
        int escritas = 0;
        for (int i = 0; i < n; ++i) {
            if (etiqueta[i] == 0) {
                etiqueta[i] = contador;
                raiz[contador] = contador;
                cuantos[contador] = 1;
                ++contador;
                ++escritas;
            }
            candidatos.paraCada(i, [&](int j) {
                if (!adyacentes(bloques[i], bloques[j], cuatro))
                    return;
                const int a = actual(etiqueta[i]);
                if (etiqueta[j] == 0) {
                    etiqueta[j] = a;
                    ++cuantos[a];
                    ++escritas;
                    return;
                }
                const int b = actual(etiqueta[j]);
                if (b == a)
                    return;
                const int menor = a < b ? a : b;
                const int mayor = a < b ? b : a;
                raiz[mayor] = menor;
                cuantos[menor] += cuantos[mayor];
                escritas += cuantos[mayor];
            });
        }
        for (int k = 0; k < n; ++k)
            doc.etiqMATs.modificar(k, actual(etiqueta[k]));
        pasarEsperas(2 * escritas);
    } else {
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
        for (int i = 0; i < n; ++i) {
            if (etiqueta[i] == 0) {
                poner(i, contador);
                anadir(i, contador);
                if (anotandoPasos()) // a fact nobody records is not built
                    anotar(hechoBloque(TipoHecho::bloqueEtiquetaNueva, i, bloques[i], contador));
                dibujarEtiquetaMAT(i, contador, nullptr);
                ++contador;
            }
            candidatos.paraCada(i, [&](int j) {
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
