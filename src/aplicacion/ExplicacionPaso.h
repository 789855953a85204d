// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The explanation of the step on screen, as the message pane shows it.

#include <QString>

class PanelMensaje;
struct EventoPaso;

namespace ensenanza {

// `antes` (the verdict on the answer given, with its space), the step told by
// the describer, then `recuento` and `pista` (each with its leading space).
// Where the pane's lines run short, a long list of final labels gives way to
// "…" first, then the hint; the count and the tally stay.
void explicarPaso(PanelMensaje& mensaje, const EventoPaso& evento, const QString& antes, const QString& recuento,
                  const QString& pista);

} // namespace ensenanza
