// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ExplicacionPaso.h"

#include <QFontMetrics>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "aplicacion/MainFrm.h"
#include "vista/DescripcionPasos.h"
#include "vista/EventoPaso.h"

namespace ensenanza {

void explicarPaso(PanelMensaje& mensaje, const EventoPaso& evento, const QString& antes, const QString& recuento,
                  const QString& pista)
{
    const auto texto = [](const std::string& s) { return QString::fromStdString(s); };
    // The pane tries several rooms, and each one the same few lists of labels
    // first: each text's width is measured once.
    struct Anchos {
        std::optional<QFontMetrics> medidas; // the font the widths are of
        std::unordered_map<QString, int> de;
        int ancho(const QFontMetrics& m, const QString& s)
        {
            if (!medidas || !(*medidas == m)) {
                medidas = m;
                de.clear();
            }
            auto it = de.find(s);
            if (it == de.end())
                it = de.emplace(s, m.horizontalAdvance(s)).first;
            return it->second;
        }
    };
    auto anchos = std::make_shared<Anchos>();
    const auto ajustado = [evento, antes, texto, anchos](const QFontMetrics& medidas, int ancho,
                                                         const QString& despues) {
        const auto cabe = [&](const std::string& t) {
            return anchos->ancho(medidas, antes + texto(t) + despues) <= ancho;
        };
        return antes + texto(descripcion::describir(evento, cabe)) + despues;
    };
    mensaje.ponerTexto(antes + texto(descripcion::describir(evento)) + recuento + pista,
                       [ajustado, anchos, recuento, pista](const QFontMetrics& medidas, int ancho) {
                           const QString completo = ajustado(medidas, ancho, recuento + pista);
                           if (pista.isEmpty() || anchos->ancho(medidas, completo) <= ancho)
                               return completo;
                           return ajustado(medidas, ancho, recuento);
                       });
}

} // namespace ensenanza
