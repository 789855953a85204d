// SPDX-License-Identifier: GPL-3.0-or-later
#include <QString>
#include <string>

#include "../consola/Consola.h"
#include "documento/VedDoc.h"
#include "leccion/EnsayoEjecucion.h"
#include "recursos.h"
#include "vista/VedView.h"
