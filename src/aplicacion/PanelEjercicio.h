// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Modo ejercicio": the student labels the chosen representation's pieces on
// the picture itself, fills in the equivalence table, gives the final labels
// and has it marked. The picture takes the clicks and the typed labels; a dock
// beside it holds the controls. Until the first exercise only the two menu
// items exist: the dock and its key filter are built on first use.

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "documento/Celdas.h"
#include "leccion/Ejercicio.h"

class CMainFrame;
class CVedView;
class QAction;
class QDockWidget;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QMouseEvent;
class QPushButton;
class QWidget;

namespace marco {
class Dialogos;
class Superficie;
} // namespace marco

namespace ejercicios {

struct ParametrosHoja;

class PanelEjercicio : public QObject {
public:
    PanelEjercicio(CMainFrame& marco, marco::Dialogos& dialogos, std::function<CVedView*()> vista);
    ~PanelEjercicio() override;

    // The items in "Etiquetado" and "Archivo", once the menus exist.
    void montar();
    // After every command: off during a run, a new exercise when the image
    // changed, the end of it when the labeling is left.
    void actualizar();

    bool activo() const { return enCurso && solucion.has_value(); }
    void entrar();
    // Asks first when something is written; false when the user stays.
    bool salir();
    // The controls beside the picture; null until the first exercise.
    QDockWidget* panel() const { return dock; }

    // What the picture's clicks and keys come to, and what the tests drive.
    void elegirCelda(int fila, int columna);
    void teclear(const QString& texto); // typed for the selected piece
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
    QString aviso() const { return ultimoAviso; }

    // Seams: the sheet's settings; tests answer them beforehand.
    std::function<std::optional<ParametrosHoja>(QWidget*, int algoritmo, bool adyacencia4)> pedirHoja;

protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void construir(); // the dock and the key filter, on the first exercise
    void terminar();  // the picture as it was, the dock hidden
    void nuevoIntento();
    void avisar(const QString& texto, bool error = false);
    void refrescar(); // the typed label and the picture
    void redibujar();
    void dibujarCapa(marco::Superficie& s);
    bool tratarTecla(QObject* objeto, const QKeyEvent& e);
    void tratarPulsacion(const QMouseEvent& e);
    void hojaDeEjercicios();
    bool hayAlgoEscrito() const;

    CMainFrame& marco;
    marco::Dialogos& dialogos;
    std::function<CVedView*()> vista;
    QAction* accion = nullptr;
    CVedView* vistaConCapa = nullptr;

    QDockWidget* dock = nullptr;
    QLabel* titulo = nullptr;
    QLabel* estado = nullptr;
    QLabel* nota = nullptr;
    QPushButton* botonFase = nullptr;
    QLabel* rotuloPares = nullptr;
    QLineEdit* entradaPar = nullptr;
    QPushButton* botonQuitar = nullptr;
    QListWidget* listaPares = nullptr;

    bool enCurso = false;
    bool enCambio = false; // the image changes under the exercise, which goes on
    std::optional<leccion::Solucion> solucion;
    leccion::Intento intento;
    std::optional<leccion::Correccion> correccion;
    Celdas celdas{};
    int seleccion = -1;
    bool finales = false;
    QString tecleado;
    QString ultimoAviso;
    std::uint32_t semilla = 0;
    bool conSemilla = false;
    // The last attempt with something written that another image, algorithm
    // or adjacency replaced: it comes back with them (after "Deshacer", say).
    struct Aparte {
        Celdas celdas;
        leccion::Solucion solucion;
        leccion::Intento intento;
    };
    std::optional<Aparte> aparte;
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
