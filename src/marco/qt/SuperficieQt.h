// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing surface on a QPainter: the window's backing image, the printer
// and exported pictures all draw through it.
//
// Thin lines are set pixel by pixel the way the classic line rasteriser sets
// them (end point excluded), so the picture lands on exactly the pixels the
// layout defines; nothing but the label font is antialiased.
//
// Text in a label font is shaped and rendered once per text, height and
// colours, and afterwards copied onto the picture as the pixels it gave, when
// the painter draws unscaled into an image (the window and exported pictures);
// anywhere else (the printer) it is drawn afresh every time.

#include <QFont>
#include <QPainter>
#include <QRegion>

#include <functional>
#include <memory>
#include <vector>

#include "marco/Superficie.h"

class QFontMetrics;
class QPaintDevice;

namespace marco {

QColor aQColor(Color c);

class SuperficieQt : public Superficie {
public:
    // The painter must be active and outlive the surface; its state is given
    // back as it was when the surface goes away.
    explicit SuperficieQt(QPainter& pintor);
    ~SuperficieQt() override;
    SuperficieQt(const SuperficieQt&) = delete;
    SuperficieQt& operator=(const SuperficieQt&) = delete;

    void seleccionarPluma(Color color, int ancho) override;
    void restaurarPluma() override;
    void moverA(int x, int y) override;
    void lineaA(int x, int y) override;
    void ponerPixel(int x, int y, Color color) override;
    void rellenarRect(const Rect& r, Color color) override;
    void colorTexto(Color color) override;
    void colorFondoTexto(Color color) override;
    void texto(int x, int y, const std::string& s) override;
    void textoCentrado(const Rect& r, const std::string& s) override;
    void seleccionarFuente(int alturaPixeles) override;
    void restaurarFuente() override;

    bool visible(const Rect& r) const override;
    // Drawing lands only within `zona` (picture units), and what lies wholly
    // outside it may be skipped: a repaint of that part of the picture.
    void limitarA(const QRegion& zona);

    // The label font: sans-serif, normal weight, antialiased, `alturaPixeles` high.
    static QFont fuenteEtiqueta(int alturaPixeles);

protected:
    // A painter of the surface's own on `dispositivo`, ended when the surface
    // goes away; `alTerminar` (if given) then runs, for instance to show the new pixels.
    SuperficieQt(QPaintDevice* dispositivo, std::function<void()> alTerminar);

private:
    struct Pluma {
        Color color;
        int ancho;
    };

    void lineaFina(int x0, int y0, int x1, int y1, const QColor& c);
    void lineaGruesa(int x0, int y0, int x1, int y1, const Pluma& p);
    // Fills the box of the text's character cells with the text background, then writes it.
    void escribir(int x, int y, const QString& s);
    void escribir(int x, int y, const QString& s, const QFontMetrics& m, int ancho);
    void preparar();
    // Writes s with its top-left corner at (x, y) from the rendered-text cache, only
    // within `recorte` if given; false (nothing drawn) where the cache cannot serve.
    bool escribirGuardado(int x, int y, const std::string& s, const QRect* recorte, bool centrado);

    struct Fuente {
        QFont fuente;
        int altura; // pixel height of a label font; 0 for the painter's own font
    };

    std::unique_ptr<QPainter> pintorPropio;
    std::function<void()> alTerminar;
    QPainter& pintor;
    std::vector<Pluma> plumas{{colores::negro, 1}};
    std::vector<Fuente> fuentes;
    Color tinta = colores::negro;
    Color fondo = colores::blanco;
    int actualX = 0, actualY = 0;
    QRegion zonaVisible;
    bool limitada = false;
    bool raster = false; // drawn by Qt's raster engine (images, the window)
    unsigned serie = 0;  // which surface this is, for the text cache
};

} // namespace marco
