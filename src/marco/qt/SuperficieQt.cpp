#include "marco/qt/SuperficieQt.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPen>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cstdlib>

namespace marco {

QColor aQColor(Color c)
{
    return QColor(c.r, c.g, c.b);
}

SuperficieQt::SuperficieQt(QPainter& pintor) : pintor(pintor)
{
    preparar();
}

SuperficieQt::SuperficieQt(QPaintDevice* dispositivo, std::function<void()> alTerminar)
    : pintorPropio(std::make_unique<QPainter>(dispositivo)), alTerminar(std::move(alTerminar)), pintor(*pintorPropio)
{
    preparar();
}

void SuperficieQt::preparar()
{
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setRenderHint(QPainter::TextAntialiasing, true);
    pintor.setBackgroundMode(Qt::TransparentMode);
    fuentes.push_back(pintor.font());
}

SuperficieQt::~SuperficieQt()
{
    pintor.restore();
    if (!pintorPropio)
        return;
    pintorPropio->end();
    if (alTerminar)
        alTerminar();
}

void SuperficieQt::seleccionarPluma(Color color, int ancho)
{
    plumas.push_back({color, ancho});
}

void SuperficieQt::restaurarPluma()
{
    // The initial pen stays: an unmatched restore has nothing to bring back.
    if (plumas.size() > 1)
        plumas.pop_back();
}

void SuperficieQt::moverA(int x, int y)
{
    actualX = x;
    actualY = y;
}

void SuperficieQt::lineaA(int x, int y)
{
    const Pluma& p = plumas.back();
    if (p.ancho <= 1)
        lineaFina(actualX, actualY, x, y, aQColor(p.color));
    else
        lineaGruesa(actualX, actualY, x, y, p);
    actualX = x;
    actualY = y;
}

// One pixel per step along the major axis, from the start point up to the
// step before the end point; runs of pixels in one row or column are filled
// as one rectangle.
void SuperficieQt::lineaFina(int x0, int y0, int x1, int y1, const QColor& c)
{
    const int dx = x1 - x0, dy = y1 - y0;
    const int pasos = std::max(std::abs(dx), std::abs(dy));
    if (pasos == 0)
        return;
    if (dy == 0) {
        const int izq = dx > 0 ? x0 : x1 + 1;
        pintor.fillRect(QRect(izq, y0, pasos, 1), c);
        return;
    }
    if (dx == 0) {
        const int arriba = dy > 0 ? y0 : y1 + 1;
        pintor.fillRect(QRect(x0, arriba, 1, pasos), c);
        return;
    }
    const bool horizontal = std::abs(dx) >= std::abs(dy);
    const int sMayor = horizontal ? (dx > 0 ? 1 : -1) : (dy > 0 ? 1 : -1);
    const int sMenor = horizontal ? (dy > 0 ? 1 : -1) : (dx > 0 ? 1 : -1);
    const int menor = horizontal ? std::abs(dy) : std::abs(dx);
    const int mayor0 = horizontal ? x0 : y0;
    const int menor0 = horizontal ? y0 : x0;

    auto tramo = [&](int desde, int hasta, int m) { // major coordinates desde..hasta inclusive
        const int a = std::min(desde, hasta), n = std::abs(hasta - desde) + 1;
        if (horizontal)
            pintor.fillRect(QRect(a, m, n, 1), c);
        else
            pintor.fillRect(QRect(m, a, 1, n), c);
    };

    int inicioTramo = mayor0;
    int menorTramo = menor0;
    for (int i = 1; i < pasos; ++i) {
        // Nearest pixel to the ideal line, halves rounded towards the end point.
        const int m = menor0 + sMenor * ((2 * i * menor + pasos) / (2 * pasos));
        if (m != menorTramo) {
            tramo(inicioTramo, mayor0 + sMayor * (i - 1), menorTramo);
            inicioTramo = mayor0 + sMayor * i;
            menorTramo = m;
        }
    }
    tramo(inicioTramo, mayor0 + sMayor * (pasos - 1), menorTramo);
}

// A wide solid pen is centred on the line and has round ends; on a line
// along an axis that is a rectangle reaching half the width beyond both end
// points (exactly the round end's pixels for width 3).
void SuperficieQt::lineaGruesa(int x0, int y0, int x1, int y1, const Pluma& p)
{
    if (x0 == x1 && y0 == y1)
        return;
    const QColor c = aQColor(p.color);
    const int h = p.ancho / 2;
    if (y0 == y1 || x0 == x1) {
        // Across and along the line the pen covers `ancho` pixels centred on
        // each point; an even width leans to the left and up.
        const int izq = std::min(x0, x1) - h, der = std::max(x0, x1) - h + p.ancho;
        const int arriba = std::min(y0, y1) - h, abajo = std::max(y0, y1) - h + p.ancho;
        pintor.fillRect(QRect(izq, arriba, der - izq, abajo - arriba), c);
        return;
    }
    pintor.setPen(QPen(c, p.ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pintor.drawLine(x0, y0, x1, y1);
}

void SuperficieQt::ponerPixel(int x, int y, Color color)
{
    pintor.fillRect(QRect(x, y, 1, 1), aQColor(color));
}

void SuperficieQt::rellenarRect(const Rect& r, Color color)
{
    if (r.derecha <= r.izquierda || r.abajo <= r.arriba)
        return;
    pintor.fillRect(QRect(r.izquierda, r.arriba, r.derecha - r.izquierda, r.abajo - r.arriba), aQColor(color));
}

void SuperficieQt::colorTexto(Color color)
{
    tinta = color;
}

void SuperficieQt::colorFondoTexto(Color color)
{
    fondo = color;
}

void SuperficieQt::escribir(int x, int y, const QString& s)
{
    const QFontMetrics m = pintor.fontMetrics();
    pintor.fillRect(QRect(x, y, m.horizontalAdvance(s), m.height()), aQColor(fondo));
    pintor.setPen(aQColor(tinta));
    pintor.drawText(x, y + m.ascent(), s);
}

void SuperficieQt::texto(int x, int y, const std::string& s)
{
    escribir(x, y, QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
}

void SuperficieQt::textoCentrado(const Rect& r, const std::string& s)
{
    const QString q = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    const QFontMetrics m = pintor.fontMetrics();
    const int ancho = r.derecha - r.izquierda, alto = r.abajo - r.arriba;
    if (ancho <= 0 || alto <= 0)
        return;
    const int x = r.izquierda + (ancho - m.horizontalAdvance(q)) / 2;
    const int y = r.arriba + (alto - m.height()) / 2;
    pintor.save();
    pintor.setClipRect(QRect(r.izquierda, r.arriba, ancho, alto), Qt::IntersectClip);
    escribir(x, y, q);
    pintor.restore();
}

QFont SuperficieQt::fuenteEtiqueta(int alturaPixeles)
{
    QFont f(QStringLiteral("sans-serif"));
    f.setStyleHint(QFont::SansSerif, QFont::StyleStrategy(QFont::PreferAntialias | QFont::PreferOutline));
    f.setPixelSize(std::max(1, alturaPixeles));
    f.setWeight(QFont::Normal);
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    return f;
}

void SuperficieQt::seleccionarFuente(int alturaPixeles)
{
    fuentes.push_back(fuenteEtiqueta(alturaPixeles));
    pintor.setFont(fuentes.back());
}

void SuperficieQt::restaurarFuente()
{
    if (fuentes.size() > 1)
        fuentes.pop_back();
    pintor.setFont(fuentes.back());
}

} // namespace marco
