// SPDX-License-Identifier: GPL-3.0-or-later
#include "documento/Pbm.h"

#include <cstddef>

#include "Celdas.h"
#include "marco/FalloArchivo.h"
#include "tads/vectdin.h"
#include "vista/VedView.h"
