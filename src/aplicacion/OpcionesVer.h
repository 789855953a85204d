// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The "Ver" menu's choices about the picture itself: its zoom, the row and
// column numbers around the grid and the colour of each final component; and
// "Ayuda → Cómo leer Ved". Every choice is remembered between sessions.

#include <QObject>

#include <functional>

class CMainFrame;
class CVedView;
class PanelComponentes;
class QAction;
class QMenu;
class QSettings;
class QWidget;

namespace marco {
class VentanaQt;
}

class OpcionesVer : public QObject {
    Q_OBJECT
public:
    OpcionesVer(CMainFrame& marco, QSettings& ajustes);
    ~OpcionesVer() override;

    // Once the menu exists: the items at the end of "Ver", the help before
    // "Acerca de"; the remembered choices are put in force.
    // `componentes` gives the "Componentes" panel once it is built, none before.
    void montar(QMenu* ver, QMenu* ayuda, std::function<PanelComponentes*()> componentes);
    void asignarVista(CVedView* v);

    bool numeros() const { return conNumeros; }
    bool colores() const { return conColores; }
    void ponerNumeros(bool si);
    void ponerColores(bool si);

    // At every step shown: the final hold is repainted in its colours.
    void pasoMostrado();

    // The help window, built the first time it is asked for.
    void mostrarAyuda();
    QWidget* ventanaAyuda() const { return ayuda; }

private:
    void aplicarAdorno();
    void guardarEscala();
    void marcarEscala();

    CMainFrame& marco;
    marco::VentanaQt& ventana;
    QSettings& ajustes;
    CVedView* vista = nullptr;
    std::function<PanelComponentes*()> panel;
    bool conNumeros = true;
    bool conColores = false;
    QAction* accionAjustar = nullptr;
    QAction* accionNumeros = nullptr;
    QAction* accionColores = nullptr;
    QAction* accionAmpliar = nullptr;
    QAction* accionReducir = nullptr;
    QWidget* ayuda = nullptr;
};
