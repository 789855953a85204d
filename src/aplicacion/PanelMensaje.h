// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

#include <functional>

class QFontMetrics;

namespace aplicacion {
// What the message pane says when there is nothing to tell.
inline const QString textoPreparado = QStringLiteral("Preparado");
} // namespace aplicacion

// The status bar's message pane: the whole text, wrapped over as many lines as
// it needs (two kept at least, so the bar does not jump at every step); only a
// text longer than `maximoLineas` lines is cut short with "…".
// A command's prompt stands in for the pane's own text while the pointer is on
// it, until the pane's own text changes (a new step is shown).
class PanelMensaje : public QLabel {
    Q_OBJECT
public:
    static constexpr int minimoLineas = 2;
    static constexpr int maximoLineas = 6;

    // The text that fits a room of `ancho` pixels on one line, when the text
    // knows better than a cut at its end.
    using Ajuste = std::function<QString(const QFontMetrics&, int ancho)>;

    explicit PanelMensaje(QWidget* padre = nullptr);
    void ponerTexto(const QString& texto, Ajuste ajuste = {});
    // Empty: the pane's own text again.
    void ponerIndicacion(const QString& texto);
    // What the pane shows: the prompt, or else its own text.
    const QString& textoMostrado() const { return indicacion.isEmpty() ? completo : indicacion; }

    // The pane's height is fixed at every text and its width is the bar's to
    // give: what a wrapped label would measure for the layouts is clamped away,
    // so it is not measured (a final hold's long text is many lines).
    int heightForWidth(int ancho) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void recortar();
    bool altoFijo() const;
    bool cabe(const QString& texto, int ancho) const;   // within `maximoLineas` wrapped lines
    QRect medir(const QString& texto, int ancho) const; // the text wrapped `ancho` pixels wide
    QString completo;
    Ajuste ajusteCompleto;
    QString indicacion;
    struct Medido {
        QString texto;
        int ancho = -1;
        QFont fuente;
        QRect rect;
    };
    mutable Medido medido;
};
