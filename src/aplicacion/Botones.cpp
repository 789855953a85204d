// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/Botones.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace aplicacion {

namespace {

using Cara = const char* [altoBoton];

// '#' is a black pixel; every row is 16 pixels wide.
// clang-format off
constexpr Cara editar = {
    "................", "................", "................", "................",
    "..#####.....#...", "..#.........#...", "..#.........#...", "..####...####...",
    "..#.....#...#...", "..#.....#...#...", "..#####..####...", "................",
    "................", "................", "................",
};
constexpr Cara etiquetar = {
    "................", "................", "................", "................",
    ".####..###..###.", ".#....#....#....", ".#....#....#....", ".###..#....#....",
    ".#....#....#....", ".#....#....#....", ".####..###..###.", "................",
    "................", "................", "................",
};
constexpr Cara blanco = {
    "................", "................", "................", "................", "................",
    "................", "................", "................", "................", "................",
    "................", "................", "................", "................", "................",
};
constexpr Cara letraS = {
    "................", "................", "................", ".....#####......",
    "....##...##.....", "....##..........", ".....####.......", ".......###......",
    ".........##.....", "....##...##.....", ".....#####......", "................",
    "................", "................", "................",
};
constexpr Cara letraB = {
    "................", "................", "................", "....######......",
    "....##...##.....", "....##...##.....", "....######......", "....##...##.....",
    "....##...##.....", "....##...##.....", "....######......", "................",
    "................", "................", "................",
};
constexpr Cara letraM = {
    "................", "................", "................", "....##....##....",
    "....###..###....", "....########....", "....##.##.##....", "....##....##....",
    "....##....##....", "....##....##....", "....##....##....", "................",
    "................", "................", "................",
};
constexpr Cara letraC = {
    "................", "................", "................", ".....#####......",
    "....##...##.....", "....##..........", "....##..........", "....##..........",
    "....##..........", "....##...##.....", ".....#####......", "................",
    "................", "................", "................",
};
constexpr Cara adyacencia = {
    "................", "................", "................", "................",
    ".#..#....#..##..", ".#..#...#..#..#.", ".#..#...#..#..#.", ".####..#....##..",
    "....#..#...#..#.", "....#.#....#..#.", "....#.#.....##..", "................",
    "................", "................", "................",
};
constexpr Cara flecha = {
    "................", "................", "................", "........##......",
    "........###.....", "........####....", "..###########...", "..############..",
    "..###########...", "........####....", "........###.....", "........##......",
    "................", "................", "................",
};
constexpr Cara flechaBarra = {
    "................", "................", "................", "......##.....##.",
    "......###....##.", "......####...##.", ".##########..##.", ".###########.##.",
    ".##########..##.", "......####...##.", "......###....##.", "......##.....##.",
    "................", "................", "................",
};
// clang-format on

// Left to right, as the toolbar shows them.
constexpr const Cara* caras[botonesBarra] = {
    &editar, &etiquetar,  &blanco, &letraS, &letraB, &letraM,      &letraC,
    &blanco, &adyacencia, &blanco, &blanco, &flecha, &flechaBarra,
};

} // namespace

namespace {

bool tinta(int posicion, int x, int y)
{
    return x >= 0 && x < anchoBoton && y >= 0 && y < altoBoton && (*caras[posicion])[y][x] == '#';
}

} // namespace

QImage caraBoton(int posicion, bool habilitado)
{
    QImage cara(anchoBoton, altoBoton, QImage::Format_ARGB32);
    cara.fill(Qt::transparent);
    if (posicion < 0 || posicion >= botonesBarra)
        return cara;
    // Written straight into the rows: thirteen buttons, two faces each, are
    // drawn before the window first shows.
    const QRgb ink = habilitado ? qRgb(0, 0, 0) : qRgb(128, 128, 128);
    for (int y = 0; y < altoBoton; ++y) {
        auto* fila = reinterpret_cast<QRgb*>(cara.scanLine(y));
        for (int x = 0; x < anchoBoton; ++x) {
            if (tinta(posicion, x, y))
                fila[x] = ink;
            else if (!habilitado && tinta(posicion, x - 1, y - 1))
                fila[x] = qRgb(255, 255, 255); // the etched look of a greyed button
        }
    }
    return cara;
}

namespace {

// Each pixel as an escala x escala block, as a nearest-pixel scaling gives it,
// without the cost of a general transformation.
QImage enBloques(const QImage& cara, int escala)
{
    const int anchoCara = cara.width(), altoCara = cara.height();
    const int ancho = anchoCara * escala;
    QImage grande(cara.size() * escala, cara.format());
    // The rows by their stride, read once: the faces are built before the first paint.
    const uchar* bitsCara = cara.constBits();
    uchar* bits = grande.bits();
    const qsizetype pasoCara = cara.bytesPerLine(), paso = grande.bytesPerLine();
    for (int y = 0; y < altoCara; ++y) {
        const auto* origen = reinterpret_cast<const QRgb*>(bitsCara + y * pasoCara);
        auto* primera = reinterpret_cast<QRgb*>(bits + y * escala * paso);
        for (int x = 0; x < anchoCara; ++x)
            std::fill_n(primera + x * escala, escala, origen[x]);
        for (int k = 1; k < escala; ++k)
            std::copy_n(primera, ancho, reinterpret_cast<QRgb*>(bits + (y * escala + k) * paso));
    }
    return grande;
}

} // namespace

QIcon iconoBoton(int posicion, int escalaMayor)
{
    QIcon icono;
    // On a 2× or 3× screen each face pixel becomes a block of pixels, so the
    // faces stay crisp instead of being smoothed up from 16 × 15.
    for (const bool habilitado : {true, false}) {
        const QImage cara = caraBoton(posicion, habilitado);
        const QIcon::Mode modo = habilitado ? QIcon::Normal : QIcon::Disabled;
        icono.addPixmap(QPixmap::fromImage(cara), modo);
        for (int escala = 2; escala <= std::min(escalaMayor, 3); ++escala)
            icono.addPixmap(QPixmap::fromImage(enBloques(cara, escala)), modo);
    }
    return icono;
}

int escalaPantallas()
{
    qreal mayor = 1;
    for (const QScreen* pantalla : QGuiApplication::screens())
        mayor = std::max(mayor, pantalla->devicePixelRatio());
    return std::clamp(static_cast<int>(std::ceil(mayor - 1e-9)), 1, 3);
}

QString idEscritorio() { return QStringLiteral(VED_ID_ESCRITORIO); }

// A small labelled grid: red lines, the first component labelled (grey), the
// second still black, as in the installed icon.
QIcon iconoDibujado()
{
    QIcon icono;
    for (int lado : {16, 32, 48}) {
        QPixmap p(lado, lado);
        p.fill(Qt::white);
        QPainter pintor(&p);
        const int n = 4;
        const double celda = (lado - 1) / double(n);
        const bool negras[n][n] = {{1, 1, 0, 0}, {1, 0, 0, 1}, {0, 0, 1, 1}, {0, 1, 1, 0}};
        for (int f = 0; f < n; ++f)
            for (int c = 0; c < n; ++c)
                if (negras[f][c])
                    pintor.fillRect(QRectF(c * celda, f * celda, celda, celda),
                                    f + c <= 1 ? QColor(200, 200, 200) : QColor(Qt::black));
        pintor.setPen(QPen(QColor(255, 0, 0), 1));
        for (int i = 0; i <= n; ++i) {
            const int v = int(i * celda);
            pintor.drawLine(v, 0, v, lado - 1);
            pintor.drawLine(0, v, lado - 1, v);
        }
        pintor.end();
        icono.addPixmap(p);
    }
    return icono;
}

namespace {

// The theme's icon, looked up when it is first drawn or measured.
class IconoDelTema : public QIconEngine {
public:
    QIconEngine* clone() const override { return new IconoDelTema(*this); }
    void paint(QPainter* p, const QRect& r, QIcon::Mode modo, QIcon::State estado) override
    {
        icono().paint(p, r, Qt::AlignCenter, modo, estado);
    }
    QPixmap pixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override
    {
        return icono().pixmap(tamano, modo, estado);
    }
    QPixmap scaledPixmap(const QSize& tamano, QIcon::Mode modo, QIcon::State estado, qreal escala) override
    {
        return icono().pixmap(tamano, escala, modo, estado);
    }
    QSize actualSize(const QSize& tamano, QIcon::Mode modo, QIcon::State estado) override
    {
        return icono().actualSize(tamano, modo, estado);
    }
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override
    {
        return icono().availableSizes(modo, estado);
    }
    QString iconName() override { return idEscritorio(); }
    bool isNull() override { return false; }

private:
    const QIcon& icono()
    {
        if (!buscado) {
            resuelto = QIcon::fromTheme(idEscritorio(), iconoDibujado());
            buscado = true;
        }
        return resuelto;
    }
    QIcon resuelto;
    bool buscado = false;
};

} // namespace

QIcon iconoAplicacion() { return QIcon(new IconoDelTema); }

} // namespace aplicacion
