// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/AyudaLectura.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

// The pages live in a static library: nothing would pull them into the program otherwise.
static void iniciarRecursosAyuda() { Q_INIT_RESOURCE(ayuda); }

namespace ayudaLectura {

QWidget* crear(QWidget* padre)
{
    iniciarRecursosAyuda();
    auto* ventana = new QDialog(padre);
    ventana->setObjectName(QStringLiteral("ventanaComoLeer"));
    ventana->setWindowTitle(QStringLiteral("Cómo leer Ved"));
    ventana->setModal(false);
    ventana->resize(800, 660);

    auto* texto = new QTextBrowser;
    texto->setObjectName(QStringLiteral("textoComoLeer"));
    texto->setOpenExternalLinks(false);
    texto->setSearchPaths({QStringLiteral(":/ayuda")});
    texto->setSource(QUrl(QStringLiteral("qrc:/ayuda/como-leer.html")));

    auto* botones = new QDialogButtonBox(QDialogButtonBox::Close);
    botones->button(QDialogButtonBox::Close)->setText(QStringLiteral("Cerrar"));
    QObject::connect(botones, &QDialogButtonBox::rejected, ventana, &QDialog::hide);

    auto* columna = new QVBoxLayout(ventana);
    columna->addWidget(texto, 1);
    columna->addWidget(botones);
    return ventana;
}

} // namespace ayudaLectura
