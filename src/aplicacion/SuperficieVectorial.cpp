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
#include <array>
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
// they will be drawn. Which lot last touched each pixel is kept in tiles of
// 64 x 64 pixels, made where something is drawn: a new thing joins the
// latest lot of its kind and colour if nothing drawn after that lot touches
// its pixels or comes near them, and starts a lot of its own otherwise.
struct SuperficieVectorial::Lotes {
    struct Lote {
        QColor color;
        int fuente = -1; // glyphs in that font of `fuentes`; -1: rectangles
        std::vector<QRect> rects;
        QList<quint32> indices;
        QList<QPointF> posiciones;
    };
    // A page is drawn at any resolution, antialiased: what lies this close to
    // something of another colour keeps its place before or after it, so
    // that where their edges blend into the same dots they blend as before.
    static constexpr int holgura = 0;

    // The lot that takes something of `color` (in `fuente`, or a rectangle)
    // covering `caja`.
    Lote& para(const QRect& caja, const QColor& color, int fuente)
    {
        const std::uint64_t clave = (std::uint64_t(std::uint32_t(fuente + 1)) << 32) | color.rgb();
        // A page has a few dozen kinds and colours at most.
        auto it = std::find_if(ultimos.begin(), ultimos.end(), [clave](const auto& u) { return u.first == clave; });
        std::size_t k;
        // Nothing comes after the last lot: whatever joins it keeps its place.
        if (it != ultimos.end()
            && (it->second + 1 == lista.size()
                || it->second + 1 >= ultimoQueToca(caja.adjusted(-holgura, -holgura, holgura, holgura)))) {
            k = it->second;
        } else {
            k = lista.size();
            lista.push_back({color, fuente, {}, {}, {}});
            if (it != ultimos.end())
                it->second = k;
            else
                ultimos.emplace_back(clave, k);
        }
        marcar(caja, static_cast<std::uint16_t>(k + 1));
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

    // Room for one more lot, the tiles' mark being 16 bits.
    bool lleno() const { return lista.size() >= 0xfff0; }

    void dibujar(QPainter& pintor)
    {
        for (Lote& l : lista) {
            if (l.fuente < 0) {
                pintor.setPen(Qt::NoPen);
                pintor.setBrush(l.color);
                // Each rectangle a path of its own, as readers draw a lone
                // rectangle on whole dots; in page units, so that the engine
                // does not wrap every one in a change of scale.
                const QTransform t = pintor.worldTransform();
                if (t.type() <= QTransform::TxScale) {
                    pintor.setWorldTransform(QTransform());
                    for (const QRect& r : l.rects)
                        pintor.drawRect(t.mapRect(QRectF(r)));
                    pintor.setWorldTransform(t);
                } else {
                    for (const QRect& r : l.rects)
                        pintor.drawRect(r);
                }
            } else {
                QGlyphRun g;
                g.setRawFont(fuentes[static_cast<std::size_t>(l.fuente)]);
                g.setGlyphIndexes(l.indices);
                g.setPositions(l.posiciones);
                pintor.setPen(l.color);
                pintor.drawGlyphRun(QPointF(0, 0), g);
            }
        }
        lista.clear();
        ultimos.clear();
        for (const std::size_t k : usadas)
            plano[k] = Tesela{};
        usadas.clear();
        teselas.clear();
    }

    bool vacio() const { return lista.empty(); }

private:
    // A tile all of one mark keeps just that mark until something lands on part of it.
    struct Tesela {
        std::uint16_t uniforme = 0;
        std::unique_ptr<std::array<std::uint16_t, 64 * 64>> marcas;
    };

    static std::int64_t claveTesela(int tx, int ty) { return (std::int64_t(ty) << 32) ^ std::uint32_t(tx); }

    // The tiles of a page's picture and around it are at hand in one table;
    // any farther, in a map.
    static constexpr int desdeTesela = -16, ladoPlano = 64;

    Tesela* buscar(int tx, int ty, bool crear)
    {
        const int px = tx - desdeTesela, py = ty - desdeTesela;
        if (px >= 0 && px < ladoPlano && py >= 0 && py < ladoPlano) {
            const auto k = static_cast<std::size_t>(py * ladoPlano + px);
            if (!usada[k]) {
                if (!crear)
                    return nullptr;
                usada[k] = 1;
                usadas.push_back(k);
            }
            return &plano[k];
        }
        auto it = teselas.find(claveTesela(tx, ty));
        if (it == teselas.end()) {
            if (!crear)
                return nullptr;
            it = teselas.emplace(claveTesela(tx, ty), Tesela{}).first;
        }
        return &it->second;
    }

    // `tramo(desde, hasta)` on each row of `caja` within each tile, or
    // `entera(tesela)` for a tile it covers whole; `crear`: make the missing tiles.
    template <class Tramo, class Entera>
    void recorrer(const QRect& caja, bool crear, Tramo&& tramo, Entera&& entera)
    {
        if (caja.isEmpty())
            return;
        const int x0 = caja.left(), x1 = caja.right() + 1, y0 = caja.top(), y1 = caja.bottom() + 1;
        for (int ty = y0 >> 6; ty <= (y1 - 1) >> 6; ++ty)
            for (int tx = x0 >> 6; tx <= (x1 - 1) >> 6; ++tx) {
                Tesela* buscada = buscar(tx, ty, crear);
                if (!buscada)
                    continue;
                Tesela& t = *buscada;
                const int ax = std::max(x0, tx * 64) - tx * 64, bx = std::min(x1, tx * 64 + 64) - tx * 64;
                const int ay = std::max(y0, ty * 64) - ty * 64, by = std::min(y1, ty * 64 + 64) - ty * 64;
                if ((ax == 0 && bx == 64 && ay == 0 && by == 64) || !t.marcas) {
                    if (entera(t, ax == 0 && bx == 64 && ay == 0 && by == 64))
                        continue;
                }
                if (!t.marcas) {
                    t.marcas = std::make_unique<std::array<std::uint16_t, 64 * 64>>();
                    t.marcas->fill(t.uniforme);
                }
                for (int y = ay; y < by; ++y) {
                    std::uint16_t* fila = t.marcas->data() + y * 64;
                    tramo(fila + ax, fila + bx);
                }
            }
    }

    std::uint16_t ultimoQueToca(const QRect& caja)
    {
        std::uint16_t m = 0;
        recorrer(
            caja, false,
            [&m](const std::uint16_t* a, const std::uint16_t* b) { m = std::max(m, *std::max_element(a, b)); },
            [&m](const Tesela& t, bool) {
                if (t.marcas)
                    return false;
                m = std::max(m, t.uniforme);
                return true;
            });
        return m;
    }

    void marcar(const QRect& caja, std::uint16_t k)
    {
        recorrer(
            caja, true, [k](std::uint16_t* a, std::uint16_t* b) { std::fill(a, b, k); },
            [k](Tesela& t, bool entera) {
                if (!entera)
                    return false;
                t.marcas.reset();
                t.uniforme = k;
                return true;
            });
    }

    std::vector<Lote> lista;
    std::vector<std::pair<std::uint64_t, std::size_t>> ultimos; // kind and colour: its latest lot
    std::vector<QRawFont> fuentes;
    std::vector<Tesela> plano = std::vector<Tesela>(ladoPlano * ladoPlano);
    std::vector<char> usada = std::vector<char>(ladoPlano * ladoPlano, 0);
    std::vector<std::size_t> usadas;
    std::unordered_map<std::int64_t, Tesela> teselas;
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
    if (lotes->lleno())
        vaciar();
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
        if (lotes->lleno())
            vaciar();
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
