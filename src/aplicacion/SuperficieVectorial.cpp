// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/SuperficieVectorial.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QTextLayout>
#include <QThread>

#include <QRawFont>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "marco/LineaFina.h"

namespace impresion {

struct SuperficieVectorial::Medido {
    int ancho = 0, alto = 0;
    QList<QGlyphRun> glifos; // from the top-left corner of the text's box
    QRect tinta;             // what the box and the glyphs' ink may touch, from the same corner
};

// What is waiting to be drawn, in lots of one kind and colour, in the order
// they will be drawn. A new thing joins the latest lot of its kind and
// colour when nothing in the lots after that one shares a pixel with it, and
// starts a lot of its own otherwise. Things that only touch at an edge may
// change places: readers draw a lone rectangle on whole dots, so the edge
// they share falls between the same dots whichever comes first.
struct SuperficieVectorial::Lotes {
    struct Lote {
        QColor color;
        int fuente = -1; // glyphs in that font of `fuentes`; -1: rectangles
        std::vector<QRect> rects;
        QList<quint32> indices;
        QList<QPointF> posiciones;
    };

    // The lot that takes something of `color` (in `fuente`, or a rectangle)
    // covering `caja`.
    Lote& para(const QRect& caja, const QColor& color, int fuente)
    {
        const std::uint64_t clave = (std::uint64_t(std::uint32_t(fuente + 1)) << 32) | color.rgb();
        // A page has a few dozen kinds and colours at most.
        auto it = std::find_if(ultimos.begin(), ultimos.end(), [clave](const auto& u) { return u.first == clave; });
        std::size_t k;
        if (it != ultimos.end() && !tapado(it->second, caja)) {
            k = it->second;
        } else {
            k = lista.size();
            lista.push_back({color, fuente, {}, {}, {}});
            if (it != ultimos.end())
                it->second = k;
            else
                ultimos.emplace_back(clave, k);
        }
        anotar(k, caja);
        return lista[k];
    }

    int fuenteDe(const QRawFont& f)
    {
        for (std::size_t i = 0; i < fuentes.size(); ++i)
            if (fuentes[i] == f)
                return static_cast<int>(i);
        fuentes.push_back(f);
        return static_cast<int>(fuentes.size()) - 1;
    }

    void dibujar(QPainter& destino)
    {
        for (Lote& l : lista) {
            if (l.fuente < 0) {
                destino.setPen(Qt::NoPen);
                destino.setBrush(l.color);
                // Each rectangle a path of its own, as readers draw a lone
                // rectangle on whole dots; in page units, so that the engine
                // does not wrap every one in a change of scale.
                const QTransform t = destino.worldTransform();
                if (t.type() <= QTransform::TxScale) {
                    destino.setWorldTransform(QTransform());
                    for (const QRect& r : l.rects)
                        destino.drawRect(t.mapRect(QRectF(r)));
                    destino.setWorldTransform(t);
                } else {
                    for (const QRect& r : l.rects)
                        destino.drawRect(r);
                }
            } else {
                QGlyphRun g;
                g.setRawFont(fuentes[static_cast<std::size_t>(l.fuente)]);
                g.setGlyphIndexes(l.indices);
                g.setPositions(l.posiciones);
                destino.setPen(l.color);
                destino.drawGlyphRun(QPointF(0, 0), g);
            }
        }
        lista.clear();
        ultimos.clear();
        for (const std::size_t b : usados)
            indice[b].clear();
        usados.clear();
    }

    bool vacio() const { return lista.empty(); }

private:
    // What is waiting, by blocks of 32 x 32 pixels: each thing in every
    // block it reaches, with its lot. The picture and its margins fit the
    // table; whatever reaches beyond it is taken as covered by all before.
    static constexpr int ladoBloque = 32, desde = -1024, bloques = 128;
    struct Puesto {
        std::size_t lote;
        QRect caja;
    };

    template <class Hacer>
    bool porBloques(const QRect& caja, Hacer&& hacer)
    {
        const int x0 = (caja.left() - desde) / ladoBloque, x1 = (caja.right() - desde) / ladoBloque;
        const int y0 = (caja.top() - desde) / ladoBloque, y1 = (caja.bottom() - desde) / ladoBloque;
        const bool dentro = caja.left() >= desde && caja.top() >= desde && x1 < bloques && y1 < bloques;
        for (int y = std::max(0, y0); y <= std::min(bloques - 1, y1); ++y)
            for (int x = std::max(0, x0); x <= std::min(bloques - 1, x1); ++x)
                if (hacer(static_cast<std::size_t>(y * bloques + x)))
                    return true;
        return !dentro;
    }

    // Whether something in the lots after `k` shares a pixel with `caja`.
    bool tapado(std::size_t k, const QRect& caja)
    {
        if (indice.empty())
            return false;
        return porBloques(caja, [&](std::size_t b) {
            return std::any_of(indice[b].begin(), indice[b].end(),
                               [&](const Puesto& p) { return p.lote > k && p.caja.intersects(caja); });
        });
    }

    void anotar(std::size_t k, const QRect& caja)
    {
        if (indice.empty())
            indice.resize(bloques * bloques);
        porBloques(caja, [&](std::size_t b) {
            if (indice[b].empty())
                usados.push_back(b);
            indice[b].push_back({k, caja});
            return false;
        });
    }

    std::vector<Lote> lista;
    std::vector<std::vector<Puesto>> indice;
    std::vector<std::size_t> usados;                            // the blocks with something in them
    std::vector<std::pair<std::uint64_t, std::size_t>> ultimos; // kind and colour: its latest lot
    std::vector<QRawFont> fuentes;
};

namespace {

// Font, resolution and text: a label font by its height, the painter's own by its key.
struct Clave {
    int altura = 0;
    QString fuente;
    int puntosX = 0, puntosY = 0;
    std::string texto;
    bool operator==(const Clave&) const = default;
};

struct HashClave {
    std::size_t operator()(const Clave& c) const
    {
        std::size_t h = std::hash<std::string>()(c.texto);
        for (const std::size_t v :
             {std::size_t(c.altura), std::size_t(qHash(c.fuente)), std::size_t(c.puntosX), std::size_t(c.puntosY)})
            h = h * 1000003u ^ v;
        return h;
    }
};

using Medidos = std::unordered_map<Clave, SuperficieVectorial::Medido, HashClave>;

// Kept for the GUI thread until the application goes, before Qt's fonts do.
std::unique_ptr<Medidos>& medidos()
{
    static std::unique_ptr<Medidos> m;
    if (!m) {
        m = std::make_unique<Medidos>();
        qAddPostRoutine([] { medidos().reset(); });
    }
    return m;
}

} // namespace

SuperficieVectorial::SuperficieVectorial(QPainter& unPintor)
    : SuperficieQt(unPintor), lotes(std::make_unique<Lotes>()), pintor(unPintor)
{
}

SuperficieVectorial::~SuperficieVectorial() { vaciar(); }

void SuperficieVectorial::vaciar()
{
    if (!lotes->vacio())
        lotes->dibujar(pintor);
}

void SuperficieVectorial::seleccionarPluma(marco::Color color, int ancho)
{
    SuperficieQt::seleccionarPluma(color, ancho);
    plumas.push_back({color, ancho});
}

void SuperficieVectorial::restaurarPluma()
{
    SuperficieQt::restaurarPluma();
    if (plumas.size() > 1)
        plumas.pop_back();
}

void SuperficieVectorial::moverA(int x, int y)
{
    SuperficieQt::moverA(x, y);
    actualX = x;
    actualY = y;
}

void SuperficieVectorial::lineaA(int x, int y)
{
    const Pluma& p = plumas.back();
    if (p.ancho <= 1) {
        // The pixels the window's surface sets, as runs along the line.
        marco::tramosLineaFina(actualX, actualY, x, y, [&](int tx, int ty, int ancho, int alto) {
            rellenar(QRect(tx, ty, ancho, alto), p.color);
        });
        SuperficieQt::moverA(x, y);
    } else {
        vaciar();
        SuperficieQt::lineaA(x, y);
    }
    actualX = x;
    actualY = y;
}

void SuperficieVectorial::ponerPixel(int x, int y, marco::Color color) { rellenar(QRect(x, y, 1, 1), color); }

void SuperficieVectorial::rellenarRect(const marco::Rect& r, marco::Color color)
{
    if (r.derecha > r.izquierda && r.abajo > r.arriba)
        rellenar(QRect(r.izquierda, r.arriba, r.derecha - r.izquierda, r.abajo - r.arriba), color);
}

void SuperficieVectorial::rellenar(const QRect& r, marco::Color color)
{
    if (!r.isEmpty())
        lotes->para(r, marco::aQColor(color), -1).rects.push_back(r);
}

void SuperficieVectorial::colorTexto(marco::Color color)
{
    SuperficieQt::colorTexto(color);
    tinta = color;
}

void SuperficieVectorial::colorFondoTexto(marco::Color color)
{
    SuperficieQt::colorFondoTexto(color);
    fondo = color;
}

void SuperficieVectorial::seleccionarFuente(int alturaPixeles)
{
    SuperficieQt::seleccionarFuente(alturaPixeles);
    alturas.push_back(std::max(1, alturaPixeles));
}

void SuperficieVectorial::restaurarFuente()
{
    SuperficieQt::restaurarFuente();
    if (!alturas.empty())
        alturas.pop_back();
}

const SuperficieVectorial::Medido& SuperficieVectorial::medir(const std::string& s)
{
    const QPaintDevice* d = pintor.device();
    Clave clave{alturas.empty() ? 0 : alturas.back(), alturas.empty() ? pintor.font().key() : QString(),
                d ? d->logicalDpiX() : 0, d ? d->logicalDpiY() : 0, s};
    auto& cache = *medidos();
    auto it = cache.find(clave);
    if (it != cache.end())
        return it->second;
    if (cache.size() > 8192)
        cache.clear();
    Medido m;
    const QString q = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    const QFontMetrics metricas = pintor.fontMetrics();
    m.ancho = metricas.horizontalAdvance(q);
    m.alto = metricas.height();
    QTextLayout disposicion(q, pintor.font(), pintor.device());
    disposicion.beginLayout();
    QTextLine linea = disposicion.createLine();
    disposicion.endLayout();
    if (linea.isValid()) {
        // The baseline where the window's surface puts it: the font's ascent below the top.
        linea.setPosition(QPointF(0, metricas.ascent() - linea.ascent()));
        m.glifos = disposicion.glyphRuns();
    }
    // Antialiased ink may reach the pixel next to a glyph's box.
    QRectF alcance(0, 0, m.ancho, m.alto);
    for (const QGlyphRun& g : m.glifos)
        alcance |= g.boundingRect();
    m.tinta = alcance.toAlignedRect().adjusted(-1, -1, 1, 1);
    return cache.emplace(std::move(clave), std::move(m)).first->second;
}

void SuperficieVectorial::escribir(int x, int y, const Medido& m)
{
    rellenar(QRect(x, y, m.ancho, m.alto), fondo);
    if (m.glifos.isEmpty())
        return;
    const QPointF origen(x, y);
    for (const QGlyphRun& g : m.glifos) {
        Lotes::Lote& l = lotes->para(m.tinta.translated(x, y), marco::aQColor(tinta), lotes->fuenteDe(g.rawFont()));
        l.indices += g.glyphIndexes();
        for (const QPointF& p : g.positions())
            l.posiciones.push_back(origen + p);
    }
}

void SuperficieVectorial::escribirAhora(int x, int y, const Medido& m)
{
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(marco::aQColor(fondo));
    pintor.drawRect(QRect(x, y, m.ancho, m.alto));
    pintor.setPen(marco::aQColor(tinta));
    for (const QGlyphRun& g : m.glifos)
        pintor.drawGlyphRun(QPointF(x, y), g);
}

void SuperficieVectorial::texto(int x, int y, const std::string& s) { escribir(x, y, medir(s)); }

void SuperficieVectorial::textoCentrado(const marco::Rect& r, const std::string& s)
{
    const int ancho = r.derecha - r.izquierda, alto = r.abajo - r.arriba;
    if (ancho <= 0 || alto <= 0)
        return;
    const Medido& m = medir(s);
    const int x = r.izquierda + (ancho - m.ancho) / 2, y = r.arriba + (alto - m.alto) / 2;
    if (m.ancho <= ancho && m.alto <= alto) {
        escribir(x, y, m);
        return;
    }
    // What overflows its cell is cut at its edges, as in the window.
    vaciar();
    pintor.save();
    pintor.setClipRect(QRect(r.izquierda, r.arriba, ancho, alto), Qt::IntersectClip);
    escribirAhora(x, y, m);
    pintor.restore();
}

} // namespace impresion
