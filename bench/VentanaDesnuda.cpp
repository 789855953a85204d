// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for Ved's start-up: a bare Qt window with the widgets Ved
// shows at start (menu bar with its five menus, the toolbar's thirteen icon
// buttons, a scrolled white canvas of the picture's size, the status bar with
// its message and four indicators) and nothing else. Timed as a whole process
// with SalirAlPintar preloaded, it is what a first paint costs in Qt itself.

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>

namespace {

// Ved's picture at its first paint: 1000 x 624 units, a grid of red lines.
class Lienzo : public QWidget {
public:
    Lienzo() { setFixedSize(1000, 624); }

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

    auto* desplazable = new QScrollArea;
    desplazable->setWidget(new Lienzo);
    ventana.setCentralWidget(desplazable);

    ventana.statusBar()->addWidget(new QLabel(QStringLiteral("Preparado")), 1);
    for (const char* t : {"Fila 0", "MAY", "NUM", "DESP"}) {
        auto* l = new QLabel(QString::fromUtf8(t));
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        ventana.statusBar()->addPermanentWidget(l);
    }
    ventana.resize(1004, 710);
    ventana.show();
    return aplicacion.exec();
}
