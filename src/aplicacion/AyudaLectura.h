// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Cómo leer Ved": a window of bundled pages on what every panel's notation
// means, how each algorithm works and which key does what.

class QWidget;

namespace ayudaLectura {

// A window of its own, beside `padre`, that closing only hides.
QWidget* crear(QWidget* padre);

} // namespace ayudaLectura
