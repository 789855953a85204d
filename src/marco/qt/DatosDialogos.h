// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the real dialogs say of the program and its document type.

#include <QIcon>
#include <QString>

namespace marco {

struct DatosDialogos {
    QString titulo;         // caption of questions and messages
    QString filtro;         // file-dialog filter, as "Archivos X (*.x)"
    QString extension;      // the document extension, with its dot
    QString tituloAcercaDe; // the About box: caption, rich text and icon
    QString textoAcercaDe;
    QIcon iconoAcercaDe;
    QString filtrosAbrir; // filters of the open dialog, ";;" between them; empty: `filtro`
};

} // namespace marco
