// SPDX-License-Identifier: GPL-3.0-or-later
// The student's attempt: choosing and labelling pieces, the pairs, the marking
// and the saved report.
#include "aplicacion/PanelEjercicio.h"

#include <QDateTime>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

#include "aplicacion/ComandosImagen.h"
#include "aplicacion/MainFrm.h"
#include "documento/TextosArchivo.h"
#include "marco/qt/Dialogos.h"
#include "recursos.h"
#include "vista/VedView.h"

namespace ejercicios {

namespace {

int comandoDeModo(int modo)
{
    switch (modo) {
    case modoSecuencias: return ids::secuencias;
    case modoArbolesBinarios: return ids::arbolesBinarios;
    case modoMATs: return ids::mats;
    default: return ids::arbolesCuaternarios;
    }
}

} // namespace

void PanelEjercicio::elegirCelda(int fila, int columna)
{
    if (!solucion)
        return;
    seleccion = leccion::piezaEnCelda(*solucion, fila, columna);
    tecleado.clear();
    if (seleccion < 0) {
        redibujar();
        avisar(QString::fromUtf8(leccion::celdaDeFondo), true);
        return;
    }
    refrescar();
}

void PanelEjercicio::teclear(const QString& texto)
{
    if (seleccion < 0) {
        avisar(QStringLiteral("Haga clic antes en una pieza del objeto."), true);
        return;
    }
    if (tecleado.size() < 8)
        tecleado += texto;
    refrescar();
}

void PanelEjercicio::confirmarEtiqueta()
{
    if (!solucion || seleccion < 0) {
        avisar(QStringLiteral("Haga clic antes en una pieza del objeto."), true);
        return;
    }
    std::string error;
    const std::optional<int> e = leccion::leerEtiqueta(tecleado.toStdString(), error);
    tecleado.clear();
    if (!e) {
        avisar(QString::fromStdString(error), true);
        return;
    }
    (finales ? intento.finales : intento.provisionales)[static_cast<std::size_t>(seleccion)] = *e;
    correccion.reset();
    avisar(QStringLiteral("Etiqueta %1 dada. Haga clic en otra pieza.").arg(*e));
}

void PanelEjercicio::borrarEtiqueta()
{
    if (!solucion || seleccion < 0)
        return;
    (finales ? intento.finales : intento.provisionales)[static_cast<std::size_t>(seleccion)] = 0;
    tecleado.clear();
    correccion.reset();
    avisar(QStringLiteral("Etiqueta borrada."));
}

void PanelEjercicio::anadirPar(const QString& texto)
{
    if (!solucion)
        return;
    std::string error;
    const std::optional<Par> par = leccion::leerPar(texto.toStdString(), intento, error);
    if (!par) {
        avisar(QString::fromStdString(error), true);
        return;
    }
    intento.pares.push_back(*par);
    listaPares->addItem(QString::fromStdString(leccion::textoPar(*par)));
    entradaPar->clear();
    correccion.reset();
    avisar(QStringLiteral("Equivalencia %1 anotada.").arg(QString::fromStdString(leccion::textoPar(*par))));
}

void PanelEjercicio::quitarPar()
{
    int fila = listaPares->currentRow();
    if (fila < 0)
        fila = listaPares->count() - 1;
    if (fila < 0 || fila >= static_cast<int>(intento.pares.size())) {
        avisar(QStringLiteral("La tabla no tiene equivalencias que quitar."), true);
        return;
    }
    const Par quitado = intento.pares[static_cast<std::size_t>(fila)];
    intento.pares.erase(intento.pares.begin() + fila);
    delete listaPares->takeItem(fila);
    correccion.reset();
    avisar(QStringLiteral("Equivalencia %1 quitada.").arg(QString::fromStdString(leccion::textoPar(quitado))));
}

void PanelEjercicio::cambiarFase(bool f)
{
    finales = f;
    if (botonFase->isChecked() != f)
        botonFase->setChecked(f);
    botonFase->setText(f ? QStringLiteral("Volver a las etiquetas provisionales")
                         : QStringLiteral("Etiquetas finales"));
    tecleado.clear();
    // Labeling by MAT blocks has no table: its labels merge as it goes.
    const bool tabla = !solucion || solucion->usaTabla();
    avisar(!f      ? QStringLiteral("Etiquetas provisionales: haga clic en una pieza de la imagen.")
           : tabla ? QStringLiteral("Etiquetas finales: dé a cada pieza la etiqueta que le deja la resolución de la "
                                    "tabla.")
                   : QStringLiteral("Etiquetas finales: dé a cada pieza la etiqueta con la que termina, una vez unidas "
                                    "las etiquetas de los bloques que se tocan."));
}

void PanelEjercicio::comprobarIntento()
{
    if (!solucion)
        return;
    correccion = leccion::comprobar(*solucion, intento);
    // The marks show whole, with no piece's choice over one of them.
    seleccion = -1;
    tecleado.clear();
    QString texto = QString::fromStdString(correccion->resumen) + QLatin1Char('.');
    if (correccion->todoBien)
        texto += QStringLiteral(" ¡Todo correcto!");
    else
        texto += QStringLiteral(" Las piezas en rojo no coinciden (en la fase que se ve). «Ver la solución» muestra "
                                "el primer paso en que difiere.");
    nota->setText(texto);
    redibujar();
}

void PanelEjercicio::verSolucion()
{
    CVedView* v = vista();
    if (!solucion || !v || v->enEjecucion())
        return;
    if (!correccion)
        comprobarIntento();
    const int paso = std::max(1, correccion->primerPasoMal);
    // The run waits inside the press that starts it: the step is asked for from its first wait.
    QTimer::singleShot(0, &marco, [this, paso] {
        if (CVedView* w = vista(); w && w->puedeIrAlPaso())
            w->irAlPaso(paso);
    });
    marco.ejecutarComando(ids::pasoSiguiente);
}

void PanelEjercicio::otroEjercicio()
{
    CVedView* v = vista();
    if (!v || v->enEjecucion())
        return;
    ComandosImagen& comandos = marco.comandosImagen();
    const auto anterior = comandos.pedirAleatoria;
    const std::uint32_t propuesta = conSemilla ? (semilla + 1) % 1000000000u : 0;
    bool aceptada = false;
    comandos.pedirAleatoria = [&](QWidget* padre, const ParametrosAleatoria& inicial) {
        ParametrosAleatoria p = inicial;
        if (conSemilla)
            p.semilla = propuesta;
        const std::optional<ParametrosAleatoria> r = anterior(padre, p);
        if (r) {
            semilla = r->semilla;
            conSemilla = true;
            aceptada = true;
        }
        return r;
    };
    if (marco.comandoHabilitado(ids::imagenAleatoria)) {
        marco.ejecutarComando(ids::imagenAleatoria);
    } else {
        // With an algorithm chosen and its run not started the image commands
        // are off: the image changes from the choice of algorithm, as the user
        // would change it, and the same algorithm is chosen again.
        const int modo = v->GetDocument().modo;
        enCambio = true;
        marco.ejecutarComando(ids::interrumpir);
        marco.ejecutarComando(ids::imagenAleatoria);
        marco.ejecutarComando(comandoDeModo(modo));
        enCambio = false;
        marco.actualizarAcciones();
    }
    comandos.pedirAleatoria = anterior;
    // Told as a new exercise by actualizar(), once the image has changed.
    if (aceptada)
        avisar(QStringLiteral("Otro ejercicio, con la semilla %1. Etiquetas provisionales: haga clic en una pieza de "
                              "la imagen.")
                   .arg(semilla));
}

void PanelEjercicio::guardarInforme()
{
    CVedView* v = vista();
    if (!solucion || !v)
        return;
    if (!correccion)
        comprobarIntento();
    const QString ruta =
        v->GetDocument().ruta().empty()
            ? QStringLiteral("sin nombre")
            : QFileInfo(QFile::decodeName(QByteArray::fromStdString(v->GetDocument().ruta()))).fileName();
    const QString salida =
        dialogos.archivoExportar(&marco, QStringLiteral("Guardar corrección"), QStringLiteral("Texto (*.txt)"),
                                 QFileInfo(ruta).completeBaseName() + QStringLiteral("-correccion.txt"));
    if (salida.isEmpty())
        return;
    const std::string texto = leccion::informeCorreccion(
        *solucion, intento, *correccion, ruta.toStdString(),
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString());
    archivos::FalloEscritura fallo;
    const std::string destino = QFile::encodeName(salida).toStdString();
    if (!archivos::escribirArchivo(destino, texto.data(), texto.size(), fallo, v->GetDocument().ruta()))
        dialogos.mensaje(&marco, QStringLiteral("No se puede escribir %1: %2.")
                                     .arg(QString::fromStdString(archivos::citar(destino)),
                                          QString::fromStdString(archivos::motivoEscritura(fallo))));
    else
        avisar(QStringLiteral("Corrección guardada en «%1».").arg(QFileInfo(salida).fileName()));
}

} // namespace ejercicios
