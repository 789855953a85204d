// SPDX-License-Identifier: GPL-3.0-or-later
// Qt tests need one QApplication for the whole run; offscreen unless told otherwise.
#include <QApplication>
#include <gtest/gtest.h>

#include "aplicacion/FormatosImagen.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    aplicacion::registrarFormatosImagen();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
