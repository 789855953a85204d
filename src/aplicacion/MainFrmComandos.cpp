// SPDX-License-Identifier: GPL-3.0-or-later
// Commands by id: who carries each out, when it is enabled, and the title,
// recent files and step text they leave behind.
#include "aplicacion/MainFrm.h"
#include "aplicacion/PanelEjercicio.h"

#include <QAction>
#include <QDir>
#include <QStatusBar>

#include <algorithm>

#include "aplicacion/ComandosImagen.h"
#include "aplicacion/ControlEnsenanza.h"
#include "aplicacion/ExportarPasos.h"
#include "aplicacion/Imprimir.h"
#include "aplicacion/OpcionesVer.h"
#include "aplicacion/Ved.h"
#include "documento/VedDoc.h"
#include "marco/qt/Dialogos.h"
#include "marco/qt/VentanaQt.h"
#include "recursos.h"
#include "vista/VedView.h"

namespace {

static_assert(ids::reciente4 - ids::reciente1 + 1 == CVedApp::maximoRecientes, "one command per recent file");

bool esReciente(int id) { return id >= ids::reciente1 && id <= ids::reciente4; }

// A recent-file path as the menu shows it: home as "~", long paths cut in the middle.
QString textoReciente(int numero, const QString& ruta)
{
    QString t = QDir::toNativeSeparators(ruta);
    const QString casa = QDir::toNativeSeparators(QDir::homePath());
    if (!casa.isEmpty() && casa != QLatin1String("/") && t.startsWith(casa + QDir::separator()))
        t = QLatin1Char('~') + t.mid(casa.size());
    constexpr int largoMaximo = 60;
    if (t.size() > largoMaximo)
        t = t.left(20) + QStringLiteral("…") + t.right(largoMaximo - 21);
    t.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QStringLiteral("&%1 %2").arg(numero).arg(t);
}

} // namespace

std::vector<QAction*> CMainFrame::acciones(int id) const
{
    std::vector<QAction*> r;
    for (const auto& [i, a] : mapaAcciones)
        if (i == id)
            r.push_back(a);
    return r;
}

QAction* CMainFrame::accion(int id) const
{
    for (const auto& [i, a] : mapaAcciones)
        if (i == id)
            return a;
    return nullptr;
}

bool CMainFrame::comandoHabilitado(int id) const
{
    if (id == ids::espaciador)
        return false; // no handler: the blank buttons only space the toolbar
    if (esReciente(id) && id - ids::reciente1 >= recientesMostrados)
        return false;                 // the empty list's placeholder, or an entry not shown
    if (id == ids::exportarEjecucion) // whenever a representation is chosen, during its run too
        return vista && vista->GetDocument().modo > 0 && !pasos::exportacionEnCurso();
    if (imagen->atiende(id))
        return imagen->habilitado(id);
    if (controlEnsenanza && controlEnsenanza->atiende(id))
        return controlEnsenanza->habilitado(id);
    if (vista && vista->atiende(id))
        return vista->habilitado(id);
    return true;
}

void CMainFrame::ejecutarComando(int id)
{
    if (comandoHabilitado(id) && !(controlEnsenanza && controlEnsenanza->tomar(id))) {
        switch (id) {
        case ids::nuevo: app.archivoNuevo(); break;
        case ids::abrir: app.archivoAbrir(); break;
        case ids::guardar: app.archivoGuardar(); break;
        case ids::guardarComo: app.archivoGuardarComo(); break;
        case ids::salir: close(); break;
        case ids::barraEstado: statusBar()->setVisible(statusBar()->isHidden()); break;
        case ids::acercaDe: dialogos.acercaDe(this); break;
        case ids::imprimir: imprimir(); break;
        case ids::exportarEjecucion: exportarEjecucion(); break;
        default:
            if (esReciente(id))
                app.abrirReciente(id - ids::reciente1);
            else if (imagen->atiende(id))
                imagen->ejecutar(id);
            else if (controlEnsenanza && controlEnsenanza->atiende(id))
                controlEnsenanza->ejecutar(id);
            else if (vista)
                vista->ejecutar(id); // a run returns from here only when it is over
            break;
        }
    }
    actualizarAcciones();
    if (cerrarAlTerminar && vista && !vista->enEjecucion()) {
        // The run the close interrupted has unwound: close now, asking to save as usual.
        cerrarAlTerminar = false;
        QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    }
}

void CMainFrame::actualizarAcciones()
{
    app.imagenQuizaCambiada();
    imagen->actualizar();
    for (const auto& [id, a] : mapaAcciones)
        a->setEnabled(comandoHabilitado(id));
    if (QAction* estado = accion(ids::barraEstado))
        estado->setChecked(!statusBar()->isHidden());
    if (controlEnsenanza)
        controlEnsenanza->actualizar();
    if (ejercicio)
        ejercicio->actualizar();
    actualizarTitulo();
    // An example's note goes with its image, a word on an interrupted run with the choice it spoke of.
    if (momentoTexto && vista && !vista->enEjecucion()
        && (momentoTexto->imagen != vista->GetDocument().imagen
            || (momentoTexto->modo && *momentoTexto->modo != vista->GetDocument().modo)))
        mostrarPaso({});
}

void CMainFrame::ponerTitulo(const QString& nombreDocumento)
{
    nombre = nombreDocumento;
    actualizarTitulo();
}

void CMainFrame::actualizarTitulo()
{
    if (nombre.isEmpty())
        return; // no document yet
    // While a representation is chosen the title says which, and with what adjacency.
    const QString eleccion = controlEnsenanza ? controlEnsenanza->sufijoTitulo() : QString();
    // "[*]" is where the window system puts its mark of unsaved changes.
    setWindowTitle(nombre + QStringLiteral("[*] - Ved") + eleccion);
    setWindowModified(vista && vista->GetDocument().estaModificado());
}

void CMainFrame::ponerRecientes(const QStringList& rutas)
{
    recientesMostrados = static_cast<int>(std::min<qsizetype>(rutas.size(), CVedApp::maximoRecientes));
    for (int i = 0; i < CVedApp::maximoRecientes; ++i) {
        QAction* a = accion(ids::reciente1 + i);
        if (i < recientesMostrados) {
            a->setText(textoReciente(i + 1, rutas[i]));
            a->setVisible(true);
        } else {
            a->setText(QStringLiteral("Archivo reciente"));
            a->setVisible(i == 0);
        }
    }
    actualizarAcciones();
}

void CMainFrame::mostrarPaso(const QString& texto, bool conElModo)
{
    mensaje->ponerTexto(texto.isEmpty() ? aplicacion::textoPreparado : texto);
    momentoTexto.reset();
    if (!texto.isEmpty() && vista)
        momentoTexto = Momento{vista->GetDocument().imagen,
                               conElModo ? std::optional<int>(vista->GetDocument().modo) : std::nullopt};
}

void CMainFrame::pasoMostrado(const EventoPaso& evento)
{
    controlEnsenanza->pasoMostrado(evento);
    // The final hold has its own step: the components panel fills at once.
    imagen->actualizar();
    opciones->pasoMostrado();
}

void CMainFrame::ejecucionTerminada()
{
    controlEnsenanza->ejecucionTerminada();
    imagen->actualizar();
}

void CMainFrame::imprimir()
{
    if (vista)
        impresion::imprimir(this, dialogos, *vista, *ventanaVista, nombre);
}

void CMainFrame::exportarEjecucion()
{
    if (!vista)
        return;
    const CVedDoc& doc = vista->GetDocument();
    // The run is replayed on a copy of the image, in this window's layout.
    pasos::exportarDesdeVentana(this, dialogos, doc, ventanaVista->tamanoPantalla(), app.nombreDocumento(),
                                pasos::nombrePropuesto(app.nombreDocumento(), app.carpetaInicial(), doc.modo,
                                                       doc.adyacencia4 == 1),
                                opciones->numeros());
}
