// SPDX-License-Identifier: GPL-3.0-or-later
#include <QMainWindow>

#include "consola/Consola.h"
#include "marco/qt/Lienzo.h"
#include "tads/vectdin.h"
#include "web/Pagina.h"
