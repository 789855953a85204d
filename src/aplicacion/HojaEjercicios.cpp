// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/HojaEjercicios.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cstring>
#include <set>

#include "aplicacion/AplicacionDibujo.h"
#include "aplicacion/ExportarPasos.h"
#include "aplicacion/Imprimir.h"
#include "consola/Consola.h"
#include "documento/EscrituraSegura.h"
#include "documento/TextosArchivo.h"
#include "documento/VedDoc.h"
#include "leccion/Ejercicio.h"
#include "leccion/VentanaAutomatica.h"
#include "recursos.h"
#include "vista/VedView.h"

namespace ejercicios {

namespace {

constexpr int tam = CVedDoc::tam;

// A 32 x 32 grid at `origen` with cells of side `lado`: object cells lightly
// shaded so that the labels have their place, and `numeros` (0: none) written in.
void dibujarCuadricula(QPainter& p, QPointF origen, double lado, const Celdas& celdas,
                       const std::vector<std::vector<int>>* numeros)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int f = 0; f < tam; ++f)
        for (int c = 0; c < tam; ++c)
            if (celdas[f][c] != 0)
                p.fillRect(QRectF(origen.x() + c * lado, origen.y() + f * lado, lado, lado), QColor(225, 225, 225));
    p.setPen(QPen(QColor(120, 120, 120), 0));
    for (int k = 0; k <= tam; ++k) {
        p.drawLine(QPointF(origen.x(), origen.y() + k * lado), QPointF(origen.x() + tam * lado, origen.y() + k * lado));
        p.drawLine(QPointF(origen.x() + k * lado, origen.y()), QPointF(origen.x() + k * lado, origen.y() + tam * lado));
    }
    if (numeros) {
        QFont letra(QStringLiteral("Sans Serif"));
        letra.setPixelSize(std::max(4, int(lado * 0.42)));
        p.setFont(letra);
        p.setPen(Qt::black);
        for (int f = 0; f < tam; ++f)
            for (int c = 0; c < tam; ++c)
                if (const int e = (*numeros)[f][c]; e != 0)
                    p.drawText(QRectF(origen.x() + c * lado, origen.y() + f * lado, lado, lado), Qt::AlignCenter,
                               QString::number(e));
    }
    p.restore();
}

// The image's cells: object black, as on the window's grid.
void dibujarImagen(QPainter& p, QPointF origen, double lado, const Celdas& celdas)
{
    p.save();
    p.setPen(Qt::NoPen);
    for (int f = 0; f < tam; ++f)
        for (int c = 0; c < tam; ++c)
            if (celdas[f][c] != 0)
                p.fillRect(QRectF(origen.x() + c * lado, origen.y() + f * lado, lado, lado), Qt::black);
    p.restore();
}

class Hoja {
public:
    Hoja()
    {
        memoria.setBuffer(&bytes);
        memoria.open(QIODevice::WriteOnly);
        pdf = std::make_unique<QPdfWriter>(&memoria);
        pdf->setCreator(QStringLiteral("Ved"));
        pdf->setTitle(QStringLiteral("Hoja de ejercicios de etiquetado"));
        pdf->setResolution(300);
        pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12),
                                       QPageLayout::Millimeter));
        abierta = pintor.begin(pdf.get());
        titulo = QFont(QStringLiteral("Sans Serif"));
        titulo.setPointSizeF(13);
        titulo.setBold(true);
        cuerpo = titulo;
        cuerpo.setBold(false);
        cuerpo.setPointSizeF(10);
    }

    bool abierta = false;

    bool nuevaPagina()
    {
        if (paginas++ > 0 && !pdf->newPage())
            return false;
        return true;
    }

    QRect area() const { return QRect(0, 0, pdf->width(), pdf->height()); }

    int cabecera(const QString& texto)
    {
        pintor.setFont(titulo);
        pintor.setPen(Qt::black);
        const QRect r = pintor.boundingRect(area(), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, texto);
        pintor.drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, texto);
        return r.bottom() + area().height() / 60;
    }

    int parrafo(int y, const QString& texto)
    {
        pintor.setFont(cuerpo);
        pintor.setPen(Qt::black);
        const QRect caja(0, y, area().width(), area().height() - y);
        const QRect r = pintor.boundingRect(caja, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, texto);
        pintor.drawText(r, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, texto);
        return r.bottom() + area().height() / 80;
    }

    QByteArray cerrar()
    {
        pintor.end();
        pdf.reset();
        memoria.close();
        return bytes;
    }

    QPainter pintor;

private:
    QFont titulo, cuerpo;
    int paginas = 0;
    QByteArray bytes;
    QBuffer memoria;
    std::unique_ptr<QPdfWriter> pdf;
};

QString encabezado(const PedidoHoja& pedido, std::size_t k, bool solucion)
{
    return QString::fromStdString(leccion::encabezadoHoja(pedido, k, solucion));
}

void paginaEjercicio(Hoja& h, const PedidoHoja& pedido, std::size_t k)
{
    int y = h.cabecera(encabezado(pedido, k, false));
    const QRect a = h.area();
    // The image, and beside it its pieces outlined as the exercise mode outlines them.
    const leccion::Solucion solucion = leccion::solucionHoja(pedido.ejercicios[k].celdas, pedido.algoritmo,
                                                             pedido.adyacencia4);
    const Celdas& celdas = pedido.ejercicios[k].celdas;
    const double arriba = (a.width() * 0.47) / tam;
    dibujarCuadricula(h.pintor, QPointF(0, y), arriba, celdas, nullptr);
    dibujarImagen(h.pintor, QPointF(0, y), arriba, celdas);
    const QPointF derecha(a.width() * 0.53, y);
    dibujarCuadricula(h.pintor, derecha, arriba, celdas, nullptr);
    dibujarImagen(h.pintor, derecha, arriba, celdas);
    dibujarPiezas(h.pintor, derecha, arriba, solucion.piezas, QColor(0, 90, 255));
    y += int(tam * arriba) + a.height() / 200;
    h.parrafo(y, QString::fromUtf8(leccion::hojaTextoImagen));
    h.pintor.drawText(QRectF(derecha.x(), y, a.width() - derecha.x(), a.height() / 40.0), Qt::AlignLeft | Qt::AlignTop,
                      QString::fromUtf8(leccion::nombrePiezasHoja(pedido.algoritmo)));
    y += a.height() / 30;
    y = h.parrafo(y, QString::fromUtf8(leccion::hojaInstrucciones));
    const double lado = std::min((a.width() * 0.58) / tam, double(a.height() - y) / tam);
    dibujarCuadricula(h.pintor, QPointF(0, y), lado, celdas, nullptr);
    dibujarPiezas(h.pintor, QPointF(0, y), lado, solucion.piezas, QColor(0, 90, 255));
    // The table: empty pairs in two columns beside the grid.
    const double x0 = a.width() * 0.63;
    h.pintor.setFont(QFont(QStringLiteral("Sans Serif"), 10));
    h.pintor.drawText(QPointF(x0, y + lado), QString::fromUtf8(leccion::hojaEquivalencias));
    const double alto = lado * 1.6;
    h.pintor.setPen(QPen(QColor(120, 120, 120), 0));
    for (int fila = 0; fila < leccion::hojaFilasTabla; ++fila)
        for (int col = 0; col < 2; ++col) {
            const double x = x0 + col * (a.width() - x0) / 2;
            const double yy = y + 2 * lado + fila * alto;
            h.pintor.drawRect(QRectF(x, yy, lado * 2.4, lado * 1.2));
            h.pintor.drawRect(QRectF(x + lado * 2.6, yy, lado * 2.4, lado * 1.2));
        }
}

void paginaSolucion(Hoja& h, const PedidoHoja& pedido, std::size_t k)
{
    int y = h.cabecera(encabezado(pedido, k, true));
    const QRect a = h.area();
    const Celdas& celdas = pedido.ejercicios[k].celdas;
    const leccion::ClaveHoja clave = leccion::claveHoja(celdas, pedido.algoritmo, pedido.adyacencia4);
    const leccion::Solucion& s = clave.solucion;
    const double lado = (a.width() * 0.96 / 2) / tam;
    h.parrafo(y, QString::fromUtf8(leccion::hojaProvisionales));
    const int yCuadros = y + a.height() / 45;
    h.parrafo(y, QString());
    h.pintor.drawText(QPointF(a.width() / 2.0 + a.width() * 0.02, y + a.height() / 70.0),
                      QString::fromUtf8(leccion::hojaFinales));
    dibujarCuadricula(h.pintor, QPointF(0, yCuadros), lado, celdas, &clave.provisionales);
    dibujarCuadricula(h.pintor, QPointF(a.width() / 2.0 + a.width() * 0.02, yCuadros), lado, celdas, &clave.finales);
    y = yCuadros + int(tam * lado) + a.height() / 50;
    const QString tabla = QString::fromStdString(leccion::textoTablaHoja(s));
    y = h.parrafo(y, tabla);
    h.parrafo(y, QString::fromStdString(leccion::textoComponentesHoja(s)));
}

} // namespace

void dibujarPiezas(QPainter& p, const QPointF& origen, double lado, const std::vector<leccion::Pieza>& piezas,
                   const QColor& color)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, std::max(1.0, lado / 7)));
    const double hueco = lado / 7;
    for (const leccion::Pieza& pieza : piezas)
        p.drawRect(QRectF(origen.x() + pieza.columna * lado + hueco, origen.y() + pieza.fila * lado + hueco,
                          pieza.ancho * lado - 2 * hueco, pieza.alto * lado - 2 * hueco));
    p.restore();
}

std::string escribirHoja(const PedidoHoja& pedido, const std::string& salida, const std::string& intocable)
{
    if (std::string error = leccion::comprobarPedido(pedido); !error.empty())
        return error;
    Hoja h;
    if (!h.abierta)
        return "no se puede escribir " + archivos::citar(salida) + ": no se puede crear el PDF";
    for (std::size_t k = 0; k < pedido.ejercicios.size(); ++k) {
        if (!h.nuevaPagina())
            return "no se puede escribir " + archivos::citar(salida) + ": no se puede añadir una página";
        paginaEjercicio(h, pedido, k);
    }
    for (std::size_t k = 0; k < pedido.ejercicios.size(); ++k) {
        if (!h.nuevaPagina())
            return "no se puede escribir " + archivos::citar(salida) + ": no se puede añadir una página";
        paginaSolucion(h, pedido, k);
    }
    const QByteArray bytes = h.cerrar();
    const auto barra = salida.rfind('/');
    archivos::retirarTemporalesAbandonados(barra == std::string::npos ? "."
                                           : barra == 0               ? "/"
                                                                      : salida.substr(0, barra));
    const archivos::SenalesEnEspera espera;
    archivos::FalloEscritura fallo;
    if (!archivos::escribirArchivo(salida, bytes.constData(), static_cast<std::size_t>(bytes.size()), fallo, intocable))
        return "no se puede escribir " + archivos::citar(salida) + ": " + archivos::motivoEscritura(fallo);
    return {};
}

} // namespace ejercicios
