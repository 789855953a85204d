// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/TextoExplicacion.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QTextOption>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ensenanza {

namespace {

// The integer square root, rounded down, as the text document's own sizing takes it.
unsigned raiz(unsigned n)
{
    auto r = static_cast<unsigned>(std::sqrt(static_cast<double>(n)));
    while (static_cast<unsigned long long>(r) * r > n)
        --r;
    while (static_cast<unsigned long long>(r + 1) * (r + 1) <= n)
        ++r;
    return r;
}

} // namespace

TextoExplicacion::TextoExplicacion(QWidget* padre) : QLabel(padre) {}

bool TextoExplicacion::propio() const
{
    return !text().isNull() && wordWrap() && frameWidth() == 0 && indent() <= 0 && !buddy()
           && textFormat() != Qt::MarkdownText
           && std::strcmp(style()->metaObject()->className(), "QStyleSheetStyle") != 0;
}

void TextoExplicacion::alDia() const
{
    Clave ahora{text(), textFormat(), alignment(), font()};
    if (ahora == clave)
        return;
    clave = std::move(ahora);
    pinturaLlena = medidaLlena = false;
    anchoPintura.reset();
    medidas.clear();
    sugerido.reset();
    minimo.reset();
}

void TextoExplicacion::llenar(QTextDocument& d) const
{
    // A document with no page size lays nothing out while it is filled: the
    // one layout is the one at the width asked for.
    d.setPageSize(QSizeF(0, 0));
    d.setUndoRedoEnabled(false);
    d.setDefaultFont(font());
    const bool rico = textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    if (rico)
        d.setHtml(text());
    else
        d.setPlainText(text());
    d.setUndoRedoEnabled(false);
    QTextOption opcion = d.defaultTextOption();
    opcion.setAlignment(Qt::Alignment(QFlag(int(alignment() | Qt::TextExpandTabs | Qt::TextWordWrap))));
    opcion.setWrapMode(QTextOption::WordWrap);
    d.setDefaultTextOption(opcion);
    QTextFrameFormat marco = d.rootFrame()->frameFormat();
    marco.setMargin(0);
    d.rootFrame()->setFrameFormat(marco);
}

TextoExplicacion::Medida TextoExplicacion::medir(qreal ancho, bool pintar) const
{
    for (const Medida& m : medidas)
        if (m.ancho == ancho)
            return m;
    QTextDocument& d = pintar ? pintura : medida;
    bool& llena = pintar ? pinturaLlena : medidaLlena;
    if (!llena) {
        llenar(d);
        llena = true;
    }
    d.setTextWidth(ancho);
    if (pintar)
        anchoPintura = ancho;
    const Medida m{ancho, d.size(), d.idealWidth()};
    medidas.push_back(m);
    return m;
}

QSize TextoExplicacion::tamano(int ancho, bool pintar) const
{
    if (minimumWidth() > 0)
        ancho = std::max(ancho, minimumWidth());
    const QMargins mc = contentsMargins();
    const QSize margenes(mc.left() + mc.right(), mc.top() + mc.bottom());
    const int extra = 2 * margin();
    QSizeF tam;
    if (ancho >= 0) {
        tam = medir(std::max(ancho - extra - margenes.width(), 0), pintar).tam;
    } else {
        // The text document's own "reasonable size": near the golden
        // proportion, never wider than 80 "x"; each width laid out once.
        const int maximo = QFontMetrics(font()).horizontalAdvance(QLatin1Char('x')) * 80;
        int w = maximo;
        Medida m = medir(w, false);
        if (m.tam.width() != 0) {
            w = static_cast<int>(raiz(static_cast<unsigned>(5 * m.tam.height() * m.tam.width() / 3)));
            m = medir(std::min(w, maximo), false);
            if (w * 3 < 5 * m.tam.height()) {
                w = static_cast<int>(raiz(static_cast<unsigned>(2 * m.tam.height() * m.tam.width())));
                m = medir(std::min(w, maximo), false);
            }
        }
        tam = medir(m.ideal, false).tam;
    }
    const QSize br(static_cast<int>(std::ceil(tam.width())), static_cast<int>(std::ceil(tam.height())));
    return (QSize(br.width() + extra, br.height() + extra) + margenes).expandedTo(minimumSize());
}

int TextoExplicacion::heightForWidth(int ancho) const
{
    if (!propio())
        return QLabel::heightForWidth(ancho);
    alDia();
    return tamano(ancho, true).height();
}

QSize TextoExplicacion::sizeHint() const
{
    if (!propio())
        return QLabel::sizeHint();
    ensurePolished();
    alDia();
    if (!sugerido)
        sugerido = tamano(-1, false);
    return *sugerido;
}

QSize TextoExplicacion::minimumSizeHint() const
{
    if (!propio())
        return QLabel::minimumSizeHint();
    ensurePolished();
    alDia();
    if (!minimo) {
        const QSize sh = sizeHint();
        // One line high at most, as narrow as the widest word.
        QSize m(tamano(0, false).width(), tamano(QWIDGETSIZE_MAX, false).height());
        if (sh.height() < m.height())
            m.setHeight(sh.height());
        minimo = m;
    }
    return *minimo;
}

void TextoExplicacion::paintEvent(QPaintEvent* e)
{
    // A selection is the user's doing, and QLabel draws it.
    if (!propio() || hasSelectedText()) {
        QLabel::paintEvent(e);
        return;
    }
    alDia();
    QPainter pintor(this);
    drawFrame(&pintor);
    QRect cr = contentsRect();
    cr.adjust(margin(), margin(), -margin(), -margin());
    if (anchoPintura != qreal(cr.width()))
        medir(cr.width(), true);
    if (anchoPintura != qreal(cr.width())) { // measured before on the other document
        if (!pinturaLlena) {
            llenar(pintura);
            pinturaLlena = true;
        }
        pintura.setTextWidth(cr.width());
        anchoPintura = cr.width();
    }
    const qreal alto = pintura.documentLayout()->documentSize().height();
    qreal y = 0;
    if (alignment() & Qt::AlignVCenter)
        y = std::max((cr.height() - alto) / 2, qreal(0));
    else if (alignment() & Qt::AlignBottom)
        y = std::max(cr.height() - alto, qreal(0));
    const QRectF zona = QRectF(cr.x(), y + cr.y(), cr.width(), cr.height()).toAlignedRect();

    QStyleOption opcion;
    opcion.initFrom(this);
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.palette = opcion.palette;
    if (foregroundRole() != QPalette::Text && isEnabled())
        contexto.palette.setColor(QPalette::Text, contexto.palette.color(foregroundRole()));
    // Only the lines in the part repainted are drawn: a long text runs past the dock's room.
    contexto.clip = QRectF(e->rect()).translated(-zona.topLeft()) & QRectF(0, 0, zona.width(), zona.height());
    pintor.save();
    pintor.translate(zona.topLeft());
    pintor.setClipRect(zona.translated(-zona.x(), -zona.y()));
    pintor.save();
    pintura.documentLayout()->draw(&pintor, contexto);
    pintor.restore();
    pintor.restore();
}

} // namespace ensenanza
