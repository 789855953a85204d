// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Modo ejercicio": the student labels the chosen representation's pieces,
// fills in the equivalence table, gives the final labels and has it marked.
// A panel of its own beside the view, which keeps the image on screen.

#include <QDockWidget>

#include <functional>
#include <optional>

#include "documento/Celdas.h"
#include "leccion/Ejercicio.h"

class CMainFrame;
class CVedView;
class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace marco {
class Dialogos;
}

namespace ejercicios {

class LienzoEjercicio;
struct ParametrosHoja;

class PanelEjercicio : public QDockWidget {
public:
    PanelEjercicio(CMainFrame& marco, marco::Dialogos& dialogos, std::function<CVedView*()> vista);

    // The items in "Etiquetado" and "Archivo", once the menus exist.
    void montar();
    // After every command: off during a run, a new exercise when the image changed.
    void actualizar();

    bool activo() const { return solucion.has_value() && isVisible(); }
    void entrar();
    // Asks first when something is written; false when the user stays.
    bool salir();

    // What the cell view and the tests work with.
    void elegirCelda(int fila, int columna);
    void teclear(const QString& texto); // digits typed for the selected piece
    void confirmarEtiqueta();           // Intro
    void borrarEtiqueta();              // Supr
    void anadirPar(const QString& texto);
    void quitarPar();
    void cambiarFase(bool finales);
    void comprobarIntento();
    void verSolucion();
    void otroEjercicio();
    void guardarInforme();

    const leccion::Intento& intentoActual() const { return intento; }
    const std::optional<leccion::Solucion>& solucionActual() const { return solucion; }
    const std::optional<leccion::Correccion>& correccionActual() const { return correccion; }
    int seleccionada() const { return seleccion; }
    bool enFinales() const { return finales; }
    QString aviso() const;

    // Seams: the sheet's settings and the report's path; tests answer them beforehand.
    std::function<std::optional<ParametrosHoja>(QWidget*, int algoritmo, bool adyacencia4)> pedirHoja;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    friend class LienzoEjercicio;
    void nuevoIntento();
    void avisar(const QString& texto, bool error = false);
    void refrescar();
    void hojaDeEjercicios();
    bool hayAlgoEscrito() const;

    CMainFrame& marco;
    marco::Dialogos& dialogos;
    std::function<CVedView*()> vista;
    QAction* accion = nullptr;
    LienzoEjercicio* lienzo;
    QLabel* titulo;
    QLabel* estado;
    QLabel* nota;
    QPushButton* botonFase;
    QLineEdit* entradaPar;
    QListWidget* listaPares;

    std::optional<leccion::Solucion> solucion;
    leccion::Intento intento;
    std::optional<leccion::Correccion> correccion;
    Celdas celdas{};
    int seleccion = -1;
    bool finales = false;
    QString tecleado;
    std::uint32_t semilla = 0;
    bool conSemilla = false;
};

struct ParametrosHoja {
    int algoritmo = 1;
    bool adyacencia4 = true;
    int cantidad = 4;
    int densidad = 40;
    std::uint32_t semilla = 1;
    bool imagenActual = false; // the image on screen, not random ones
    QString ruta;
};

std::optional<ParametrosHoja> dialogoHoja(QWidget* padre, int algoritmo, bool adyacencia4, marco::Dialogos& dialogos);

} // namespace ejercicios
