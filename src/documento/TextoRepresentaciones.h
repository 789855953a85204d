// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The representations written out as text, one wording for the editing panels,
// the command line and the tests.

#include <string>

#include "documento/VedDoc.h"

// "[(03, 14) 01]": centre row, centre column and radius, two digits each.
std::string textoBloqueMAT(const BloqueMAT& b);

// The node values in preorder, one space apart ("-1 0 1"); the empty tree gives "".
std::string textoPreorden(const ArbolBinario& a);
// The same with the children in the order 0..3.
std::string textoPreorden(const ArbolCuaternario& a);
