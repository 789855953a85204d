// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ExplicacionPaso.h"

#include <QFontMetrics>

#include <array>
#include <map>
#include <memory>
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
    // The pane asks again for the same rooms when it is laid out anew; each
    // answer measures a long list of labels several times, so it is kept.
    auto hechos = std::make_shared<std::map<std::array<int, 4>, QString>>();
    mensaje.ponerTexto(antes + texto(descripcion::describir(evento)) + recuento + pista, [ajustado, recuento, pista,
                                                                                          hechos](const QFontMetrics&
                                                                                                      medidas,
                                                                                                  int ancho) {
        const std::array<int, 4> clave{ancho, medidas.lineSpacing(), medidas.averageCharWidth(), medidas.maxWidth()};
        if (auto it = hechos->find(clave); it != hechos->end())
            return it->second;
        QString r = ajustado(medidas, ancho, recuento + pista);
        if (!pista.isEmpty() && medidas.horizontalAdvance(r) > ancho)
            r = ajustado(medidas, ancho, recuento);
        return (*hechos)[clave] = r;
    });
}

} // namespace ensenanza
