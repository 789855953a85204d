// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/PanelEjecucion.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStatusBar>

#include <algorithm>

#include "aplicacion/MainFrm.h"
#include "documento/VedDoc.h"

namespace ensenanza {

QString nombreAlgoritmo(int modo)
{
    switch (modo) {
    case modoSecuencias: return QStringLiteral("secuencias");
    case modoArbolesBinarios: return QStringLiteral("árboles binarios");
    case modoMATs: return QStringLiteral("MATs");
    case modoCuaternario: return QStringLiteral("árboles cuaternarios");
    default: return {};
    }
}

QString nombreAdyacencia(const CVedDoc& doc)
{
    return doc.adyacencia4 ? QStringLiteral("4-adyacencia") : QStringLiteral("8-adyacencia");
}

PanelEjecucion::PanelEjecucion(CMainFrame& unMarco) : QObject(&unMarco), marco(unMarco), panel(new QLabel)
{
    QStatusBar* estado = unMarco.statusBar();
    panel->setObjectName(QStringLiteral("panelEjecucion"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    // Left of the lock panes: the first of the permanent ones.
    estado->insertPermanentWidget(1, panel);
    estado->installEventFilter(this);
}

void PanelEjecucion::mostrar(const CVedDoc& doc, int filaElegida, int pasoAhora, int totalPasos)
{
    std::vector<QString> nuevos;
    if (doc.modo == modoEdicion) {
        nuevos = {QStringLiteral("Fila %1").arg(filaElegida)};
    } else if (doc.modo == modoEtiquetado) {
        nuevos = {nombreAdyacencia(doc)};
    } else {
        QString algoritmo = nombreAlgoritmo(doc.modo);
        algoritmo[0] = algoritmo[0].toUpper();
        const QString eleccion = algoritmo + QStringLiteral(" · ") + nombreAdyacencia(doc);
        if (pasoAhora > 0) {
            const QString donde = QStringLiteral("Paso %1 de %2").arg(pasoAhora).arg(totalPasos);
            nuevos = {eleccion + QStringLiteral(" · ") + donde, eleccion + QLatin1Char('\n') + donde};
        } else {
            nuevos = {eleccion};
        }
    }
    paso = pasoAhora;
    total = totalPasos;
    if (nuevos != textos) {
        textos = std::move(nuevos);
        ajustar();
    }
}

bool PanelEjecucion::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::Resize && objeto == marco.statusBar())
        ajustar();
    return QObject::eventFilter(objeto, e);
}

void PanelEjecucion::ajustar()
{
    QStatusBar* estado = marco.statusBar();
    const QFontMetrics medidas = panel->fontMetrics();
    int libre = estado->width() - 24;
    for (const char* nombre : {"panelMayusculas", "panelNumerico", "panelDesplazamiento"})
        if (const auto* l = estado->findChild<QLabel*>(QString::fromLatin1(nombre)))
            libre -= l->width() + 8;
    // The explanation wraps beside the pane: it keeps room for a few words a line.
    const int sitioMensaje = std::min(360, libre / 2);
    for (std::size_t i = 0; i < textos.size(); ++i) {
        // As wide as the run's last step needs, so the bar does not move at every step.
        QString largo = textos[i];
        if (paso > 0)
            largo.replace(QStringLiteral("Paso %1 ").arg(paso), QStringLiteral("Paso %1 ").arg(total));
        int ancho = 0;
        for (const QString& linea : largo.split(QLatin1Char('\n')))
            ancho = std::max(ancho, medidas.horizontalAdvance(linea) + 12);
        if (libre - ancho >= sitioMensaje || i + 1 == textos.size()) {
            panel->setText(textos[i]);
            panel->setFixedWidth(std::min(ancho, std::max(libre - 40, 40)));
            return;
        }
    }
}

} // namespace ensenanza
