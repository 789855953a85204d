// SPDX-License-Identifier: GPL-3.0-or-later
#include "marco/qt/Lienzo.h"

#include <QPainter>

#include "aplicacion/MainFrm.h"
#include "marco/Vista.h"
#include "tads/vectdin.h"
