// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/OpcionesVer.h"

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QShortcut>

#include "aplicacion/AyudaLectura.h"
#include "aplicacion/MainFrm.h"
#include "aplicacion/PanelComponentes.h"
#include "marco/qt/SuperficieQt.h"
#include "marco/qt/VentanaQt.h"
#include "vista/Adornos.h"
#include "vista/VedView.h"

namespace {

const QString claveEscala = QStringLiteral("ver/escala");
const QString claveAjustar = QStringLiteral("ver/ajustarVentana");
const QString claveNumeros = QStringLiteral("ver/numeros");
const QString claveColores = QStringLiteral("ver/colorearComponentes");

QAction* nueva(QObject* padre, const QString& texto, const char* nombre, const QString& indicacion)
{
    auto* a = new QAction(texto, padre);
    a->setObjectName(QString::fromLatin1(nombre));
    a->setStatusTip(indicacion);
    return a;
}

} // namespace

OpcionesVer::OpcionesVer(CMainFrame& unMarco, QSettings& unosAjustes)
    : QObject(&unMarco), marco(unMarco), ventana(unMarco.ventana()), ajustes(unosAjustes)
{
}

OpcionesVer::~OpcionesVer() = default;

void OpcionesVer::montar(QMenu* ver, QMenu* menuAyuda, std::function<PanelComponentes*()> componentes)
{
    panel = std::move(componentes);
    ver->addSeparator();
    accionAmpliar = nueva(this, QStringLiteral("&Ampliar\tCtrl++"), "accionAmpliar",
                          QStringLiteral("Muestra la imagen más grande"));
    accionReducir = nueva(this, QStringLiteral("&Reducir\tCtrl+-"), "accionReducir",
                          QStringLiteral("Muestra la imagen más pequeña"));
    QAction* real = nueva(this, QStringLiteral("&Tamaño real\tCtrl+0"), "accionTamanoReal",
                          QStringLiteral("Muestra la imagen a su tamaño propio"));
    accionAjustar = nueva(this, QStringLiteral("Ajustar a la &ventana"), "accionAjustarVentana",
                          QStringLiteral("Amplía o reduce la imagen para que llene la ventana"));
    accionAjustar->setCheckable(true);
    connect(accionAmpliar, &QAction::triggered, this, [this] { ventana.ampliar(); });
    connect(accionReducir, &QAction::triggered, this, [this] { ventana.reducir(); });
    connect(real, &QAction::triggered, this, [this] { ventana.tamanoReal(); });
    connect(accionAjustar, &QAction::triggered, this, [this](bool si) { ventana.ponerAjuste(si); });
    ver->addActions({accionAmpliar, accionReducir, real, accionAjustar});

    ver->addSeparator();
    accionNumeros = nueva(this, QStringLiteral("&Números de filas y columnas"), "accionNumeros",
                          QStringLiteral("Muestra u oculta los números de las filas y las columnas de la cuadrícula"));
    accionNumeros->setCheckable(true);
    accionColores = nueva(this, QStringLiteral("&Colorear componentes"), "accionColorearComponentes",
                          QStringLiteral("Al final del etiquetado, rellena cada componente con un color propio"));
    accionColores->setCheckable(true);
    connect(accionNumeros, &QAction::triggered, this, &OpcionesVer::ponerNumeros);
    connect(accionColores, &QAction::triggered, this, &OpcionesVer::ponerColores);
    ver->addActions({accionNumeros, accionColores});

    QAction* leer = nueva(this, QStringLiteral("&Cómo leer Ved\tF1"), "accionComoLeer",
                          QStringLiteral("Explica las notaciones de cada panel, los algoritmos y las teclas"));
    connect(leer, &QAction::triggered, this, &OpcionesVer::mostrarAyuda);
    menuAyuda->addAction(leer);
    // The label shows the key; the keys themselves are a table of their own,
    // like the frame's, so they work wherever the focus is in the window.
    const struct {
        QKeyCombination teclas;
        QAction* accion;
    } atajos[] = {{Qt::CTRL | Qt::Key_Plus, accionAmpliar},
                  {Qt::CTRL | Qt::Key_Equal, accionAmpliar},
                  {Qt::CTRL | Qt::Key_Minus, accionReducir},
                  {Qt::CTRL | Qt::Key_0, real},
                  {QKeyCombination(Qt::Key_F1), leer}};
    for (const auto& t : atajos) {
        auto* atajo = new QShortcut(QKeySequence(t.teclas), &marco);
        QAction* a = t.accion;
        connect(atajo, &QShortcut::activated, a, [a] {
            if (a->isEnabled())
                a->trigger();
        });
    }

    conNumeros = ajustes.value(claveNumeros, true).toBool();
    conColores = ajustes.value(claveColores, false).toBool();
    accionNumeros->setChecked(conNumeros);
    accionColores->setChecked(conColores);
    aplicarAdorno();
    ventana.alCambiarEscala = [this] {
        marcarEscala();
        guardarEscala();
    };
    const double escala = ajustes.value(claveEscala, 1.0).toDouble();
    if (ajustes.value(claveAjustar, false).toBool())
        ventana.ponerAjuste(true);
    else if (escala != 1.0 && escala >= marco::VentanaQt::escalaMinima && escala <= marco::VentanaQt::escalaMaxima) {
        ventana.tamanoReal();
        // From 1 the steps reach every remembered zoom of the list.
        while (ventana.escala() < escala - 1e-6 && ventana.escala() < marco::VentanaQt::escalaMaxima)
            ventana.ampliar();
        while (ventana.escala() > escala + 1e-6 && ventana.escala() > marco::VentanaQt::escalaMinima)
            ventana.reducir();
    }
    marcarEscala();
}

void OpcionesVer::asignarVista(CVedView* v)
{
    vista = v;
    aplicarAdorno();
}

void OpcionesVer::ponerNumeros(bool si)
{
    conNumeros = si;
    if (accionNumeros)
        accionNumeros->setChecked(si);
    ajustes.setValue(claveNumeros, si);
    aplicarAdorno();
}

void OpcionesVer::ponerColores(bool si)
{
    conColores = si;
    if (accionColores)
        accionColores->setChecked(si);
    ajustes.setValue(claveColores, si);
    aplicarAdorno();
}

void OpcionesVer::aplicarAdorno()
{
    if (PanelComponentes* p = panel ? panel() : nullptr)
        p->ponerColores(conColores);
    marco::Lienzo& lienzo = *ventana.lienzo();
    if (!vista || (!conNumeros && !conColores)) {
        lienzo.ponerAdorno({}, {});
        return;
    }
    const adornos::Bandas b = conNumeros ? adornos::bandasNumeros() : adornos::Bandas{};
    CVedView* v = vista;
    const bool numeros = conNumeros, colores = conColores;
    lienzo.ponerAdorno(
        [v, numeros, colores](marco::Superficie& s) {
            if (colores)
                adornos::dibujarColoresComponentes(s, *v);
            if (numeros)
                adornos::dibujarNumeros(s, *v);
        },
        {b.izquierda, b.arriba, b.derecha, b.abajo});
}

void OpcionesVer::pasoMostrado()
{
    if (conColores && vista && vista->enResultadoFinal())
        ventana.invalidar();
}

void OpcionesVer::marcarEscala()
{
    if (accionAjustar)
        accionAjustar->setChecked(ventana.ajustaAVentana());
    if (accionAmpliar)
        accionAmpliar->setEnabled(ventana.ajustaAVentana() || ventana.escala() < marco::VentanaQt::escalaMaxima);
    if (accionReducir)
        accionReducir->setEnabled(ventana.ajustaAVentana() || ventana.escala() > marco::VentanaQt::escalaMinima);
}

void OpcionesVer::guardarEscala()
{
    ajustes.setValue(claveAjustar, ventana.ajustaAVentana());
    if (!ventana.ajustaAVentana())
        ajustes.setValue(claveEscala, ventana.escala());
}

void OpcionesVer::mostrarAyuda()
{
    if (!ayuda)
        ayuda = ayudaLectura::crear(&marco);
    ayuda->show();
    ayuda->raise();
    ayuda->activateWindow();
}
