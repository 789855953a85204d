// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A wrapped, selectable label for long texts, such as a final hold's list of
// every label: it looks, sizes and selects exactly like a QLabel, but lays
// its text out once per width and reuses that layout for every size the
// window's layouts ask and for the paint. A plain QLabel lays a selectable
// text out again for each question, and three more times after every change
// or resize before it paints.

#include <QFont>
#include <QLabel>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTextDocument>

#include <optional>
#include <vector>

namespace ensenanza {

class TextoExplicacion : public QLabel {
public:
    explicit TextoExplicacion(QWidget* padre = nullptr);

    int heightForWidth(int ancho) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    struct Medida {
        qreal ancho;
        QSizeF tam;
        qreal ideal;
    };
    // What the layouts depend on: when any of it changes, all is laid out anew.
    struct Clave {
        QString texto;
        Qt::TextFormat formato = Qt::AutoText;
        Qt::Alignment alineacion;
        QFont fuente;
        bool operator==(const Clave&) const = default;
    };
    // Whether this label sizes and paints by the plain rules copied here (no
    // frame, indent, mnemonic or style sheet, wrapped); otherwise QLabel does.
    bool propio() const;
    void alDia() const; // forgets every layout of an earlier text or font
    // The text laid out `ancho` pixels wide; `pintar`: on the document that is
    // painted, for the widths the layouts give the label itself.
    Medida medir(qreal ancho, bool pintar) const;
    void llenar(QTextDocument& d) const;        // the text and its options, laid out at no width yet
    QSize tamano(int ancho, bool pintar) const; // the label's size for `ancho`; -1: no width given

    mutable Clave clave;
    mutable QTextDocument pintura;
    mutable QTextDocument medida;
    mutable bool pinturaLlena = false;
    mutable bool medidaLlena = false;
    mutable std::optional<qreal> anchoPintura; // the width `pintura` is laid out at
    mutable std::vector<Medida> medidas;
    mutable std::optional<QSize> sugerido;
    mutable std::optional<QSize> minimo;
};

} // namespace ensenanza
