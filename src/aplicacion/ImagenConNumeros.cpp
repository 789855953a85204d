// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ImagenConNumeros.h"

#include <QPainter>

#include "marco/qt/ImagenVista.h"
#include "marco/qt/SuperficieQt.h"
#include "vista/Adornos.h"
#include "vista/VedView.h"

QImage conNumeros(const QImage& dibujo, const CVedView& vista)
{
    const adornos::Bandas b = adornos::bandasNumeros();
    QImage con(dibujo.width() + b.izquierda + b.derecha, dibujo.height() + b.arriba + b.abajo, QImage::Format_RGB32);
    con.fill(Qt::white);
    QPainter p(&con);
    p.drawImage(b.izquierda, b.arriba, dibujo);
    p.translate(b.izquierda, b.arriba);
    {
        marco::SuperficieQt s(p);
        adornos::dibujarNumeros(s, vista);
    }
    p.end();
    return con;
}

QImage dibujoSinAmpliar(CVedView& vista, bool numeros, bool colores)
{
    QImage dibujo = marco::imagenDeVista(vista);
    if (colores) {
        QPainter p(&dibujo);
        marco::SuperficieQt s(p);
        adornos::dibujarColoresComponentes(s, vista);
    }
    return numeros ? conNumeros(dibujo, vista) : dibujo;
}
