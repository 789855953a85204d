// SPDX-License-Identifier: GPL-3.0-or-later
#include "vista/VedView.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>

#include "documento/TextoRepresentaciones.h"

namespace {

std::string entero(int v)
{
    char b[16];
    std::snprintf(b, sizeof b, "%d ", v);
    return b;
}

// Panel positions of one layout.
struct MedidasPaneles {
    int anchoColumna; // w: gap between the grid's last column and the text column
    int sepArbol;     // from the top margin to the binary-tree heading
    int bajadaRaiz;   // d: from the binary-tree heading to its root
    int pasoBinario;
    int separacionHojas; // g
    int sepMATs;         // k: from the binary-tree heading to the MAT heading
    int lineasMAT;       // L
    int entradasLinea;   // P
};

constexpr MedidasPaneles grandes{70, 50, 20, 15, 7, 115, 10, 6};
constexpr MedidasPaneles pequenas{50, 45, 15, 9, 5, 75, 8, 5};

// A line of text at (x, y) with its opaque background, in the platform's
// default font: no taller than the 20 pixels between two MAT lines, and as
// wide as the picture allows.
marco::Rect cajaTexto(int x, int y) { return {x - 1, y - 1, x + 4000, y + 21}; }

// What one tree node draws: its disc, or the lines to its children (or the
// arrow below it), with room for the pen.
marco::Rect cajaHoja(int x, int y) { return {x - 4, y - 4, x + 5, y + 5}; }
marco::Rect cajaRamas(int x, int y, int media, int paso) { return {x - media - 2, y - 2, x + media + 3, y + paso + 3}; }

// A whole subtree whose nodes all lie within half its width of its root.
marco::Rect cajaSubarbol(int x, int y, int ancho, int alto)
{
    return {x - ancho / 2 - 4, y - 4, x + ancho / 2 + 5, y + alto + 5};
}

} // namespace

// Where the panels stand in the layout in force.
struct CVedView::PosicionPaneles {
    const MedidasPaneles& m;
    int xT, yB, anchoBinario, xRaizB, yRaizB, yQ, anchoCuaternario, xRaizQ, yRaizQ, pasoQ, yM;

    PosicionPaneles(const CVedView& v, bool grande)
        : m(grande ? grandes : pequenas),
          xT(v.margenX + (CVedDoc::tam - 1) * v.tamCelda + m.anchoColumna + 1),
          yB(v.margenY + m.sepArbol),
          anchoBinario(CVedDoc::tam * 7 + (CVedDoc::tam - 1) * m.separacionHojas),
          xRaizB(xT + anchoBinario / 2 + 1),
          yRaizB(yB + m.bajadaRaiz),
          yQ(v.margenY + CVedDoc::tam * v.tamCelda + 20),
          anchoCuaternario(64 * 7 + 63 * m.separacionHojas),
          xRaizQ(v.margenX + anchoCuaternario / 2 + 1),
          yRaizQ(yQ + 20),
          pasoQ(3 * m.pasoBinario),
          yM(yB + m.sepMATs)
    {
    }
};

void CVedView::dibujarPaneles(marco::Superficie& s)
{
    const PosicionPaneles p(*this, disposicionGrande());
    const auto texto = [&s](int x, int y, const std::string& t) {
        if (s.visible(cajaTexto(x, y)))
            s.texto(x, y, t);
    };

    s.colorTexto(marco::colores::negro);

    // Run sequence of the selected row.
    texto(p.xT, margenY, "Secuencia");
    texto(p.xT + 10, margenY + 20, textoSecuencia());

    // Binary tree of the selected row.
    texto(p.xT, p.yB, "Árbol binario");
    s.seleccionarPluma(marco::colores::negro, 1);
    dibujarArbolBinario(s, doc.arboles[filaElegida], p.m.pasoBinario, p.xRaizB, p.yRaizB, p.anchoBinario);

    // Quadtree of the whole image, below the grid.
    texto(margenX, p.yQ, "Árbol cuaternario");
    dibujarArbolCuaternario(s, doc.cuaternario, p.pasoQ, p.xRaizQ, p.yRaizQ, p.anchoCuaternario, 0);
    s.restaurarPluma();

    // MAT blocks, P to a line, at most L lines.
    texto(p.xT, p.yM, "MATs");
    const std::vector<std::string> lineas = lineasMAT(p.m.lineasMAT, p.m.entradasLinea);
    for (std::size_t l = 0; l < lineas.size(); ++l)
        if (!lineas[l].empty())
            texto(p.xT, p.yM + 20 * static_cast<int>(l + 1), lineas[l]);
    if (doc.mats.numElementos() > p.m.lineasMAT * p.m.entradasLinea)
        texto(p.xT, p.yM + 20 * static_cast<int>(lineas.size()), ". . .");
}

std::string CVedView::textoSecuencia() const
{
    const Secuencia& sec = doc.secuencias[filaElegida];
    std::string texto = "( " + entero(sec[0]) + ": ";
    for (int i = 1; i < sec.numElementos(); ++i)
        texto += entero(sec[i]);
    texto += " )";
    return texto;
}

std::vector<std::string> CVedView::lineasMAT(int maxLineas, int porLinea) const
{
    // Line l (from 0) holds the entries from l * P on; a full last line leaves
    // the ". . ." a line of its own.
    std::vector<std::string> lineas;
    std::string linea;
    const int total = doc.mats.numElementos();
    int k = 0;
    for (int i = 0; i < total && static_cast<int>(lineas.size()) < maxLineas; ++i) {
        linea += textoBloqueMAT(doc.mats[i]) + "  ";
        if (++k == porLinea) {
            lineas.push_back(std::move(linea));
            linea.clear();
            k = 0;
        }
    }
    if (k > 0)
        lineas.push_back(std::move(linea));
    else if (total > maxLineas * porLinea)
        lineas.emplace_back(); // the ". . ." goes on a line with no entries
    return lineas;
}

void CVedView::dibujarHoja(marco::Superficie& s, int valor, int x, int y)
{
    if (!s.visible(cajaHoja(x, y)))
        return;
    // Columns dx = -3..+3 of each row dy = -3..+3: 'O' rim, 'I' inside, '.' untouched.
    // clang-format off
    static constexpr const char* patron[7] = {
        "..OOO..",
        ".OIIIO.",
        "OIIIIIO",
        "OIIIIIO",
        "OIIIIIO",
        ".OIIIO.",
        "..OOO..",
    };
    // clang-format on
    const marco::Color dentro = valor == 1 ? marco::colores::negro : marco::colores::blanco;
    for (const char marca : {'O', 'I'})
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                if (patron[dy + 3][dx + 3] == marca)
                    s.ponerPixel(x + dx, y + dy, marca == 'O' ? marco::colores::negro : dentro);
}

void CVedView::dibujarArbolBinario(marco::Superficie& s, const ArbolBinario& arbol, int paso, int x, int y, int ancho)
{
    // A row tree has at most six levels.
    if (arbol.esVacio() || !s.visible(cajaSubarbol(x, y, ancho, 5 * paso)))
        return;
    if (arbol.valorRaiz() != -1) {
        dibujarHoja(s, arbol.valorRaiz(), x, y);
        return;
    }
    const int q = ancho / 4;
    linea(s, x, y, x + q, y + paso);
    linea(s, x, y, x - q, y + paso);
    dibujarArbolBinario(s, arbol.hijoIzq(), paso, x - q, y + paso, ancho / 2);
    dibujarArbolBinario(s, arbol.hijoDer(), paso, x + q, y + paso, ancho / 2);
}

void CVedView::dibujarArbolCuaternario(marco::Superficie& s, const ArbolCuaternario& arbol, int paso, int x, int y,
                                       int ancho, int nivel)
{
    // Depth 3 is the last drawn; its arrow reaches 18 pixels down.
    if (arbol.esVacio() || !s.visible(cajaSubarbol(x, y, ancho, (3 - nivel) * paso + 18)))
        return;
    if (arbol.valorRaiz() != -1) {
        dibujarHoja(s, arbol.valorRaiz(), x, y);
        return;
    }
    const int e = ancho / 8;
    if (nivel < 3) {
        const int xs[4] = {x - 3 * e, x - e, x + e, x + 3 * e};
        for (const int xh : xs)
            linea(s, x, y, xh, y + paso);
        for (int k = 0; k < 4; ++k)
            dibujarArbolCuaternario(s, arbol.hijo(k), paso, xs[k], y + paso, ancho / 4, nivel + 1);
        return;
    }
    // Deeper levels do not fit: a short arrow says the subtree goes on.
    for (int dx = -1; dx <= 1; ++dx)
        linea(s, x + dx, y + 5, x + dx, y + 15);
    for (int fila = 0; fila < 4; ++fila)
        for (int dx = -(3 - fila); dx <= 3 - fila; ++dx)
            s.ponerPixel(x + dx, y + 15 + fila, marco::colores::negro);
}

// ---- What an edit changes in the panels -------------------------------------------

namespace {

// One node as the panel draws it: where, what (-1 inner, else the leaf's
// value; -2 the arrow of an inner node at the last depth shown) and the box
// of what it draws itself.
struct NodoPanel {
    int x, y, valor;
    marco::Rect caja;
    bool operator<(const NodoPanel& o) const { return std::tie(x, y, valor) < std::tie(o.x, o.y, o.valor); }
    bool operator==(const NodoPanel& o) const { return x == o.x && y == o.y && valor == o.valor; }
};

void nodosBinario(const ArbolBinario& a, int paso, int x, int y, int ancho, std::vector<NodoPanel>& nodos)
{
    if (a.esVacio())
        return;
    if (a.valorRaiz() != -1) {
        nodos.push_back({x, y, a.valorRaiz(), cajaHoja(x, y)});
        return;
    }
    const int q = ancho / 4;
    nodos.push_back({x, y, -1, cajaRamas(x, y, q, paso)});
    nodosBinario(a.hijoIzq(), paso, x - q, y + paso, ancho / 2, nodos);
    nodosBinario(a.hijoDer(), paso, x + q, y + paso, ancho / 2, nodos);
}

void nodosCuaternario(const ArbolCuaternario& a, int paso, int x, int y, int ancho, int nivel,
                      std::vector<NodoPanel>& nodos)
{
    if (a.esVacio())
        return;
    if (a.valorRaiz() != -1) {
        nodos.push_back({x, y, a.valorRaiz(), cajaHoja(x, y)});
        return;
    }
    const int e = ancho / 8;
    if (nivel == 3) {
        nodos.push_back({x, y, -2, {x - 4, y + 3, x + 5, y + 21}});
        return;
    }
    nodos.push_back({x, y, -1, cajaRamas(x, y, 3 * e, paso)});
    const int xs[4] = {x - 3 * e, x - e, x + e, x + 3 * e};
    for (int k = 0; k < 4; ++k)
        nodosCuaternario(a.hijo(k), paso, xs[k], y + paso, ancho / 4, nivel + 1, nodos);
}

// The boxes of the nodes one drawing has and the other has not.
void nodosDistintos(std::vector<NodoPanel> a, std::vector<NodoPanel> b, std::vector<marco::Rect>& zonas)
{
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    std::vector<NodoPanel> distintos;
    std::set_symmetric_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(distintos));
    for (const NodoPanel& n : distintos)
        zonas.push_back(n.caja);
}

} // namespace

struct CVedView::ContenidoPaneles {
    std::string secuencia;
    std::vector<NodoPanel> binario, cuaternario;
    std::vector<std::string> mats;
};

CVedView::ContenidoPaneles CVedView::contenidoPaneles() const
{
    const PosicionPaneles p(*this, disposicionGrande());
    ContenidoPaneles c;
    c.secuencia = textoSecuencia();
    nodosBinario(doc.arboles[filaElegida], p.m.pasoBinario, p.xRaizB, p.yRaizB, p.anchoBinario, c.binario);
    nodosCuaternario(doc.cuaternario, p.pasoQ, p.xRaizQ, p.yRaizQ, p.anchoCuaternario, 0, c.cuaternario);
    c.mats = lineasMAT(p.m.lineasMAT, p.m.entradasLinea);
    return c;
}

void CVedView::zonasCambiadas(const ContenidoPaneles& antes, const ContenidoPaneles& despues,
                              std::vector<marco::Rect>& zonas) const
{
    const PosicionPaneles p(*this, disposicionGrande());
    if (antes.secuencia != despues.secuencia)
        zonas.push_back(cajaTexto(p.xT + 10, margenY + 20));
    nodosDistintos(antes.binario, despues.binario, zonas);
    nodosDistintos(antes.cuaternario, despues.cuaternario, zonas);
    const std::size_t n = std::max(antes.mats.size(), despues.mats.size());
    for (std::size_t l = 0; l < n; ++l) {
        const bool igual = l < antes.mats.size() && l < despues.mats.size() && antes.mats[l] == despues.mats[l];
        if (!igual)
            zonas.push_back(cajaTexto(p.xT, p.yM + 20 * static_cast<int>(l + 1)));
    }
    // The ". . ." stands on the line after the last full one, an empty entry of `mats`.
}

void CVedView::actualizarTrasEdicion()
{
    // Only cells edited here may wait for the rebuild; a row marked by
    // anything else could change what the panels show in ways not followed.
    bool porZonas = !edicionAmplia;
    for (int f = 0; f < CVedDoc::tam; ++f)
        if (doc.filasModificadas[f] == 1 && celdasEditadas[f] == 0)
            porZonas = false;
    if (!porZonas) {
        celdasEditadas.fill(0);
        edicionAmplia = false;
        doc.actualizarRepresentaciones();
        return;
    }
    const ContenidoPaneles antes = contenidoPaneles();
    aplazarInvalidacion = true;
    invalidacionAplazada = false;
    doc.actualizarRepresentaciones();
    aplazarInvalidacion = false;
    if (!invalidacionAplazada)
        return;
    std::vector<marco::Rect> zonas;
    for (int f = 0; f < CVedDoc::tam; ++f)
        for (int c = 0; c < CVedDoc::tam; ++c)
            if (celdasEditadas[f] >> c & 1) {
                // The interior the live fill covered, where the frame of the
                // selected row may also show.
                const marco::Rect r = rectCelda(f, c);
                zonas.push_back({r.izquierda - 1, r.arriba - 1, r.derecha + 1, r.abajo + 1});
            }
    celdasEditadas.fill(0);
    zonasCambiadas(antes, contenidoPaneles(), zonas);
    if (zonas.empty()) // a release that changed nothing still repaints, as it always has
        marco::Vista::invalidar();
    else
        ventanaVista.invalidarZonas(zonas);
}
