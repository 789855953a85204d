// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ExportarPasosPagina.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>

#include <algorithm>

#include "leccion/Pseudocodigo.h"

namespace pasos {

QRect celdaDePagina(const QRect& pagina, int porPagina, int indice, int hueco)
{
    // The page is landscape: the steps go side by side before they go under each other.
    const int columnas = porPagina == 1 ? 1 : porPagina == 6 ? 3 : 2;
    const int filas = (porPagina + columnas - 1) / columnas;
    const int ancho = (pagina.width() - (columnas - 1) * hueco) / columnas;
    const int alto = (pagina.height() - (filas - 1) * hueco) / filas;
    const int c = indice % columnas;
    const int f = indice / columnas;
    return {pagina.left() + c * (ancho + hueco), pagina.top() + f * (alto + hueco), ancho, alto};
}

namespace {

struct Renglon {
    QString texto;
    bool titulo = false;
    bool encendido = false;
};

std::vector<Renglon> renglones(int modo, const std::vector<int>& encendidas)
{
    std::vector<Renglon> r;
    for (const leccion::ParteCodigo& parte : leccion::pseudocodigo(modo)) {
        if (!r.empty())
            r.push_back({});
        r.push_back({QString::fromStdString(parte.titulo), true, false});
        for (const leccion::LineaCodigo& l : parte.lineas) {
            const QString numero = QStringLiteral("%1").arg(l.numero, 2);
            r.push_back({numero + QStringLiteral("  ") + QString(2 * l.sangria, QLatin1Char(' '))
                             + QString::fromStdString(l.texto),
                         false, std::binary_search(encendidas.begin(), encendidas.end(), l.numero)});
        }
    }
    return r;
}

} // namespace

void dibujarPseudocodigo(QPainter& pintor, QPaintDevice* dispositivo, const QRect& area, int modo,
                         const std::vector<int>& encendidas)
{
    const std::vector<Renglon> lista = renglones(modo, encendidas);
    if (lista.empty() || area.width() <= 0 || area.height() <= 0)
        return;
    QFont letra(QStringLiteral("Monospace"));
    letra.setStyleHint(QFont::TypeWriter);
    QFont negrita = letra;
    negrita.setBold(true);
    // The largest type at which the widest line and every line fit.
    double alto = 0;
    for (double puntos = 10;; puntos -= 0.5) {
        letra.setPointSizeF(puntos);
        negrita.setPointSizeF(puntos);
        const QFontMetricsF medida(negrita, dispositivo);
        double ancho = 0;
        for (const Renglon& r : lista)
            ancho = std::max(ancho, medida.horizontalAdvance(r.texto));
        alto = medida.height();
        if ((ancho <= area.width() && alto * double(lista.size()) <= area.height()) || puntos <= 3)
            break;
    }
    pintor.save();
    pintor.setClipRect(area);
    double y = area.top();
    for (const Renglon& r : lista) {
        const QRectF renglon(area.left(), y, area.width(), alto);
        if (r.encendido)
            pintor.fillRect(renglon, QColor(255, 236, 140));
        pintor.setPen(r.titulo ? QColor(60, 60, 60) : Qt::black);
        pintor.setFont(r.titulo || r.encendido ? negrita : letra);
        pintor.drawText(renglon, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, r.texto);
        y += alto;
    }
    pintor.restore();
}

} // namespace pasos
