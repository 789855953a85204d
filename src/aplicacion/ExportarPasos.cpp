// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ExportarPasos.h"
#include "vista/Pantallas.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

#include "aplicacion/ExportarArranque.h"
#include "aplicacion/ExportarAviso.h"
#include "aplicacion/ExportarCarpeta.h"
#include "aplicacion/ExportarPasosPDF.h"
#include "aplicacion/ExportarPasosPagina.h"
#include "aplicacion/ImagenConNumeros.h"
#include "aplicacion/LienzoExportacion.h"
#include "documento/EscrituraSegura.h"
#include "documento/TextosArchivo.h"
#include "documento/VedDoc.h"
#include "leccion/EnsayoEjecucion.h"
#include "leccion/Pseudocodigo.h"
#include "leccion/VentanaAutomatica.h"
#include "marco/FalloArchivo.h"
#include "marco/qt/Dialogos.h"
#include "recursos.h"
#include "vista/DescripcionPasos.h"
#include "vista/ObservadorPasos.h"
#include "vista/VedView.h"

namespace pasos {

namespace {

// The last step the run showed, until it is handed on.
class UltimoPaso : public ObservadorPasos {
public:
    void pasoMostrado(const EventoPaso& evento) override
    {
        numero = evento.numero;
        texto = descripcion::describir(evento);
        pendiente = true;
    }
    void ejecucionTerminada() override {}

    int numero = 0;
    std::string texto;
    bool pendiente = false;
};

using archivos::citar;
std::string aSistema(const QString& ruta) { return QFile::encodeName(ruta).toStdString(); }

bool enCurso = false;
// The handout's choices of the last export from the window, offered again.
marco::OpcionesCuadernillo ultimasOpciones;

} // namespace

std::string titulo(const QString& nombreImagen, int modo, bool adyacencia4)
{
    static const char* const representaciones[] = {"secuencias", "árboles binarios", "MATs", "árboles cuaternarios"};
    std::string t = nombreImagen.toStdString();
    if (modo >= 1 && modo <= 4)
        t += std::string(t.empty() ? "" : " · ") + "Etiquetado de componentes conexas a partir de "
             + representaciones[modo - 1];
    return t + (t.empty() ? "" : " · ") + (adyacencia4 ? "4-adyacencia" : "8-adyacencia");
}

int recorrer(const CVedDoc& original, const Ejecucion& ejecucion, const AlPaso& alPaso)
{
    const int comando = consola::comandoDeAlgoritmo(ejecucion.modo);
    if (comando == 0)
        return -1;
    CVedDoc doc;
    doc.imagen = original.imagen;
    doc.filasModificadas.fill(1);
    doc.actualizarRepresentaciones();

    leccion::VentanaAutomatica ventana(nullptr, ejecucion.pantalla);
    CVedView vista(doc, ventana);
    // Every step is a page, so every wait is passed with "Paso siguiente".
    LienzoExportacion lienzo(ventana, vista, ids::pasoSiguiente);

    UltimoPaso paso;
    vista.asignarObservador(&paso);
    bool detenido = false;
    int entregados = 0;
    ventana.alEsperar = [&] {
        if (!paso.pendiente || detenido)
            return;
        paso.pendiente = false;
        lienzo.repintarSiHaceFalta();
        entregados = paso.numero;
        if (!alPaso(paso.numero, paso.texto, lienzo)) {
            detenido = true;
            vista.abandonar();
        }
    };

    // The toolbar road a user takes: labeling, the adjacency, the representation, then the first press.
    vista.ejecutar(ids::etiquetar);
    if (!ejecucion.adyacencia4)
        vista.ejecutar(ids::adyacencia);
    vista.ejecutar(comando);
    lienzo.repintarSiHaceFalta();
    // The last wait is the final hold; what the press that ends it shows is no step.
    vista.ejecutar(ids::pasoSiguiente);
    return detenido ? -1 : entregados;
}

bool esPasoClave(const EventoPaso& paso)
{
    return std::any_of(paso.hechos.begin(), paso.hechos.end(), [](const HechoPaso& h) {
        switch (h.tipo) {
        case TipoHecho::tramoEtiquetaNueva:
        case TipoHecho::hojaEtiquetaNueva:
        case TipoHecho::bloqueEtiquetaNueva:
        case TipoHecho::hojaCuaternarioNueva:
        case TipoHecho::equivalencia:
        case TipoHecho::resumenFinal: return true;
        default: return false;
        }
    });
}

std::string lineaPaso(int numero, const std::string& texto)
{
    return "Paso " + std::to_string(numero) + ": " + texto + '\n';
}

bool esPDF(const std::string& salida)
{
    if (salida.size() < 4)
        return false;
    std::string cola = salida.substr(salida.size() - 4);
    for (char& c : cola)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return cola == ".pdf";
}

std::string nombreImagen(int numero, int total)
{
    const std::size_t cifras = std::max<std::size_t>(3, std::to_string(total).size());
    std::string n = std::to_string(numero);
    return "paso-" + std::string(cifras > n.size() ? cifras - n.size() : 0, '0') + n + ".png";
}

Resultado exportar(const CVedDoc& original, const Ejecucion& ejecucion, const std::string& salida,
                   const std::function<bool(int, int)>& avance, const std::string& intocable)
{
    Resultado r;
    // "Paso N de M" needs M before the first page: the dry run counts the
    // waits and words them, then the run with pictures writes. Its last step
    // is the press that ends the run, which no wait shows: no page.
    std::vector<std::string> textos;
    std::vector<EventoPaso> eventos;
    if (consola::comandoDeAlgoritmo(ejecucion.modo) != 0) {
        CVedDoc elegido;
        elegido.imagen = original.imagen;
        elegido.modo = ejecucion.modo;
        elegido.adyacencia4 = ejecucion.adyacencia4 ? 1 : 0;
        eventos = leccion::ensayarEjecucion(elegido, ejecucion.pantalla);
        for (const EventoPaso& evento : eventos)
            textos.push_back(descripcion::describir(evento));
    }
    const int total = static_cast<int>(textos.size()) - 1;
    auto entra = [&](int numero) { return !ejecucion.soloClave || esPasoClave(eventos[std::size_t(numero - 1)]); };
    if (total <= 0) {
        r.error = noSeEscribe(salida, "el etiquetado no ha mostrado ningún paso");
        return r;
    }

    const bool pdf = esPDF(salida);
    EscritorPDF paginas;
    EscritorCarpeta carpeta;
    const int porPagina = ejecucion.porPagina == 2 || ejecucion.porPagina == 4 || ejecucion.porPagina == 6
                              ? ejecucion.porPagina
                              : 1;
    const bool abiertos = pdf ? paginas.abrir(salida, QString::fromStdString(ejecucion.titulo), intocable, porPagina,
                                              ejecucion.conAlgoritmo ? ejecucion.modo : 0, ejecucion.numeros, r.error)
                              : carpeta.abrir(salida, total, intocable, r.error);
    if (!abiertos)
        return r;

    std::string lineas;
    int escritos = 0;
    const int hechos = recorrer(original, ejecucion, [&](int numero, const std::string& texto, LienzoExportacion& l) {
        if (numero > total || texto != textos[numero - 1]) {
            r.error = noSeEscribe(salida, "el etiquetado no se ha repetido igual");
            return false;
        }
        if (!entra(numero))
            return true;
        lineas += lineaPaso(numero, texto);
        const bool escrito =
            pdf ? paginas.pagina(escritos, numero, total, texto,
                                 leccion::lineasEncendidas(ejecucion.modo, eventos[std::size_t(numero - 1)]), l,
                                 r.error)
                : carpeta.imagen(nombreImagen(numero, total),
                                 ejecucion.numeros ? conNumeros(l.imagen(), l.vistaDibujada()) : l.imagen(), r.error);
        if (!escrito)
            return false;
        ++escritos;
        if (avance && !avance(numero, total)) {
            r.cancelado = true;
            return false;
        }
        return true;
    });
    if (hechos != total) {
        if (r.error.empty() && !r.cancelado)
            r.error = noSeEscribe(salida, "el etiquetado no se ha repetido igual");
        return r;
    }
    if (!pdf && !carpeta.texto("pasos.txt", lineas, r.error))
        return r;
    if (!(pdf ? paginas.cerrar(r.error) : carpeta.cerrar(r.error)))
        return r;
    r.bien = true;
    r.pasos = escritos;
    return r;
}

QString nombrePropuesto(const QString& nombreDocumento, const QString& carpeta, int modo, bool adyacencia4)
{
    static const char* const algoritmos[] = {"secuencias", "arboles", "mats", "cuaternario"};
    QString base = nombreDocumento;
    if (base.endsWith(QLatin1String(".ved"), Qt::CaseInsensitive))
        base.chop(4);
    const QString nombre = QStringLiteral("%1-%2-%3.pdf")
                               .arg(base, QString::fromLatin1(modo >= 1 && modo <= 4 ? algoritmos[modo - 1] : "pasos"))
                               .arg(adyacencia4 ? 4 : 8);
    return carpeta.isEmpty() ? nombre : QDir(carpeta).filePath(nombre);
}

bool exportacionEnCurso() { return enCurso; }

void exportarDesdeVentana(QWidget* padre, marco::Dialogos& dialogos, const CVedDoc& doc, marco::Tamano pantalla,
                          const QString& nombreDocumento, const QString& propuesto, bool numeros)
{
    if (enCurso || doc.modo <= 0)
        return;
    struct Marca {
        Marca() { enCurso = true; }
        ~Marca() { enCurso = false; }
    } marca;

    marco::OpcionesCuadernillo opciones = ultimasOpciones;
    const QString ruta = dialogos.salidaCuadernillo(padre, propuesto, opciones);
    if (ruta.isEmpty())
        return;
    ultimasOpciones = opciones;
    // Modal, so the run on screen takes no press while its handout is written;
    // it still repaints.
    QProgressDialog progreso(QStringLiteral("Escribiendo los pasos de la ejecución…"), QStringLiteral("Cancelar"), 0, 0,
                             padre);
    progreso.setObjectName(QStringLiteral("progresoExportarEjecucion"));
    progreso.setWindowTitle(QStringLiteral("Exportar ejecución"));
    progreso.setWindowModality(Qt::WindowModal);
    progreso.setMinimumDuration(400);
    progreso.setAutoReset(false);
    progreso.setAutoClose(false);
    Ejecucion ejecucion{doc.modo, doc.adyacencia4 == 1, pantalla,
                        titulo(nombreDocumento, doc.modo, doc.adyacencia4 == 1), numeros};
    // A folder is one picture per step: the page's choices are the PDF's.
    const bool comoPDF = esPDF(aSistema(ruta));
    ejecucion.porPagina = comoPDF ? opciones.porPagina : 1;
    ejecucion.soloClave = opciones.soloClave;
    ejecucion.conAlgoritmo = comoPDF && opciones.conAlgoritmo;
    const Resultado r = exportar(
        doc, ejecucion, aSistema(ruta),
        [&progreso](int hechos, int total) {
            progreso.setMaximum(total);
            progreso.setValue(hechos);
            return !progreso.wasCanceled();
        },
        doc.ruta());
    progreso.close();
    const QString nombre = QFileInfo(ruta).fileName();
    if (r.bien) {
        aplicacion::avisarExportacion(padre, QStringLiteral("Ejecución exportada: %1 %2 en «%3».")
                                                 .arg(r.pasos)
                                                 .arg(r.pasos == 1 ? QStringLiteral("paso") : QStringLiteral("pasos"),
                                                      nombre));
    } else if (r.cancelado) {
        aplicacion::avisarExportacion(padre, QStringLiteral("Exportación cancelada: no se ha escrito nada."));
    } else {
        QString texto = QString::fromStdString(r.error);
        if (!texto.isEmpty())
            texto[0] = texto[0].toUpper();
        dialogos.mensaje(padre, texto + QLatin1Char('.'));
    }
}

} // namespace pasos

int exportarPasos(const consola::Orden& orden, int argc, char** argv, std::ostream& errores)
{
    if (consola::comandoDeAlgoritmo(orden.algoritmo) == 0) {
        errores << "ved: falta el algoritmo; use secuencias, arboles, mats o cuaternario\n";
        return consola::salidaLlamada;
    }
    // A folder holds one picture per step, the window's own: the page's choices are the PDF's.
    if (!pasos::esPDF(orden.salida) && orden.porPagina != 1) {
        errores << "ved: «--por-pagina» solo sirve para un PDF; en una carpeta cada paso es una imagen.\n";
        return consola::salidaLlamada;
    }
    if (!pasos::esPDF(orden.salida) && orden.conAlgoritmo) {
        errores << "ved: «--con-algoritmo» solo sirve para un PDF; «ved --algoritmo» escribe el pseudocódigo y "
                   "«--pasos --con-lineas», las líneas de cada paso.\n";
        return consola::salidaLlamada;
    }
    const ArranqueExportacion arranque(orden, argc, argv, "no se pueden dibujar los pasos", errores);
    if (arranque.fallo() != 0)
        return arranque.fallo();
    const QString nombre = QFileInfo(QFile::decodeName(QByteArray::fromStdString(orden.archivo))).fileName();
    pasos::Ejecucion ejecucion{orden.algoritmo, orden.adyacencia4, arranque.pantalla,
                               pasos::titulo(nombre, orden.algoritmo, orden.adyacencia4), orden.numeros};
    ejecucion.porPagina = orden.porPagina;
    ejecucion.soloClave = orden.soloClave;
    ejecucion.conAlgoritmo = orden.conAlgoritmo;
    const pasos::Resultado r = pasos::exportar(arranque.doc, ejecucion, orden.salida, {}, orden.archivo);
    if (!r.bien) {
        errores << "ved: " << r.error << ".\n";
        return consola::salidaArchivo;
    }
    return consola::salidaBien;
}
