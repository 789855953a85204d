// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/MainFrm.h"
#include "consola/Consola.h"
#include "marco/qt/Lienzo.h"
