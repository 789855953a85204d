// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Spanish sentence of a step event, for the status bar and for
// `ved --etiquetar --pasos`: one sentence per fact, joined by spaces, so every
// labeling reads alike.

#include <functional>
#include <string>

#include "vista/EventoPaso.h"

namespace descripcion {

// Every fact in full; "Sin cambios en la imagen." for an event without facts.
std::string describir(const EventoPaso& evento);

// The same, but when `cabe` refuses the text the list of final labels gives
// way, from its end, to "…"; the number of components always stays.
std::string describir(const EventoPaso& evento, const std::function<bool(const std::string&)>& cabe);

} // namespace descripcion
