// SPDX-License-Identifier: GPL-3.0-or-later
#include "marco/qt/ImagenVista.h"

#include <algorithm>

#include "marco/qt/SuperficiePropia.h"
#include "marco/qt/SuperficieQt.h"

namespace marco {

QImage imagenDeVista(Vista& vista)
{
    const Tamano t = vista.extension();
    QImage imagen(t.ancho, t.alto, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    SuperficiePropia s(&imagen);
    vista.dibujar(s);
    return imagen;
}

void dibujarPagina(QPainter& pintor, Vista& vista)
{
    const Tamano t = vista.extension();
    const QPaintDevice* pagina = pintor.device();
    double escala = 1.0;
    if (pagina && t.ancho > 0 && t.alto > 0)
        escala = std::min({1.0, double(pagina->width()) / t.ancho, double(pagina->height()) / t.alto});
    pintor.save();
    if (escala < 1.0)
        pintor.scale(escala, escala);
    {
        SuperficieQt s(pintor);
        vista.dibujar(s);
    }
    pintor.restore();
}

} // namespace marco
