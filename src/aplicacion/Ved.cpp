// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/Ved.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSessionManager>
#include <QSettings>

#include <ostream>

#include "aplicacion/ArranqueGrafico.h"
#include "aplicacion/Botones.h"
#include "aplicacion/ComandosImagen.h"
#include "aplicacion/FinSesion.h"
#include "aplicacion/MainFrm.h"
#include "aplicacion/Recuperacion.h"
#include "consola/Consola.h"
#include "documento/Celdas.h"
#include "documento/FuentesImagen.h"
#include "documento/VedDoc.h"
#include "marco/qt/DatosDialogos.h"
#include "marco/qt/Dialogos.h"
#include "marco/qt/VentanaQt.h"
#include "vista/VedView.h"

namespace {

const QString grupoRecientes = QStringLiteral("Recent File List");

// File names travel to the document in the file system's own encoding.
std::string rutaSistema(const QString& ruta) { return QFile::encodeName(ruta).toStdString(); }

QString rutaAbsoluta(const QString& ruta) { return QFileInfo(ruta).absoluteFilePath(); }

bool mismaRuta(const QString& a, const QString& b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    const QString cb = QFileInfo(b).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return rutaAbsoluta(a) == rutaAbsoluta(b);
}

// The desktop's session manager, as the application object asks it.
class SesionQt : public FinSesion {
public:
    explicit SesionQt(QSessionManager& unGestor) : gestor(unGestor) {}
    bool puedePreguntar() override { return gestor.allowsInteraction(); }
    void terminarPreguntas() override { gestor.release(); }
    void cancelar() override { gestor.cancel(); }

private:
    QSessionManager& gestor;
};

} // namespace

bool pantallaVisible()
{
    const QString plataforma = QGuiApplication::platformName();
    return plataforma != QLatin1String("offscreen") && plataforma != QLatin1String("minimal");
}

marco::DatosDialogos datosDialogosVed()
{
    return {QStringLiteral("Ved"),
            QString::fromUtf8(filtroArchivos),
            QString::fromUtf8(extensionArchivos),
            QStringLiteral("Acerca de Ved"),
            QStringLiteral("<b>Ved versión 1.0</b><br><br>"
                           "Etiquetado de componentes conexas en imágenes binarias de 32 × 32 "
                           "celdas, a partir de secuencias, árboles binarios, MATs y árboles "
                           "cuaternarios."),
            aplicacion::iconoAplicacion(),
            QString::fromUtf8(filtrosAbrir)};
}

CVedApp::CVedApp(marco::Dialogos& unosDialogos, QSettings& unosAjustes) : dialogos(unosDialogos), ajustes(unosAjustes)
{
}

CVedApp::~CVedApp()
{
    alPerderPantalla({});
    // A clean exit: the recovery copy goes.
    recuperacion.reset();
    // The view goes first, while the window it draws on is still there; the
    // window must not paint through it afterwards.
    if (ventanaPrincipal)
        ventanaPrincipal->asignarVista(nullptr);
    vistaPrincipal.reset();
    ventanaPrincipal.reset();
    doc.reset();
    if (!traduccionQt.isEmpty())
        QCoreApplication::removeTranslator(&traduccionQt);
}

bool CVedApp::iniciar(const QString& archivo, std::ostream& errores, bool avisarConCaja)
{
    // Dates, sizes and type names in Qt's own dialogs follow the default
    // locale, not only the translation: Spanish whatever the environment says.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));

    leerRecientes();

    doc = std::make_unique<CVedDoc>();
    recuperacion = std::make_unique<CopiaRecuperacion>(*doc);
    ventanaPrincipal = std::make_unique<CMainFrame>(*this, dialogos);
    if (!ventanaPrincipal->crear()) {
        errores << "ved: no se ha podido crear la ventana principal.\n";
        return false;
    }
    vistaPrincipal = std::make_unique<CVedView>(*doc, ventanaPrincipal->ventana());
    ventanaPrincipal->asignarVista(vistaPrincipal.get());
    ventanaPrincipal->ponerRecientes(listaRecientes);

    if (archivo.isEmpty()) {
        doc->alNuevoDocumento();
        documentoCambiado();
    } else if (!consola::abrirImagen(*doc, rutaSistema(archivo), errores)) {
        // Started from a desktop launcher nobody reads the terminal.
        if (avisarConCaja) {
            traducirQt();
            dialogos.mensaje(nullptr, motivoApertura(archivo));
        }
        return false;
    } else {
        recordarAbierto(archivo);
    }

    if (qGuiApp)
        QObject::connect(
            qGuiApp, &QGuiApplication::commitDataRequest, ventanaPrincipal.get(),
            [this](QSessionManager& gestor) {
                SesionQt sesion(gestor);
                alCerrarSesion(sesion);
            },
            Qt::DirectConnection); // the session manager waits for the answer

    ventanaPrincipal->ajustarTamanoInicial();
    ventanaPrincipal->show();
    // A drawing an earlier window lost; a file asked for on the command line comes first.
    if (archivo.isEmpty())
        ofrecerRecuperado();
    // The window may lose its display at any moment: the copy is brought up to date first.
    alPerderPantalla([this] { recuperacion->escribirAhora(); });
    return true;
}

void CVedApp::traducirQt()
{
    if (traduccionLeida)
        return;
    traduccionLeida = true;
    // Qt's own dialogs (print, file) speak Spanish where Qt's translation is installed.
    if (traduccionQt.load(QLocale(QLocale::Spanish), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&traduccionQt);
}

void CVedApp::ofrecerRecuperado()
{
    const std::optional<Celdas> celdas = recuperacion->tomarHuerfana();
    if (!celdas)
        return;
    traducirQt();
    if (!dialogos.confirmar(ventanaPrincipal.get(),
                            QStringLiteral("Se ha recuperado un dibujo que no se guardó. ¿Abrirlo?")))
        return;
    // Untitled and unsaved, as it was when it was lost: one change after the
    // new image, which undo goes back to.
    ponerCeldas(*doc, *celdas);
    doc->ponerModificado(true);
    ventanaPrincipal->comandosImagen().trasRaton();
    ventanaPrincipal->actualizarAcciones();
}

void CVedApp::imagenQuizaCambiada()
{
    if (recuperacion)
        recuperacion->quizaCambiada();
}

QString CVedApp::nombreDocumento() const
{
    if (!doc || doc->ruta().empty())
        return QStringLiteral("Sin título");
    return QFileInfo(QFile::decodeName(QByteArray::fromStdString(doc->ruta()))).fileName();
}

QString CVedApp::carpetaInicial() const
{
    QStringList candidatos = listaRecientes.mid(0, 1);
    if (!doc->ruta().empty())
        candidatos.prepend(QFile::decodeName(QByteArray::fromStdString(doc->ruta())));
    for (const QString& ruta : candidatos)
        if (const QFileInfo carpeta(QFileInfo(ruta).absolutePath()); carpeta.isDir())
            return carpeta.absoluteFilePath();
    return {};
}

void CVedApp::documentoCambiado()
{
    ventanaPrincipal->comandosImagen().imagenReemplazada();
    ventanaPrincipal->ponerTitulo(nombreDocumento());
    ventanaPrincipal->ventana().actualizacionInicial();
    ventanaPrincipal->actualizarAcciones();
}

bool CVedApp::guardarSiModificado()
{
    if (!doc->estaModificado())
        return true;
    switch (dialogos.preguntarGuardar(ventanaPrincipal.get(), nombreDocumento())) {
    case marco::Respuesta::si: return archivoGuardar();
    case marco::Respuesta::no: return true;
    case marco::Respuesta::cancelar: break;
    }
    return false;
}

bool CVedApp::puedeCerrar()
{
    // The session manager closes the window after the logout's question: the
    // answer "No" stands for as long as the image is the one it was about.
    if (imagenDescartada && *imagenDescartada == doc->imagen)
        return true;
    return guardarSiModificado();
}

void CVedApp::alCerrarSesion(FinSesion& sesion)
{
    // Without leave to ask, nothing is saved behind the user's back.
    if (!sesion.puedePreguntar())
        return;
    const bool seguir = guardarSiModificado();
    sesion.terminarPreguntas();
    if (!seguir) {
        sesion.cancelar();
        return;
    }
    if (doc->estaModificado())
        imagenDescartada = doc->imagen;
}

void CVedApp::archivoNuevo()
{
    if (!guardarSiModificado())
        return;
    doc->alNuevoDocumento();
    documentoCambiado();
}

void CVedApp::archivoAbrir()
{
    const QString ruta = dialogos.archivoAbrir(ventanaPrincipal.get(), carpetaInicial());
    if (!ruta.isEmpty())
        abrir(ruta, true);
}

bool CVedApp::abrirArchivo(const QString& ruta) { return abrir(ruta, true) == Apertura::abierto; }

void CVedApp::abrirReciente(int indice)
{
    if (indice < 0 || indice >= listaRecientes.size())
        return;
    // A copy: saving at the save question reorders the list, and the entry
    // then sits at another index, or has been dropped off the end.
    const QString ruta = listaRecientes[indice];
    // An entry that can no longer be opened leaves the list.
    if (abrir(ruta, true) == Apertura::fallido)
        quitarReciente(ruta);
}

CVedApp::Apertura CVedApp::abrir(const QString& ruta, bool preguntar)
{
    if (preguntar && !guardarSiModificado())
        return Apertura::cancelado;
    // The document checks the whole file before it touches the image, so a
    // failure leaves image, name and modified flag as they were.
    std::string error; // also the document's ultimoError
    if (!imagenes::abrir(*doc, rutaSistema(ruta), error)) {
        dialogos.mensaje(ventanaPrincipal.get(), motivoApertura(ruta));
        return Apertura::fallido;
    }
    recordarAbierto(ruta);
    return Apertura::abierto;
}

void CVedApp::recordarAbierto(const QString& ruta)
{
    switch (imagenes::formatoDe(rutaSistema(ruta))) {
    case imagenes::Formato::ved:
        doc->ponerRuta(rutaSistema(rutaAbsoluta(ruta)));
        agregarReciente(rutaAbsoluta(ruta));
        break;
    case imagenes::Formato::ejemplo: break;
    default: agregarReciente(rutaAbsoluta(ruta)); break;
    }
    documentoCambiado();
    ventanaPrincipal->comandosImagen().imagenAbierta(ruta);
}

QString CVedApp::motivoApertura(const QString& ruta) const
{
    QString motivo = QString::fromStdString(doc->ultimoError());
    if (motivo.isEmpty())
        return QStringLiteral("No se puede abrir «%1».").arg(ruta);
    // A size such as "16 × 20 píxeles" stays on one line of the message box.
    static const QRegularExpression unidad(QStringLiteral("(\\d) píxeles"));
    motivo.replace(QStringLiteral(" × "), QStringLiteral("\u00A0×\u00A0"));
    motivo.replace(unidad, QStringLiteral("\\1\u00A0píxeles"));
    return motivo;
}

bool CVedApp::archivoGuardar()
{
    if (doc->ruta().empty())
        return archivoGuardarComo();
    return guardarEn(QFile::decodeName(QByteArray::fromStdString(doc->ruta())));
}

bool CVedApp::archivoGuardarComo()
{
    QString propuesto = nombreDocumento() + QLatin1String(extensionArchivos);
    if (!doc->ruta().empty())
        propuesto = QFile::decodeName(QByteArray::fromStdString(doc->ruta()));
    else if (const QString carpeta = carpetaInicial(); !carpeta.isEmpty())
        propuesto = QDir(carpeta).filePath(propuesto);
    const QString ruta = marco::conExtension(dialogos.archivoGuardar(ventanaPrincipal.get(), propuesto),
                                             QLatin1String(extensionArchivos));
    if (ruta.isEmpty())
        return false;
    return guardarEn(ruta);
}

bool CVedApp::guardarEn(const QString& ruta)
{
    if (!doc->alGuardarDocumento(rutaSistema(ruta))) {
        QString motivo = QString::fromStdString(doc->ultimoError());
        if (motivo.isEmpty())
            motivo = QStringLiteral("No se puede guardar «%1».").arg(ruta);
        dialogos.mensaje(ventanaPrincipal.get(), motivo);
        return false;
    }
    doc->ponerRuta(rutaSistema(rutaAbsoluta(ruta)));
    agregarReciente(rutaAbsoluta(ruta));
    ventanaPrincipal->ponerTitulo(nombreDocumento());
    ventanaPrincipal->comandosImagen().imagenGuardada();
    return true;
}

void CVedApp::leerRecientes()
{
    listaRecientes.clear();
    ajustes.beginGroup(grupoRecientes);
    for (int i = 1; i <= maximoRecientes; ++i) {
        const QString r = ajustes.value(QStringLiteral("File%1").arg(i)).toString();
        if (!r.isEmpty())
            listaRecientes.push_back(r);
    }
    ajustes.endGroup();
}

void CVedApp::escribirRecientes()
{
    // Written at once, so the list survives however the program ends.
    ajustes.beginGroup(grupoRecientes);
    for (int i = 1; i <= maximoRecientes; ++i) {
        const QString clave = QStringLiteral("File%1").arg(i);
        if (i <= listaRecientes.size())
            ajustes.setValue(clave, listaRecientes[i - 1]);
        else
            ajustes.remove(clave);
    }
    ajustes.endGroup();
    ajustes.sync();
    ventanaPrincipal->ponerRecientes(listaRecientes);
}

void CVedApp::agregarReciente(const QString& ruta)
{
    for (qsizetype i = listaRecientes.size() - 1; i >= 0; --i)
        if (mismaRuta(listaRecientes[i], ruta))
            listaRecientes.removeAt(i);
    listaRecientes.prepend(ruta);
    while (listaRecientes.size() > maximoRecientes)
        listaRecientes.removeLast();
    escribirRecientes();
}

void CVedApp::quitarReciente(const QString& ruta)
{
    listaRecientes.removeAll(ruta);
    escribirRecientes();
}
