#include "aplicacion/Exportar.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "consola/VentanaAutomatica.h"
#include "documento/VedDoc.h"
#include "marco/qt/ImagenVista.h"
#include "marco/qt/SuperficieQt.h"
#include "recursos.h"
#include "vista/VedView.h"

namespace {

// The picture of an export: the window's QImage, into which live drawing goes
// and which "redraw all views" repaints at the next turn of a wait, as the
// window would. Only the final hold is written, and a run passed with
// "Terminar" holds the same final picture as one stepped through to the end
// (the view's tests compare the two pixel by pixel), so every wait is passed
// with "Terminar": the steps in between are neither waited for nor repainted.
class LienzoExportacion {
public:
    LienzoExportacion(consola::VentanaAutomatica& ventana, CVedView& vista) : vista(vista)
    {
        const marco::Tamano t = vista.extension();
        lienzo = QImage(t.ancho, t.alto, QImage::Format_RGB32);
        lienzo.fill(Qt::white);
        ventana.asignarVista(&vista);
        ventana.pulsarEnCadaEspera(ids::terminar);
        ventana.superficiesDe([this] { return std::make_unique<marco::SuperficiePropia>(&lienzo); });
        ventana.alInvalidar = [this] { repintePendiente = true; };
        ventana.alEsperar = [this] {
            repintarSiHaceFalta();
            if (this->vista.resultadoFinal && !finalCapturado) {
                final = lienzo.copy();
                finalCapturado = true;
            }
        };
    }

    void repintarSiHaceFalta()
    {
        if (!repintePendiente)
            return;
        repintePendiente = false;
        lienzo.fill(Qt::white);
        marco::SuperficiePropia s(&lienzo);
        vista.dibujar(s);
    }

    QImage final;
    bool finalCapturado = false;

private:
    CVedView& vista;
    QImage lienzo;
    bool repintePendiente = true; // nothing is on the picture yet
};

std::string citar(const std::string& ruta) { return "«" + ruta + "»"; }

// Why the picture could not be written, worded for a file being created.
std::string motivoEscritura(int error)
{
    switch (error) {
    case 0: return "";
    case ENOENT: return "la carpeta no existe";
    case EACCES:
    case EPERM: return "no tiene permiso para escribir ahí";
    default: return marco::textoErrorSistema(error);
    }
}

void noSeEscribe(const std::string& ruta, int error, std::ostream& errores)
{
    const std::string motivo = motivoEscritura(error);
    errores << "ved: no se puede escribir " << citar(ruta) << (motivo.empty() ? "" : ": ") << motivo << ".\n";
}

// Written to a temporary file that replaces the target only when complete, so
// a failed export never leaves a damaged picture or costs an older one.
bool guardarPNG(const QImage& imagen, const std::string& ruta, std::ostream& errores)
{
    const QString nombre = QString::fromUtf8(ruta.data(), static_cast<qsizetype>(ruta.size()));
    if (QFileInfo(nombre).isDir()) {
        noSeEscribe(ruta, EISDIR, errores);
        return false;
    }
    QSaveFile archivo(nombre);
    errno = 0;
    if (!archivo.open(QIODevice::WriteOnly)) {
        noSeEscribe(ruta, errno, errores);
        return false;
    }
    if (!imagen.save(&archivo, "PNG")) {
        const int error = errno;
        archivo.cancelWriting();
        noSeEscribe(ruta, error, errores);
        return false;
    }
    errno = 0;
    if (!archivo.commit()) {
        noSeEscribe(ruta, errno, errores);
        return false;
    }
    return true;
}

// Qt's own notes (in English, about the session rather than the picture) would
// mix with the program's Spanish messages; only its serious errors get through.
void soloErroresGraves(QtMsgType tipo, const QMessageLogContext&, const QString& texto)
{
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
        std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
}

} // namespace

int exportarImagen(const consola::Orden& orden, int argc, char** argv, std::ostream& errores)
{
    // The file first: a file that cannot be used needs no graphics at all.
    CVedDoc doc;
    if (!consola::abrirImagen(doc, orden.archivo, errores))
        return consola::salidaArchivo;

    // The picture needs fonts and painting, which need a GUI application; with
    // no display at all Qt's offscreen platform gives both.
    std::optional<QGuiApplication> propia;
    QtMessageHandler anterior = nullptr;
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        anterior = qInstallMessageHandler(soloErroresGraves);
        propia.emplace(argc, argv);
    } else if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        errores << "ved: no se puede dibujar la imagen sin una aplicación gráfica.\n";
        return consola::salidaLlamada;
    }
    struct Restaurar {
        bool activo;
        QtMessageHandler anterior;
        ~Restaurar()
        {
            if (activo)
                qInstallMessageHandler(anterior);
        }
    } restaurar{propia.has_value(), anterior};

    const marco::Tamano pantalla = orden.disposicionGrande ? marco::Tamano{1280, 1024} : marco::Tamano{800, 600};
    consola::VentanaAutomatica ventana(&errores, pantalla);
    CVedView vista(doc, ventana);
    LienzoExportacion lienzo(ventana, vista);

    QImage imagen;
    const int comando = consola::comandoDeAlgoritmo(orden.algoritmo);
    if (comando == 0) {
        imagen = marco::imagenDeVista(vista);
    } else {
        doc.adyacencia4 = orden.adyacencia4 ? 1 : 0;
        // The toolbar road a user takes: labeling, the representation, then the
        // first step; the run returns once the final hold is over.
        vista.ejecutar(ids::etiquetar);
        vista.ejecutar(comando);
        lienzo.repintarSiHaceFalta(); // the user sees the choice before pressing
        vista.ejecutar(ids::terminar);
        if (!lienzo.finalCapturado) {
            errores << "ved: el etiquetado ha terminado sin mostrar su resultado final.\n";
            return consola::salidaArchivo;
        }
        imagen = lienzo.final;
    }

    if (!guardarPNG(imagen, orden.salida, errores))
        return consola::salidaArchivo;
    return consola::salidaBien;
}
