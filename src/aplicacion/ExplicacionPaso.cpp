// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ExplicacionPaso.h"

#include <QFontMetrics>

#include <string>

#include "aplicacion/MainFrm.h"
#include "vista/DescripcionPasos.h"
#include "vista/EventoPaso.h"

namespace ensenanza {

void explicarPaso(PanelMensaje& mensaje, const EventoPaso& evento, const QString& antes, const QString& recuento,
                  const QString& pista)
{
    const auto texto = [](const std::string& s) { return QString::fromStdString(s); };
    const auto ajustado = [evento, antes, texto](const QFontMetrics& medidas, int ancho, const QString& despues) {
        const auto cabe = [&](const std::string& t) {
            return medidas.horizontalAdvance(antes + texto(t) + despues) <= ancho;
        };
        return antes + texto(descripcion::describir(evento, cabe)) + despues;
    };
    mensaje.ponerTexto(antes + texto(descripcion::describir(evento)) + recuento + pista,
                       [ajustado, recuento, pista](const QFontMetrics& medidas, int ancho) {
                           const QString completo = ajustado(medidas, ancho, recuento + pista);
                           if (pista.isEmpty() || medidas.horizontalAdvance(completo) <= ancho)
                               return completo;
                           return ajustado(medidas, ancho, recuento);
                       });
}

} // namespace ensenanza
