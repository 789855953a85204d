// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the run's keys and the presses on the picture are taken: a key before
// any widget of the window sees it, wherever the focus is (a dock's table
// too), but for text fields and dialogs, which keep their own keys.

#include <QObject>
#include <QPoint>

#include <functional>

class CMainFrame;
class QKeyEvent;

namespace ensenanza {

class TeclasEnsenanza : public QObject {
    Q_OBJECT
public:
    // `tecla` answers true when it took the key; `pulsacion` hears every press on the canvas.
    TeclasEnsenanza(CMainFrame& marco, std::function<bool(const QKeyEvent&)> tecla,
                    std::function<void(QPoint)> pulsacion);

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    bool deLaEjecucion(const QObject* objeto) const; // a key for the run, not for a dialog or a text field

    CMainFrame& marco;
    std::function<bool(const QKeyEvent&)> tecla;
    std::function<void(QPoint)> pulsacion;
};

} // namespace ensenanza
