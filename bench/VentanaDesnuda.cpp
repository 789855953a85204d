// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for Ved's start-up: a bare Qt window with the widgets Ved
// shows at start (menu bar with its five menus, the toolbar's thirteen icon
// buttons, a scrolled white canvas of the picture's size, the step slider
// under it, the status bar with its message and four indicators and, where
// the screen has room for it, the lesson dock with its three parts) and
// nothing else, in a window sized by Ved's rule. Timed as a whole process
// with SalirAlPintar preloaded, it is what a first paint costs in Qt itself.

#include <QApplication>
#include <QCheckBox>
#include <QDockWidget>
#include <QFontDatabase>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Ved's picture at its first paint, with the bands of the row and column
// numbers around it: a grid of red lines.
class Lienzo : public QWidget {
public:
    explicit Lienzo(bool grande) { setFixedSize(grande ? QSize(1018, 640) : QSize(793, 485)); }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        if (dibujo.isNull()) {
            dibujo = QImage(size(), QImage::Format_RGB32);
            dibujo.fill(Qt::white);
            QPainter p(&dibujo);
            p.setPen(Qt::red);
            for (int i = 0; i <= 32; ++i) {
                p.drawLine(10 + 12 * i, 90, 10 + 12 * i, 474);
                p.drawLine(10, 90 + 12 * i, 394, 90 + 12 * i);
            }
        }
        QPainter ventana(this);
        ventana.drawImage(e->rect(), dibujo, e->rect());
    }

private:
    QImage dibujo;
};

void menu(QMenuBar* barra, const char* titulo, int elementos)
{
    QMenu* m = barra->addMenu(QString::fromUtf8(titulo));
    for (int i = 0; i < elementos; ++i)
        m->addAction(QStringLiteral("Orden %1").arg(i + 1));
}

QGroupBox* parte(const QString& titulo, QWidget* contenido)
{
    auto* caja = new QGroupBox(titulo);
    auto* l = new QVBoxLayout(caja);
    l->addWidget(contenido);
    return caja;
}

// The lesson dock as Ved first shows it: a check box and a listing, then two texts.
QDockWidget* panelLeccion(QMainWindow& ventana)
{
    auto* panel = new QDockWidget(QStringLiteral("Lección"), &ventana);
    auto* listado = new QTextBrowser;
    listado->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    listado->setHtml(QStringLiteral("<p>Elija un algoritmo en el menú «Etiquetado» para ver sus pasos.</p>"));
    auto* explicacion = new QLabel(QStringLiteral("La explicación de cada paso aparece aquí durante el etiquetado."));
    explicacion->setWordWrap(true);
    explicacion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* progreso = new QLabel(QStringLiteral("Sin etiquetado en curso."));
    progreso->setWordWrap(true);
    auto* cuerpo = new QWidget;
    auto* l = new QVBoxLayout(cuerpo);
    auto* algoritmo = new QWidget;
    auto* la = new QVBoxLayout(algoritmo);
    la->setContentsMargins(0, 0, 0, 0);
    la->addWidget(new QCheckBox(QStringLiteral("Ocultar algoritmo")));
    la->addWidget(listado, 1);
    l->addWidget(parte(QStringLiteral("Algoritmo"), algoritmo), 3);
    l->addWidget(parte(QStringLiteral("Explicación"), explicacion), 1);
    l->addWidget(parte(QStringLiteral("Progreso"), progreso));
    panel->setWidget(cuerpo);
    ventana.addDockWidget(Qt::RightDockWidgetArea, panel);
    return panel;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication aplicacion(argc, argv);
    QMainWindow ventana;
    menu(ventana.menuBar(), "&Archivo", 13);
    menu(ventana.menuBar(), "&Edición", 5);
    menu(ventana.menuBar(), "&Ver", 2);
    menu(ventana.menuBar(), "E&tiquetado", 12);
    menu(ventana.menuBar(), "Ay&uda", 1);

    auto* barra = new QToolBar(QStringLiteral("Barra de herramientas"), &ventana);
    barra->setMovable(false);
    barra->setIconSize(QSize(16, 15));
    for (int i = 0; i < 13; ++i) {
        QPixmap icono(16, 15);
        icono.fill(QColor::fromHsv(i * 27, 40, 230));
        barra->addAction(QIcon(icono), QStringLiteral("Botón %1").arg(i + 1));
    }
    ventana.addToolBar(Qt::TopToolBarArea, barra);

    const QScreen* pantalla = ventana.screen();
    const bool grande = pantalla && pantalla->size().width() >= 1024 && pantalla->size().height() >= 768;
    auto* desplazable = new QScrollArea;
    auto* lienzo = new Lienzo(grande);
    desplazable->setWidget(lienzo);
    ventana.setCentralWidget(desplazable);

    auto* pasos = new QToolBar(QStringLiteral("Pasos"), &ventana);
    pasos->setMovable(false);
    pasos->addWidget(new QLabel(QStringLiteral(" Paso: ")));
    auto* deslizador = new QSlider(Qt::Horizontal);
    deslizador->setMinimumHeight(28);
    pasos->addWidget(deslizador);
    pasos->addWidget(new QLabel);
    pasos->setEnabled(false);
    ventana.addToolBar(Qt::BottomToolBarArea, pasos);
    if (grande)
        panelLeccion(ventana);

    ventana.statusBar()->addWidget(new QLabel(QStringLiteral("Preparado")), 1);
    for (const char* t : {"Fila 0", "MAY", "NUM", "DESP"}) {
        auto* l = new QLabel(QString::fromUtf8(t));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        ventana.statusBar()->addPermanentWidget(l);
    }
    // Ved's rule: the whole picture and what is around it, within the screen.
    QSize tamano = lienzo->size() + QSize(2, 2) * desplazable->frameWidth();
    tamano.rheight() += ventana.menuBar()->sizeHint().height() + barra->sizeHint().height() + pasos->sizeHint().height()
                        + ventana.statusBar()->sizeHint().height();
    for (const QDockWidget* d : ventana.findChildren<QDockWidget*>())
        tamano.rwidth() += d->sizeHint().width() + ventana.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
    if (pantalla) {
        const QSize disponible = pantalla->availableGeometry().size() - QSize(16, 48);
        if (tamano.width() > disponible.width())
            tamano.rheight() += ventana.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        tamano = tamano.boundedTo(disponible);
    }
    ventana.resize(tamano);
    ventana.show();
    return aplicacion.exec();
}
