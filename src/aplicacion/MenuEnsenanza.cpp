// SPDX-License-Identifier: GPL-3.0-or-later
#include "aplicacion/MenuEnsenanza.h"

#include <QAction>
#include <QActionGroup>
#include <QInputDialog>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

#include <algorithm>

#include "aplicacion/MainFrm.h"
#include "documento/VedDoc.h"
#include "marco/qt/VentanaQt.h"
#include "recursos.h"

namespace ensenanza {

namespace {

// The toolbar's image commands in the menu, with the key each one has and
// the letter that reaches it from the open menu.
struct OrdenBarra {
    int id;
    const char* texto; // the command's prompt with its access key marked
    const char* tecla;
};

// clang-format off
const OrdenBarra ordenesBarra[] = {
    {ids::editar, "&Editar imagen", "Ctrl+E"},
    {ids::etiquetar, "Etiquetado de componentes &conexas", "Ctrl+L"},
    {ids::secuencias, "Etiquetado de componentes conexas a partir de &secuencias", "Ctrl+1"},
    {ids::arbolesBinarios, "Etiquetado de componentes conexas a partir de árboles &binarios", "Ctrl+2"},
    {ids::mats, "Etiquetado de componentes conexas a partir de &MATs", "Ctrl+3"},
    {ids::arbolesCuaternarios, "Etiquetado de componentes conexas a partir de árboles c&uaternarios", "Ctrl+4"},
    {ids::adyacencia, "Cambiar tipo de ad&yacencia", "Ctrl+J"},
    {ids::pasoSiguiente, "Paso si&guiente", "→"},
    {ids::terminar, "&Terminar", "Fin"},
};
// clang-format on

// Keys outside the step wait, like the shortcut table's.
struct AtajoImagen {
    QKeyCombination teclas;
    int id;
};

// clang-format off
const AtajoImagen atajosImagen[] = {
    {Qt::CTRL | Qt::Key_E, ids::editar},
    {Qt::CTRL | Qt::Key_L, ids::etiquetar},
    {Qt::CTRL | Qt::Key_1, ids::secuencias},
    {Qt::CTRL | Qt::Key_2, ids::arbolesBinarios},
    {Qt::CTRL | Qt::Key_3, ids::mats},
    {Qt::CTRL | Qt::Key_4, ids::arbolesCuaternarios},
    {Qt::CTRL | Qt::Key_J, ids::adyacencia},
};
// clang-format on

} // namespace

int comandoDeTecla(int tecla, bool mayusculas)
{
    switch (tecla) {
    case Qt::Key_E: return mayusculas ? ids::etiquetaNuevaAnterior : ids::etiquetaNuevaSiguiente;
    case Qt::Key_Q: return mayusculas ? ids::equivalenciaAnterior : ids::equivalenciaSiguiente;
    case Qt::Key_F: return mayusculas ? ids::filaAnterior : ids::filaSiguiente;
    case Qt::Key_Right:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_PageDown: return ids::pasoSiguiente;
    case Qt::Key_Left:
    case Qt::Key_PageUp: return ids::pasoAnterior;
    case Qt::Key_Home: return ids::reiniciar;
    case Qt::Key_End: return ids::terminar;
    case Qt::Key_I: return ids::irAlPaso;
    case Qt::Key_P: return ids::reproducir;
    case Qt::Key_L: return ids::velocidadLenta;
    case Qt::Key_N: return ids::velocidadNormal;
    case Qt::Key_R: return ids::velocidadRapida;
    case Qt::Key_M: return ids::modoPregunta;
    case Qt::Key_Escape: return ids::interrumpir;
    default: return 0;
    }
}

void crearMenu(CMainFrame& marco, const Fabrica& fabrica)
{
    // The toolbar's commands keep their prompts and get their names, and their
    // keys, as tooltips; the blank spacers stay silent.
    for (const OrdenBarra& o : ordenesBarra) {
        QAction* a = marco.accion(o.id);
        if (!a)
            continue;
        const QString tecla = QString::fromUtf8(o.tecla);
        const QString consejo = a->statusTip() + QStringLiteral(" (") + tecla + QLatin1Char(')');
        a->setProperty("consejo", consejo);
        a->setToolTip(consejo);
        a->setText(QString::fromUtf8(o.texto) + QLatin1Char('\t') + tecla);
    }
    if (QAction* ady = marco.accion(ids::adyacencia))
        ady->setCheckable(true); // pressed in while 8-adjacency is in force

    if (auto* archivo = marco.findChild<QMenu*>(QStringLiteral("menuArchivo"))) {
        const QList<QAction*> items = archivo->actions();
        const auto separador = std::find_if(items.begin(), items.end(), [](QAction* a) { return a->isSeparator(); });
        QAction* antes = separador == items.end() ? nullptr : *separador;
        archivo->insertSeparator(antes);
        archivo->insertAction(antes, fabrica(ids::imprimir, QStringLiteral("&Imprimir...\tCtrl+P"), "accionImprimir",
                                             QStringLiteral("Imprime la imagen tal como la muestra la ventana"),
                                             QStringLiteral("Imprimir")));
    }

    auto* menu = new QMenu(QStringLiteral("E&tiquetado"), &marco);
    menu->setObjectName(QStringLiteral("menuEtiquetado"));
    const auto* ayuda = marco.findChild<QMenu*>(QStringLiteral("menuAyuda"));
    marco.menuBar()->insertMenu(ayuda ? ayuda->menuAction() : nullptr, menu);

    const auto deLaBarra = [&](int id) {
        if (QAction* a = marco.accion(id))
            menu->addAction(a);
    };
    deLaBarra(ids::editar);
    deLaBarra(ids::etiquetar);
    menu->addSeparator();
    deLaBarra(ids::secuencias);
    deLaBarra(ids::arbolesBinarios);
    deLaBarra(ids::mats);
    deLaBarra(ids::arbolesCuaternarios);
    menu->addSeparator();
    deLaBarra(ids::adyacencia);
    menu->addSeparator();
    deLaBarra(ids::pasoSiguiente);
    menu->addAction(fabrica(ids::pasoAnterior, QStringLiteral("Paso a&nterior\t←"), "accionPasoAnterior",
                            QStringLiteral("Vuelve a mostrar el paso anterior"), QStringLiteral("Paso anterior (←)")));
    menu->addAction(fabrica(ids::reiniciar, QStringLiteral("&Reiniciar\tInicio"), "accionReiniciar",
                            QStringLiteral("Vuelve al primer paso del etiquetado"),
                            QStringLiteral("Reiniciar (Inicio)")));
    menu->addAction(fabrica(ids::irAlPaso, QStringLiteral("&Ir al paso...\tI"), "accionIrAlPaso",
                            QStringLiteral("Muestra el paso del etiquetado que elija"),
                            QStringLiteral("Ir al paso (I)")));
    QMenu* saltos = menu->addMenu(QStringLiteral("Salt&ar"));
    saltos->setObjectName(QStringLiteral("menuSaltos"));
    const auto salto = [&](int id, const char* texto, const char* nombre, const char* indicacion) {
        const QString t = QString::fromUtf8(texto);
        QString consejo = t;
        consejo.remove(QLatin1Char('&'));
        consejo.replace(QLatin1Char('\t'), QStringLiteral(" ("));
        saltos->addAction(fabrica(id, t, nombre, QString::fromUtf8(indicacion), consejo + QLatin1Char(')')));
    };
    salto(ids::etiquetaNuevaSiguiente, "Siguiente &etiqueta nueva\tE", "accionEtiquetaNuevaSiguiente",
          "Va al siguiente paso que da una etiqueta nueva");
    salto(ids::etiquetaNuevaAnterior, "Etiqueta nueva a&nterior\tMayús+E", "accionEtiquetaNuevaAnterior",
          "Vuelve al paso anterior que dio una etiqueta nueva");
    saltos->addSeparator();
    salto(ids::equivalenciaSiguiente, "Siguiente e&quivalencia\tQ", "accionEquivalenciaSiguiente",
          "Va al siguiente paso que anota una equivalencia");
    salto(ids::equivalenciaAnterior, "Equivalencia an&terior\tMayús+Q", "accionEquivalenciaAnterior",
          "Vuelve al paso anterior que anotó una equivalencia");
    saltos->addSeparator();
    salto(ids::filaSiguiente, "&Fila siguiente\tF", "accionFilaSiguiente", "Va al primer paso de la fila siguiente");
    salto(ids::filaAnterior, "Fila ante&rior\tMayús+F", "accionFilaAnterior",
          "Vuelve al primer paso de la fila anterior");
    deLaBarra(ids::terminar);
    menu->addSeparator();
    menu->addAction(fabrica(ids::reproducir, QStringLiteral("Re&producir\tP"), "accionReproducir",
                            QStringLiteral("Avanza solo, paso a paso, a la velocidad elegida"),
                            QStringLiteral("Reproducir (P)")));
    QMenu* velocidades = menu->addMenu(QStringLiteral("&Velocidad"));
    velocidades->setObjectName(QStringLiteral("menuVelocidad"));
    auto* grupoVelocidad = new QActionGroup(&marco);
    grupoVelocidad->setExclusive(true);
    const auto velocidadItem = [&](int id, const QString& texto, const char* nombre, const QString& indicacion) {
        QAction* a = fabrica(id, texto, nombre, indicacion, {});
        a->setCheckable(true);
        grupoVelocidad->addAction(a);
        velocidades->addAction(a);
    };
    velocidadItem(ids::velocidadLenta, QStringLiteral("&Lenta\tL"), "accionVelocidadLenta",
                  QStringLiteral("Reproduce un paso por segundo"));
    velocidadItem(ids::velocidadNormal, QStringLiteral("&Normal\tN"), "accionVelocidadNormal",
                  QStringLiteral("Reproduce tres pasos por segundo"));
    velocidadItem(ids::velocidadRapida, QStringLiteral("&Rápida\tR"), "accionVelocidadRapida",
                  QStringLiteral("Reproduce diez pasos por segundo"));
    menu->addSeparator();
    menu->addAction(
        fabrica(ids::interrumpir, QStringLiteral("Interrumpir eti&quetado\tEsc"), "accionInterrumpir",
                QStringLiteral("Deja el etiquetado sin esperar a su fin y vuelve a la elección del algoritmo"),
                QStringLiteral("Interrumpir etiquetado (Esc)")));
    menu->addSeparator();
    QAction* pregunta = fabrica(ids::modoPregunta, QStringLiteral("Mo&do pregunta\tM"), "accionModoPregunta",
                                QStringLiteral("Antes de cada etiqueta o equivalencia, pregunta cuál será"),
                                QStringLiteral("Modo pregunta (M)"));
    pregunta->setCheckable(true);
    menu->addAction(pregunta);
}

void crearAtajos(CMainFrame& marco)
{
    for (const AtajoImagen& t : atajosImagen) {
        auto* s = new QShortcut(QKeySequence(t.teclas), &marco);
        s->setObjectName(QStringLiteral("atajo") + QKeySequence(t.teclas).toString(QKeySequence::PortableText));
        s->setContext(Qt::WindowShortcut);
        const int id = t.id;
        QObject::connect(s, &QShortcut::activated, &marco, [&marco, id] {
            // Like the shortcut table: the step wait translates no shortcut keys.
            if (marco.ventana().esperasEnCurso() == 0)
                marco.ejecutarComando(id);
        });
    }
}

void mostrarEstado(CMainFrame& marco, bool ocho, leccion::Velocidad ritmo, bool conPreguntas, bool reproduciendo)
{
    if (QAction* ady = marco.accion(ids::adyacencia))
        ady->setChecked(ocho);
    const int idVelocidad = ritmo == leccion::Velocidad::lenta    ? ids::velocidadLenta
                            : ritmo == leccion::Velocidad::rapida ? ids::velocidadRapida
                                                                  : ids::velocidadNormal;
    if (QAction* v = marco.accion(idVelocidad))
        v->setChecked(true);
    if (QAction* p = marco.accion(ids::modoPregunta))
        p->setChecked(conPreguntas);
    if (QAction* r = marco.accion(ids::reproducir)) {
        r->setText(reproduciendo ? QStringLiteral("&Pausa\tP") : QStringLiteral("Re&producir\tP"));
        r->setStatusTip(reproduciendo ? QStringLiteral("Detiene el avance automático")
                                      : QStringLiteral("Avanza solo, paso a paso, a la velocidad elegida"));
    }
}

void nombrarSaltoDeFila(CMainFrame& marco, int modo)
{
    struct Nombres {
        const char* siguiente;
        const char* anterior;
        const char* indicacionSiguiente;
        const char* indicacionAnterior;
    };
    // MATs go block by block; the quadtree's leaves come in every size, so a
    // jump there passes the leaves of the side on screen.
    const Nombres n = modo == modoMATs ? Nombres{"&Bloque siguiente\tF", "Bloque ante&rior\tMayús+F",
                                                 "Va al primer paso del bloque siguiente que recorre el etiquetado",
                                                 "Vuelve al primer paso del bloque anterior que recorrió el etiquetado"}
                      : modo == modoCuaternario
                          ? Nombres{"Siguiente &hoja de otro lado\tF", "Hoja de otro lado ante&rior\tMayús+F",
                                    "Va al siguiente paso cuya hoja tiene otro lado",
                                    "Vuelve al primer paso de las hojas de otro lado anteriores"}
                          : Nombres{"&Fila siguiente\tF", "Fila ante&rior\tMayús+F",
                                    "Va al primer paso de la fila siguiente",
                                    "Vuelve al primer paso de la fila anterior"};
    const auto poner = [&](int id, const char* texto, const char* indicacion) {
        QAction* a = marco.accion(id);
        if (!a || a->text() == QString::fromUtf8(texto))
            return;
        a->setText(QString::fromUtf8(texto));
        a->setStatusTip(QString::fromUtf8(indicacion));
        QString consejo = a->text();
        consejo.remove(QLatin1Char('&'));
        consejo.replace(QLatin1Char('\t'), QStringLiteral(" ("));
        a->setToolTip(consejo + QLatin1Char(')'));
    };
    poner(ids::filaSiguiente, n.siguiente, n.indicacionSiguiente);
    poner(ids::filaAnterior, n.anterior, n.indicacionAnterior);
}

std::optional<int> dialogoIrAlPaso(QWidget* padre, int actual, int total)
{
    QInputDialog d(padre);
    d.setWindowTitle(QStringLiteral("Ir al paso"));
    d.setLabelText(QStringLiteral("Paso (de 1 a %1):").arg(total));
    d.setInputMode(QInputDialog::IntInput);
    d.setIntRange(1, total);
    d.setIntValue(std::clamp(actual, 1, total));
    d.setOkButtonText(QStringLiteral("Ir"));
    d.setCancelButtonText(QStringLiteral("Cancelar"));
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return d.intValue();
}

} // namespace ensenanza
