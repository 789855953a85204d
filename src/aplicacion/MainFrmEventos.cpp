// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own events: prompts, closing during a run, dropped files, lock keys.
#include "aplicacion/MainFrm.h"

#include <QAction>
#include <QCloseEvent>
#include <QCursor>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include "aplicacion/Botones.h"
#include "aplicacion/Ved.h"
#include "marco/qt/Teclas.h"
#include "marco/qt/VentanaQt.h"
#include "recursos.h"
#include "vista/VedView.h"

void CMainFrame::actualizarBloqueos()
{
    const std::optional<marco::Bloqueos> b = marco::leerBloqueosTeclado();
    panelMayusculas->setEnabled(b && b->mayusculas);
    panelNumerico->setEnabled(b && b->numerico);
    panelDesplazamiento->setEnabled(bloqueoDesplazamiento);
}

bool CMainFrame::event(QEvent* e)
{
    if (e->type() == QEvent::WindowBlocked)
        soltarBotones();
    if (e->type() == QEvent::StatusTip) {
        // Prompts of menus and buttons are written where "Preparado" and the
        // step descriptions stand, not over the whole bar.
        mensaje->ponerIndicacion(static_cast<QStatusTipEvent*>(e)->tip());
        return true;
    }
    return QMainWindow::event(e);
}

void CMainFrame::closeEvent(QCloseEvent* e)
{
    if (vista && vista->enEjecucion()) {
        // The algorithm on the stack still uses the view and the document: let
        // it run out first, and close once it has returned. The save question
        // comes first, so that "Cancelar" leaves the run where it stands.
        e->ignore();
        if (cerrarAlTerminar || !app.puedeCerrar())
            return;
        cierreConfirmado = true;
        cerrarAlTerminar = true;
        vista->abandonar();
        return;
    }
    if (!cierreConfirmado && !app.puedeCerrar()) {
        e->ignore();
        return;
    }
    cierreConfirmado = false;
    e->accept();
}

void CMainFrame::soltarBotones()
{
    // The pointer goes to the box: the leave it would bring may never reach a
    // blocked window, and the button under it would stay drawn as hovered,
    // its prompt on the status bar.
    if (!barra)
        return;
    for (QToolButton* b : barra->findChildren<QToolButton*>()) {
        if (!b->underMouse())
            continue;
        b->setAttribute(Qt::WA_UnderMouse, false);
        const QPointF fuera(-1, -1);
        QHoverEvent dejar(QEvent::HoverLeave, fuera, fuera, b->mapFromGlobal(QCursor::pos()).toPointF());
        QCoreApplication::sendEvent(b, &dejar);
        QEvent salir(QEvent::Leave);
        QCoreApplication::sendEvent(b, &salir);
        b->update();
    }
}

QString CMainFrame::archivoSoltado(const QDropEvent* e) const
{
    const QMimeData* datos = e->mimeData();
    if (!datos || !datos->hasUrls())
        return {};
    for (const QUrl& u : datos->urls())
        if (u.isLocalFile())
            return u.toLocalFile();
    return {};
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* e)
{
    if (!archivoSoltado(e).isEmpty() && comandoHabilitado(ids::abrir))
        e->acceptProposedAction();
    else
        e->ignore();
}

void CMainFrame::dropEvent(QDropEvent* e)
{
    const QString ruta = archivoSoltado(e);
    // A dropped file would replace the image under a running algorithm as well.
    if (ruta.isEmpty() || !comandoHabilitado(ids::abrir)) {
        e->ignore();
        return;
    }
    e->acceptProposedAction();
    // Opened once the drag is over, so that the save question is not asked inside it.
    QMetaObject::invokeMethod(
        this,
        [this, ruta] {
            if (comandoHabilitado(ids::abrir)) {
                activateWindow();
                app.abrirArchivo(ruta);
            }
            actualizarAcciones();
        },
        Qt::QueuedConnection);
}

bool CMainFrame::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::Paint && objeto == ventanaVista->lienzo()) {
        objeto->removeEventFilter(this);
        // Nothing on the first picture speaks through Qt's translation either.
        QTimer::singleShot(0, this, [this] {
            setWindowIcon(aplicacion::iconoAplicacion());
            app.traducirQt();
        });
    }
    if (e->type() == QEvent::ToolTip) {
        // Only commands whose string has a tooltip part show one.
        if (auto* boton = qobject_cast<QToolButton*>(objeto))
            if (QAction* a = boton->defaultAction(); a && a->property("consejo").toString().isEmpty())
                return true;
    }
    return QMainWindow::eventFilter(objeto, e);
}

void CMainFrame::keyPressEvent(QKeyEvent* e)
{
    // No keyboard tells Scroll Lock's state: follow its presses.
    if (e->key() == Qt::Key_ScrollLock && !e->isAutoRepeat()) {
        bloqueoDesplazamiento = !bloqueoDesplazamiento;
        actualizarBloqueos();
    }
    QMainWindow::keyPressEvent(e);
}

void CMainFrame::keyReleaseEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_CapsLock || e->key() == Qt::Key_NumLock)
        actualizarBloqueos();
    QMainWindow::keyReleaseEvent(e);
}
