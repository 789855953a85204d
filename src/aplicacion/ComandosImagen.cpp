// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/ComandosImagen.h"
#include "aplicacion/ExportarAviso.h"

#include <QAction>
#include <QDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QMenu>
#include <QMenuBar>
#include <QRandomGenerator>
#include <QSpinBox>

#include <string>

#include "aplicacion/FormatosImagen.h"
#include "aplicacion/Formulario.h"
#include "aplicacion/ImagenConNumeros.h"
#include "aplicacion/MainFrm.h"
#include "aplicacion/OpcionesVer.h"
#include "aplicacion/PanelComponentes.h"
#include "aplicacion/Ved.h"
#include "documento/FuentesImagen.h"
#include "marco/qt/Dialogos.h"
#include "marco/qt/ImagenVista.h"
#include "marco/qt/VentanaQt.h"
#include "recursos.h"
#include "vista/VedView.h"

namespace {

QString desdeUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

int numeroEjemplos() { return std::min<int>(static_cast<int>(imagenes::ejemplos().size()), ids::maximoEjemplos); }

bool esEjemplo(int id) { return id >= ids::ejemplo1 && id < ids::ejemplo1 + numeroEjemplos(); }

// A menu title with its first letter that no item above took as its access key.
QString conTeclaDeAcceso(QString titulo, QString& usadas)
{
    titulo.replace(QLatin1Char('&'), QStringLiteral("&&"));
    for (qsizetype i = 0; i < titulo.size(); ++i) {
        const QChar letra = titulo[i].toLower();
        if (letra.isLetter() && !usadas.contains(letra) && titulo[i] != QLatin1Char('&')) {
            usadas += letra;
            titulo.insert(i, QLatin1Char('&'));
            return titulo;
        }
    }
    return titulo;
}

std::optional<ParametrosAleatoria> dialogoAleatoria(QWidget* padre, const ParametrosAleatoria& inicial)
{
    QDialog d(padre);
    d.setObjectName(QStringLiteral("dialogoAleatoria"));
    d.setWindowTitle(QStringLiteral("Imagen aleatoria"));
    auto* densidad = new QSpinBox;
    densidad->setObjectName(QStringLiteral("densidad"));
    densidad->setRange(5, 95);
    densidad->setSuffix(QStringLiteral(" %"));
    densidad->setValue(inicial.densidad);
    auto* semilla = new QSpinBox;
    semilla->setObjectName(QStringLiteral("semilla"));
    semilla->setRange(0, 999999999);
    semilla->setValue(static_cast<int>(inicial.semilla));
    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("&Densidad de objeto:"), densidad);
    campos->addRow(QStringLiteral("&Semilla:"), semilla);
    if (!pedirFormulario(d, campos))
        return std::nullopt;
    return ParametrosAleatoria{densidad->value(), static_cast<std::uint32_t>(semilla->value())};
}

const QString filtrosExportar =
    QStringLiteral("Imagen PBM (*.pbm);;Dibujo PNG (*.png);;Dibujo SVG (*.svg);;Documento PDF (*.pdf)");

} // namespace

ComandosImagen::ComandosImagen(CVedApp& unaApp, CMainFrame& marco, marco::Dialogos& unosDialogos)
    : QObject(&marco),
      pedirAleatoria(dialogoAleatoria),
      pedirRutaExportar([&unosDialogos](QWidget* padre, const QString& propuesto) {
          return unosDialogos.archivoExportar(padre, QStringLiteral("Exportar imagen"), filtrosExportar, propuesto);
      }),
      app(unaApp),
      marcoPrincipal(marco),
      dialogos(unosDialogos)
{
}

ComandosImagen::~ComandosImagen() = default;

void ComandosImagen::agregarEjemplos(QMenu* archivo, const Fabrica& fabrica)
{
    menuEjemplos = archivo->addMenu(QStringLiteral("&Ejemplos"));
    QMenu* menu = menuEjemplos;
    menu->setObjectName(QStringLiteral("menuEjemplos"));
    const auto& lista = imagenes::ejemplos();
    QString usadas;
    for (int i = 0; i < numeroEjemplos(); ++i) {
        const imagenes::Ejemplo& e = lista[static_cast<std::size_t>(i)];
        QString nombre = desdeUtf8(e.nombre);
        nombre[0] = nombre[0].toUpper();
        const QByteArray objeto = (QStringLiteral("accionEjemplo") + nombre).toLatin1();
        menu->addAction(fabrica(ids::ejemplo1 + i, conTeclaDeAcceso(desdeUtf8(e.titulo), usadas), objeto.constData(),
                                desdeUtf8(e.nota), {}));
    }
}

void ComandosImagen::agregarExportar(QMenu* archivo, const Fabrica& fabrica)
{
    archivo->addAction(
        fabrica(ids::exportarImagen, QStringLiteral("Exportar imagen..."), "accionExportarImagen",
                QStringLiteral("Guarda la imagen como PBM, o el dibujo de la ventana como PNG, SVG o PDF"),
                QStringLiteral("Exportar imagen")));
}

void ComandosImagen::crearMenuEdicion(QMenuBar* barra, const Fabrica& fabrica)
{
    QMenu* edicion = barra->addMenu(QStringLiteral("&Edición"));
    edicion->setObjectName(QStringLiteral("menuEdicion"));
    edicion->addAction(fabrica(ids::deshacer, QStringLiteral("&Deshacer\tCtrl+Z"), "accionDeshacer",
                               QStringLiteral("Deshace el último cambio de la imagen"), QStringLiteral("Deshacer")));
    edicion->addAction(fabrica(ids::rehacer, QStringLiteral("&Rehacer\tCtrl+Y"), "accionRehacer",
                               QStringLiteral("Vuelve a hacer el último cambio deshecho"), QStringLiteral("Rehacer")));
    edicion->addSeparator();
    edicion->addAction(fabrica(ids::borrarImagen, QStringLiteral("&Borrar imagen"), "accionBorrarImagen",
                               QStringLiteral("Deja todas las celdas de fondo"), QStringLiteral("Borrar imagen")));
    edicion->addAction(fabrica(ids::invertirImagen, QStringLiteral("&Invertir imagen"), "accionInvertirImagen",
                               QStringLiteral("Cambia cada celda de objeto por fondo y cada celda de fondo por objeto"),
                               QStringLiteral("Invertir imagen")));
    edicion->addAction(fabrica(ids::imagenAleatoria, QStringLiteral("Imagen &aleatoria..."), "accionImagenAleatoria",
                               QStringLiteral("Llena la imagen al azar con la densidad y la semilla que elija"),
                               QStringLiteral("Imagen aleatoria")));
}

void ComandosImagen::agregarComponentes(QMenu* ver, const Fabrica& fabrica)
{
    QAction* a = fabrica(ids::verComponentes, QStringLiteral("Componentes"), "accionComponentes",
                         QStringLiteral("Muestra u oculta el panel de las componentes del resultado final"),
                         QStringLiteral("Alternar panel de componentes"));
    a->setCheckable(true);
    a->setChecked(false);
    accionComponentes = a;
    ver->addAction(a);
}

PanelComponentes& ComandosImagen::panelComponentes() const
{
    if (!panel) {
        panel = new PanelComponentes(marcoPrincipal, *marcoPrincipal.ventana().lienzo());
        if (QAction* a = accionComponentes)
            connect(panel, &QDockWidget::visibilityChanged, a, [this, a] { a->setChecked(!panel->isHidden()); });
        panel->seguir(vista);
        if (alCrearPanel)
            alCrearPanel(*panel);
    }
    return *panel;
}

bool ComandosImagen::atiende(int id) const
{
    switch (id) {
    case ids::deshacer:
    case ids::rehacer:
    case ids::borrarImagen:
    case ids::invertirImagen:
    case ids::imagenAleatoria:
    case ids::exportarImagen:
    case ids::verComponentes: return true;
    default: return esEjemplo(id);
    }
}

bool ComandosImagen::edicionPosible() const
{
    // Like opening a file, and never in the middle of a stroke.
    return vista && vista->habilitado(ids::nuevo) && !vista->arrastrando();
}

bool ComandosImagen::habilitado(int id) const
{
    switch (id) {
    case ids::deshacer: return edicionPosible() && pasos.puedeDeshacer();
    case ids::rehacer: return edicionPosible() && pasos.puedeRehacer();
    case ids::borrarImagen:
    case ids::invertirImagen:
    case ids::imagenAleatoria: return edicionPosible();
    case ids::exportarImagen: return vista != nullptr;
    case ids::verComponentes: return true;
    default: return esEjemplo(id) && vista && vista->habilitado(ids::abrir);
    }
}

void ComandosImagen::ejecutar(int id)
{
    if (!vista)
        return;
    CVedDoc& doc = vista->GetDocument();
    switch (id) {
    case ids::deshacer:
        if (pasos.puedeDeshacer())
            volverA(pasos.deshacer());
        break;
    case ids::rehacer:
        if (pasos.puedeRehacer())
            volverA(pasos.rehacer());
        break;
    case ids::borrarImagen: aplicar(Celdas{}); break;
    case ids::invertirImagen: aplicar(celdasInvertidas(doc.imagen)); break;
    case ids::imagenAleatoria: imagenAleatoria(); break;
    case ids::exportarImagen: exportar(); break;
    case ids::verComponentes: mostrarPanel(panelComponentes().isHidden()); break;
    default:
        if (esEjemplo(id)) {
            const imagenes::Ejemplo& e = imagenes::ejemplos()[static_cast<std::size_t>(id - ids::ejemplo1)];
            app.abrirArchivo(QString::fromUtf8(imagenes::prefijoEjemplo.data(),
                                               static_cast<qsizetype>(imagenes::prefijoEjemplo.size()))
                             + desdeUtf8(e.nombre));
        }
        break;
    }
}

void ComandosImagen::mostrarPanel(bool mostrar)
{
    // The window keeps its size and place: the panel takes its room from the
    // picture, which scrolls.
    panelComponentes().setVisible(mostrar);
}

void ComandosImagen::aplicar(const Celdas& celdas)
{
    CVedDoc& doc = vista->GetDocument();
    ponerCeldas(doc, celdas);
    if (pasos.anotar(celdas))
        doc.ponerModificado(!pasos.enEstadoGuardado());
}

void ComandosImagen::volverA(const Celdas& celdas)
{
    CVedDoc& doc = vista->GetDocument();
    ponerCeldas(doc, celdas);
    doc.ponerModificado(!pasos.enEstadoGuardado());
}

void ComandosImagen::imagenAleatoria()
{
    // A fresh seed each time; the density the user chose last.
    ParametrosAleatoria propuesta{densidadAnterior, QRandomGenerator::global()->bounded(1u, 100000u)};
    const std::optional<ParametrosAleatoria> p = pedirAleatoria(&marcoPrincipal, propuesta);
    if (!p || !vista || !edicionPosible())
        return;
    const int densidad = std::clamp(p->densidad, 5, 95);
    densidadAnterior = densidad;
    aplicar(celdasAleatorias(p->semilla, densidad));
    marcoPrincipal.mostrarPaso(
        QStringLiteral("Imagen aleatoria: densidad %1 %, semilla %2.").arg(densidad).arg(p->semilla));
}

void ComandosImagen::exportar()
{
    const QString base = app.nombreDocumento();
    const QString propuesto = QFileInfo(base).completeBaseName() + QStringLiteral(".png");
    const QString ruta = pedirRutaExportar(&marcoPrincipal, propuesto);
    if (ruta.isEmpty() || !vista)
        return;
    QString motivo;
    bool bien = false;
    if (QFileInfo(ruta).suffix().compare(QLatin1String("pbm"), Qt::CaseInsensitive) == 0) {
        std::string texto;
        bien = imagenes::escribir(vista->GetDocument(), QFile::encodeName(ruta).toStdString(), texto);
        motivo = desdeUtf8(texto);
    } else {
        // The picture the window shows, drawn afresh if a repaint is pending;
        // zoomed, or on a screen of finer pixels, at its own size.
        marco::Lienzo& lienzo = *marcoPrincipal.ventana().lienzo();
        if (lienzo.obsoleto())
            lienzo.repaint();
        const OpcionesVer& ver = marcoPrincipal.opcionesVer();
        const QImage dibujo = lienzo.obsoleto() || lienzo.imagen().devicePixelRatio() != 1.0
                                  ? dibujoSinAmpliar(*vista, ver.numeros(), ver.colores())
                                  : lienzo.imagen();
        bien = aplicacion::exportarDibujo(dibujo, *vista, ruta, motivo);
    }
    if (!bien) {
        dialogos.mensaje(&marcoPrincipal, motivo);
        return;
    }
    aplicacion::avisarExportacion(&marcoPrincipal, QStringLiteral("Exportado «%1».").arg(QFileInfo(ruta).fileName()));
}

void ComandosImagen::imagenReemplazada()
{
    if (vista)
        pasos.reiniciar(vista->GetDocument().imagen);
    if (panel)
        panel->seguir(vista);
}

void ComandosImagen::imagenAbierta(const QString& nombre)
{
    const std::string n = QFile::encodeName(nombre).toStdString();
    switch (imagenes::formatoDe(n)) {
    case imagenes::Formato::ved: break;
    case imagenes::Formato::ejemplo:
        if (const imagenes::Ejemplo* e =
                imagenes::buscarEjemplo(std::string_view(n).substr(imagenes::prefijoEjemplo.size())))
            marcoPrincipal.mostrarPaso(desdeUtf8(e->nota));
        break;
    default:
        marcoPrincipal.mostrarPaso(
            QStringLiteral("Imagen importada de «%1»; al guardarla se pedirá un nombre para el archivo .ved.")
                .arg(QFileInfo(nombre).fileName()));
        break;
    }
}

void ComandosImagen::imagenGuardada() { pasos.marcarGuardado(); }

void ComandosImagen::trasRaton()
{
    if (!vista || vista->arrastrando())
        return;
    pasos.anotar(vista->GetDocument().imagen);
}

void ComandosImagen::actualizar()
{
    if (panel)
        panel->seguir(vista);
    // While no example can be opened the submenu says so itself, not only its grey items.
    if (menuEjemplos)
        menuEjemplos->setEnabled(numeroEjemplos() > 0 && vista && vista->habilitado(ids::abrir));
}
