// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/PanelLeccion.h"

#include <QAction>
#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>
#include <sstream>
#include <vector>

#include "aplicacion/TextoExplicacion.h"
#include "leccion/Pseudocodigo.h"

namespace ensenanza {

namespace {

constexpr auto claveVisible = "leccion/visible";
constexpr auto claveOcultarAlgoritmo = "leccion/ocultarAlgoritmo";

// One line of the listing: its number, its indent, the control words in bold.
QString lineaHtml(const leccion::LineaCodigo& l, bool encendida)
{
    QString s = QString::number(l.numero)
                    .rightJustified(2, QLatin1Char(' '))
                    .replace(QLatin1Char(' '), QStringLiteral("&nbsp;"))
                + QStringLiteral("&nbsp;&nbsp;") + QStringLiteral("&nbsp;&nbsp;").repeated(l.sangria);
    std::istringstream palabras(l.texto);
    bool primera = true;
    for (std::string p; palabras >> p;) {
        if (!primera)
            s += QLatin1Char(' ');
        primera = false;
        const QString q = QString::fromStdString(p).toHtmlEscaped();
        s += leccion::esPalabraClave(p) ? QStringLiteral("<b>") + q + QStringLiteral("</b>") : q;
    }
    const QString fondo = encendida ? QStringLiteral(" style=\"background-color:#ffe08a\"") : QString();
    return QStringLiteral("<div%1>%2</div>").arg(fondo, s);
}

QGroupBox* parte(const QString& titulo, QWidget* contenido)
{
    auto* caja = new QGroupBox(titulo);
    auto* l = new QVBoxLayout(caja);
    l->addWidget(contenido);
    return caja;
}

} // namespace

PanelLeccion::PanelLeccion(QMainWindow& ventana, QSettings& unosAjustes)
    : QDockWidget(QStringLiteral("Lección"), &ventana), ajustes(unosAjustes)
{
    setObjectName(QStringLiteral("panelLeccion"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    toggleViewAction()->setObjectName(QStringLiteral("accionLeccion"));
    toggleViewAction()->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+L")));
    toggleViewAction()->setStatusTip(QStringLiteral("Muestra u oculta el panel de la lección: algoritmo, "
                                                    "explicación y progreso"));
    // Remembered as the user left it; the first time, shown where the screen has room for it.
    connect(toggleViewAction(), &QAction::triggered, this,
            [this](bool visible) { this->ajustes.setValue(claveVisible, visible); });
    const QScreen* pantalla = ventana.screen();
    const bool grande = pantalla && pantalla->size().width() >= 1024 && pantalla->size().height() >= 768;
    ventana.addDockWidget(Qt::RightDockWidgetArea, this);
    const bool visible = unosAjustes.value(claveVisible, grande).toBool();
    // Shown at start, it is laid out with the window, not after it.
    if (visible)
        construir();
    setVisible(visible);
}

void PanelLeccion::showEvent(QShowEvent* e)
{
    if (!algoritmo)
        construir();
    QDockWidget::showEvent(e);
}

void PanelLeccion::construir()
{
    ocultarAlgoritmo = new QCheckBox(QStringLiteral("Ocultar algoritmo"));
    algoritmo = new QTextBrowser;
    explicacion = new TextoExplicacion;
    progreso = new QLabel;
    algoritmo->setObjectName(QStringLiteral("algoritmoLeccion"));
    algoritmo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Long lines wrap rather than take the picture's room in a small window.
    algoritmo->setLineWrapMode(QTextEdit::WidgetWidth);
    ocultarAlgoritmo->setObjectName(QStringLiteral("ocultarAlgoritmo"));
    ocultarAlgoritmo->setChecked(ajustes.value(claveOcultarAlgoritmo, false).toBool());
    explicacion->setObjectName(QStringLiteral("explicacionLeccion"));
    explicacion->setWordWrap(true);
    explicacion->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    explicacion->setTextInteractionFlags(Qt::TextSelectableByMouse);
    progreso->setObjectName(QStringLiteral("progresoLeccion"));
    progreso->setWordWrap(true);

    auto* cuerpo = new QWidget;
    auto* l = new QVBoxLayout(cuerpo);
    auto* cajaAlgoritmo = new QWidget;
    auto* la = new QVBoxLayout(cajaAlgoritmo);
    la->setContentsMargins(0, 0, 0, 0);
    la->addWidget(ocultarAlgoritmo);
    la->addWidget(algoritmo, 1);
    l->addWidget(parte(QStringLiteral("Algoritmo"), cajaAlgoritmo), 3);
    l->addWidget(parte(QStringLiteral("Explicación"), explicacion), 1);
    l->addWidget(parte(QStringLiteral("Progreso"), progreso));
    setWidget(cuerpo);

    connect(ocultarAlgoritmo, &QCheckBox::toggled, this, [this](bool ocultar) {
        this->ajustes.setValue(claveOcultarAlgoritmo, ocultar);
        algoritmo->setVisible(!ocultar);
    });
    algoritmo->setVisible(!ocultarAlgoritmo->isChecked());
    mostrar({});
    if (alConstruir)
        alConstruir();
}

void PanelLeccion::mostrar(const Estado& e)
{
    if (!algoritmo)
        return;
    // The lit lines would give a waiting question's answer away.
    std::vector<int> encendidas;
    if (e.paso && e.pregunta.isEmpty())
        encendidas = leccion::lineasEncendidas(e.modo, *e.paso);
    QString html;
    for (const leccion::ParteCodigo& p : leccion::pseudocodigo(e.modo)) {
        html += QStringLiteral("<p><b>") + QString::fromStdString(p.titulo).toHtmlEscaped()
                + QStringLiteral("</b></p>");
        for (const leccion::LineaCodigo& l : p.lineas) {
            const bool encendida = std::binary_search(encendidas.begin(), encendidas.end(), l.numero);
            if (encendida && l.numero == encendidas.front())
                html += QStringLiteral("<a name=\"encendida\"></a>");
            html += lineaHtml(l, encendida);
        }
    }
    if (html.isEmpty())
        html = QStringLiteral("<p>Elija un algoritmo en el menú «Etiquetado» para ver sus pasos.</p>");
    if (html != htmlMostrado) {
        htmlMostrado = html;
        algoritmo->setHtml(html);
        if (!encendidas.empty())
            algoritmo->scrollToAnchor(QStringLiteral("encendida")); // the lines of the step in view
    }

    const QString antes = explicacion->text();
    if (!e.pregunta.isEmpty())
        explicacion->setText(e.pregunta);
    else if (e.paso)
        explicacion->setText(e.explicacion);
    else
        explicacion->setText(QStringLiteral("La explicación de cada paso aparece aquí durante el etiquetado."));

    QString p = e.total > 0 ? QStringLiteral("Paso %1 de %2").arg(e.numero).arg(e.total)
                            : QStringLiteral("Sin etiquetado en curso.");
    if (!e.recuento.isEmpty())
        p += QLatin1Char('\n') + e.recuento;
    progreso->setText(p);
    if (explicacion->text() != antes)
        asentar();
}

void PanelLeccion::asentar()
{
    // A new text may change the dock's width (a final hold's list of labels
    // does): the layouts from the label up to the window are settled now, so
    // the window is painted once, as it will stay, and not first with the old
    // room and again a turn later.
    if (!isVisible())
        return;
    for (QWidget* w = explicacion; w; w = w->parentWidget())
        if (QLayout* l = w->layout())
            l->activate();
}

} // namespace ensenanza
