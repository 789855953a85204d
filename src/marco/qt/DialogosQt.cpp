// SPDX-License-Identifier: GPL-3.0-or-later
#include "marco/qt/DialogosQt.h"
#include "marco/qt/ModuloImpresion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace marco {

QString conExtension(const QString& ruta, const QString& extension)
{
    if (ruta.isEmpty() || ruta.endsWith(extension, Qt::CaseInsensitive))
        return ruta;
    return ruta + extension;
}

namespace {

// The file list of Qt's dialog writes sizes and dates in the environment's
// locale and "Folder" in English whatever the translation: here they follow
// the program's own locale, so the list reads in Spanish in any environment.
class ListaArchivosEnEspanol : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& i, int rol) const override
    {
        const auto* archivos = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (rol != Qt::DisplayRole || !archivos || !i.isValid())
            return QIdentityProxyModel::data(i, rol);
        const QModelIndex origen = mapToSource(i);
        switch (i.column()) {
        case columnaTamano:
            if (!archivos->isDir(origen))
                return QLocale().formattedDataSize(archivos->size(origen));
            break;
        case columnaTipo:
            if (archivos->isDir(origen))
                return QStringLiteral("Carpeta");
            break;
        case columnaFecha: return QLocale().toString(archivos->lastModified(origen), QLocale::ShortFormat);
        default: break;
        }
        return QIdentityProxyModel::data(i, rol);
    }

    QVariant headerData(int seccion, Qt::Orientation orientacion, int rol) const override
    {
        static const char* const titulos[] = {"Nombre", "Tamaño", "Tipo", "Última modificación"};
        if (orientacion == Qt::Horizontal && rol == Qt::DisplayRole && seccion >= 0 && seccion < 4)
            return QString::fromUtf8(titulos[seccion]);
        return QIdentityProxyModel::headerData(seccion, orientacion, rol);
    }

private:
    // The columns of Qt's file system model.
    static constexpr int columnaTamano = 1;
    static constexpr int columnaTipo = 2;
    static constexpr int columnaFecha = 3;
};

// Types and icons of the file list from the name alone. Qt's own provider
// looks into every file whose name says nothing, and a file like /proc/kmsg
// then holds the window for good in a read that never returns.
class IconosPorNombre : public QFileIconProvider {
public:
    IconosPorNombre() { setOptions(DontUseCustomDirectoryIcons); }

    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QFileIconProvider::icon(Folder);
        const QMimeType tipo = tipoPorNombre(info);
        const QIcon generico = QIcon::fromTheme(tipo.genericIconName(), QFileIconProvider::icon(File));
        return QIcon::fromTheme(tipo.iconName(), generico);
    }
    using QFileIconProvider::icon;

    QString type(const QFileInfo& info) const override
    {
        if (info.isDir())
            return QStringLiteral("Carpeta");
        const QMimeType tipo = tipoPorNombre(info);
        if (tipo.isDefault())
            return QStringLiteral("Archivo");
        return tipo.comment().isEmpty() ? tipo.name() : tipo.comment();
    }

private:
    QMimeType tipoPorNombre(const QFileInfo& info) const
    {
        return tipos.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }
    QMimeDatabase tipos;
};

// Qt's own dialog, so that its labels can be given in Spanish even when no
// translation of Qt is installed.
void prepararDialogoArchivo(QFileDialog& d, bool guardar, const DatosDialogos& datos)
{
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    // One provider for every dialog: the file list keeps using it from its own thread.
    static IconosPorNombre iconos;
    d.setIconProvider(&iconos);
    d.setProxyModel(new ListaArchivosEnEspanol(&d));
    d.setNameFilter(datos.filtro);
    d.setDefaultSuffix(datos.extension.mid(1));
    d.setLabelText(QFileDialog::LookIn, QStringLiteral("Buscar en:"));
    d.setLabelText(QFileDialog::FileName, QStringLiteral("Nombre de archivo:"));
    d.setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    d.setLabelText(QFileDialog::Accept, guardar ? QStringLiteral("Guardar") : QStringLiteral("Abrir"));
    d.setLabelText(QFileDialog::Reject, QStringLiteral("Cancelar"));
}

// A warning with "Sí" and "No", and "Cancelar" when `cancelable`; Escape
// answers with the last of them.
Respuesta preguntar(QWidget* padre, const QString& titulo, const QString& texto, bool cancelable, Respuesta porOmision)
{
    QMessageBox caja(QMessageBox::Warning, titulo, texto, QMessageBox::NoButton, padre);
    QPushButton* si = caja.addButton(QStringLiteral("&Sí"), QMessageBox::YesRole);
    QPushButton* no = caja.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    QPushButton* cancelar = cancelable ? caja.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole) : nullptr;
    caja.setDefaultButton(porOmision == Respuesta::si ? si : no);
    caja.setEscapeButton(cancelar ? cancelar : no);
    caja.exec();
    if (caja.clickedButton() == si)
        return Respuesta::si;
    if (caja.clickedButton() == no || !cancelar)
        return Respuesta::no;
    return Respuesta::cancelar;
}

const QString filtroPDF = QStringLiteral("Documento PDF (*.pdf)");
const QString filtroCarpeta = QStringLiteral("Carpeta de imágenes PNG (paso-*.png pasos.txt)");

// A save dialog that also takes a folder: with the folder type, the name typed
// (or, with none, the folder shown) is the answer, new or existing, where Qt's
// dialog would only step into an existing one.
class DialogoSalidaPasos : public QFileDialog {
public:
    DialogoSalidaPasos(QWidget* padre, const DatosDialogos& datos)
        : QFileDialog(padre, QStringLiteral("Exportar ejecución"))
    {
        prepararDialogoArchivo(*this, true, datos);
        setAcceptMode(QFileDialog::AcceptSave);
        setFileMode(QFileDialog::AnyFile);
        setOption(QFileDialog::DontConfirmOverwrite, true);
        setNameFilters({filtroPDF, filtroCarpeta});
        setDefaultSuffix(QStringLiteral("pdf"));
        connect(this, &QFileDialog::filterSelected, this, [this](const QString& filtro) {
            const bool carpeta = filtro == filtroCarpeta;
            paginaDePDF(!carpeta);
            setDefaultSuffix(carpeta ? QString() : QStringLiteral("pdf"));
            // The name follows the type: "clase.pdf" and the folder "clase".
            QString nombre = nombreEscrito;
            if (carpeta && nombre.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
                nombre.chop(4);
            else if (!carpeta && !nombre.isEmpty() && !nombre.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
                nombre += QLatin1String(".pdf");
            selectFile(nombre);
            nombreEscrito = nombre;
        });
    }

    void proponer(const QString& nombre)
    {
        nombreEscrito = nombre;
        selectFile(nombre);
    }
    bool carpeta() const { return selectedNameFilter() == filtroCarpeta; }
    QString elegida;

    // The handout's choices under the name and the type, as `inicial` has them.
    void ofrecerOpciones(const OpcionesCuadernillo& inicial)
    {
        auto* rejilla = qobject_cast<QGridLayout*>(layout());
        if (rejilla == nullptr)
            return;
        auto* fila = new QHBoxLayout;
        auto* etiqueta = new QLabel(QStringLiteral("Pasos por &página:"), this);
        porPagina = new QComboBox(this);
        porPagina->setObjectName(QStringLiteral("pasosPorPagina"));
        for (const int n : {1, 2, 4, 6})
            porPagina->addItem(QString::number(n), n);
        porPagina->setCurrentIndex(std::max(0, porPagina->findData(inicial.porPagina)));
        etiqueta->setBuddy(porPagina);
        soloClave = new QCheckBox(QStringLiteral("Solo los pasos &clave"), this);
        soloClave->setObjectName(QStringLiteral("soloPasosClave"));
        soloClave->setToolTip(
            QStringLiteral("Los pasos que dan una etiqueta nueva o anotan una equivalencia, y la espera final"));
        soloClave->setChecked(inicial.soloClave);
        conAlgoritmo = new QCheckBox(QStringLiteral("Con el &algoritmo"), this);
        conAlgoritmo->setObjectName(QStringLiteral("conAlgoritmo"));
        conAlgoritmo->setToolTip(QStringLiteral("El pseudocódigo junto a cada paso, con sus líneas resaltadas"));
        conAlgoritmo->setChecked(inicial.conAlgoritmo);
        fila->addWidget(etiqueta);
        fila->addWidget(porPagina);
        fila->addSpacing(12);
        fila->addWidget(soloClave);
        fila->addWidget(conAlgoritmo);
        fila->addStretch();
        rejilla->addLayout(fila, rejilla->rowCount(), 0, 1, rejilla->columnCount());
        paginaDePDF(!carpeta());
    }

    // What was chosen; a folder has one picture per step, the window's own.
    OpcionesCuadernillo opciones() const
    {
        OpcionesCuadernillo o;
        if (porPagina == nullptr)
            return o;
        o.soloClave = soloClave->isChecked();
        if (!carpeta()) {
            o.porPagina = porPagina->currentData().toInt();
            o.conAlgoritmo = conAlgoritmo->isChecked();
        }
        return o;
    }

    void accept() override
    {
        const QStringList archivos = selectedFiles();
        if (!archivos.isEmpty())
            nombreEscrito = QFileInfo(archivos.constFirst()).fileName();
        if (carpeta() && !archivos.isEmpty()) {
            const QFileInfo info(archivos.constFirst());
            if (!info.exists() || info.isDir()) {
                elegida = info.absoluteFilePath();
                QDialog::accept();
                return;
            }
        }
        QFileDialog::accept();
        if (result() == QDialog::Accepted && !selectedFiles().isEmpty())
            elegida = selectedFiles().constFirst();
    }

private:
    void paginaDePDF(bool pdf)
    {
        if (porPagina != nullptr) {
            porPagina->setEnabled(pdf);
            conAlgoritmo->setEnabled(pdf);
        }
    }

    QString nombreEscrito;
    QComboBox* porPagina = nullptr;
    QCheckBox* soloClave = nullptr;
    QCheckBox* conAlgoritmo = nullptr;
};

// A folder that already holds the pictures or the text of a handout.
bool tienePasos(const QString& carpeta)
{
    const QDir d(carpeta);
    return d.exists(QStringLiteral("pasos.txt"))
           || !d.entryList({QStringLiteral("paso-*.png")}, QDir::Files | QDir::Hidden).isEmpty();
}

} // namespace

QString DialogosQt::archivoAbrir(QWidget* padre, const QString& carpeta)
{
    QFileDialog d(padre, QStringLiteral("Abrir"));
    prepararDialogoArchivo(d, false, datos);
    if (!datos.filtrosAbrir.isEmpty())
        d.setNameFilter(datos.filtrosAbrir);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    if (!carpeta.isEmpty())
        d.setDirectory(carpeta);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    return d.selectedFiles().constFirst();
}

namespace {

// The extensions named by a filter list, "Tipo (*.x);;Otro (*.y)" gives x and y.
QStringList extensionesDe(const QString& filtros)
{
    QStringList extensiones;
    for (const QString& filtro : filtros.split(QStringLiteral(";;"))) {
        const qsizetype desde = filtro.indexOf(QLatin1String("(*."));
        const qsizetype hasta = filtro.indexOf(QLatin1Char(')'), desde);
        if (desde >= 0 && hasta > desde)
            extensiones << filtro.mid(desde + 3, hasta - desde - 3).toLower();
    }
    return extensiones;
}

// A save dialog of `d`'s kind, asked again until the name is new or the user
// lets it be replaced. `completar` gives the name its extension.
QString rutaParaEscribir(QWidget* padre, const QString& titulo, const QString& propuesto,
                         const std::function<void(QFileDialog&)>& preparar,
                         const std::function<QString(const QFileDialog&)>& completar)
{
    QString inicial = propuesto;
    for (;;) {
        QFileDialog d(padre, titulo);
        preparar(d);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        // Asked below, in Spanish, about the name with its extension.
        d.setOption(QFileDialog::DontConfirmOverwrite, true);
        const QFileInfo info(inicial);
        if (info.isAbsolute())
            d.setDirectory(info.absolutePath());
        // The type shown is the one of the name proposed.
        for (const QString& filtro : d.nameFilters())
            if (extensionesDe(filtro).contains(info.suffix().toLower())) {
                d.selectNameFilter(filtro);
                break;
            }
        d.selectFile(info.fileName());
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
            return {};
        const QString ruta = completar(d);
        if (!QFileInfo::exists(ruta))
            return ruta;
        const QString pregunta =
            QStringLiteral("«%1» ya existe.\n¿Desea reemplazarlo?").arg(QDir::toNativeSeparators(ruta));
        if (preguntar(padre, titulo, pregunta, false, Respuesta::no) == Respuesta::si)
            return ruta;
        inicial = ruta;
    }
}

} // namespace

QString DialogosQt::archivoGuardar(QWidget* padre, const QString& propuesto)
{
    return rutaParaEscribir(
        padre, QStringLiteral("Guardar como"), propuesto,
        [this](QFileDialog& d) { prepararDialogoArchivo(d, true, datos); },
        [this](const QFileDialog& d) { return conExtension(d.selectedFiles().constFirst(), datos.extension); });
}

QString DialogosQt::archivoExportar(QWidget* padre, const QString& titulo, const QString& filtros,
                                    const QString& propuesto)
{
    const QStringList extensiones = extensionesDe(filtros);
    return rutaParaEscribir(
        padre, titulo, propuesto,
        [&](QFileDialog& d) {
            prepararDialogoArchivo(d, true, datos);
            d.setNameFilter(filtros);
            d.setDefaultSuffix({});
            d.setLabelText(QFileDialog::Accept, QStringLiteral("Exportar"));
        },
        [&](const QFileDialog& d) {
            const QString ruta = d.selectedFiles().constFirst();
            if (extensiones.contains(QFileInfo(ruta).suffix().toLower()))
                return ruta;
            // No extension of these types: the one of the type chosen.
            const QStringList elegida = extensionesDe(d.selectedNameFilter());
            return elegida.isEmpty() ? ruta : ruta + QLatin1Char('.') + elegida.constFirst();
        });
}

Respuesta DialogosQt::preguntarGuardar(QWidget* padre, const QString& nombreDocumento)
{
    return preguntar(padre, datos.titulo, QStringLiteral("¿Desea guardar los cambios de «%1»?").arg(nombreDocumento),
                     true, Respuesta::si);
}

bool DialogosQt::confirmar(QWidget* padre, const QString& texto)
{
    return preguntar(padre, datos.titulo, texto, false, Respuesta::si) == Respuesta::si;
}

void DialogosQt::mensaje(QWidget* padre, const QString& texto)
{
    QMessageBox caja(QMessageBox::Warning, datos.titulo, texto, QMessageBox::NoButton, padre);
    caja.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    caja.exec();
}

void DialogosQt::acercaDe(QWidget* padre)
{
    QDialog d(padre);
    d.setWindowTitle(datos.tituloAcercaDe);
    d.setObjectName(QStringLiteral("dialogoAcercaDe"));

    auto* icono = new QLabel;
    icono->setPixmap(datos.iconoAcercaDe.pixmap(32, 32));
    icono->setAlignment(Qt::AlignTop);
    auto* texto = new QLabel(datos.textoAcercaDe);
    texto->setWordWrap(true);
    texto->setMinimumWidth(280);

    auto* botones = new QDialogButtonBox;
    botones->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole);
    QObject::connect(botones, &QDialogButtonBox::accepted, &d, &QDialog::accept);

    auto* fila = new QHBoxLayout;
    fila->addWidget(icono);
    fila->addWidget(texto, 1);
    auto* columna = new QVBoxLayout(&d);
    columna->addLayout(fila);
    columna->addWidget(botones);
    d.setFixedSize(d.sizeHint());
    d.exec();
}

namespace {

QString elegirSalidaPasos(QWidget* padre, const QString& propuesto, const DatosDialogos& datos,
                          OpcionesCuadernillo* opciones)
{
    QString inicial = propuesto;
    bool enCarpeta = false;
    for (;;) {
        DialogoSalidaPasos d(padre, datos);
        if (opciones != nullptr)
            d.ofrecerOpciones(*opciones);
        const QFileInfo info(inicial);
        if (info.isAbsolute())
            d.setDirectory(info.absolutePath());
        if (enCarpeta)
            d.selectNameFilter(filtroCarpeta);
        d.proponer(info.fileName());
        if (d.exec() != QDialog::Accepted || d.elegida.isEmpty())
            return {};
        enCarpeta = d.carpeta();
        if (opciones != nullptr)
            *opciones = d.opciones();
        const QString ruta = enCarpeta ? d.elegida : conExtension(d.elegida, QStringLiteral(".pdf"));
        const QFileInfo elegido(ruta);
        QString pregunta;
        if (!enCarpeta && elegido.exists())
            pregunta = QStringLiteral("«%1» ya existe.\n¿Desea reemplazarlo?");
        else if (enCarpeta && elegido.isDir() && tienePasos(ruta))
            pregunta = QStringLiteral("«%1» ya tiene los pasos de otra ejecución.\n¿Desea reemplazarlos?");
        if (pregunta.isEmpty())
            return ruta;
        pregunta = pregunta.arg(QDir::toNativeSeparators(ruta));
        if (preguntar(padre, QStringLiteral("Exportar ejecución"), pregunta, false, Respuesta::no) == Respuesta::si)
            return ruta;
        inicial = ruta;
    }
}

} // namespace

bool DialogosQt::imprimir(QWidget* padre, QPrinter& impresora)
{
    // Only a printer the module made reaches here: the module is loaded.
    const ModuloImpresion* modulo = moduloImpresion();
    return modulo && modulo->dialogoImprimir(padre, impresora, QStringLiteral("Imprimir"));
}

QString DialogosQt::salidaPasos(QWidget* padre, const QString& propuesto)
{
    return elegirSalidaPasos(padre, propuesto, datos, nullptr);
}

QString DialogosQt::salidaCuadernillo(QWidget* padre, const QString& propuesto, OpcionesCuadernillo& opciones)
{
    return elegirSalidaPasos(padre, propuesto, datos, &opciones);
}

} // namespace marco
