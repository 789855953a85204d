// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ExplicacionPaso.h"

#include <QFontMetrics>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "aplicacion/MainFrm.h"
#include "vista/DescripcionPasos.h"
#include "vista/EventoPaso.h"

namespace ensenanza {

namespace {

// The widths the pane's fitting asks for, kept while the step is on screen:
// the pane tries room after room, and each try measures the same long lists
// of labels (the halves, the quarters…) that the try before measured.
class Medidas {
public:
    int ancho(const QFontMetrics& medidas, const QString& texto)
    {
        const Clave clave{texto, {medidas.lineSpacing(), medidas.averageCharWidth(), medidas.maxWidth()}};
        if (auto it = anchos.find(clave); it != anchos.end())
            return it->second;
        return anchos[clave] = medidas.horizontalAdvance(texto);
    }

private:
    using Clave = std::pair<QString, std::array<int, 3>>;
    std::map<Clave, int> anchos;
};

} // namespace

void explicarPaso(PanelMensaje& mensaje, const EventoPaso& evento, const QString& antes, const QString& recuento,
                  const QString& pista)
{
    const auto texto = [](const std::string& s) { return QString::fromStdString(s); };
    auto medido = std::make_shared<Medidas>();
    const auto ajustado = [evento, antes, texto, medido](const QFontMetrics& medidas, int ancho,
                                                         const QString& despues) {
        const auto cabe = [&](const std::string& t) {
            return medido->ancho(medidas, antes + texto(t) + despues) <= ancho;
        };
        return antes + texto(descripcion::describir(evento, cabe)) + despues;
    };
    const auto ajuste = [ajustado, recuento, pista, medido](const QFontMetrics& medidas, int ancho) {
        const QString completo = ajustado(medidas, ancho, recuento + pista);
        if (pista.isEmpty() || medido->ancho(medidas, completo) <= ancho)
            return completo;
        return ajustado(medidas, ancho, recuento);
    };
    mensaje.ponerTexto(antes + texto(descripcion::describir(evento)) + recuento + pista, ajuste);
}

} // namespace ensenanza
