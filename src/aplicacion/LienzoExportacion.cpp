// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/LienzoExportacion.h"

#include <memory>

#include "aplicacion/Imprimir.h"
#include "leccion/VentanaAutomatica.h"
#include "marco/qt/SuperficiePropia.h"
#include "vista/VedView.h"

LienzoExportacion::LienzoExportacion(leccion::VentanaAutomatica& ventana, CVedView& unaVista, int pulsacion)
    : vista(unaVista)
{
    const marco::Tamano t = unaVista.extension();
    lienzo = QImage(t.ancho, t.alto, QImage::Format_RGB32);
    lienzo.fill(Qt::white);
    ventana.asignarVista(&unaVista);
    ventana.pulsarEnCadaEspera(pulsacion);
    ventana.superficiesDe([this] {
        dibujoVivo = true;
        return std::make_unique<marco::SuperficiePropia>(&lienzo);
    });
    ventana.alInvalidar = [this] { repintePendiente = true; };
}

void LienzoExportacion::repintarSiHaceFalta()
{
    if (!repintePendiente)
        return;
    repintePendiente = false;
    lienzo.fill(Qt::white);
    marco::SuperficiePropia s(&lienzo);
    vista.dibujar(s);
    dibujoVivo = false;
}

QRectF LienzoExportacion::dibujarEn(QPainter& pintor, const QRectF& destino)
{
    // Right after a repaint the view's own drawing is the whole picture.
    return impresion::dibujarVista(pintor, destino, vista, dibujoVivo ? &lienzo : nullptr);
}
