// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the command line decides the mode before any GUI object exists,
// so that every mode but the window works with no display at all.

#include <QApplication>
#include <QFile>
#include <QSettings>

#include <iostream>
#include <string>
#include <vector>

#include "aplicacion/ArranqueGrafico.h"
#include "aplicacion/Exportar.h"
#include "aplicacion/ExportarPasos.h"
#include "aplicacion/FormatosImagen.h"
#include "aplicacion/HojaEjercicios.h"
#include "aplicacion/Ved.h"
#include "consola/Consola.h"
#include "consola/Imagenes.h"
#include "documento/EscrituraSegura.h"
#include "leccion/Pseudocodigo.h"
#include "marco/qt/DialogosQt.h"

namespace {

const char* const sinPantallaSePuede =
    "Sin pantalla se pueden usar --representaciones, --etiquetar, --exportar, --exportar-pasos, --convertir y "
    "--ejemplos; pruebe «ved --help».";

int ventana(const consola::Orden& orden, int argc, char** argv)
{
    // Our own look at the display first: Qt would say it in English, then abort.
    if (const std::string motivo = motivoSinPantalla(); !motivo.empty()) {
        std::cerr << "ved: " << motivo << ' ' << sinPantallaSePuede << '\n';
        return consola::salidaArchivo;
    }
    instalarMensajesQt("no se puede abrir la ventana", sinPantallaSePuede);
    QApplication aplicacion(argc, argv);
    arranqueGraficoTerminado();
    QApplication::setOrganizationName(QString::fromUtf8(organizacionAjustes));
    QApplication::setApplicationName(QString::fromUtf8(aplicacionAjustes));

    marco::DialogosQt dialogos(datosDialogosVed());
    QSettings ajustes(QSettings::NativeFormat, QSettings::UserScope, QString::fromUtf8(organizacionAjustes),
                      QString::fromUtf8(aplicacionAjustes));
    CVedApp ved(dialogos, ajustes);
    if (!ved.iniciar(QFile::decodeName(QByteArray::fromStdString(orden.archivo)), std::cerr, pantallaVisible()))
        return consola::salidaArchivo;
    return aplicacion.exec();
}

} // namespace

int main(int argc, char** argv)
{
    archivos::prepararProceso();
    aplicacion::registrarFormatosImagen();
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    const consola::Analisis a = consola::analizar(argumentos);
    if (!a.valida) {
        std::cerr << a.error << '\n';
        return consola::salidaLlamada;
    }
    switch (a.orden.modo) {
    case consola::Modo::ayuda: return consola::escribirResultado(std::cout, consola::textoAyuda(), std::cerr);
    case consola::Modo::version: return consola::escribirResultado(std::cout, consola::textoVersion(), std::cerr);
    case consola::Modo::representaciones: return consola::representaciones(a.orden, std::cout, std::cerr);
    case consola::Modo::etiquetar:
        return consola::etiquetar(a.orden, std::cout, std::cerr, [](int modo, const EventoPaso& paso) {
            return leccion::textoLineas(leccion::lineasEncendidas(modo, paso));
        });
    case consola::Modo::algoritmo:
        return consola::escribirResultado(std::cout, leccion::textoPseudocodigo(a.orden.algoritmo), std::cerr);
    case consola::Modo::exportar: return exportarImagen(a.orden, argc, argv, std::cout, std::cerr);
    case consola::Modo::exportarPasos: return exportarPasos(a.orden, argc, argv, std::cerr);
    case consola::Modo::convertir: return consola::convertir(a.orden, std::cout, std::cerr);
    case consola::Modo::ejemplos: return consola::listarEjemplos(std::cout, std::cerr);
    case consola::Modo::ejercicios: return ejercicios::hojaDesdeConsola(a.orden, argc, argv, std::cerr);
    case consola::Modo::ventana: break;
    }
    return ventana(a.orden, argc, argv);
}
