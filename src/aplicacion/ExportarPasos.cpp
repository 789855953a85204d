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
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/statfs.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <ostream>
#include <vector>

#include "aplicacion/AplicacionDibujo.h"
#include "aplicacion/LienzoExportacion.h"
#include "consola/EnsayoEjecucion.h"
#include "consola/VentanaAutomatica.h"
#include "documento/EscrituraSegura.h"
#include "documento/TextosArchivo.h"
#include "documento/VedDoc.h"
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
QString desdeSistema(const std::string& ruta) { return QFile::decodeName(QByteArray::fromStdString(ruta)); }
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

// The same file under two names (or the input image among the outputs).
bool mismoArchivo(const std::string& a, const std::string& b)
{
    struct stat x {};
    struct stat y {};
    return !a.empty() && !b.empty() && ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev
           && x.st_ino == y.st_ino;
}

std::string noSeEscribe(const std::string& ruta, const std::string& por)
{
    return "no se puede escribir " + citar(ruta) + ": " + por;
}

// The pages of a PDF: one per press, made in memory and written as a whole by
// the same safe save as every other file, once the last page is done.
class EscritorPDF {
public:
    bool abrir(const std::string& salida, const QString& pie, const std::string& intocable, std::string& error)
    {
        ruta = salida;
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
        if (!QFileInfo(desdeSistema(salida)).dir().exists()) {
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
        return true;
    }

    bool pagina(int numero, int total, const std::string& texto, const QImage& imagen, std::string& error)
    {
        if (numero > 1 && !pdf->newPage()) {
            error = noSeEscribe(ruta, "no se puede añadir una página");
            return false;
        }
        dibujar(numero, total, texto, imagen);
        return true;
    }

    bool cerrar(std::string& error)
    {
        pintor.end();
        pdf.reset();
        memoria.close();
        archivos::FalloEscritura fallo;
        if (!archivos::escribirArchivo(ruta, bytes.constData(), static_cast<std::size_t>(bytes.size()), fallo,
                                       entrada)) {
            error = noSeEscribe(ruta, archivos::motivoEscritura(fallo));
            return false;
        }
        return true;
    }

private:
    // The picture at the top, as large as the page allows, and under it the
    // step's number and sentence; at the foot, which image and which labeling.
    // A very long sentence gets smaller type so that the picture keeps at
    // least half of the page.
    void dibujar(int numero, int total, const std::string& texto, const QImage& imagen)
    {
        const QRect area(QPoint(0, 0), QSize(pdf->width(), pdf->height()));
        const QString titulo = QStringLiteral("Paso %1 de %2").arg(numero).arg(total);
        const QString cuerpo = QString::fromStdString(texto);
        QFont letraTitulo(QStringLiteral("Sans Serif"));
        letraTitulo.setStyleHint(QFont::SansSerif);
        letraTitulo.setPointSizeF(14);
        letraTitulo.setBold(true);
        QFont letraCuerpo = letraTitulo;
        letraCuerpo.setBold(false);

        QFont letraPie = letraCuerpo;
        letraPie.setPointSizeF(8);

        const int hueco = area.height() / 40;
        const int altoTitulo = QFontMetrics(letraTitulo, pdf.get()).height();
        const int altoPie = textoPie.isEmpty() ? 0 : QFontMetrics(letraPie, pdf.get()).height() + hueco / 2;
        constexpr int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
        int altoCuerpo = 0;
        for (double puntos = 12;; puntos -= 1) {
            letraCuerpo.setPointSizeF(puntos);
            altoCuerpo = QFontMetrics(letraCuerpo, pdf.get())
                             .boundingRect(QRect(0, 0, area.width(), area.height() * 100), flags, cuerpo)
                             .height();
            if (area.height() - altoTitulo - altoCuerpo - altoPie - 2 * hueco >= area.height() / 2 || puntos <= 6)
                break;
        }
        const int altoImagen = std::max(1, area.height() - altoTitulo - altoCuerpo - altoPie - 2 * hueco);
        const double escala = std::min(double(area.width()) / imagen.width(), double(altoImagen) / imagen.height());
        const int w = int(imagen.width() * escala), h = int(imagen.height() * escala);
        const QRect destino(area.left(), area.top(), w, h);
        // Kept pixel for pixel: a lossy picture would blur the thin grid lines and the label digits.
        pintor.setRenderHint(QPainter::LosslessImageRendering);
        pintor.drawImage(destino, imagen);

        int y = destino.bottom() + hueco;
        pintor.setPen(Qt::black);
        pintor.setFont(letraTitulo);
        pintor.drawText(QRect(area.left(), y, area.width(), altoTitulo), Qt::AlignLeft | Qt::AlignTop, titulo);
        y += altoTitulo + hueco / 2;
        pintor.setFont(letraCuerpo);
        pintor.drawText(QRect(area.left(), y, area.width(), area.bottom() - altoPie - y + 1), flags, cuerpo);
        if (!textoPie.isEmpty()) {
            pintor.setPen(QColor(100, 100, 100));
            pintor.setFont(letraPie);
            pintor.drawText(area, Qt::AlignRight | Qt::AlignBottom, textoPie);
        }
    }

    std::string ruta;
    std::string entrada;
    QString textoPie;
    QByteArray bytes;
    QBuffer memoria;
    std::unique_ptr<QPdfWriter> pdf;
    QPainter pintor; // ends before the writer and the memory go
};

// A folder of pictures and pasos.txt. Everything is written into a hidden
// folder beside (or inside) the target first; a new target is that folder
// renamed, an existing one receives the files one rename each, and pictures of
// an earlier, longer handout there are removed, so the folder always holds one
// picture per press of this run.
class EscritorCarpeta {
public:
    bool abrir(const std::string& salida, const std::string& intocable, std::string& error)
    {
        ruta = salida;
        entrada = intocable;
        const QFileInfo info(desdeSistema(salida));
        destino = info.absoluteFilePath();
        existente = info.exists();
        if (existente && !info.isDir()) {
            error = noSeEscribe(salida, "no es una carpeta");
            return false;
        }
        // What would stop the handout at its end is told before the run.
        if (existente) {
            for (const QFileInfo& f :
                 QDir(destino).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                if (esDeUnCuaderno(f.fileName()) && !comprobar(f, error))
                    return false;
        }
        const QString sitio = existente ? destino : info.absolutePath();
        if (!existente && !QFileInfo(sitio).isDir()) {
            error = noSeEscribe(salida,
                                "la carpeta " + citar(aSistema(QDir::toNativeSeparators(sitio))) + " no existe");
            return false;
        }
        errno = 0;
        aparte = std::make_unique<QTemporaryDir>(QDir(sitio).filePath(QStringLiteral(".ved-pasos-XXXXXX")));
        if (!aparte->isValid()) {
            error = noSeEscribe(salida, motivo(errno));
            return false;
        }
        return true;
    }

    bool imagen(const std::string& nombre, const QImage& img, std::string& error)
    {
        const QString archivo = aparte->filePath(QString::fromStdString(nombre));
        // A picture of a few hundred colours is written with a palette: the
        // same pixels, in a third of the time and space. More colours (never
        // drawn so far) would be approximated there, so they keep full colour.
        QImage guardada = img.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
        if (guardada.convertToFormat(img.format()) != img)
            guardada = img;
        errno = 0;
        if (!guardada.save(archivo, "PNG")) {
            error = noSeEscribe(ruta, motivo(errno));
            return false;
        }
        nombres.push_back(QString::fromStdString(nombre));
        return true;
    }

    bool texto(const std::string& nombre, const std::string& contenido, std::string& error)
    {
        QFile archivo(aparte->filePath(QString::fromStdString(nombre)));
        errno = 0;
        if (!archivo.open(QIODevice::WriteOnly)) {
            error = noSeEscribe(ruta, motivo(errno));
            return false;
        }
        const auto largo = static_cast<qint64>(contenido.size());
        if (archivo.write(contenido.data(), largo) != largo || !archivo.flush()) {
            error = noSeEscribe(ruta, motivo(errno));
            return false;
        }
        archivo.close();
        nombres.push_back(QString::fromStdString(nombre));
        return true;
    }

    bool cerrar(std::string& error)
    {
        if (!existente) {
            // The hidden folder was made for the owner only; the handout gets the usual rights.
            const mode_t mascara = ::umask(0);
            ::umask(mascara);
            ::chmod(QFile::encodeName(aparte->path()).constData(), 0777 & ~mascara);
            if (::rename(QFile::encodeName(aparte->path()).constData(), QFile::encodeName(destino).constData()) != 0) {
                error = noSeEscribe(ruta, errno == EEXIST || errno == ENOTEMPTY ? "ya existe" : motivo(errno));
                return false;
            }
            aparte->setAutoRemove(false);
            return true;
        }
        const QDir carpeta(destino);
        for (const QString& n : nombres) {
            const QFileInfo previo(carpeta.filePath(n));
            if (previo.exists() && !comprobar(previo, error))
                return false;
        }
        for (const QString& n : nombres) {
            const QByteArray de = QFile::encodeName(aparte->filePath(n));
            const QByteArray a = QFile::encodeName(carpeta.filePath(n));
            if (::rename(de.constData(), a.constData()) != 0) {
                error = noSeEscribe(ruta, motivo(errno));
                return false;
            }
        }
        for (const QFileInfo& f : carpeta.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
            if (esDeUnCuaderno(f.fileName()) && !nombres.contains(f.fileName())
                && !mismoArchivo(aSistema(f.filePath()), entrada))
                QFile::remove(f.filePath());
        }
        return true;
    }

private:
    // The names a handout writes: pasos.txt and paso-001.png, … (more digits past 999).
    static bool esDeUnCuaderno(const QString& nombre)
    {
        static const QRegularExpression imagenDePaso(QStringLiteral("^paso-[0-9]{3,}\\.png$"));
        return nombre == QLatin1String("pasos.txt") || imagenDePaso.match(nombre).hasMatch();
    }

    // A file of an earlier handout may be replaced: a regular file that is not the input image.
    bool comprobar(const QFileInfo& previo, std::string& error) const
    {
        const std::string n = previo.fileName().toStdString();
        if (!previo.isFile()) {
            error = noSeEscribe(ruta, citar(n) + " ya existe y no es un archivo normal");
            return false;
        }
        if (mismoArchivo(aSistema(previo.filePath()), entrada)) {
            error = noSeEscribe(ruta, citar(n) + " es la imagen de entrada");
            return false;
        }
        return true;
    }

    std::string ruta;
    std::string entrada;
    QString destino;
    bool existente = false;
    std::unique_ptr<QTemporaryDir> aparte;
    QStringList nombres;
};

bool enCurso = false;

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

    consola::VentanaAutomatica ventana(nullptr, ejecucion.pantalla);
    CVedView vista(doc, ventana);
    // Every step is a page, so every wait is passed with "Paso siguiente".
    LienzoExportacion lienzo(ventana, vista, ids::pasoSiguiente);

    UltimoPaso paso;
    vista.asignarObservador(&paso);
    bool detenido = false;
    auto entregar = [&] {
        if (!paso.pendiente || detenido)
            return;
        paso.pendiente = false;
        lienzo.repintarSiHaceFalta();
        if (!alPaso(paso.numero, paso.texto, lienzo.imagen())) {
            detenido = true;
            vista.abandonar();
        }
    };
    ventana.alEsperar = entregar;

    // The toolbar road a user takes: labeling, the adjacency, the representation, then the first press.
    vista.ejecutar(ids::etiquetar);
    if (!ejecucion.adyacencia4)
        vista.ejecutar(ids::adyacencia);
    vista.ejecutar(comando);
    lienzo.repintarSiHaceFalta();
    vista.ejecutar(ids::pasoSiguiente);
    entregar(); // what the press that ended the final hold shows
    return detenido ? -1 : paso.numero;
}

std::string lineaPaso(int numero, const std::string& texto)
{
    return "Paso " + std::to_string(numero) + ": " + texto + '\n';
}

bool esPDF(const std::string& salida)
{
    return desdeSistema(salida).endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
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
    const bool pdf = esPDF(salida);
    EscritorPDF paginas;
    EscritorCarpeta carpeta;
    const bool abiertos = pdf ? paginas.abrir(salida, QString::fromStdString(ejecucion.titulo), intocable, r.error)
                              : carpeta.abrir(salida, intocable, r.error);
    if (!abiertos)
        return r;

    // "Paso N de M" needs M before the first page: the dry run counts the
    // presses and words them, then the run with pictures writes.
    std::vector<std::string> textos;
    if (consola::comandoDeAlgoritmo(ejecucion.modo) != 0) {
        CVedDoc elegido;
        elegido.imagen = original.imagen;
        elegido.modo = ejecucion.modo;
        elegido.adyacencia4 = ejecucion.adyacencia4 ? 1 : 0;
        for (const EventoPaso& evento : consola::ensayarEjecucion(elegido, ejecucion.pantalla))
            textos.push_back(descripcion::describir(evento));
    }
    const int total = static_cast<int>(textos.size());
    if (total == 0) {
        r.error = noSeEscribe(salida, "el etiquetado no ha mostrado ningún paso");
        return r;
    }

    std::string lineas;
    const int hechos = recorrer(original, ejecucion, [&](int numero, const std::string& texto, const QImage& img) {
        if (numero > total || texto != textos[numero - 1]) {
            r.error = noSeEscribe(salida, "el etiquetado no se ha repetido igual");
            return false;
        }
        lineas += lineaPaso(numero, texto);
        const bool escrito = pdf ? paginas.pagina(numero, total, texto, img, r.error)
                                 : carpeta.imagen(nombreImagen(numero, total), img, r.error);
        if (!escrito)
            return false;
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
    r.pasos = total;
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

    const QString ruta = dialogos.salidaPasos(padre, propuesto);
    if (ruta.isEmpty())
        return;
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
    const Ejecucion ejecucion{doc.modo, doc.adyacencia4 == 1, pantalla,
                              titulo(nombreDocumento, doc.modo, doc.adyacencia4 == 1)};
    const Resultado r = exportar(
        doc, ejecucion, aSistema(ruta),
        [&progreso](int hechos, int total) {
            progreso.setMaximum(total);
            progreso.setValue(hechos);
            return !progreso.wasCanceled();
        },
        doc.ruta());
    progreso.close();
    if (!r.bien && !r.cancelado) {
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
    // The file first: a file that cannot be used needs no graphics at all.
    CVedDoc doc;
    if (!consola::abrirImagen(doc, orden.archivo, errores))
        return consola::salidaArchivo;

    // Pictures need fonts and painting, which need a GUI application.
    const AplicacionDibujo aplicacion(argc, argv, "no se pueden dibujar los pasos", errores);
    if (!aplicacion.lista())
        return consola::salidaLlamada;

    const marco::Tamano pantalla = orden.disposicionGrande ? pantallas::grande : pantallas::pequena;
    const QString nombre = QFileInfo(QFile::decodeName(QByteArray::fromStdString(orden.archivo))).fileName();
    const pasos::Ejecucion ejecucion{orden.algoritmo, orden.adyacencia4, pantalla,
                                     pasos::titulo(nombre, orden.algoritmo, orden.adyacencia4)};
    const pasos::Resultado r = pasos::exportar(doc, ejecucion, orden.salida, {}, orden.archivo);
    if (!r.bien) {
        errores << "ved: " << r.error << ".\n";
        return consola::salidaArchivo;
    }
    return consola::salidaBien;
}
