// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ContornoPregunta.h"

#include <QEvent>
#include <QPainter>

#include "marco/qt/Lienzo.h"
#include "vista/VedView.h"

namespace ensenanza {

namespace {

// Blue: no colour of the picture itself (red grid, green block, black and grey labels).
const QColor colorContorno(0, 90, 230);

} // namespace

ContornoPregunta::ContornoPregunta(marco::Lienzo& unLienzo) : QWidget(&unLienzo), lienzo(unLienzo)
{
    setObjectName(QStringLiteral("contornoPregunta"));
    // A layer to look at: the presses and the keys go to the picture under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(lienzo.rect());
    lienzo.installEventFilter(this);
    hide();
}

void ContornoPregunta::mostrar(const CVedView* unaVista, std::optional<Celdas> celdas)
{
    if (!unaVista)
        celdas.reset();
    if (celdas == marcadas && unaVista == vista && isVisible() == celdas.has_value())
        return;
    vista = unaVista;
    marcadas = celdas;
    setVisible(marcadas.has_value());
    raise();
    update();
}

bool ContornoPregunta::eventFilter(QObject* objeto, QEvent* e)
{
    if (objeto == &lienzo && e->type() == QEvent::Resize)
        setGeometry(lienzo.rect());
    return QWidget::eventFilter(objeto, e);
}

void ContornoPregunta::paintEvent(QPaintEvent*)
{
    if (!marcadas || !vista)
        return;
    // Around the cells, over the grid lines that bound them, at every zoom;
    // placed at paint time, as the layout of the picture under it stands.
    const marco::Rect a = vista->rectCelda(marcadas->fila0, marcadas->columna0);
    const marco::Rect b = vista->rectCelda(marcadas->fila1, marcadas->columna1);
    const QPointF arriba = lienzo.aWidget(QPointF(a.izquierda - 1, a.arriba - 1));
    const QPointF abajo = lienzo.aWidget(QPointF(b.derecha + 1, b.abajo + 1));
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(colorContorno, 3, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(arriba, abajo).adjusted(-1, -1, 1, 1));
}

} // namespace ensenanza
