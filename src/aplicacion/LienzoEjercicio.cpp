// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/LienzoEjercicio.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "aplicacion/HojaEjercicios.h"
#include "aplicacion/PanelEjercicio.h"
#include "documento/VedDoc.h"

namespace ejercicios {

LienzoEjercicio::LienzoEjercicio(PanelEjercicio& unPanel) : panel(unPanel)
{
    setObjectName(QStringLiteral("lienzoEjercicio"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(200, 200);
}

double LienzoEjercicio::lado() const { return std::max(4.0, (std::min(width(), height()) - 2.0) / CVedDoc::tam); }

void LienzoEjercicio::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const double s = lado();
    const auto& sol = panel.solucion;
    const auto celda = [s](int f, int c) { return QRectF(1 + c * s, 1 + f * s, s, s); };
    for (int f = 0; f < CVedDoc::tam; ++f)
        for (int c = 0; c < CVedDoc::tam; ++c)
            if (panel.celdas[f][c] != 0)
                p.fillRect(celda(f, c), Qt::black);
    if (sol) {
        const std::vector<int>& etiquetas = panel.finales ? panel.intento.finales : panel.intento.provisionales;
        QFont letra = font();
        letra.setPixelSize(std::max(6, int(s * 0.55)));
        p.setFont(letra);
        for (std::size_t k = 0; k < sol->piezas.size(); ++k) {
            if (etiquetas[k] == 0)
                continue;
            const leccion::Pieza& pieza = sol->piezas[k];
            for (int f = pieza.fila; f < pieza.fila + pieza.alto; ++f)
                for (int c = pieza.columna; c < pieza.columna + pieza.ancho; ++c) {
                    p.fillRect(celda(f, c), QColor(200, 200, 200));
                    p.setPen(Qt::black);
                    p.drawText(celda(f, c), Qt::AlignCenter, QString::number(etiquetas[k]));
                }
        }
    }
    p.setPen(QPen(QColor(255, 0, 0), 0));
    for (int k = 0; k <= CVedDoc::tam; ++k) {
        p.drawLine(QPointF(1, 1 + k * s), QPointF(1 + CVedDoc::tam * s, 1 + k * s));
        p.drawLine(QPointF(1 + k * s, 1), QPointF(1 + k * s, 1 + CVedDoc::tam * s));
    }
    if (!sol)
        return;
    dibujarPiezas(p, QPointF(1, 1), s, sol->piezas, QColor(0, 170, 255));
    if (const auto& c = panel.correccion) {
        const std::vector<leccion::Nota>& notas = panel.finales ? c->finales : c->provisionales;
        std::vector<leccion::Pieza> mal;
        for (std::size_t k = 0; k < notas.size(); ++k)
            if (notas[k] != leccion::Nota::bien)
                mal.push_back(sol->piezas[k]);
        dibujarPiezas(p, QPointF(1, 1), s, mal, QColor(230, 0, 0));
    }
    if (panel.seleccion >= 0) {
        const leccion::Pieza& pieza = sol->piezas[static_cast<std::size_t>(panel.seleccion)];
        p.setPen(QPen(QColor(255, 150, 0), std::max(2.0, s / 4)));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1 + pieza.columna * s, 1 + pieza.fila * s, pieza.ancho * s, pieza.alto * s));
    }
}

void LienzoEjercicio::mousePressEvent(QMouseEvent* e)
{
    setFocus();
    const double s = lado();
    const int c = int((e->position().x() - 1) / s), f = int((e->position().y() - 1) / s);
    if (f >= 0 && f < CVedDoc::tam && c >= 0 && c < CVedDoc::tam)
        panel.elegirCelda(f, c);
}

void LienzoEjercicio::keyPressEvent(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: panel.confirmarEtiqueta(); return;
    case Qt::Key_Delete: panel.borrarEtiqueta(); return;
    case Qt::Key_Backspace:
        panel.tecleado.chop(1);
        panel.refrescar();
        return;
    case Qt::Key_Escape:
        panel.tecleado.clear();
        panel.refrescar();
        return;
    default: break;
    }
    if (!e->text().isEmpty() && e->text().at(0).isPrint() && !(e->modifiers() & Qt::ControlModifier)) {
        panel.teclear(e->text());
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace ejercicios
