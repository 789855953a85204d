// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded before a Qt program (LD_PRELOAD), it ends the program right after
// its first window has been painted and handed to the screen, so that the
// whole process, timed from outside, is its start-up to the first paint.
// Ved and the bare window of VentanaDesnuda.cpp are timed the same way.

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QWidget>

#include <cstdlib>

namespace {

class Vigia : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        // The paint events of one window come inside one update of its
        // backing store, flushed before the event loop takes the next event:
        // leaving from a queued call leaves after the copy to the screen.
        if (!visto && e->type() == QEvent::Paint && objeto->isWidgetType()) {
            visto = true;
            QMetaObject::invokeMethod(
                qApp, [] { std::_Exit(0); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool visto = false;
};

void vigilar()
{
    if (qEnvironmentVariableIsSet("VED_BANCO_NO_SALIR"))
        return;
    qApp->installEventFilter(new Vigia(qApp));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(vigilar)
