// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface with a painter of its own, for pictures drawn off the
// window: exported images, the tests' and the benchmarks' canvases.

#include <functional>
#include <utility>

#include "marco/qt/SuperficieQt.h"

class QPaintDevice;

namespace marco {

class SuperficiePropia : public SuperficieQt {
public:
    // Paints on `dispositivo` until the surface goes away; `alTerminar` (if
    // given) then runs, for instance to show the new pixels.
    explicit SuperficiePropia(QPaintDevice* dispositivo, std::function<void()> unAlTerminar = {})
        : SuperficieQt(dispositivo, std::move(unAlTerminar))
    {
    }
};

} // namespace marco
