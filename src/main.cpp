// Start-up: the command line decides the mode before any GUI object exists,
// so that every mode but the window works with no display at all.

#include <QApplication>
#include <QFile>
#include <QSettings>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "consola/Consola.h"
#include "marco/qt/Dialogos.h"
#include "aplicacion/Exportar.h"
#include "aplicacion/ExportarPasos.h"
#include "aplicacion/Ved.h"

namespace {

const char* const sinPantallaSePuede =
    "Sin pantalla se pueden usar --representaciones, --etiquetar, --exportar y --exportar-pasos; pruebe «ved --help».";

// Without a display Qt would abort; say why in a way the user can act on.
bool hayPantalla()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QtMessageHandler manejadorQt = nullptr;

// While the application starts, a display that is named but cannot be reached
// (or a platform that does not exist) is fatal to Qt, which would end with a
// core dump and advice to reinstall: end as a start-up that cannot go on.
void manejadorArranque(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (tipo != QtFatalMsg) {
        manejadorQt(tipo, contexto, texto);
        return;
    }
    std::string motivo = "no se puede iniciar la parte gráfica de Qt";
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        motivo = "la plataforma gráfica «" + qEnvironmentVariable("QT_QPA_PLATFORM").toStdString() +
                 "» no está disponible";
    else if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        motivo = "no hay conexión con la pantalla «" + qEnvironmentVariable("DISPLAY").toStdString() + "»";
    else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        motivo = "no hay conexión con la pantalla «" + qEnvironmentVariable("WAYLAND_DISPLAY").toStdString() + "»";
    std::cerr << "ved: no se puede abrir la ventana: " << motivo << ". " << sinPantallaSePuede << std::endl;
    std::_Exit(consola::salidaArchivo);
}

int ventana(const consola::Orden& orden, int argc, char** argv)
{
    if (!hayPantalla()) {
        std::cerr << "ved: no hay pantalla donde abrir la ventana (DISPLAY no está definida). " << sinPantallaSePuede
                  << '\n';
        return consola::salidaArchivo;
    }
    manejadorQt = qInstallMessageHandler(manejadorArranque);
    QApplication aplicacion(argc, argv);
    qInstallMessageHandler(manejadorQt);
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
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    const consola::Analisis a = consola::analizar(argumentos);
    if (!a.valida) {
        std::cerr << a.error << '\n';
        return consola::salidaLlamada;
    }
    switch (a.orden.modo) {
    case consola::Modo::ayuda: std::cout << consola::textoAyuda(); return consola::salidaBien;
    case consola::Modo::representaciones: return consola::representaciones(a.orden, std::cout, std::cerr);
    case consola::Modo::etiquetar: return consola::etiquetar(a.orden, std::cout, std::cerr);
    case consola::Modo::exportar: return exportarImagen(a.orden, argc, argv, std::cerr);
    case consola::Modo::exportarPasos: return exportarPasos(a.orden, argc, argv, std::cerr);
    case consola::Modo::ventana: break;
    }
    return ventana(a.orden, argc, argv);
}
