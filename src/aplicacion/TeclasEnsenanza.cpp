// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/TeclasEnsenanza.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "aplicacion/MainFrm.h"
#include "marco/qt/VentanaQt.h"

namespace ensenanza {

TeclasEnsenanza::TeclasEnsenanza(CMainFrame& unMarco, std::function<bool(const QKeyEvent&)> unaTecla,
                                 std::function<void(QPoint)> unaPulsacion)
    : QObject(&unMarco), marco(unMarco), tecla(std::move(unaTecla)), pulsacion(std::move(unaPulsacion))
{
    marco::Lienzo* lienzo = unMarco.ventana().lienzo();
    // The canvas takes the keys of a run, so it holds the keyboard focus.
    lienzo->setFocusPolicy(Qt::StrongFocus);
    unMarco.ventana().setFocusProxy(lienzo);
    qApp->installEventFilter(this);
    lienzo->setFocus();
}

bool TeclasEnsenanza::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && deLaEjecucion(objeto) && tecla(*static_cast<QKeyEvent*>(e)))
        return true;
    if (e->type() == QEvent::MouseButtonPress && objeto == marco.ventana().lienzo())
        pulsacion(static_cast<QMouseEvent*>(e)->position().toPoint());
    return QObject::eventFilter(objeto, e);
}

bool TeclasEnsenanza::deLaEjecucion(const QObject* objeto) const
{
    const auto* w = qobject_cast<const QWidget*>(objeto);
    if (!w || (w->window() != &marco && !qobject_cast<const QDockWidget*>(w->window())))
        return false; // dialogs and other windows keep their keys
    // Text fields keep the digits and the arrows they edit with.
    return !qobject_cast<const QLineEdit*>(w) && !qobject_cast<const QAbstractSpinBox*>(w)
           && !qobject_cast<const QTextEdit*>(w) && !qobject_cast<const QPlainTextEdit*>(w)
           && !(qobject_cast<const QComboBox*>(w) && static_cast<const QComboBox*>(w)->isEditable());
}

} // namespace ensenanza
