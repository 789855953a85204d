// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/PanelComponentes.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QTableWidget>
#include <QVBoxLayout>

#include "marco/qt/VentanaQt.h"
#include "vista/Adornos.h"
#include "vista/VedView.h"

namespace {

const QString sinResultado = QStringLiteral("Las componentes se muestran al final de un etiquetado.");

QTableWidgetItem* celdaTabla(const QString& texto)
{
    auto* c = new QTableWidgetItem(texto);
    c->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    c->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return c;
}

} // namespace

// A transparent layer over the canvas that lets every mouse event through to
// it and paints the selected component's cells in translucent orange.
class Resaltado : public QWidget {
public:
    explicit Resaltado(marco::Lienzo& unLienzo) : QWidget(&unLienzo), lienzo(unLienzo)
    {
        setObjectName(QStringLiteral("resaltadoComponente"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(unLienzo.rect());
        unLienzo.installEventFilter(this);
        hide();
    }

    void poner(const CVedView* v, std::vector<std::pair<int, int>> c)
    {
        vista = v;
        celdas = std::move(c);
        setVisible(!celdas.empty());
        update();
    }
    const std::vector<std::pair<int, int>>& celdasPuestas() const { return celdas; }

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override
    {
        if (objeto == &lienzo && e->type() == QEvent::Resize)
            setGeometry(lienzo.rect());
        return false;
    }
    void paintEvent(QPaintEvent*) override
    {
        if (!vista)
            return;
        QPainter p(this);
        // The canvas may be zoomed and may keep bands around the view's picture.
        for (const auto& [f, c] : celdas) {
            const marco::Rect r = vista->rectCelda(f, c);
            p.fillRect(QRectF(lienzo.aWidget(QPointF(r.izquierda, r.arriba)),
                              lienzo.aWidget(QPointF(r.derecha, r.abajo))),
                       QColor(255, 140, 0, 130));
        }
    }

private:
    marco::Lienzo& lienzo;
    const CVedView* vista = nullptr;
    std::vector<std::pair<int, int>> celdas;
};

PanelComponentes::PanelComponentes(QMainWindow& ventana, marco::Lienzo& lienzo)
    : QDockWidget(QStringLiteral("Componentes"), &ventana),
      resumen(new QLabel(sinResultado)),
      tablaComponentes(new QTableWidget(0, 5)),
      resaltado(new Resaltado(lienzo))
{
    setObjectName(QStringLiteral("panelComponentes"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    toggleViewAction()->setVisible(false);

    resumen->setObjectName(QStringLiteral("resumenComponentes"));
    resumen->setWordWrap(true);
    tablaComponentes->setObjectName(QStringLiteral("tablaComponentes"));
    tablaComponentes->setHorizontalHeaderLabels({QStringLiteral("Etiqueta"), QStringLiteral("Área"),
                                                 QStringLiteral("Filas"), QStringLiteral("Columnas"),
                                                 QStringLiteral("Centro")});
    tablaComponentes->verticalHeader()->setVisible(false);
    tablaComponentes->setSelectionBehavior(QAbstractItemView::SelectRows);
    tablaComponentes->setSelectionMode(QAbstractItemView::SingleSelection);
    tablaComponentes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tablaComponentes->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    connect(tablaComponentes, &QTableWidget::itemSelectionChanged, this, &PanelComponentes::alElegir);
    // Wide enough for every column of the widest rows, without scrolling sideways.
    const QFontMetrics medidas = tablaComponentes->fontMetrics();
    int ancho = 2 * tablaComponentes->frameWidth() + 24;
    for (const char* muestra : {"Etiqueta", "Área", "00-00", "Columnas", "(00.00, 00.00)"})
        ancho += medidas.horizontalAdvance(QString::fromUtf8(muestra)) + 18;
    tablaComponentes->setMinimumWidth(ancho);
    connect(this, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible)
            seguir(vistaSeguida);
    });

    auto* contenido = new QWidget;
    auto* columna = new QVBoxLayout(contenido);
    columna->addWidget(resumen);
    columna->addWidget(tablaComponentes, 1);
    setWidget(contenido);

    ventana.addDockWidget(Qt::RightDockWidgetArea, this);
    hide();
}

PanelComponentes::~PanelComponentes() = default;

const std::vector<std::pair<int, int>>& PanelComponentes::celdasResaltadas() const
{
    return resaltado->celdasPuestas();
}

void PanelComponentes::seguir(const CVedView* vista)
{
    vistaSeguida = vista;
    // A hidden panel waits until it is shown: the run's waits see no extra work.
    const bool enFinal = vista && vista->enEjecucion() && vista->enResultadoFinal();
    if (enFinal && !lleno && !isHidden())
        llenar(*vista);
    else if (!enFinal && lleno)
        vaciar();
}

void PanelComponentes::llenar(const CVedView& vista)
{
    const CVedDoc& doc = vista.GetDocument();
    vistaMostrada = &vista;
    etiquetas = etiquetasPorCelda(doc, doc.modo);
    lista = estadisticas(etiquetas);
    lleno = true;

    const QSignalBlocker bloqueo(tablaComponentes);
    tablaComponentes->setRowCount(static_cast<int>(lista.size()));
    for (int i = 0; i < static_cast<int>(lista.size()); ++i) {
        const Componente& k = lista[static_cast<std::size_t>(i)];
        tablaComponentes->setItem(i, 0, celdaTabla(QString::number(k.etiqueta)));
        tablaComponentes->setItem(i, 1, celdaTabla(QString::number(k.area)));
        tablaComponentes->setItem(i, 2, celdaTabla(QStringLiteral("%1-%2").arg(k.filaMin).arg(k.filaMax)));
        tablaComponentes->setItem(i, 3, celdaTabla(QStringLiteral("%1-%2").arg(k.columnaMin).arg(k.columnaMax)));
        tablaComponentes->setItem(i, 4,
                                  celdaTabla(QStringLiteral("(%1, %2)")
                                                 .arg(QString::fromStdString(dosDecimales(k.sumaFilas, k.area)),
                                                      QString::fromStdString(dosDecimales(k.sumaColumnas, k.area)))));
    }
    resumen->setText(QStringLiteral("Componentes: %1. Elija una para verla en la imagen.").arg(lista.size()));
    resaltado->poner(&vista, {});
    colorear();
}

void PanelComponentes::ponerColores(bool si)
{
    colores = si;
    colorear();
}

void PanelComponentes::colorear()
{
    // The list is in increasing label, the order the picture's colours follow.
    for (int i = 0; i < tablaComponentes->rowCount(); ++i) {
        QTableWidgetItem* celda = tablaComponentes->item(i, 0);
        if (!celda)
            continue;
        if (colores) {
            const marco::Color c = adornos::colorComponente(i);
            celda->setBackground(QColor(c.r, c.g, c.b));
            celda->setForeground(Qt::black);
        } else {
            celda->setData(Qt::BackgroundRole, QVariant());
            celda->setData(Qt::ForegroundRole, QVariant());
        }
    }
}

void PanelComponentes::vaciar()
{
    lleno = false;
    vistaMostrada = nullptr;
    lista.clear();
    const QSignalBlocker bloqueo(tablaComponentes);
    tablaComponentes->setRowCount(0);
    resumen->setText(sinResultado);
    resaltado->poner(nullptr, {});
}

void PanelComponentes::alElegir()
{
    std::vector<std::pair<int, int>> celdas;
    const QList<QTableWidgetItem*> elegidas = tablaComponentes->selectedItems();
    if (lleno && !elegidas.isEmpty()) {
        const int fila = elegidas.front()->row();
        if (fila >= 0 && fila < static_cast<int>(lista.size())) {
            const int etiqueta = lista[static_cast<std::size_t>(fila)].etiqueta;
            for (int f = 0; f < CVedDoc::tam; ++f)
                for (int c = 0; c < CVedDoc::tam; ++c)
                    if (etiquetas[f][c] == etiqueta)
                        celdas.emplace_back(f, c);
        }
    }
    resaltado->poner(vistaMostrada, std::move(celdas));
}
