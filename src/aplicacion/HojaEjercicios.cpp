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

void prepararDocumento(CVedDoc& doc, const Celdas& celdas, int algoritmo, bool adyacencia4)
{
    doc.imagen = celdas;
    doc.filasModificadas.fill(1);
    doc.actualizarRepresentaciones();
    doc.modo = algoritmo;
    doc.adyacencia4 = adyacencia4 ? 1 : 0;
}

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

const char* nombrePiezas(int algoritmo)
{
    switch (algoritmo) {
    case modoSecuencias: return "Secuencias (tramos de cada fila)";
    case modoArbolesBinarios: return "Hojas de los árboles binarios de las filas";
    case modoMATs: return "Bloques MAT";
    default: return "Hojas del árbol cuaternario";
    }
}

QString encabezado(const PedidoHoja& pedido, std::size_t k, const char* que)
{
    const EjercicioHoja& e = pedido.ejercicios[k];
    const QString origen = e.origen.empty()
                               ? QStringLiteral("semilla %1 (densidad %2 %)").arg(e.semilla).arg(e.densidad)
                               : QFileInfo(QFile::decodeName(QByteArray::fromStdString(e.origen))).fileName();
    return QStringLiteral("%1 %2 de %3 · etiquetado por %4 · %5-adyacencia · %6")
        .arg(QString::fromUtf8(que))
        .arg(k + 1)
        .arg(pedido.ejercicios.size())
        .arg(QString::fromStdString(leccion::nombreAlgoritmo(pedido.algoritmo)))
        .arg(pedido.adyacencia4 ? 4 : 8)
        .arg(origen);
}

void paginaEjercicio(Hoja& h, const PedidoHoja& pedido, std::size_t k)
{
    int y = h.cabecera(encabezado(pedido, k, "Ejercicio"));
    const QRect a = h.area();
    // The image, and beside it its pieces outlined as the exercise mode outlines them.
    CVedDoc doc;
    prepararDocumento(doc, pedido.ejercicios[k].celdas, pedido.algoritmo, pedido.adyacencia4);
    const leccion::Solucion solucion = leccion::resolverEjercicio(doc);
    const Celdas& celdas = pedido.ejercicios[k].celdas;
    const double arriba = (a.width() * 0.47) / tam;
    dibujarCuadricula(h.pintor, QPointF(0, y), arriba, celdas, nullptr);
    dibujarImagen(h.pintor, QPointF(0, y), arriba, celdas);
    const QPointF derecha(a.width() * 0.53, y);
    dibujarCuadricula(h.pintor, derecha, arriba, celdas, nullptr);
    dibujarImagen(h.pintor, derecha, arriba, celdas);
    dibujarPiezas(h.pintor, derecha, arriba, solucion.piezas, QColor(0, 90, 255));
    y += int(tam * arriba) + a.height() / 200;
    h.parrafo(y, QStringLiteral("Imagen"));
    h.pintor.drawText(QRectF(derecha.x(), y, a.width() - derecha.x(), a.height() / 40.0), Qt::AlignLeft | Qt::AlignTop,
                      QString::fromUtf8(nombrePiezas(pedido.algoritmo)));
    y += a.height() / 30;
    y = h.parrafo(y, QStringLiteral("Escriba en la cuadrícula la etiqueta provisional de cada pieza, en el orden del "
                                    "algoritmo, y en la tabla las equivalencias; después, las etiquetas finales."));
    const double lado = std::min((a.width() * 0.58) / tam, double(a.height() - y) / tam);
    dibujarCuadricula(h.pintor, QPointF(0, y), lado, celdas, nullptr);
    dibujarPiezas(h.pintor, QPointF(0, y), lado, solucion.piezas, QColor(0, 90, 255));
    // The table: empty pairs in two columns beside the grid.
    const double x0 = a.width() * 0.63;
    h.pintor.setFont(QFont(QStringLiteral("Sans Serif"), 10));
    h.pintor.drawText(QPointF(x0, y + lado), QStringLiteral("Equivalencias"));
    const double alto = lado * 1.6;
    h.pintor.setPen(QPen(QColor(120, 120, 120), 0));
    for (int fila = 0; fila < 18; ++fila)
        for (int col = 0; col < 2; ++col) {
            const double x = x0 + col * (a.width() - x0) / 2;
            const double yy = y + 2 * lado + fila * alto;
            h.pintor.drawRect(QRectF(x, yy, lado * 2.4, lado * 1.2));
            h.pintor.drawRect(QRectF(x + lado * 2.6, yy, lado * 2.4, lado * 1.2));
        }
}

void paginaSolucion(Hoja& h, const PedidoHoja& pedido, std::size_t k)
{
    int y = h.cabecera(encabezado(pedido, k, "Solución del ejercicio"));
    const QRect a = h.area();
    const Celdas& celdas = pedido.ejercicios[k].celdas;
    CVedDoc doc;
    prepararDocumento(doc, celdas, pedido.algoritmo, pedido.adyacencia4);
    const leccion::Solucion s = leccion::resolverEjercicio(doc);
    std::vector<std::vector<int>> provisionales(tam, std::vector<int>(tam, 0)), finales = provisionales;
    for (int f = 0; f < tam; ++f)
        for (int c = 0; c < tam; ++c)
            if (const int p = leccion::piezaEnCelda(s, f, c); p >= 0) {
                provisionales[f][c] = s.provisionales[p];
                finales[f][c] = s.finales[p];
            }
    const double lado = (a.width() * 0.96 / 2) / tam;
    h.parrafo(y, QStringLiteral("Etiquetas provisionales (primera pasada)"));
    const int yCuadros = y + a.height() / 45;
    h.parrafo(y, QString());
    h.pintor.drawText(QPointF(a.width() / 2.0 + a.width() * 0.02, y + a.height() / 70.0),
                      QStringLiteral("Etiquetas finales"));
    dibujarCuadricula(h.pintor, QPointF(0, yCuadros), lado, celdas, &provisionales);
    dibujarCuadricula(h.pintor, QPointF(a.width() / 2.0 + a.width() * 0.02, yCuadros), lado, celdas, &finales);
    y = yCuadros + int(tam * lado) + a.height() / 50;
    QString tabla;
    if (!s.usaTabla()) {
        tabla = QStringLiteral("Los bloques MAT no usan tabla de equivalencias: al encontrarse dos etiquetas, la "
                               "mayor se cambia por la menor en el acto.");
    } else {
        tabla = QStringLiteral("Tabla de equivalencias, en el orden en que la anota el algoritmo:");
        if (s.pares.empty())
            tabla += QStringLiteral(" ninguna");
        for (const Par& p : s.pares)
            tabla += QLatin1Char(' ') + QString::fromStdString(leccion::textoPar(p));
    }
    y = h.parrafo(y, tabla);
    h.parrafo(y, QStringLiteral("Componentes conexas: %1").arg(s.componentes));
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

std::string ejerciciosAleatorios(int cantidad, int densidad, std::uint32_t semilla, std::vector<EjercicioHoja>& salida)
{
    if (cantidad < 1 || cantidad > cantidadMaxima)
        return "la cantidad de ejercicios debe estar entre 1 y " + std::to_string(cantidadMaxima);
    if (densidad < densidadMinima || densidad > densidadMaxima)
        return "la densidad debe estar entre " + std::to_string(densidadMinima) + " y " + std::to_string(densidadMaxima)
               + " (por ciento)";
    if (semilla > semillaMaxima)
        return "la semilla debe estar entre 0 y " + std::to_string(semillaMaxima);
    for (int k = 0; k < cantidad; ++k) {
        const std::uint32_t s = (semilla + static_cast<std::uint32_t>(k)) % (semillaMaxima + 1);
        salida.push_back({{}, s, densidad, celdasAleatorias(s, densidad)});
    }
    return {};
}

std::string escribirHoja(const PedidoHoja& pedido, const std::string& salida, const std::string& intocable)
{
    if (consola::comandoDeAlgoritmo(pedido.algoritmo) == 0)
        return "falta el algoritmo; use secuencias, arboles, mats o cuaternario";
    if (pedido.ejercicios.empty() || pedido.ejercicios.size() > static_cast<std::size_t>(cantidadMaxima))
        return "la cantidad de ejercicios debe estar entre 1 y " + std::to_string(cantidadMaxima);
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
