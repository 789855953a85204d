// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// While a question of "Modo pregunta" waits, the run, leaf or block it asks
// about is outlined over the picture, so nobody has to count cells. The
// outline lies on a layer above the canvas: the picture itself is untouched.

#include <QWidget>

#include <optional>

#include "leccion/PiezaPregunta.h"
#include "marco/Superficie.h"

class CVedView;

namespace marco {
class Lienzo;
}

namespace ensenanza {

class ContornoPregunta : public QWidget {
    Q_OBJECT
public:
    explicit ContornoPregunta(marco::Lienzo& unLienzo);
    // The element outlined, or none; `vista` places its cells on the picture.
    void mostrar(const CVedView* unaVista, std::optional<Celdas> celdas);
    std::optional<Celdas> celdas() const { return marcadas; }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    marco::Lienzo& lienzo;
    std::optional<Celdas> marcadas;
    const CVedView* vista = nullptr; // places the cells as the picture last laid them out
};

} // namespace ensenanza
