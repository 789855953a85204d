// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests of the command-line exports share: a temporary folder holding
// the image to export as figura.ved, and the export called as `ved` calls it.

#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "consola/Consola.h"
#include "dobles/Imagenes.h"
#include "documento/VedDoc.h"

class CarpetaExportacion : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::string ved;

    // The cells of `figura` ('#' is object, from the top left) as figura.ved in the folder.
    void guardarFigura(const std::vector<std::string>& figura)
    {
        ASSERT_TRUE(dir.isValid());
        ved = ruta("figura.ved");
        CVedDoc doc;
        dobles::prepararImagen(doc, figura);
        std::ofstream f(ved, std::ios::binary);
        for (const auto& fila : doc.imagen)
            for (const signed char c : fila)
                f.put(static_cast<char>(c));
    }

    std::string ruta(const std::string& nombre) const
    {
        return dir.filePath(QString::fromStdString(nombre)).toStdString();
    }

    using Exportacion = int (*)(const consola::Orden&, int, char**, std::ostream&);

    // Runs `exportacion` with the arguments of a bare `ved`; what it tells goes to `errores`.
    static int llamar(Exportacion exportacion, const consola::Orden& o, std::string& errores)
    {
        std::ostringstream err;
        char nombre[] = "ved";
        char* argv[] = {nombre, nullptr};
        const int r = exportacion(o, 1, argv, err);
        errores = err.str();
        return r;
    }
};
