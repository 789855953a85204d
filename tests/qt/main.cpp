// SPDX-License-Identifier: GPL-3.0-or-later
// Qt tests need one QApplication for the whole run; offscreen unless told otherwise.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "aplicacion/FormatosImagen.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The recovery copies of the windows under test, and of the programs they
    // start, go to a folder of this run: never the user's own, never another run's.
    QTemporaryDir estado;
    if (!estado.isValid())
        return 1;
    qputenv("XDG_STATE_HOME", QFile::encodeName(estado.path()));
    QApplication app(argc, argv);
    aplicacion::registrarFormatosImagen();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
