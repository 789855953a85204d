// SPDX-License-Identifier: GPL-3.0-or-later
#include "marco/qt/ModuloImpresion.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

// Linked into the program itself (the tests do), the entry point is there
// already; the program as installed finds it in the module.
extern "C" const marco::ModuloImpresion* ved_modulo_impresion() __attribute__((weak));

namespace marco {

namespace {

struct Carga {
    const ModuloImpresion* modulo = nullptr;
    QString motivo;
};

Carga cargar()
{
    if (ved_modulo_impresion)
        return {ved_modulo_impresion(), {}};
    const QString nombre = QStringLiteral("libved_impresion.so");
    // Beside the program in the build folder, in its own folder once installed.
    const QDir programa(QCoreApplication::applicationDirPath());
    QString error;
    for (const QString& ruta : {programa.filePath(nombre), programa.filePath(QStringLiteral(VED_MODULOS "/") + nombre)})
        if (const ModuloImpresion* m = cargarModuloImpresion(QDir::cleanPath(ruta), error))
            return {m, {}};
    return {nullptr, QStringLiteral("no se encuentra el módulo de impresión de Ved (%1)").arg(error)};
}

} // namespace

const ModuloImpresion* cargarModuloImpresion(const QString& ruta, QString& error)
{
    // The module stays loaded when `biblioteca` goes (QLibrary unloads only
    // when asked): a printer it made may outlive any one use.
    QLibrary biblioteca(ruta);
    if (biblioteca.load()) {
        using Entrada = const ModuloImpresion* (*)();
        if (const auto entrada = reinterpret_cast<Entrada>(biblioteca.resolve("ved_modulo_impresion")))
            return entrada();
    }
    error = biblioteca.errorString();
    return nullptr;
}

const ModuloImpresion* moduloImpresion(QString* motivo)
{
    static const Carga carga = cargar();
    if (!carga.modulo && motivo)
        *motivo = carga.motivo;
    return carga.modulo;
}

} // namespace marco
