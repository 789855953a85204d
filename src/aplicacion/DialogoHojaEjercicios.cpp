// SPDX-License-Identifier: GPL-3.0-or-later
// "Archivo → Hoja de ejercicios...": the sheet's settings asked in one dialog,
// then the PDF written as `ved --ejercicios` writes it.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QSpinBox>

#include "aplicacion/Formulario.h"
#include "aplicacion/HojaEjercicios.h"
#include "aplicacion/MainFrm.h"
#include "aplicacion/PanelEjercicio.h"
#include "documento/VedDoc.h"
#include "marco/qt/Dialogos.h"
#include "vista/VedView.h"

namespace ejercicios {

void PanelEjercicio::hojaDeEjercicios()
{
    CVedView* v = vista();
    const int modo = v && v->GetDocument().modo > 0 ? v->GetDocument().modo : 1;
    const std::optional<ParametrosHoja> p = pedirHoja(&marco, modo, !v || v->GetDocument().adyacencia4 != 0);
    if (!p || p->ruta.isEmpty())
        return;
    PedidoHoja pedido{p->algoritmo, p->adyacencia4, {}};
    std::string error;
    if (p->imagenActual && v)
        pedido.ejercicios.push_back(
            {v->GetDocument().ruta().empty() ? std::string("imagen actual") : v->GetDocument().ruta(), 0, 0,
             v->GetDocument().imagen});
    else
        error = ejerciciosAleatorios(p->cantidad, p->densidad, p->semilla, pedido.ejercicios);
    if (error.empty())
        error = escribirHoja(pedido, QFile::encodeName(p->ruta).toStdString(), v ? v->GetDocument().ruta() : "");
    if (!error.empty()) {
        QString t = QString::fromStdString(error);
        t[0] = t[0].toUpper();
        dialogos.mensaje(&marco, t + QLatin1Char('.'));
        return;
    }
    marco.mostrarPaso(
        QStringLiteral("Hoja de ejercicios escrita: %1 %2 en «%3».")
            .arg(pedido.ejercicios.size())
            .arg(pedido.ejercicios.size() == 1 ? QStringLiteral("ejercicio") : QStringLiteral("ejercicios"),
                 QFileInfo(p->ruta).fileName()));
}

std::optional<ParametrosHoja> dialogoHoja(QWidget* padre, int algoritmo, bool adyacencia4, marco::Dialogos& dialogos)
{
    QDialog d(padre);
    d.setObjectName(QStringLiteral("dialogoHojaEjercicios"));
    d.setWindowTitle(QStringLiteral("Hoja de ejercicios"));
    auto* alg = new QComboBox;
    for (const char* n : {"Secuencias", "Árboles binarios", "MATs", "Árboles cuaternarios"})
        alg->addItem(QString::fromUtf8(n));
    alg->setCurrentIndex(std::clamp(algoritmo, 1, 4) - 1);
    auto* ady = new QComboBox;
    ady->addItems({QStringLiteral("4-adyacencia"), QStringLiteral("8-adyacencia")});
    ady->setCurrentIndex(adyacencia4 ? 0 : 1);
    auto* cantidad = new QSpinBox;
    cantidad->setRange(1, cantidadMaxima);
    cantidad->setValue(4);
    auto* densidad = new QSpinBox;
    densidad->setRange(densidadMinima, densidadMaxima);
    densidad->setSuffix(QStringLiteral(" %"));
    densidad->setValue(40);
    auto* semilla = new QSpinBox;
    semilla->setRange(0, int(semillaMaxima));
    semilla->setValue(1);
    auto* actual = new QCheckBox(QStringLiteral("Solo la imagen actual"));
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("&Algoritmo:"), alg);
    campos->addRow(QStringLiteral("A&dyacencia:"), ady);
    campos->addRow(QStringLiteral("&Ejercicios:"), cantidad);
    campos->addRow(QStringLiteral("De&nsidad de objeto:"), densidad);
    campos->addRow(QStringLiteral("&Semilla:"), semilla);
    campos->addRow(actual);
    if (!pedirFormulario(d, campos))
        return std::nullopt;
    ParametrosHoja p{alg->currentIndex() + 1,
                     ady->currentIndex() == 0,
                     cantidad->value(),
                     densidad->value(),
                     static_cast<std::uint32_t>(semilla->value()),
                     actual->isChecked(),
                     {}};
    p.ruta = dialogos.archivoExportar(padre, QStringLiteral("Hoja de ejercicios"), QStringLiteral("PDF (*.pdf)"),
                                      QStringLiteral("ejercicios.pdf"));
    return p;
}

} // namespace ejercicios
