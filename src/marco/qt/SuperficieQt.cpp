// SPDX-License-Identifier: GPL-3.0-or-later
#include "marco/qt/SuperficieQt.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPen>
#include <QRect>
#include <QString>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "marco/LineaFina.h"

namespace marco {

namespace {

// One text as a label font renders it: its box (advance by line height, the
// box `escribir` fills) and, when no ink leaves that box, the box's pixels
// over the text background.
struct TextoGuardado {
    int ancho = 0;
    int alto = 0;
    int ascenso = 0;
    bool tintaDentro = false;
    QImage pixeles;
    // Seen and drawn directly by the surface `vistoEn`; rendered once the
    // event loop is idle, or when another surface draws it first.
    bool pendiente = false;
    unsigned vistoEn = 0;
    QFont fuente;
};

struct ClaveTexto {
    std::string texto;
    int altura;
    QRgb tinta;
    QRgb fondo;
    int formato;
    int puntosPorMetroX;
    int puntosPorMetroY;
    bool operator==(const ClaveTexto&) const = default;
};

struct HashClave {
    std::size_t operator()(const ClaveTexto& c) const
    {
        std::size_t h = std::hash<std::string>()(c.texto);
        for (const std::size_t v :
             {static_cast<std::size_t>(c.altura), static_cast<std::size_t>(c.tinta), static_cast<std::size_t>(c.fondo),
              static_cast<std::size_t>(c.formato), static_cast<std::size_t>(c.puntosPorMetroX),
              static_cast<std::size_t>(c.puntosPorMetroY)})
            h = h * 1000003u ^ v;
        return h;
    }
};

// Label fonts by height and rendered texts, for the GUI thread; emptied when
// the application object goes, before Qt's font machinery does.
struct Guardados {
    std::map<std::pair<int, bool>, QFont> fuentes; // by height, and whether for the raster engine
    std::unordered_map<ClaveTexto, TextoGuardado, HashClave> textos;
    bool preparacionAvisada = false;
    unsigned superficies = 0; // surfaces made so far, to tell them apart
};

std::unique_ptr<Guardados>& guardadosPropios()
{
    static std::unique_ptr<Guardados> g;
    return g;
}

Guardados* guardados()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() != app->thread())
        return nullptr;
    std::unique_ptr<Guardados>& g = guardadosPropios();
    if (!g) {
        g = std::make_unique<Guardados>();
        qAddPostRoutine([] { guardadosPropios().reset(); });
    }
    return g.get();
}

// A few thousand texts at most in any real use; past that, start afresh.
constexpr std::size_t maxTextosGuardados = 8192;

// Renders a text seen before: its box, whether its ink stays in the box and,
// if so, the box's pixels as `escribir` leaves them on the key's background.
void prepararTexto(const ClaveTexto& clave, TextoGuardado& t)
{
    t.pendiente = false;
    const QString q = QString::fromUtf8(clave.texto.data(), static_cast<qsizetype>(clave.texto.size()));
    const auto formato = static_cast<QImage::Format>(clave.formato);
    const QColor tinta = QColor::fromRgb(clave.tinta), fondo = QColor::fromRgb(clave.fondo);
    QImage prueba(1, 1, formato);
    prueba.setDotsPerMeterX(clave.puntosPorMetroX);
    prueba.setDotsPerMeterY(clave.puntosPorMetroY);
    {
        QPainter p(&prueba);
        p.setFont(t.fuente);
        const QFontMetrics m = p.fontMetrics();
        t.ancho = m.horizontalAdvance(q);
        t.alto = m.height();
        t.ascenso = m.ascent();
    }
    // Where the glyphs put ink, on a transparent sheet with room all round.
    const int margen = std::max(t.alto, 8);
    QImage hoja(t.ancho + 2 * margen, t.alto + 2 * margen, QImage::Format_ARGB32_Premultiplied);
    hoja.setDotsPerMeterX(clave.puntosPorMetroX);
    hoja.setDotsPerMeterY(clave.puntosPorMetroY);
    hoja.fill(Qt::transparent);
    {
        QPainter p(&hoja);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(t.fuente);
        p.setPen(tinta);
        p.drawText(margen, margen + t.ascenso, q);
    }
    t.tintaDentro = true;
    for (int yy = 0; yy < hoja.height() && t.tintaDentro; ++yy) {
        const auto* fila = reinterpret_cast<const QRgb*>(hoja.constScanLine(yy));
        const bool filaDeCaja = yy >= margen && yy < margen + t.alto;
        for (int xx = 0; xx < hoja.width(); ++xx)
            if (qAlpha(fila[xx]) != 0 && !(filaDeCaja && xx >= margen && xx < margen + t.ancho)) {
                t.tintaDentro = false;
                break;
            }
    }
    if (t.tintaDentro && t.ancho > 0 && t.alto > 0) {
        // The box as `escribir` leaves it: background first, then the text.
        t.pixeles = QImage(t.ancho, t.alto, formato);
        t.pixeles.setDotsPerMeterX(clave.puntosPorMetroX);
        t.pixeles.setDotsPerMeterY(clave.puntosPorMetroY);
        t.pixeles.fill(fondo);
        QPainter p(&t.pixeles);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setBackgroundMode(Qt::TransparentMode);
        p.setFont(t.fuente);
        p.setPen(tinta);
        p.drawText(0, t.ascenso, q);
    }
    t.fuente = QFont();
}

// The texts seen once are rendered after the paint that showed them, when
// the event loop has nothing else to do.
void prepararAlQuedarLibre(Guardados& g)
{
    if (g.preparacionAvisada)
        return;
    g.preparacionAvisada = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        Guardados* h = guardadosPropios().get();
        if (!h)
            return;
        h->preparacionAvisada = false;
        for (auto& [clave, t] : h->textos)
            if (t.pendiente)
                prepararTexto(clave, t);
    });
}

} // namespace

QColor aQColor(Color c) { return QColor(c.r, c.g, c.b); }

SuperficieQt::SuperficieQt(QPainter& unPintor) : pintor(unPintor) { preparar(); }

SuperficieQt::SuperficieQt(QPaintDevice* dispositivo, std::function<void()> unAlTerminar)
    : pintorPropio(std::make_unique<QPainter>(dispositivo)), alTerminar(std::move(unAlTerminar)), pintor(*pintorPropio)
{
    preparar();
}

bool SuperficieQt::visible(const Rect& r) const
{
    return !limitada
           || zonaVisible.intersects(QRect(r.izquierda, r.arriba, r.derecha - r.izquierda, r.abajo - r.arriba));
}

void SuperficieQt::limitarA(const QRegion& zona)
{
    zonaVisible = zona;
    limitada = true;
    pintor.setClipRegion(zona);
}

void SuperficieQt::preparar()
{
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, false);
    pintor.setRenderHint(QPainter::TextAntialiasing, true);
    pintor.setBackgroundMode(Qt::TransparentMode);
    fuentes.push_back({pintor.font(), 0});
    raster = pintor.paintEngine() && pintor.paintEngine()->type() == QPaintEngine::Raster;
    if (Guardados* g = guardados())
        serie = ++g->superficies;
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

void SuperficieQt::seleccionarPluma(Color color, int ancho) { plumas.push_back({color, ancho}); }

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

// Each run of pixels the line makes in one row or column is one rectangle.
void SuperficieQt::lineaFina(int x0, int y0, int x1, int y1, const QColor& c)
{
    marco::tramosLineaFina(x0, y0, x1, y1,
                           [&](int x, int y, int ancho, int alto) { pintor.fillRect(QRect(x, y, ancho, alto), c); });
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

void SuperficieQt::ponerPixel(int x, int y, Color color) { pintor.fillRect(QRect(x, y, 1, 1), aQColor(color)); }

void SuperficieQt::rellenarRect(const Rect& r, Color color)
{
    if (r.derecha <= r.izquierda || r.abajo <= r.arriba)
        return;
    pintor.fillRect(QRect(r.izquierda, r.arriba, r.derecha - r.izquierda, r.abajo - r.arriba), aQColor(color));
}

void SuperficieQt::colorTexto(Color color) { tinta = color; }

void SuperficieQt::colorFondoTexto(Color color) { fondo = color; }

void SuperficieQt::escribir(int x, int y, const QString& s)
{
    const QFontMetrics m = pintor.fontMetrics();
    escribir(x, y, s, m, m.horizontalAdvance(s));
}

void SuperficieQt::escribir(int x, int y, const QString& s, const QFontMetrics& m, int ancho)
{
    pintor.fillRect(QRect(x, y, ancho, m.height()), aQColor(fondo));
    pintor.setPen(aQColor(tinta));
    pintor.drawText(x, y + m.ascent(), s);
}

// The copy is exact only where the picture gets the very pixels a fresh
// drawing would give: an image painted without scaling, blending or a
// device pixel ratio, at whole-pixel offsets.
bool SuperficieQt::escribirGuardado(int x, int y, const std::string& s, const QRect* recorte, bool centrado)
{
    const int altura = fuentes.back().altura;
    if (altura <= 0)
        return false;
    QPaintDevice* dispositivo = pintor.device();
    if (!dispositivo || dispositivo->devType() != QInternal::Image || !pintor.paintEngine()
        || pintor.paintEngine()->type() != QPaintEngine::Raster)
        return false;
    const QImage& destino = *static_cast<const QImage*>(dispositivo);
    const QImage::Format formato = destino.format();
    if ((formato != QImage::Format_RGB32 && formato != QImage::Format_ARGB32
         && formato != QImage::Format_ARGB32_Premultiplied)
        || destino.devicePixelRatio() != 1.0 || pintor.opacity() != 1.0
        || pintor.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform& t = pintor.deviceTransform();
    if (t.type() > QTransform::TxTranslate || t.dx() != static_cast<int>(t.dx()) || t.dy() != static_cast<int>(t.dy()))
        return false;
    Guardados* g = guardados();
    if (!g)
        return false;

    ClaveTexto clave{s,
                     altura,
                     aQColor(tinta).rgb(),
                     aQColor(fondo).rgb(),
                     static_cast<int>(destino.format()),
                     destino.dotsPerMeterX(),
                     destino.dotsPerMeterY()};
    auto it = g->textos.find(clave);
    if (it == g->textos.end()) {
        if (g->textos.size() >= maxTextosGuardados)
            g->textos.clear();
        // A new text goes straight to the picture: rendering it for the cache
        // too would cost the first paint three drawings of each text instead
        // of one. The cache has it once the event loop is idle.
        TextoGuardado visto;
        visto.pendiente = true;
        visto.vistoEn = serie;
        visto.fuente = fuentes.back().fuente;
        g->textos.emplace(std::move(clave), std::move(visto));
        prepararAlQuedarLibre(*g);
        return false;
    }
    TextoGuardado& t0 = it->second;
    if (t0.pendiente) {
        // Again in the same drawing, still straight; in a later one (pages
        // drawn one after another, with no idle loop between), rendered now.
        if (t0.vistoEn == serie)
            return false;
        prepararTexto(it->first, t0);
    }
    if (!t0.tintaDentro)
        return false;
    if (t0.ancho <= 0 || t0.alto <= 0)
        return true; // an empty box: nothing to draw
    if (centrado) {
        x = recorte->x() + (recorte->width() - t0.ancho) / 2;
        y = recorte->y() + (recorte->height() - t0.alto) / 2;
    }
    QRect caja(x, y, t0.ancho, t0.alto);
    if (recorte)
        caja &= *recorte;
    if (caja.isEmpty())
        return true;
    pintor.drawImage(caja.topLeft(), t0.pixeles, caja.translated(-x, -y));
    return true;
}

void SuperficieQt::texto(int x, int y, const std::string& s)
{
    if (escribirGuardado(x, y, s, nullptr, false))
        return;
    escribir(x, y, QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())));
}

void SuperficieQt::textoCentrado(const Rect& r, const std::string& s)
{
    const int ancho = r.derecha - r.izquierda, alto = r.abajo - r.arriba;
    if (ancho <= 0 || alto <= 0)
        return;
    const QRect caja(r.izquierda, r.arriba, ancho, alto);
    if (escribirGuardado(0, 0, s, &caja, true))
        return;
    const QString q = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    const QFontMetrics m = pintor.fontMetrics();
    const int avance = m.horizontalAdvance(q);
    const int x = r.izquierda + (ancho - avance) / 2;
    const int y = r.arriba + (alto - m.height()) / 2;
    pintor.save();
    pintor.setClipRect(QRect(r.izquierda, r.arriba, ancho, alto), Qt::IntersectClip);
    escribir(x, y, q, m, avance);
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

namespace {

// The same face for pixels, found at less cost. The application's font is
// most often the generic "Sans Serif" itself (Qt's default without a desktop
// theme), and Qt keeps what a family name and hint resolved to: asked by that
// very name and hint, the label font skips a second search over every
// installed font. Vector devices keep the generic CSS name, which SVG files
// carry as it stands.
QFont fuenteEtiquetaRaster(int alturaPixeles)
{
    QFont f = SuperficieQt::fuenteEtiqueta(alturaPixeles);
    if (!qGuiApp)
        return f;
    const QFont aplicacion = QGuiApplication::font();
    const QString familia = aplicacion.family();
    if (familia.compare(QLatin1String("Sans Serif"), Qt::CaseInsensitive) == 0
        || familia.compare(QLatin1String("sans-serif"), Qt::CaseInsensitive) == 0) {
        f.setFamily(familia);
        f.setStyleHint(aplicacion.styleHint(), f.styleStrategy());
    }
    return f;
}

} // namespace

void SuperficieQt::seleccionarFuente(int alturaPixeles)
{
    const int altura = std::max(1, alturaPixeles);
    const auto hacer = [&] { return raster ? fuenteEtiquetaRaster(altura) : fuenteEtiqueta(altura); };
    if (Guardados* g = guardados()) {
        auto it = g->fuentes.find({altura, raster});
        if (it == g->fuentes.end())
            it = g->fuentes.emplace(std::pair(altura, raster), hacer()).first;
        fuentes.push_back({it->second, altura});
    } else {
        fuentes.push_back({hacer(), altura});
    }
    pintor.setFont(fuentes.back().fuente);
}

void SuperficieQt::restaurarFuente()
{
    if (fuentes.size() > 1)
        fuentes.pop_back();
    pintor.setFont(fuentes.back().fuente);
}

} // namespace marco
