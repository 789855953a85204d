// SPDX-License-Identifier: GPL-3.0-or-later
#include "nucleo/HojaWeb.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "documento/VedDoc.h"
#include "nucleo/SuperficieLienzo.h"

namespace web {

namespace {

constexpr int tam = CVedDoc::tam;
// The printable area, inside the margins.
constexpr int ancho = HojaWeb::anchoPagina - 2 * HojaWeb::margen, alto = HojaWeb::altoPagina - 2 * HojaWeb::margen;
// The desktop's fonts, 13 and 10 points, at 200 pixels per inch; a line is a
// little taller than its font.
constexpr int letraTitulo = 36, letraCuerpo = 28;
constexpr int renglon(int letra) { return letra * 117 / 100; }

constexpr marco::Color negro = marco::colores::negro, blanco = marco::colores::blanco;
constexpr marco::Color sombra{225, 225, 225}, raya{120, 120, 120}, azulPiezas{0, 90, 255};

// A number typed in a field: digits only, spaces around allowed; -1 when it
// is not one (or too long to be in any range).
long long leerNumero(const std::string& texto)
{
    const auto i = texto.find_first_not_of(' '), f = texto.find_last_not_of(' ');
    if (i == std::string::npos || f - i + 1 > 12)
        return -1;
    long long n = 0;
    for (auto k = i; k <= f; ++k) {
        if (texto[k] < '0' || texto[k] > '9')
            return -1;
        n = n * 10 + (texto[k] - '0');
    }
    return n;
}

int estimar(const std::string& texto, int altura)
{
    // Without the page's fonts: a wide sans serif's letter is about 0.6 of its height.
    const auto letras = std::count_if(texto.begin(), texto.end(), [](char c) { return (c & 0xC0) != 0x80; });
    return static_cast<int>(letras) * altura * 3 / 5;
}

// The words of `texto` in lines that fit `anchura` at font height `letra`.
std::vector<std::string> renglones(const std::string& texto, int letra, bool negrita, int anchura,
                                   const HojaWeb::Medida& medida)
{
    std::vector<std::string> r;
    std::string linea;
    std::size_t i = 0;
    while (i <= texto.size()) {
        const auto fin = std::min(texto.find(' ', i), texto.size());
        const std::string palabra = texto.substr(i, fin - i);
        const std::string prueba = linea.empty() ? palabra : linea + ' ' + palabra;
        if (!linea.empty() && (medida ? medida(prueba, letra, negrita) : estimar(prueba, letra)) > anchura) {
            r.push_back(linea);
            linea = palabra;
        } else {
            linea = prueba;
        }
        i = fin + 1;
    }
    if (!linea.empty() || r.empty())
        r.push_back(linea);
    return r;
}

// One page, drawn in the printable area's coordinates.
class Pagina {
public:
    Pagina(marco::Superficie& superficie, const HojaWeb::Medida& m, std::vector<HojaWeb::Renglon>& t)
        : s(superficie), medida(m), titulo(t)
    {
    }

    void rect(double x, double y, double w, double h, marco::Color c)
    {
        const int x0 = HojaWeb::margen + static_cast<int>(std::lround(x)),
                  y0 = HojaWeb::margen + static_cast<int>(std::lround(y));
        const int x1 = HojaWeb::margen + static_cast<int>(std::lround(x + w)),
                  y1 = HojaWeb::margen + static_cast<int>(std::lround(y + h));
        s.rellenarRect({x0, y0, std::max(x1, x0 + 1), std::max(y1, y0 + 1)}, c);
    }

    // A frame of `grueso` pixels centred on the edges of (x, y, w, h).
    void recuadro(double x, double y, double w, double h, double grueso, marco::Color c)
    {
        const double m = grueso / 2;
        rect(x - m, y - m, w + grueso, grueso, c);
        rect(x - m, y + h - m, w + grueso, grueso, c);
        rect(x - m, y - m, grueso, h + grueso, c);
        rect(x + w - m, y - m, grueso, h + grueso, c);
    }

    // Wrapped text from (x, y) on; returns the y below its last line.
    int texto(int x, int y, const std::string& t, int letra, int anchura, bool negrita = false)
    {
        s.seleccionarFuente(letra);
        s.colorTexto(negro);
        s.colorFondoTexto(blanco);
        for (const std::string& linea : renglones(t, letra, negrita, anchura, medida)) {
            if (negrita)
                titulo.push_back({HojaWeb::margen + x, HojaWeb::margen + y, letra, linea});
            else
                s.texto(HojaWeb::margen + x, HojaWeb::margen + y, linea);
            y += renglon(letra);
        }
        s.restaurarFuente();
        return y;
    }

    int cabecera(const std::string& t) { return texto(0, 0, t, letraTitulo, ancho, true) + alto / 60; }
    int parrafo(int y, const std::string& t) { return texto(0, y, t, letraCuerpo, ancho) + alto / 80; }

    // The grid with object cells lightly shaded, `numeros` (0: none) written in.
    void cuadricula(double x, double y, double lado, const Celdas& celdas, const std::vector<std::vector<int>>* numeros)
    {
        for (int f = 0; f < tam; ++f)
            for (int c = 0; c < tam; ++c)
                if (celdas[f][c] != 0)
                    rect(x + c * lado, y + f * lado, lado, lado, sombra);
        for (int k = 0; k <= tam; ++k) {
            rect(x, y + k * lado, tam * lado + 1, 1, raya);
            rect(x + k * lado, y, 1, tam * lado + 1, raya);
        }
        if (!numeros)
            return;
        s.seleccionarFuente(std::max(4, static_cast<int>(lado * 0.42)));
        s.colorTexto(negro);
        s.colorFondoTexto(sombra);
        for (int f = 0; f < tam; ++f)
            for (int c = 0; c < tam; ++c)
                if (const int e = (*numeros)[f][c]; e != 0) {
                    const int x0 = HojaWeb::margen + static_cast<int>(std::lround(x + c * lado)),
                              y0 = HojaWeb::margen + static_cast<int>(std::lround(y + f * lado));
                    const int x1 = HojaWeb::margen + static_cast<int>(std::lround(x + (c + 1) * lado)),
                              y1 = HojaWeb::margen + static_cast<int>(std::lround(y + (f + 1) * lado));
                    s.textoCentrado({x0 + 1, y0 + 1, x1, y1}, std::to_string(e));
                }
        s.restaurarFuente();
    }

    void imagen(double x, double y, double lado, const Celdas& celdas)
    {
        for (int f = 0; f < tam; ++f)
            for (int c = 0; c < tam; ++c)
                if (celdas[f][c] != 0)
                    rect(x + c * lado, y + f * lado, lado, lado, negro);
    }

    // Each piece outlined inside its cells, as the exercise mode outlines them.
    void piezas(double x, double y, double lado, const std::vector<leccion::Pieza>& lista)
    {
        const double hueco = lado / 7, grueso = std::max(1.0, std::round(lado / 7));
        for (const leccion::Pieza& p : lista)
            recuadro(x + p.columna * lado + hueco, y + p.fila * lado + hueco, p.ancho * lado - 2 * hueco,
                     p.alto * lado - 2 * hueco, grueso, azulPiezas);
    }

private:
    marco::Superficie& s;
    const HojaWeb::Medida& medida;
    std::vector<HojaWeb::Renglon>& titulo;
};

} // namespace

std::string HojaWeb::preparar(int algoritmo, bool adyacencia4, const std::string& cantidad, const std::string& densidad,
                              const std::string& semilla, bool soloActual, const std::string& celdas,
                              const std::string& nombre)
{
    leccion::PedidoHoja nuevo{algoritmo, adyacencia4, {}};
    std::string error;
    if (soloActual) {
        leccion::EjercicioHoja e{nombre.empty() ? std::string("imagen actual") : nombre, 0, 0, {}};
        if (celdas.size() != static_cast<std::size_t>(tam * tam))
            error = "no hay imagen actual";
        else
            for (std::size_t i = 0; i < celdas.size(); ++i)
                e.celdas[i / tam][i % tam] = celdas[i] == '1' ? 1 : 0;
        nuevo.ejercicios.push_back(e);
    } else {
        const long long n = leerNumero(cantidad), d = leerNumero(densidad), s = leerNumero(semilla);
        // A value that is not a number is out of range, and said so by the same message.
        error = leccion::ejerciciosAleatorios(n < 0 || n > leccion::hojaCantidadMaxima ? -1 : static_cast<int>(n),
                                              d < 0 || d > leccion::hojaDensidadMaxima ? -1 : static_cast<int>(d),
                                              s < 0 || s > leccion::hojaSemillaMaxima ? leccion::hojaSemillaMaxima + 1
                                                                                      : static_cast<std::uint32_t>(s),
                                              nuevo.ejercicios);
    }
    if (error.empty())
        error = leccion::comprobarPedido(nuevo);
    if (!error.empty()) {
        // As the desktop's dialog says it: a sentence.
        if (error[0] >= 'a' && error[0] <= 'z')
            error[0] = static_cast<char>(error[0] - 'a' + 'A');
        return error + '.';
    }
    pedido = std::move(nuevo);
    return {};
}

const Dibujo& HojaWeb::dibujar(int k, const Medida& medida)
{
    dibujo.vaciar();
    primera = {};
    cabecera.clear();
    if (k < 0 || k >= paginas())
        return dibujo;
    SuperficieLienzo lienzo(dibujo);
    Pagina h(lienzo, medida, cabecera);
    const auto n = static_cast<std::size_t>(k) % pedido.ejercicios.size();
    const Celdas& celdas = pedido.ejercicios[n].celdas;
    if (k < ejercicios()) {
        int y = h.cabecera(leccion::encabezadoHoja(pedido, n, false));
        const leccion::Solucion s = leccion::solucionHoja(celdas, pedido.algoritmo, pedido.adyacencia4);
        // The image, and beside it its pieces outlined.
        const double arriba = std::floor(ancho * 0.47 / tam), derecha = std::round(ancho * 0.53);
        h.cuadricula(0, y, arriba, celdas, nullptr);
        h.imagen(0, y, arriba, celdas);
        primera = {margen, margen + y, static_cast<int>(arriba)};
        h.cuadricula(derecha, y, arriba, celdas, nullptr);
        h.imagen(derecha, y, arriba, celdas);
        h.piezas(derecha, y, arriba, s.piezas);
        y += static_cast<int>(tam * arriba) + alto / 200;
        h.parrafo(y, leccion::hojaTextoImagen);
        h.texto(static_cast<int>(derecha), y, leccion::nombrePiezasHoja(pedido.algoritmo), letraCuerpo,
                ancho - static_cast<int>(derecha));
        y += alto / 30;
        y = h.parrafo(y, leccion::hojaInstrucciones);
        // The grid to write on, and beside it the empty table: pairs in two columns.
        const double lado = std::floor(std::min(ancho * 0.58 / tam, double(alto - y) / tam));
        h.cuadricula(0, y, lado, celdas, nullptr);
        h.piezas(0, y, lado, s.piezas);
        const double x0 = std::round(ancho * 0.63);
        h.texto(static_cast<int>(x0), y + static_cast<int>(lado) - letraCuerpo, leccion::hojaEquivalencias, letraCuerpo,
                ancho - static_cast<int>(x0));
        const double fila = lado * 1.6;
        for (int f = 0; f < leccion::hojaFilasTabla; ++f)
            for (int c = 0; c < 2; ++c) {
                const double x = x0 + c * (ancho - x0) / 2, yy = y + 2 * lado + f * fila;
                h.recuadro(x, yy, lado * 2.4, lado * 1.2, 1, raya);
                h.recuadro(x + lado * 2.6, yy, lado * 2.4, lado * 1.2, 1, raya);
            }
        return dibujo;
    }
    int y = h.cabecera(leccion::encabezadoHoja(pedido, n, true));
    const leccion::ClaveHoja clave = leccion::claveHoja(celdas, pedido.algoritmo, pedido.adyacencia4);
    const double lado = std::floor(ancho * 0.96 / 2 / tam), derecha = std::round(ancho / 2.0 + ancho * 0.02);
    h.texto(0, y, leccion::hojaProvisionales, letraCuerpo, static_cast<int>(derecha));
    h.texto(static_cast<int>(derecha), y, leccion::hojaFinales, letraCuerpo, ancho - static_cast<int>(derecha));
    const int yCuadros = y + alto / 45;
    h.cuadricula(0, yCuadros, lado, celdas, &clave.provisionales);
    h.cuadricula(derecha, yCuadros, lado, celdas, &clave.finales);
    primera = {margen, margen + yCuadros, static_cast<int>(lado)};
    y = yCuadros + static_cast<int>(tam * lado) + alto / 50;
    y = h.parrafo(y, leccion::textoTablaHoja(clave.solucion));
    h.parrafo(y, leccion::textoComponentesHoja(clave.solucion));
    return dibujo;
}

std::string HojaWeb::descripcion(int k) const
{
    if (k < 0 || k >= paginas())
        return {};
    const auto n = static_cast<std::size_t>(k) % pedido.ejercicios.size();
    if (k < ejercicios())
        return leccion::encabezadoHoja(pedido, n, false) + '\n' + leccion::hojaTextoImagen + '\n'
               + leccion::nombrePiezasHoja(pedido.algoritmo) + '\n' + leccion::hojaInstrucciones + '\n'
               + leccion::hojaEquivalencias;
    const leccion::Solucion s = leccion::solucionHoja(pedido.ejercicios[n].celdas, pedido.algoritmo,
                                                      pedido.adyacencia4);
    return leccion::encabezadoHoja(pedido, n, true) + '\n' + leccion::hojaProvisionales + '\n' + leccion::hojaFinales
           + '\n' + leccion::textoTablaHoja(s) + '\n' + leccion::textoComponentesHoja(s);
}

} // namespace web
