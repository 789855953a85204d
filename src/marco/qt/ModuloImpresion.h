// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing and SVG files need Qt's print and SVG libraries. They live in a
// module of their own (libved_impresion.so, whose one entry point is the C
// function ved_modulo_impresion), loaded the first time the
// program prints or writes an SVG, so that a window that does neither starts
// without loading them.

#include <QString>

#include <functional>

class QIODevice;
class QPaintDevice;
class QPrinter;
class QSize;
class QWidget;

namespace marco {

struct ModuloImpresion {
    // One page at the printer's high resolution for `documento`, landscape
    // or not: `preguntar` (the print dialog) sees the printer first and may
    // decline; then `dibujar` paints the page.
    void (*imprimir)(const QString& documento, bool apaisada, const std::function<bool(QPrinter&)>& preguntar,
                     const std::function<void(QPaintDevice&)>& dibujar);
    // Qt's print dialog for `impresora`, titled `titulo`; true if the user chose to print.
    bool (*dialogoImprimir)(QWidget* padre, QPrinter& impresora, const QString& titulo);
    // An SVG picture of `tamano` pixels (its view box the same) written to
    // `salida`, with `titulo` and `descripcion`, as `dibujar` paints it.
    void (*escribirSvg)(QIODevice& salida, const QSize& tamano, const QString& titulo, const QString& descripcion,
                        const std::function<void(QPaintDevice&)>& dibujar);
};

// The module in the file `ruta`, loaded for good; null if it cannot be, with
// the loader's reason in `error`.
const ModuloImpresion* cargarModuloImpresion(const QString& ruta, QString& error);

// The module, loaded on the first call; null if it is nowhere to be found,
// with the reason in `motivo` (Spanish, for the user).
const ModuloImpresion* moduloImpresion(QString* motivo = nullptr);

} // namespace marco
