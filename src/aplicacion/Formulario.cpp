// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/Formulario.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

bool pedirFormulario(QDialog& d, QFormLayout* campos)
{
    auto* botones = new QDialogButtonBox;
    botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole)->setDefault(true);
    botones->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    QObject::connect(botones, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(botones, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    auto* columna = new QVBoxLayout(&d);
    columna->addLayout(campos);
    columna->addWidget(botones);
    return d.exec() == QDialog::Accepted;
}
