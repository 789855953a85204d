// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recording surface: every drawing call is kept as data, so a test can ask
// which cells were drawn grey with which number, in what order, and with
// which pen each line was drawn.

#include <ostream>
#include <string>
#include <vector>

#include "dobles/Imprimir.h"
#include "marco/Superficie.h"

namespace dobles {

enum class TipoLlamada {
    pluma,
    restaurarPluma,
    moverA,
    linea,
    pixel,
    rellenar,
    colorTexto,
    fondoTexto,
    texto,
    textoCentrado,
    fuente,
    restaurarFuente
};

// Failures name the call, not its number.
inline void PrintTo(TipoLlamada t, std::ostream* os)
{
    static constexpr const char* nombres[] = {"pluma", "restaurarPluma", "moverA",     "linea",
                                              "pixel", "rellenar",       "colorTexto", "fondoTexto",
                                              "texto", "textoCentrado",  "fuente",     "restaurarFuente"};
    *os << nombres[static_cast<int>(t)];
}

struct Llamada {
    TipoLlamada tipo;
    int x = 0, y = 0;     // point (moverA, pixel, texto) or end point (linea)
    int x0 = 0, y0 = 0;   // start point of a line
    marco::Color color{}; // pen, pixel, fill or text colour in force
    int ancho = 0;        // pen width in force (linea, pluma) or font height (fuente, texto)
    marco::Rect rect{};
    std::string cadena;
    marco::Color fondo{}; // text background in force (texto, textoCentrado)
};

// A label drawn in a cell: grey fill followed by centred text in the same rectangle.
struct EtiquetaDibujada {
    marco::Rect rect;
    std::string texto;
    int alturaFuente;
};

class SuperficieGrabadora : public marco::Superficie {
public:
    std::vector<Llamada> llamadas;

    void seleccionarPluma(marco::Color color, int ancho) override;
    void restaurarPluma() override;
    void moverA(int x, int y) override;
    void lineaA(int x, int y) override;
    void ponerPixel(int x, int y, marco::Color color) override;
    void rellenarRect(const marco::Rect& r, marco::Color color) override;
    void colorTexto(marco::Color color) override;
    void colorFondoTexto(marco::Color color) override;
    void texto(int x, int y, const std::string& s) override;
    void textoCentrado(const marco::Rect& r, const std::string& s) override;
    void seleccionarFuente(int alturaPixeles) override;
    void restaurarFuente() override;

    std::vector<EtiquetaDibujada> etiquetas() const;
    std::vector<Llamada> de(TipoLlamada t) const;
    std::vector<Llamada> textos() const { return de(TipoLlamada::texto); }
    void limpiar();

    // State in force, so the recording can tell what each call looked like.
    struct Pluma {
        marco::Color color;
        int ancho;
    };
    std::vector<Pluma> plumas{{marco::colores::negro, 1}};
    std::vector<int> fuentes{0}; // 0 = the platform's default font
    marco::Color tinta = marco::colores::negro;
    marco::Color fondoTexto = marco::colores::blanco;
    int actualX = 0, actualY = 0;
};

// Forwards to a shared recording: one per live drawing, all kept in one list.
class SuperficieReenvio : public marco::Superficie {
public:
    explicit SuperficieReenvio(SuperficieGrabadora& destino) : destino(destino) {}
    ~SuperficieReenvio() override;
    void seleccionarPluma(marco::Color color, int ancho) override
    {
        ++plumas;
        destino.seleccionarPluma(color, ancho);
    }
    void restaurarPluma() override
    {
        --plumas;
        destino.restaurarPluma();
    }
    void moverA(int x, int y) override { destino.moverA(x, y); }
    void lineaA(int x, int y) override { destino.lineaA(x, y); }
    void ponerPixel(int x, int y, marco::Color c) override { destino.ponerPixel(x, y, c); }
    void rellenarRect(const marco::Rect& r, marco::Color c) override { destino.rellenarRect(r, c); }
    void colorTexto(marco::Color c) override { destino.colorTexto(c); }
    void colorFondoTexto(marco::Color c) override { destino.colorFondoTexto(c); }
    void texto(int x, int y, const std::string& s) override { destino.texto(x, y, s); }
    void textoCentrado(const marco::Rect& r, const std::string& s) override { destino.textoCentrado(r, s); }
    void seleccionarFuente(int h) override
    {
        ++fuentes;
        destino.seleccionarFuente(h);
    }
    void restaurarFuente() override
    {
        --fuentes;
        destino.restaurarFuente();
    }

private:
    SuperficieGrabadora& destino;
    int plumas = 0, fuentes = 0;
};

} // namespace dobles
