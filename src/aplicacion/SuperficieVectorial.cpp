// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/SuperficieVectorial.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QTextLayout>
#include <QThread>

#include <algorithm>
#include <map>
#include <memory>
#include <tuple>

namespace impresion {

struct SuperficieVectorial::Medido {
    int ancho = 0, alto = 0;
    QList<QGlyphRun> glifos; // from the top-left corner of the text's box
};

namespace {

// Font, resolution and text.
using Clave = std::tuple<QString, int, int, std::string>;

// Kept for the GUI thread until the application goes, before Qt's fonts do.
std::unique_ptr<std::map<Clave, SuperficieVectorial::Medido>>& medidos()
{
    static std::unique_ptr<std::map<Clave, SuperficieVectorial::Medido>> m;
    if (!m) {
        m = std::make_unique<std::map<Clave, SuperficieVectorial::Medido>>();
        qAddPostRoutine([] { medidos().reset(); });
    }
    return m;
}

} // namespace

SuperficieVectorial::SuperficieVectorial(QPainter& unPintor) : SuperficieQt(unPintor), pintor(unPintor) {}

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
    const int dx = x - actualX, dy = y - actualY;
    // A thin line along an axis covers the pixels from the start up to the one
    // before the end; any other line is drawn as the window draws it.
    if (p.ancho <= 1 && (dx == 0 || dy == 0) && (dx != 0 || dy != 0)) {
        if (dy == 0)
            rellenar(QRect(dx > 0 ? actualX : x + 1, actualY, std::abs(dx), 1), p.color);
        else
            rellenar(QRect(actualX, dy > 0 ? actualY : y + 1, 1, std::abs(dy)), p.color);
        SuperficieQt::moverA(x, y);
    } else {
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
    const QColor c = marco::aQColor(color);
    if (pintor.pen().style() != Qt::NoPen)
        pintor.setPen(Qt::NoPen);
    if (pintor.brush().style() != Qt::SolidPattern || pintor.brush().color() != c)
        pintor.setBrush(c);
    pintor.drawRect(r);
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
    // A label font is known by its height; the painter's own by its key.
    Clave clave{alturas.empty() ? pintor.font().key() : QString::number(alturas.back()), d ? d->logicalDpiX() : 0,
                d ? d->logicalDpiY() : 0, s};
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
    return cache.emplace(std::move(clave), std::move(m)).first->second;
}

void SuperficieVectorial::escribir(int x, int y, const Medido& m)
{
    rellenar(QRect(x, y, m.ancho, m.alto), fondo);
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
    pintor.save();
    pintor.setClipRect(QRect(r.izquierda, r.arriba, ancho, alto), Qt::IntersectClip);
    escribir(x, y, m);
    pintor.restore();
}

} // namespace impresion
