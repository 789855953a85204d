// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Componentes" panel: at the final hold of a run, one row per final
// label with its area, bounding box and centroid, and the number of
// components. Selecting a row highlights that component's cells over the
// window's picture, without touching the picture itself.

#include <QDockWidget>

#include <utility>
#include <vector>

#include "documento/Estadisticas.h"

class CVedView;
class QLabel;
class QMainWindow;
class QTableWidget;

namespace marco {
class Lienzo;
}

class PanelComponentes : public QDockWidget {
    Q_OBJECT
public:
    // Docked on the right of `ventana`, hidden until asked for; draws its
    // highlight over `lienzo`.
    PanelComponentes(QMainWindow& ventana, marco::Lienzo& lienzo);
    ~PanelComponentes() override;

    // Fills the panel while `vista` holds a final result, empties it otherwise.
    void seguir(const CVedView* vista);

    // Each label's cell in its component's colour, as the picture colours it.
    void ponerColores(bool si);
    bool conColores() const { return colores; }

    const std::vector<Componente>& componentes() const { return lista; }
    QTableWidget* tabla() const { return tablaComponentes; }
    // Cells (fila, columna) of the selected component; empty with no selection.
    const std::vector<std::pair<int, int>>& celdasResaltadas() const;

private:
    void llenar(const CVedView& vista);
    void vaciar();
    void alElegir();
    void colorear();

    QLabel* resumen;
    QTableWidget* tablaComponentes;
    class Resaltado* resaltado;
    const CVedView* vistaMostrada = nullptr;
    const CVedView* vistaSeguida = nullptr;
    bool lleno = false;
    bool colores = false;
    EtiquetasCeldas etiquetas{};
    std::vector<Componente> lista;
};
