// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QPainter;

namespace ejercicios {

class PanelEjercicio;

// The image with the pieces outlined and the student's labels in grey cells,
// as a run draws them; clicks pick pieces, keys type labels.
class LienzoEjercicio : public QWidget {
public:
    explicit LienzoEjercicio(PanelEjercicio& unPanel);

    QSize sizeHint() const override { return {420, 420}; }

    // Also called from the panel's filter, ahead of the run's keys.
    void keyPressEvent(QKeyEvent* e) override;

protected:
    double lado() const;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    // Two quick clicks on two pieces are two choices.
    void mouseDoubleClickEvent(QMouseEvent* e) override { mousePressEvent(e); }

private:
    PanelEjercicio& panel;
};

} // namespace ejercicios
