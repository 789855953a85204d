// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ExportarPasos.h"
#include "vista/Pantallas.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QProgressDialog>

#include <sys/stat.h>
#include <sys/statfs.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <ostream>
#include <vector>

#include "aplicacion/ExportarArranque.h"
#include "aplicacion/ExportarAviso.h"
#include "aplicacion/ExportarCarpeta.h"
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

// Why a file could not be created, worded as the other saves word it.
std::string motivo(int error)
{
    if (error == 0)
        return "no se ha podido escribir";
    archivos::FalloEscritura fallo;
    fallo.numeroError = error;
    return archivos::motivoEscritura(fallo);
}

// What an existing path leads to (through links); normal also when nothing is there yet.
marco::TipoArchivo tipoDe(const std::string& ruta)
{
    struct stat info {};
    if (::stat(ruta.c_str(), &info) != 0)
        return marco::TipoArchivo::normal;
    struct statfs sistema {};
    const long tipo = ::statfs(ruta.c_str(), &sistema) == 0 ? static_cast<long>(sistema.f_type) : 0;
    return marco::tipoArchivo(info.st_mode, tipo);
}

std::string carpetaDe(const std::string& ruta)
{
    const auto barra = ruta.rfind('/');
    if (barra == std::string::npos)
        return ".";
    return barra == 0 ? "/" : ruta.substr(0, barra);
}

std::string noSeEscribe(const std::string& ruta, const std::string& por)
{
    return "no se puede escribir " + citar(ruta) + ": " + por;
}

// The pages of a PDF: one per press, made in memory and written as a whole by
// the same safe save as every other file, once the last page is done.
class EscritorPDF {
public:
    bool abrir(const std::string& salida, const QString& pie, const std::string& intocable, int pasosPorPagina,
               int modoCodigo, std::string& error)
    {
        ruta = salida;
        porPagina = pasosPorPagina;
        modo = modoCodigo;
        entrada = intocable;
        textoPie = pie;
        // What the save would refuse is told before the run, not after it.
        if (const marco::TipoArchivo tipo = tipoDe(salida); tipo != marco::TipoArchivo::normal) {
            archivos::FalloEscritura fallo;
            fallo.motivo = archivos::FalloEscritura::Motivo::noNormal;
            fallo.tipo = tipo;
            error = noSeEscribe(salida, archivos::motivoEscritura(fallo));
            return false;
        }
        struct stat carpeta {};
        if (::stat(carpetaDe(salida).c_str(), &carpeta) != 0 || !S_ISDIR(carpeta.st_mode)) {
            error = noSeEscribe(salida, motivo(ENOENT));
            return false;
        }
        memoria.setBuffer(&bytes);
        memoria.open(QIODevice::WriteOnly);
        pdf = std::make_unique<QPdfWriter>(&memoria);
        pdf->setCreator(QStringLiteral("Ved"));
        pdf->setTitle(pie.isEmpty() ? QStringLiteral("Pasos del etiquetado") : pie);
        pdf->setResolution(300);
        // The picture is wider than high: a landscape page gives it the most room.
        pdf->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                                       QPageLayout::Millimeter));
        if (!pintor.begin(pdf.get())) {
            error = noSeEscribe(salida, "no se puede crear el PDF");
            return false;
        }
        medir();
        return true;
    }

    // Step `numero` as the `indice`-th (from 0) of the handout; `encendidas`, the lines it lit.
    bool pagina(int indice, int numero, int total, const std::string& texto, const std::vector<int>& encendidas,
                LienzoExportacion& lienzo, std::string& error)
    {
        const int enPagina = indice % porPagina;
        if (indice > 0 && enPagina == 0 && !pdf->newPage()) {
            error = noSeEscribe(ruta, "no se puede añadir una página");
            return false;
        }
        const QRect hoja(QPoint(0, 0), QSize(pdf->width(), pdf->height()));
        if (porPagina == 1 && modo == 0) {
            dibujar(hoja, altoPie, numero, total, texto, lienzo);
            pie(hoja);
            return true;
        }
        QRect celda = celdaDePagina(hoja.adjusted(0, 0, 0, -altoPie), porPagina, enPagina, hueco);
        if (modo != 0) {
            // The procedure on the right, the step on the left, as a student reads them.
            const int anchoCodigo = celda.width() * 2 / 5;
            const QRect codigo(celda.right() - anchoCodigo + 1, celda.top(), anchoCodigo, celda.height());
            dibujarPseudocodigo(pintor, pdf.get(), codigo, modo, encendidas);
            celda.setRight(codigo.left() - hueco / 2);
        }
        std::string cuerpo = texto;
        if (modo != 0 && !encendidas.empty())
            cuerpo += "\n\nAlgoritmo: " + leccion::textoLineas(encendidas);
        dibujar(celda, 0, numero, total, cuerpo, lienzo);
        if (enPagina == 0)
            pie(hoja);
        return true;
    }

    bool cerrar(std::string& error)
    {
        pintor.end();
        pdf.reset();
        memoria.close();
        archivos::retirarTemporalesAbandonados(carpetaDe(ruta));
        // The last write is not cut by Ctrl+C: it acts once the PDF is in place.
        const archivos::SenalesEnEspera espera;
        archivos::FalloEscritura fallo;
        if (!archivos::escribirArchivo(ruta, bytes.constData(), static_cast<std::size_t>(bytes.size()), fallo,
                                       entrada)) {
            error = noSeEscribe(ruta, archivos::motivoEscritura(fallo));
            return false;
        }
        return true;
    }

private:
    // The picture at the top, across the page's width as far as its height
    // allows, drawn as lines and text so that it stays sharp; under it the
    // step's number and sentence; at the foot, which image and which
    // labeling. A very long sentence gets smaller type so that the picture
    // keeps at least half of the page.
    void dibujar(const QRect& area, int reservaPie, int numero, int total, const std::string& texto,
                 LienzoExportacion& lienzo)
    {
        const QString titulo = QStringLiteral("Paso %1 de %2").arg(numero).arg(total);
        const QString cuerpo = QString::fromStdString(texto);
        constexpr int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
        int altoCuerpo = 0;
        for (double puntos = puntosCuerpo;; puntos -= 1) {
            letraCuerpo.setPointSizeF(puntos);
            altoCuerpo = QFontMetrics(letraCuerpo, pdf.get())
                             .boundingRect(QRect(0, 0, area.width(), area.height() * 100), flags, cuerpo)
                             .height();
            if (area.height() - altoTitulo - altoCuerpo - reservaPie - 2 * hueco >= area.height() / 2 || puntos <= 6)
                break;
        }
        const int altoImagen = std::max(1, area.height() - altoTitulo - altoCuerpo - reservaPie - 2 * hueco);
        const QRectF destino = lienzo.dibujarEn(pintor, QRectF(area.left(), area.top(), area.width(), altoImagen));

        int y = int(destino.bottom()) + hueco;
        pintor.setPen(Qt::black);
        pintor.setFont(letraTitulo);
        pintor.drawText(QRect(area.left(), y, area.width(), altoTitulo), Qt::AlignLeft | Qt::AlignTop, titulo);
        y += altoTitulo + hueco / 2;
        pintor.setFont(letraCuerpo);
        pintor.drawText(QRect(area.left(), y, area.width(), area.bottom() - reservaPie - y + 1), flags, cuerpo);
    }

    void pie(const QRect& area)
    {
        if (!textoPie.isEmpty()) {
            pintor.setPen(QColor(100, 100, 100));
            pintor.setFont(letraPie);
            pintor.drawText(area, Qt::AlignRight | Qt::AlignBottom, textoPie);
        }
    }

    // The type and the gaps are the same on every page: measured once.
    void medir()
    {
        letraTitulo = QFont(QStringLiteral("Sans Serif"));
        letraTitulo.setStyleHint(QFont::SansSerif);
        // Several steps on a page take smaller type, so that their pictures keep the room.
        const double menos = porPagina == 1 ? 0 : porPagina == 2 ? 2 : porPagina == 4 ? 3 : 4;
        puntosCuerpo = 12 - menos;
        letraTitulo.setPointSizeF(14 - menos);
        letraTitulo.setBold(true);
        letraCuerpo = letraTitulo;
        letraCuerpo.setBold(false);
        letraPie = letraCuerpo;
        letraPie.setPointSizeF(8);
        hueco = pdf->height() / (porPagina == 1 ? 40 : 60);
        altoTitulo = QFontMetrics(letraTitulo, pdf.get()).height();
        altoPie = textoPie.isEmpty() ? 0 : QFontMetrics(letraPie, pdf.get()).height() + hueco / 2;
    }

    QFont letraTitulo, letraCuerpo, letraPie;
    int hueco = 0, altoTitulo = 0, altoPie = 0;
    double puntosCuerpo = 12;
    int porPagina = 1;
    int modo = 0; // the labeling whose pseudo-code stands beside each step; 0: none
    std::string ruta;
    std::string entrada;
    QString textoPie;
    QByteArray bytes;
    QBuffer memoria;
    std::unique_ptr<QPdfWriter> pdf;
    QPainter pintor; // ends before the writer and the memory go
};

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
                                              ejecucion.conAlgoritmo ? ejecucion.modo : 0, r.error)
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
                          const QString& nombreDocumento, const QString& propuesto)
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
                        titulo(nombreDocumento, doc.modo, doc.adyacencia4 == 1)};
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
    // The PDF's pages draw the view itself at the page's resolution: the numbers
    // are only in the pictures of a folder for now.
    if (orden.numeros && pasos::esPDF(orden.salida)) {
        errores << "ved: «--numeros» solo sirve, con «--exportar-pasos», para una carpeta de imágenes, no para un "
                   "PDF.\n";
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
