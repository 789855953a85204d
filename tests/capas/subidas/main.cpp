// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/MainFrm.h"
#include "marco/qt/Lienzo.h"
#include "recursos.h"
#include "web/Pagina.h"
