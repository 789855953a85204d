// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/PanelMensaje.h"

#include <QFontMetrics>
#include <QResizeEvent>

#include <algorithm>

PanelMensaje::PanelMensaje(QWidget* padre) : QLabel(padre)
{
    // The pane never widens the window: long step descriptions wrap instead.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMinimumWidth(1);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setFixedHeight(fontMetrics().lineSpacing() * minimoLineas + 2 * frameWidth() + 2);
}

bool PanelMensaje::altoFijo() const
{
    return sizePolicy().horizontalPolicy() == QSizePolicy::Ignored && minimumHeight() == maximumHeight();
}

int PanelMensaje::heightForWidth(int ancho) const
{
    return altoFijo() ? minimumHeight() : QLabel::heightForWidth(ancho);
}

QSize PanelMensaje::sizeHint() const
{
    return altoFijo() ? QSize(minimumWidth(), minimumHeight()) : QLabel::sizeHint();
}

QSize PanelMensaje::minimumSizeHint() const
{
    return altoFijo() ? QSize(minimumWidth(), minimumHeight()) : QLabel::minimumSizeHint();
}

void PanelMensaje::ponerTexto(const QString& texto, Ajuste ajuste)
{
    // Newer news than the prompt under the pointer: a student who keeps the
    // pointer on "Paso siguiente" must still read what each press showed.
    completo = texto;
    ajusteCompleto = std::move(ajuste);
    indicacion.clear();
    recortar();
}

void PanelMensaje::ponerIndicacion(const QString& texto)
{
    indicacion = texto;
    recortar();
}

void PanelMensaje::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    // Only the room on a line decides the cut; a new height is the cut's own doing.
    if (e->size().width() != e->oldSize().width())
        recortar();
}

void PanelMensaje::showEvent(QShowEvent* e)
{
    QLabel::showEvent(e);
    recortar();
}

QRect PanelMensaje::medir(const QString& texto, int ancho) const
{
    // The fit is asked again of the text last measured (by the loop's test, and
    // for the height): a long text is laid out once.
    if (ancho != medido.ancho || texto != medido.texto || font() != medido.fuente)
        medido = {texto, ancho, font(),
                  fontMetrics().boundingRect(QRect(0, 0, ancho, 1 << 20), Qt::TextWordWrap, texto)};
    return medido.rect;
}

bool PanelMensaje::cabe(const QString& texto, int ancho) const
{
    const QRect r = medir(texto, ancho);
    return r.height() <= fontMetrics().lineSpacing() * maximoLineas && r.width() <= ancho;
}

void PanelMensaje::recortar()
{
    // A hidden pane has no width to fit yet; it is fitted when it is shown.
    if (!isVisible()) {
        if (textoMostrado() != text())
            setText(textoMostrado());
        return;
    }
    const int ancho = std::max(contentsRect().width(), 1);
    const QFontMetrics medidas = fontMetrics();
    QString visible = textoMostrado();
    if (!cabe(visible, ancho)) {
        // Lines wrap at word ends, so less than the whole room of the lines is filled.
        if (indicacion.isEmpty() && ajusteCompleto) {
            // At least a pixel less each time: a pane of a pixel or two would not get any shorter.
            for (int room = ancho * maximoLineas * 9 / 10; room > ancho && !cabe(visible, ancho);
                 room -= std::max(ancho / 2, 1))
                visible = ajusteCompleto(medidas, room);
        }
        // A plain text loses words from its end.
        // Each turn takes the "…" of the turn before off first, or a word with
        // no space before it would only lose its "…" and get it back; "…" alone
        // is as short as it gets, for a pane not laid out yet.
        while (visible.size() > 1 && !cabe(visible, ancho)) {
            const QString sin = visible.endsWith(QChar(0x2026)) ? visible.chopped(1) : visible;
            const qsizetype espacio = sin.size() >= 2 ? sin.lastIndexOf(QLatin1Char(' '), sin.size() - 2) : -1;
            visible = (espacio > 0 ? sin.left(espacio) : sin.chopped(1)) + QStringLiteral("…");
        }
    }
    if (visible != text())
        setText(visible);
    const QRect r = medir(visible, ancho);
    const int lineas = std::clamp((r.height() + medidas.lineSpacing() - 1) / medidas.lineSpacing(), minimoLineas,
                                  maximoLineas);
    const int alto = medidas.lineSpacing() * lineas + 2 * frameWidth() + 2;
    if (alto != height())
        setFixedHeight(alto);
}
