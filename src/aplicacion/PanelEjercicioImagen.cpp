// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise on the picture: what it draws over the image, and the clicks
// and keys the picture takes while it is labeled instead of drawn.
#include <QDockWidget>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QtMath>

#include "aplicacion/MainFrm.h"
#include "aplicacion/PanelEjercicio.h"
#include "marco/qt/VentanaQt.h"
#include "vista/DibujoEjercicio.h"
#include "vista/VedView.h"

namespace ejercicios {

void PanelEjercicio::dibujarCapa(marco::Superficie& s)
{
    CVedView* v = vista();
    if (!v || !activo())
        return;
    dibujoEjercicio::Dibujo d;
    for (const leccion::Pieza& p : solucion->piezas)
        d.piezas.push_back({p.fila, p.columna, p.alto, p.ancho});
    d.etiquetas = finales ? intento.finales : intento.provisionales;
    // The first pass stays in sight, faint, while the final labels are given.
    if (finales)
        d.tenues = intento.provisionales;
    if (correccion) {
        const std::vector<leccion::Nota>& notas = finales ? correccion->finales : correccion->provisionales;
        for (const leccion::Nota n : notas)
            d.mal.push_back(n != leccion::Nota::bien);
    }
    d.seleccion = seleccion;
    d.escrito = tecleado.toStdString();
    d.conTabla = solucion->usaTabla();
    d.pares = intento.pares;
    dibujoEjercicio::dibujar(s, *v, d);
}

void PanelEjercicio::tratarPulsacion(const QMouseEvent& e)
{
    CVedView* v = vista();
    marco::Lienzo* lienzo = marco.ventana().lienzo();
    lienzo->setFocus();
    if (!v || e.button() != Qt::LeftButton)
        return;
    const QPointF p = lienzo->aVista(e.position());
    const auto celda = dibujoEjercicio::celdaEnPunto(*v, qFloor(p.x() + 1e-6), qFloor(p.y() + 1e-6));
    if (!celda) {
        seleccion = -1;
        tecleado.clear();
        avisar(QStringLiteral("Haga clic en una celda de la imagen, dentro de una pieza del objeto."), true);
        return;
    }
    elegirCelda(celda->first, celda->second);
}

bool PanelEjercicio::tratarTecla(QObject* objeto, const QKeyEvent& e)
{
    const auto* w = qobject_cast<const QWidget*>(objeto);
    if (!w || (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // The picture's keys: those aimed at it, or passed on by it to the window
    // around it. Dialogs, the dock's fields and other windows keep theirs.
    const marco::Lienzo* lienzo = marco.ventana().lienzo();
    if (w != lienzo && !w->isAncestorOf(lienzo))
        return false;
    switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: confirmarEtiqueta(); return true;
    case Qt::Key_Delete: borrarEtiqueta(); return true;
    case Qt::Key_Backspace:
        tecleado.chop(1);
        refrescar();
        return true;
    case Qt::Key_Escape:
        // The typed label first, then the choice of piece.
        if (tecleado.isEmpty())
            seleccion = -1;
        tecleado.clear();
        refrescar();
        return true;
    default: break;
    }
    const QString t = e.text();
    if (t.isEmpty() || !t.at(0).isPrint())
        return false;
    // With a piece chosen everything typed is its label; otherwise only the
    // digits are, and the run's letter keys keep working.
    if (seleccion < 0 && !t.at(0).isDigit())
        return false;
    teclear(t);
    return true;
}

bool PanelEjercicio::eventFilter(QObject* objeto, QEvent* e)
{
    // Asked of every event of the application: nothing of the frame is
    // touched unless an exercise is on (the frame may be going away).
    if (!activo())
        return QObject::eventFilter(objeto, e);
    CVedView* v = vista();
    if (!v || v->enEjecucion())
        return QObject::eventFilter(objeto, e);
    switch (e->type()) {
    case QEvent::KeyPress:
        // What the pair's field leaves to its parents (Intro) is not "Paso siguiente".
        if (dock && (objeto == dock || objeto == dock->widget()))
            return true;
        if (objeto == listaPares && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Delete) {
            quitarPar();
            return true;
        }
        if (tratarTecla(objeto, *static_cast<QKeyEvent*>(e)))
            return true;
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (objeto == marco.ventana().lienzo()) {
            tratarPulsacion(*static_cast<QMouseEvent*>(e));
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        // The press never reached the view: neither does its release.
        if (objeto == marco.ventana().lienzo())
            return true;
        break;
    default: break;
    }
    return QObject::eventFilter(objeto, e);
}

} // namespace ejercicios
