// SPDX-License-Identifier: GPL-3.0-or-later
// The view's picture as the window shows it: repaints (and live drawing)
// rendered through the Qt surface into a QImage, checked pixel by pixel at
// the positions of each screen layout.

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "Lienzo.h"
#include "aplicacion/Exportar.h"
#include "dobles/AccesoVista.h"
#include "dobles/Imagenes.h"
#include "dobles/Imprimir.h"
#include "marco/qt/ImagenVista.h"
#include "marco/qt/SuperficieQt.h"
#include "recursos.h"
#include "vista/Pantallas.h"
#include "vista/VedView.h"

using lienzo::Puntos;
using marco::Color;
namespace colores = marco::colores;

namespace {

struct Disposicion {
    const char* nombre;
    marco::Tamano pantalla;
    int margenX, margenY, celdaEdicion, celdaEtiquetado, anchoSelector;
    int xTexto, yArbolBinario, yMATs, yCuaternario;
    int raizBinX, raizBinY, pasoBinario, anchoBinario;
    int raizCuaX, raizCuaY;
    int yLeyenda, xEquivalencias, yEquivalencias;
};

const Disposicion grande{
    "grande", pantallas::grande, 10, 40, 12, 18, 20, 453, 90, 205, 444, 674, 110, 15, 441, 455, 464, 10, 622, 20};
const Disposicion pequena{
    "pequena", pantallas::pequena, 5, 25, 9, 13, 15, 335, 70, 145, 333, 525, 85, 9, 379, 387, 353, 5, 447, 10};

void PrintTo(const Disposicion& d, std::ostream* os)
{
    *os << d.nombre << ", pantalla ";
    PrintTo(d.pantalla, os);
}

// Height of one line in the surface's default font.
int altoTexto()
{
    QImage img(1, 1, QImage::Format_RGB32);
    QPainter p(&img);
    return p.fontMetrics().height();
}

class Imagen : public ::testing::TestWithParam<Disposicion> {
protected:
    const Disposicion& d = GetParam();
    CVedDoc doc;
    lienzo::VentanaLienzo ventana{d.pantalla};
    CVedView vista{doc, ventana};

    void SetUp() override
    {
        doc.alNuevoDocumento();
        ventana.asignarVista(&vista);
        ventana.preparar(vista.extension());
    }

    QImage repintar() { return marco::imagenDeVista(vista); }

    int celda() const { return doc.modo == modoEdicion ? d.celdaEdicion : d.celdaEtiquetado; }
    int xCelda(int columna) const { return d.margenX + columna * celda(); }
    int yCelda(int fila) const { return d.margenY + fila * celda(); }
    Puntos interior(int fila, int columna) const
    {
        return lienzo::rectangulo(xCelda(columna) + 1, yCelda(fila) + 1, xCelda(columna) + celda() - 1,
                                  yCelda(fila) + celda() - 1);
    }

    // The cell's interior is all `relleno` and the middle of each of its four sides is `borde`.
    void esperarCelda(const QImage& img, int fila, int columna, Color relleno, Color borde)
    {
        const int x = xCelda(columna), y = yCelda(fila), c = celda(), m = c / 2;
        int distintos = 0;
        for (const auto& [px, py] : interior(fila, columna))
            distintos += lienzo::en(img, px, py) != relleno;
        EXPECT_EQ(distintos, 0) << "celda (" << fila << ", " << columna << ") no es " << lienzo::texto(relleno);
        for (const auto& [px, py] :
             {std::pair{x, y + m}, std::pair{x + c, y + m}, std::pair{x + m, y}, std::pair{x + m, y + c}})
            EXPECT_EQ(lienzo::en(img, px, py), borde)
                << "borde de (" << fila << ", " << columna << ") en " << px << "," << py;
    }

    // A label cell: grey at the interior's corners, some ink inside, the grid lines as `borde`.
    void esperarEtiqueta(const QImage& img, int fila, int columna, Color borde = colores::rojo)
    {
        const int x = xCelda(columna), y = yCelda(fila), c = celda(), m = c / 2;
        EXPECT_EQ(lienzo::en(img, x + 1, y + 1), colores::grisEtiqueta) << fila << "," << columna;
        EXPECT_EQ(lienzo::en(img, x + c - 1, y + c - 1), colores::grisEtiqueta) << fila << "," << columna;
        EXPECT_GT(lienzo::oscuros(img, QRect(x + 1, y + 1, c - 1, c - 1)), 0) << fila << "," << columna;
        for (const auto& [px, py] :
             {std::pair{x, y + m}, std::pair{x + c, y + m}, std::pair{x + m, y}, std::pair{x + m, y + c}})
            EXPECT_EQ(lienzo::en(img, px, py), borde) << fila << "," << columna << " en " << px << "," << py;
    }

    // Text anchored at (x, y): ink in the box to its lower right, nothing just left of it or
    // above it. An accent on a capital may reach one row above the font's ascent.
    void esperarTexto(const QImage& img, int x, int y, int ancho, const char* que, int holguraArriba = 0)
    {
        const int h = altoTexto();
        EXPECT_GT(lienzo::oscuros(img, QRect(x, y, ancho, h)), 5) << que;
        EXPECT_TRUE(lienzo::pintados(img, QRect(x - 4, y, 4, h)).empty()) << que << ": algo a la izquierda";
        EXPECT_TRUE(lienzo::pintados(img, QRect(x, y - 3, ancho, 3 - holguraArriba)).empty()) << que << ": algo encima";
    }

    // The 7 x 7 leaf disc centred on (x, y), with nothing else in the ring around it.
    void esperarHoja(const QImage& img, int x, int y, int valor)
    {
        static constexpr const char* patron[7] = {"..OOO..", ".OIIIO.", "OIIIIIO", "OIIIIIO",
                                                  "OIIIIIO", ".OIIIO.", "..OOO.."};
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx) {
                const char p = patron[dy + 3][dx + 3];
                const Color esperado = p == 'O' || (p == 'I' && valor == 1) ? colores::negro : colores::blanco;
                EXPECT_EQ(lienzo::en(img, x + dx, y + dy), esperado)
                    << "hoja en " << x << "," << y << ": dx " << dx << " dy " << dy;
            }
    }
};

TEST_P(Imagen, CuadriculaDeEdicionConSelector)
{
    const QImage img = repintar();
    const int c = d.celdaEdicion, lado = CVedDoc::tam * c;
    const int xSel = d.margenX + lado + 10;
    ASSERT_EQ(img.size(), QSize(vista.extension().ancho, vista.extension().alto));

    for (int k = 0; k <= CVedDoc::tam; ++k) {
        EXPECT_EQ(lienzo::en(img, d.margenX + k * c, yCelda(10) + c / 2), colores::rojo) << "vertical " << k;
        if (k >= 2) { // rows 0 and 1 are framed in blue
            EXPECT_EQ(lienzo::en(img, xCelda(10) + c / 2, d.margenY + k * c), colores::rojo) << "horizontal " << k;
        }
    }
    for (const int f : {2, 17, 31})
        for (const int col : {0, 13, 31})
            esperarCelda(img, f, col, colores::blanco, colores::rojo);
    // Lines stop short of their end point: the grid's bottom-right corner stays white.
    const int xB = d.margenX + lado, yB = d.margenY + lado;
    EXPECT_EQ(lienzo::en(img, xB, yB), colores::blanco);
    EXPECT_EQ(lienzo::en(img, xB, yB - 1), colores::rojo);
    EXPECT_EQ(lienzo::en(img, xB - 1, yB), colores::rojo);
    EXPECT_TRUE(lienzo::pintados(img, QRect(xB + 2, d.margenY + 2 * c, xSel - xB - 2, lado - 2 * c)).empty());

    // The selector column: red lines, the cell of row 0 blue, the others white.
    for (const int k : {2, 20, 32})
        EXPECT_EQ(lienzo::en(img, xSel + d.anchoSelector / 2, d.margenY + k * c), colores::rojo) << k;
    EXPECT_EQ(lienzo::en(img, xSel, yCelda(9) + 3), colores::rojo);
    EXPECT_EQ(lienzo::en(img, xSel + d.anchoSelector, yCelda(9) + 3), colores::rojo);
    EXPECT_EQ(lienzo::deColor(img, colores::azul).count({xSel + 1, d.margenY + 1}), 1u);
    EXPECT_EQ(lienzo::pintados(img, QRect(xSel + 1, d.margenY + 1, d.anchoSelector - 1, c - 1)).size(),
              static_cast<size_t>((d.anchoSelector - 1) * (c - 1)));
    EXPECT_TRUE(lienzo::pintados(img, QRect(xSel + 1, yCelda(1) + 1, d.anchoSelector - 1, c - 1)).empty());
}

TEST_P(Imagen, MarcoAzulDeLaFilaElegidaBajoLasCeldasNegras)
{
    std::vector<std::string> filas(CVedDoc::tam, std::string(CVedDoc::tam, '.'));
    filas[4][3] = '#';
    filas[5][0] = '#';
    filas[5][31] = '#';
    dobles::prepararImagen(doc, filas);
    AccesoVista::filaElegida(vista) = 5;
    const QImage img = repintar();

    const int c = d.celdaEdicion, xB = d.margenX + CVedDoc::tam * c, yA = yCelda(5), yB = yA + c;
    const int xSel = d.margenX + CVedDoc::tam * c + 10;
    Puntos azules;
    azules.merge(lienzo::rectangulo(d.margenX - 1, yA - 1, xB + 1, yA + 1));
    azules.merge(lienzo::rectangulo(d.margenX - 1, yB - 1, xB + 1, yB + 1));
    azules.merge(lienzo::rectangulo(d.margenX - 1, yA - 1, d.margenX + 1, yB + 1));
    azules.merge(lienzo::rectangulo(xB - 1, yA - 1, xB + 1, yB + 1));
    // Object cells are filled after the frame and cover it inside their interiors.
    for (const auto& [f, col] : {std::pair{4, 3}, std::pair{5, 0}, std::pair{5, 31}})
        for (const auto& p : interior(f, col))
            azules.erase(p);
    azules.merge(lienzo::rectangulo(xSel + 1, yA + 1, xSel + d.anchoSelector - 1, yA + c - 1));
    EXPECT_EQ(lienzo::deColor(img, colores::azul), azules);

    EXPECT_EQ(lienzo::en(img, xCelda(3) + 1, yA - 1), colores::negro);
    esperarCelda(img, 20, 20, colores::blanco, colores::rojo);
}

TEST_P(Imagen, HojaUnicaDeLosDosArboles)
{
    for (const char* nombre : {"vacio", "lleno"}) {
        SCOPED_TRACE(nombre);
        dobles::prepararImagen(doc, dobles::imagenEstructurada(nombre));
        const QImage img = repintar();
        const int valor = std::string(nombre) == "lleno" ? 1 : 0;
        esperarHoja(img, d.raizBinX, d.raizBinY, valor);
        esperarHoja(img, d.raizCuaX, d.raizCuaY, valor);
        // A lone leaf: no lines leave it.
        EXPECT_EQ(lienzo::pintados(img, QRect(d.raizBinX - 6, d.raizBinY - 6, 13, 13)).size(),
                  lienzo::pintados(img, QRect(d.raizBinX - 3, d.raizBinY - 3, 7, 7)).size());
    }
}

TEST_P(Imagen, ArbolDeFilaMitadYMitad)
{
    dobles::prepararImagen(doc, {std::string(16, '#') + std::string(16, '.')});
    const QImage img = repintar();
    const int q = d.anchoBinario / 4;
    const int y1 = d.raizBinY + d.pasoBinario;
    EXPECT_EQ(lienzo::en(img, d.raizBinX, d.raizBinY), colores::negro); // both lines start at the inner root
    esperarHoja(img, d.raizBinX - q, y1, 1);
    esperarHoja(img, d.raizBinX + q, y1, 0);
    // Halfway along each branch the line crosses the middle rows.
    for (const int lado : {-1, 1}) {
        const int x = d.raizBinX + lado * q / 2;
        EXPECT_FALSE(lienzo::pintados(img, QRect(x, d.raizBinY + d.pasoBinario / 2 - 1, 1, 3)).empty()) << lado;
    }
    esperarTexto(img, d.xTexto + 10, d.margenY + 20, 40, "texto de la secuencia");
}

TEST_P(Imagen, TitulosDeLosPaneles)
{
    dobles::prepararImagen(doc, dobles::imagenEstructurada("tablero"));
    const QImage img = repintar();
    esperarTexto(img, d.xTexto, d.margenY, 40, "Secuencia");
    esperarTexto(img, d.xTexto, d.yArbolBinario, 40, "Árbol binario", 1);
    esperarTexto(img, d.xTexto, d.yMATs, 25, "MATs");
    esperarTexto(img, d.margenX, d.yCuaternario, 60, "Árbol cuaternario", 1);
    esperarTexto(img, d.xTexto, d.yMATs + 20, 60, "primera línea de MATs");
    // The quadtree of a checkerboard is cut at depth 3: the first arrow hangs below the
    // leftmost node of that level.
    EXPECT_FALSE(lienzo::pintados(img, QRect(d.margenX, d.raizCuaY + 3 * 3 * d.pasoBinario + 5, 40, 14)).empty());
}

TEST_P(Imagen, LeyendaYCuadriculaFueraDeEdicion)
{
    doc.modo = modoEtiquetado;
    const QImage img = repintar();
    const int c = d.celdaEtiquetado;
    esperarTexto(img, d.margenX, d.yLeyenda, 60, "4-adyacencia");
    EXPECT_TRUE(lienzo::pintados(img, QRect(0, 0, img.width(), d.yLeyenda)).empty());
    EXPECT_TRUE(lienzo::pintados(img, QRect(0, 0, d.margenX, d.margenY)).empty());
    for (const int f : {0, 31})
        esperarCelda(img, f, f, colores::blanco, colores::rojo);
    // No selector column, no frame, no panels, and no equivalence panel outside a run.
    EXPECT_TRUE(lienzo::deColor(img, colores::azul).empty());
    const int xB = d.margenX + CVedDoc::tam * c;
    EXPECT_TRUE(lienzo::pintados(img, QRect(xB + 1, 0, img.width() - xB - 1, img.height())).empty());
    EXPECT_TRUE(lienzo::pintados(img, QRect(0, d.margenY + CVedDoc::tam * c + 1, img.width(), 8)).empty());
}

TEST_P(Imagen, EncabezadoDeEquivalenciasSoloEnSusModos)
{
    for (const int modo : {1, 2, 3, 4}) {
        SCOPED_TRACE(modo);
        doc.modo = modo;
        AccesoVista::ejecutando(vista) = 1;
        const QImage img = repintar();
        const int h = altoTexto();
        if (modo == modoMATs) {
            EXPECT_TRUE(lienzo::pintados(img, QRect(d.xEquivalencias, d.yEquivalencias, 80, h)).empty());
        } else {
            esperarTexto(img, d.xEquivalencias, d.yEquivalencias, 80, "Equivalencias");
        }
    }
}

TEST_P(Imagen, EtiquetasDeCadaRepresentacion)
{
    std::vector<std::string> filas(CVedDoc::tam, std::string(CVedDoc::tam, '.'));
    filas[0] = std::string(16, '#') + std::string(16, '.');
    filas[1] = filas[0];
    filas[2] = "..####";
    dobles::prepararImagen(doc, filas);
    AccesoVista::ejecutando(vista) = 1;

    // Sequences: the run of row 2 has label 7.
    doc.modo = modoSecuencias;
    doc.etiqSecuencias[2].insertar(0);
    doc.etiqSecuencias[2].insertar(7);
    doc.etiqSecuencias[2].insertar(0);
    QImage img = repintar();
    for (int col = 2; col <= 5; ++col)
        esperarEtiqueta(img, 2, col);
    esperarCelda(img, 2, 1, colores::blanco, colores::rojo);
    esperarCelda(img, 2, 6, colores::blanco, colores::rojo);
    esperarCelda(img, 0, 0, colores::negro, colores::rojo);

    // Binary trees: a labelled leaf turns grey, a leaf still holding 1 stays black.
    doc.modo = modoArbolesBinarios;
    for (int f = 0; f < CVedDoc::tam; ++f)
        doc.etiqArboles[f] = doc.arboles[f];
    doc.etiqArboles[0] = ArbolBinario(ArbolBinario(5), -1, ArbolBinario(0));
    img = repintar();
    for (const int col : {0, 7, 15})
        esperarEtiqueta(img, 0, col);
    esperarCelda(img, 0, 16, colores::blanco, colores::rojo);
    esperarCelda(img, 1, 0, colores::negro, colores::rojo);
    esperarCelda(img, 2, 3, colores::negro, colores::rojo);

    // Quadtree: a labelled quadrant covers all its cells.
    doc.modo = modoCuaternario;
    const ArbolCuaternario cero(0);
    doc.etiqCuaternario = ArbolCuaternario(ArbolCuaternario(9), cero, cero, cero, -1);
    img = repintar();
    for (const auto& [f, col] : {std::pair{0, 0}, std::pair{2, 3}, std::pair{15, 15}, std::pair{9, 4}})
        esperarEtiqueta(img, f, col);
    esperarCelda(img, 16, 16, colores::blanco, colores::rojo);
    esperarCelda(img, 0, 16, colores::blanco, colores::rojo);
}

// The widest labels a run gives keep every digit inside their cell: the
// columns at the interior's left and right edges carry no ink of the number.
TEST_P(Imagen, EtiquetasDeTresCifrasCabenEnSuCelda)
{
    doc.modo = modoSecuencias;
    AccesoVista::tamCelda(vista) = celda();
    for (const int etiqueta : {7, 100, 512, 888}) {
        QImage img(vista.extension().ancho, vista.extension().alto, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            marco::SuperficieQt s(p);
            vista.dibujarEtiqueta(3, 4, etiqueta, &s);
        }
        const int x = xCelda(4), y = yCelda(3), c = celda();
        EXPECT_GT(lienzo::oscuros(img, QRect(x + 2, y + 1, c - 3, c - 1)), 0) << etiqueta;
        EXPECT_EQ(lienzo::oscuros(img, QRect(x + 1, y + 1, 1, c - 1)), 0) << etiqueta << ": cortada a la izquierda";
        EXPECT_EQ(lienzo::oscuros(img, QRect(x + c - 1, y + 1, 1, c - 1)), 0) << etiqueta << ": cortada a la derecha";
    }
}

TEST_P(Imagen, PanelDeEquivalenciasYSuLimite)
{
    doc.modo = modoSecuencias;
    AccesoVista::ejecutando(vista) = 1;
    AccesoVista::equivalencias(vista).insertar(Par(1, 2));
    AccesoVista::equivalencias(vista).insertar(Par(42, 123));
    QImage img = repintar();
    // Entries sit in the grid's pitch to its right, without grid lines.
    for (const int col : {34, 35, 37, 38})
        esperarEtiqueta(img, 1, col, colores::blanco);
    esperarCelda(img, 1, 36, colores::blanco, colores::blanco);
    esperarCelda(img, 3, 34, colores::blanco, colores::blanco);

    const int h = altoTexto();
    const QRect puntos(d.xEquivalencias + 110, d.yEquivalencias, 40, h);
    for (int e = 2; e < 112; ++e)
        AccesoVista::equivalencias(vista).insertar(Par(e, e + 1));
    img = repintar();
    esperarEtiqueta(img, 31, CVedDoc::tam + 3 * 6 + 2, colores::blanco); // entry 111: line 15, place 6
    esperarEtiqueta(img, 31, CVedDoc::tam + 3 * 6 + 3, colores::blanco);
    EXPECT_TRUE(lienzo::pintados(img, puntos).empty()) << "112 entries fit";

    AccesoVista::equivalencias(vista).insertar(Par(200, 201));
    img = repintar();
    esperarTexto(img, puntos.x(), puntos.y(), 30, "(. . .)");
}

// Blocks overlap; the repaint draws each cell once, for the last labelled block
// over it. The picture must be the one that drawing every labelled block in
// turn, all its cells, gives: labels of one to three digits, some blocks still
// unlabelled, on random and structured images.
TEST_P(Imagen, RepintadoDeBloquesMATComoBloqueABloque)
{
    std::vector<std::vector<std::string>> estructuradas = {dobles::imagenEstructurada("lleno"),
                                                           dobles::imagenEstructurada("tablero"),
                                                           dobles::imagenEstructurada("espiral"),
                                                           dobles::imagenEscalera()};
    const int casos = 4 * 5 + static_cast<int>(estructuradas.size());
    for (int k = 0; k < casos; ++k) {
        SCOPED_TRACE(k);
        if (k < 20)
            dobles::prepararAleatoria(doc, static_cast<unsigned>(k / 4 + 1), 0.3 + 0.2 * (k % 4));
        else
            dobles::prepararImagen(doc, estructuradas[static_cast<size_t>(k - 20)]);
        doc.modo = modoMATs;
        vaciar(doc.etiqMATs);
        for (int i = 0; i < doc.mats.numElementos(); ++i)
            doc.etiqMATs.insertar(i % 5 == 3 ? 0 : 1 + (i * 37) % 150);

        AccesoVista::ejecutando(vista) = 1;
        const QImage nueva = repintar();
        AccesoVista::ejecutando(vista) = 0;
        QImage bloqueABloque = repintar(); // the same picture without any label
        {
            marco::SuperficiePropia s(&bloqueABloque);
            for (int i = 0; i < doc.mats.numElementos(); ++i) {
                const BloqueMAT& b = doc.mats[i];
                if (doc.etiqMATs[i] != 0)
                    for (int f = b.fila - b.radio; f <= b.fila + b.radio; ++f)
                        for (int col = b.columna - b.radio; col <= b.columna + b.radio; ++col)
                            vista.dibujarEtiqueta(f, col, doc.etiqMATs[i], &s);
            }
        }
        ASSERT_EQ(nueva, bloqueABloque);
    }
}

// Live drawing of a MAT run: the green outline of the block being labelled,
// its grey cells a step later, and plain grid lines again afterwards.
TEST_P(Imagen, ContornoVivoDeUnBloqueMAT)
{
    struct Caso {
        std::vector<std::string> filas;
        int fila, columna, radio;
    };
    for (const Caso& caso : {Caso{{"", ".###", ".###", ".###"}, 2, 2, 1}, Caso{{"", "", "", "....#"}, 3, 4, 0}}) {
        SCOPED_TRACE(caso.radio);
        dobles::prepararImagen(doc, caso.filas);
        ASSERT_EQ(doc.mats.numElementos(), 1);
        ASSERT_EQ(doc.mats[0].fila, caso.fila);
        ASSERT_EQ(doc.mats[0].columna, caso.columna);
        ASSERT_EQ(doc.mats[0].radio, caso.radio);

        vista.ejecutar(ids::etiquetar);
        vista.ejecutar(ids::mats);
        ventana.repintarEnImagen();
        std::vector<QImage> vistas;
        for (int k = 0; k < 3; ++k) {
            ventana.alPulsar([&] { vistas.push_back(ventana.imagen.copy()); });
            ventana.pulsar(dobles::VentanaGuionada::Accion::paso);
        }
        vista.ejecutar(ids::pasoSiguiente);
        ASSERT_EQ(vistas.size(), 3u);
        EXPECT_FALSE(ventana.guionAgotado);

        const int c = d.celdaEtiquetado, r = caso.radio;
        const int xL = d.margenX + (caso.columna - r) * c, xR = xL + (2 * r + 1) * c;
        const int yT = d.margenY + (caso.fila - r) * c, yB = yT + (2 * r + 1) * c;
        Puntos contorno;
        for (int x = xL; x <= xR; ++x)
            contorno.insert({{x, yT}, {x, yB}});
        for (int y = yT; y <= yB; ++y)
            contorno.insert({{xL, y}, {xR, y}});

        EXPECT_EQ(lienzo::deColor(vistas[0], colores::verdeMAT), contorno);
        esperarCelda(vistas[0], caso.fila, caso.columna, colores::negro, r > 0 ? colores::rojo : colores::verdeMAT);
        EXPECT_EQ(lienzo::deColor(vistas[1], colores::verdeMAT), contorno);
        for (int f = caso.fila - r; f <= caso.fila + r; ++f)
            for (int col = caso.columna - r; col <= caso.columna + r; ++col)
                EXPECT_EQ(lienzo::en(vistas[1], xCelda(col) + 1, yCelda(f) + 1), colores::grisEtiqueta);
        // The final hold: the outline is grid again.
        EXPECT_TRUE(lienzo::deColor(vistas[2], colores::verdeMAT).empty());
        for (const auto& [x, y] : contorno)
            ASSERT_EQ(lienzo::en(vistas[2], x, y), colores::rojo) << x << "," << y;
        vista.ejecutar(ids::editar);
    }
}

INSTANTIATE_TEST_SUITE_P(Disposiciones, Imagen, ::testing::Values(grande, pequena),
                         [](const auto& info) { return std::string(info.param.nombre); });

} // namespace
