// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The status bar's pane beside the explanation, left of the lock panes: the
// row chosen while editing, the adjacency while labeling is chosen, and the
// algorithm, the adjacency and "Paso N de M" once a representation is. Where
// the bar is narrow the pane puts the step on a line of its own; it never goes.

#include <QObject>
#include <QString>

#include <vector>

class CMainFrame;
class CVedDoc;
class QLabel;

namespace ensenanza {

// The algorithm as its command names it ("árboles binarios"); empty while none is chosen.
QString nombreAlgoritmo(int modo);
QString nombreAdyacencia(const CVedDoc& doc);

class PanelEjecucion : public QObject {
    Q_OBJECT
public:
    explicit PanelEjecucion(CMainFrame& marco);

    // What the pane says for this state; `paso` is 0 while no run waits.
    void mostrar(const CVedDoc& doc, int filaElegida, int paso, int total);

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void ajustar(); // the fullest of `textos` that leaves the explanation its room

    CMainFrame& marco;
    QLabel* panel;
    std::vector<QString> textos; // from the fullest to the shortest
    int paso = 0;
    int total = 0;
};

} // namespace ensenanza
