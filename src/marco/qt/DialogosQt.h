// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real dialogs, in Spanish.

#include <QString>

#include <utility>

#include "marco/qt/DatosDialogos.h"
#include "marco/qt/Dialogos.h"

namespace marco {

class DialogosQt : public Dialogos {
public:
    explicit DialogosQt(DatosDialogos unosDatos) : datos(std::move(unosDatos)) {}

    QString archivoAbrir(QWidget* padre, const QString& carpeta) override;
    QString archivoGuardar(QWidget* padre, const QString& propuesto) override;
    QString archivoExportar(QWidget* padre, const QString& titulo, const QString& filtros,
                            const QString& propuesto) override;
    Respuesta preguntarGuardar(QWidget* padre, const QString& nombreDocumento) override;
    bool confirmar(QWidget* padre, const QString& texto) override;
    void mensaje(QWidget* padre, const QString& texto) override;
    void acercaDe(QWidget* padre) override;
    bool imprimir(QWidget* padre, QPrinter& impresora) override;
    QString salidaPasos(QWidget* padre, const QString& propuesto) override;
    QString salidaCuadernillo(QWidget* padre, const QString& propuesto, OpcionesCuadernillo& opciones) override;

    const DatosDialogos& datosDocumento() const { return datos; }

private:
    DatosDialogos datos;
};

} // namespace marco
