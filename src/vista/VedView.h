// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The single view: layout and repaint of the picture, mouse editing, and the
// labeling engine (run control, equivalence table, the four algorithms).
// Everything here is platform-free; it draws through marco::Superficie and
// asks its marco::Ventana for live drawing, the step wait and the screen size.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "documento/VedDoc.h"
#include "marco/Superficie.h"
#include "marco/Vista.h"
#include "tads/vectdin.h"
#include "vista/EventoPaso.h"
#include "vista/ObservadorPasos.h"
#include "vista/PanelEquivalencias.h"

// Which leaves of the row above a binary-tree search looks for.
enum class TipoBusqueda { vertical, superiorIzquierda, superiorDerecha };

class CVedView : public marco::Vista {
public:
    CVedView(CVedDoc& documento, marco::Ventana& ventana);
    ~CVedView() override;

    CVedDoc& GetDocument() const { return doc; }

    // ---- marco::Vista --------------------------------------------------------------
    marco::Tamano extension() override;          // scrollable extent of the layout in force
    void dibujar(marco::Superficie& s) override; // the repaint
    void ratonPulsado(marco::Boton b, int x, int y) override;
    void ratonMovido(int x, int y) override;
    void ratonSoltado(marco::Boton b, int x, int y) override;
    bool atiende(int id) const override;
    // After an edit only the cells and the parts of the panels it changed are repainted.
    void invalidar() override;
    bool habilitado(int id) const override;
    void ejecutar(int id) override;

    // ---- Layout and metrics ---------------------------------------------------------
    // The metrics in force: the margins and the selector width from construction,
    // the cell size and the selector's x from the latest repaint.
    struct Metricas {
        int margenX, margenY, tamCelda, anchoSelector, xSelector;
    };
    Metricas metricas() const { return {margenX, margenY, tamCelda, anchoSelector, xSelector}; }
    bool disposicionGrande() const;                     // screen at least 1024 x 768
    marco::Rect rectCelda(int fila, int columna) const; // interior of a grid cell
    int filaSeleccionada() const { return filaElegida; }
    bool arrastrando() const { return pintando || borrando; } // a button held over the grid

    // ---- Run control -----------------------------------------------------------------
    void comandoEditarImagen();
    void comandoEtiquetar();
    void comandoSecuencias();
    void comandoArbolesBinarios();
    void comandoMATs();
    void comandoArbolesCuaternarios();
    void comandoAdyacencia();
    void comandoPasoSiguiente();
    void comandoTerminar();
    // "Interrumpir etiquetado": a run ends without waiting for its end, and the
    // choice of algorithm comes back with no labels shown; before the run has
    // started it only goes back to that choice.
    void comandoInterrumpir();
    void esperarPaso();
    bool enEjecucion() const { return ejecutando != 0; }
    bool enResultadoFinal() const { return resultadoFinal != 0; } // the final picture is held
    // The window is going away while a run waits: every pending and later wait
    // returns at once and the algorithm runs out without pausing.
    void abandonar();
    // The run was cut short: by the window going away or by "Interrumpir etiquetado".
    bool abandonado() const { return abandonada; }
    // A run waits with a step on screen: it may be taken back to another step.
    bool puedeIrAlPaso() const { return ejecutando && hayPasoMostrado && !abandonada; }
    // The run waiting now starts over and stops at its step `paso` (1 = the
    // first pause of a run in step mode); the steps before it are run through
    // without a turn of the message loop, so the picture, the table and the
    // step told are those a forward run shows there. A step past the end
    // stops at the final hold.
    void irAlPaso(int paso);

    // ---- Equivalence table ---------------------------------------------------------
    // As recorded by the latest run that keeps one; a run empties it when it starts.
    const TablaEquivalencias& tablaEquivalencias() const { return equivalencias; }
    // Resolves `equivalencias` into smallest labels: the final label of every
    // provisional label up to the largest in the table (index = label), for one
    // walk of the representation. `reemplazar(a, b)`, if given, is told each
    // replacement of label b by label a, in the order the resolution makes them.
    std::vector<int> resolverEquivalencias(const std::function<void(int, int)>& reemplazar = {});
    // The final label of `etiqueta` in what resolverEquivalencias returned.
    static int etiquetaFinal(const std::vector<int>& finales, int etiqueta)
    {
        return etiqueta >= 0 && etiqueta < static_cast<int>(finales.size()) ? finales[etiqueta] : etiqueta;
    }

    // ---- Labeling algorithms -------------------------------------------------------
    void etiquetarSecuencias();

    void etiquetarArbolesBinarios();
    void etiquetarNodo(ArbolBinario& T, int& contador, int f, VectDin<char>& P);
    void etiquetarInterior(ArbolBinario& T, int& contador, int f, const VectDin<char>& P);
    void etiquetarHoja(ArbolBinario& T, int& contador, int f, const VectDin<char>& P);
    bool buscarArriba(ArbolBinario& T, ArbolBinario& A, TipoBusqueda tipo, const VectDin<char>& Q, int& contador,
                      int d);
    bool buscarDerecha(ArbolBinario& T, ArbolBinario& A, const VectDin<char>& Q, int& contador, int d);
    bool hayVecinoIzq(const VectDin<char>& P) const;
    bool hayVecinoDer(const VectDin<char>& P) const;
    VectDin<char> caminoIzq(const VectDin<char>& P) const;
    VectDin<char> caminoDer(const VectDin<char>& P) const;
    void reemplazarEtiqueta(ArbolBinario& arbol, const std::vector<int>& finales); // every leaf, one walk

    void etiquetarMATs();
    bool bloquesAdyacentes(int i, int j) const;

    void etiquetarArbolesCuaternarios();
    void etiquetarHojas(ArbolCuaternario& arbol, VectDin<char> camino, int& proximaEtiqueta);
    void reemplazarEtiqueta(ArbolCuaternario& arbol, const std::vector<int>& finales); // every leaf, one walk
    void pasoEtiquetado();
    void buscarVecinos(const VectDin<char>& camino, int etiqueta);

    // ---- Pieces of the repaint -----------------------------------------------------
    void dibujarCuadricula(marco::Superficie& s); // lines, frame, black cells, selector cell
    void dibujarPaneles(marco::Superficie& s);    // editing mode
    void dibujarLeyendaAdyacencia(marco::Superficie& s);
    void dibujarEtiquetasSecuencias(marco::Superficie* s); // every labelled run
    void dibujarEtiquetasEjecucion(marco::Superficie& s);  // labels of the run's representation

    // ---- Grid drawing and mouse editing --------------------------------------------
    void pintarCelda(int x, int y, marco::Color color, int n);
    void elegirFila(int x, int y, int n);
    // A drag's move: every cell the segment from the previous pointer position
    // to (x, y) crosses, so that a fast stroke leaves no holes.
    void pintarTramo(int x, int y, marco::Color color);

    // ---- Label drawing ---------------------------------------------------------------
    // A null surface draws at once on the window.
    void dibujarEtiqueta(int fila, int columna, int etiqueta, marco::Superficie* s);
    void dibujarEtiquetasArbol(int fila, int inicio, int longitud, const ArbolBinario& arbol, marco::Superficie* s);
    void dibujarEtiquetaMAT(int indice, int etiqueta, marco::Superficie* s);
    void dibujarEtiquetasCuaternario(int fila, int columna, int lado, const ArbolCuaternario& arbol,
                                     marco::Superficie* s);
    static int alturaFuenteEtiqueta(int etiqueta, bool grande);

    // ---- Editing panels --------------------------------------------------------------
    void dibujarHoja(marco::Superficie& s, int valor, int x, int y);
    void dibujarArbolBinario(marco::Superficie& s, const ArbolBinario& arbol, int paso, int x, int y, int ancho);
    void dibujarArbolCuaternario(marco::Superficie& s, const ArbolCuaternario& arbol, int paso, int x, int y, int ancho,
                                 int nivel);

    // ---- Step events -----------------------------------------------------------------
    // Who is told of every step the run shows; none: nobody, and no fact is recorded.
    void asignarObservador(ObservadorPasos* o) { observador = o; }
    // The step last shown by the run in progress; null outside a run.
    const EventoPaso* pasoEnPantalla() const { return hayPasoMostrado ? &pasoMostrado : nullptr; }

    // ---- Drawn over the picture ------------------------------------------------------
    // Drawn after every repaint outside a run while set (an exercise being
    // labeled on the image); empty: the picture alone.
    void ponerCapa(std::function<void(marco::Superficie&)> c) { capa = std::move(c); }
    bool conCapa() const { return static_cast<bool>(capa); }

private:
    // Tests arrange a view's state (a run in progress, a chosen row) through it.
    friend struct AccesoVista;

    // Each run's own machinery, a type in that algorithm's source, lives on
    // the run's stack; the view points at it while the run is on.
    struct EjecucionArboles; // binary trees: caminos by depth, the leaf reached to the right
    struct PendientesMAT;    // MATs: drawing left for the final hold under "Terminar"
    struct RecorridoHojas;   // quadtree: the leaf walk
    struct BusquedaVecinos;  // quadtree: one neighbour search, with the square it stands on

    // Why the waits of a run return at once.
    enum class Corte : unsigned char { ninguno, cierre, interrupcion, reinicio };

    CVedDoc& doc;
    marco::Ventana& ventanaVista;

    int anchoSelector;
    int xSelector;
    int borrando = 0;
    int pintando = 0;
    int margenX;
    int margenY;
    int tamCelda;
    unsigned char resultadoFinal = 0;
    TablaEquivalencias equivalencias;

    // Enable flags, one per command (nonzero = enabled).
    unsigned char habSecuencias = 0;
    unsigned char habArbolesBinarios = 0;
    unsigned char habMATs = 0;
    unsigned char habArbolesCuaternarios = 0;
    unsigned char habEditar = 0;
    unsigned char habEtiquetar = 1;
    unsigned char habAdyacencia = 0;
    unsigned char habPaso = 0;
    unsigned char habTerminar = 0;
    unsigned char habSalir = 1;
    unsigned char habRecientes = 1;
    unsigned char habNuevo = 1;
    unsigned char habAbrir = 1;
    unsigned char habGuardar = 1;
    unsigned char habGuardarComo = 1;

    unsigned char ejecutando = 0;
    unsigned char terminar = 0;
    unsigned char siguientePaso = 0;
    int filaElegida = 0;

    EjecucionArboles* arboles = nullptr;
    PendientesMAT* pendientesMAT = nullptr;
    BusquedaVecinos* busqueda = nullptr;
    RecorridoHojas* recorridoHojas = nullptr;

    bool abandonada = false;
    Corte corte = Corte::ninguno;
    int pasoReinicio = 0; // the step a pending restart stops at
    int pasoDestino = 0;  // waits before this step of the run pass without waiting
    ObservadorPasos* observador = nullptr;
    EventoPaso pasoPendiente; // facts since the last pause
    EventoPaso pasoMostrado;
    bool hayPasoMostrado = false;
    int pasosMostrados = 0;          // in the current run
    bool respuestaInmediata = false; // the window answers every wait with "Paso siguiente" and nobody follows
    int esperasPropias = 0;          // waits of the run the view answered for the window
    // A quadtree run's waits, once the view answers them at once for nobody:
    // only counted, and passed together at the end of the walk.
    bool contandoRecorrido = false;
    int esperasDelRecorrido = 0;
    bool repinteAplazado = false; // a repaint a restart's run-through owes the step it stops at
    int xArrastre = 0;            // the drag's previous pointer position
    int yArrastre = 0;
    PanelEquivalencias panel{*this};
    std::function<void(marco::Superficie&)> capa;

    // ---- Repainting what an edit changed --------------------------------------------
    struct PosicionPaneles;
    struct ContenidoPaneles; // what the panels show, node by node and line by line
    ContenidoPaneles contenidoPaneles() const;
    // The boxes of the picture that differ between two contents of the panels.
    void zonasCambiadas(const ContenidoPaneles& antes, const ContenidoPaneles& despues,
                        std::vector<marco::Rect>& zonas) const;
    std::string textoSecuencia() const; // of the selected row
    // The MAT list's lines, at most `maxLineas` of `porLinea` entries; one
    // empty line more when entries are left out (the ". . ." goes there).
    std::vector<std::string> lineasMAT(int maxLineas, int porLinea) const;
    // The rebuild that ends a drag, and the repaint of what it changed.
    void actualizarTrasEdicion();
    std::array<std::uint32_t, CVedDoc::tam> celdasEditadas{}; // since the last release, one bit per column
    bool edicionAmplia = false;                               // the selected row changed: everything is repainted
    bool aplazarInvalidacion = false;                         // the rebuild's repaint waits for the zones
    bool invalidacionAplazada = false;

    // ---- Run control and step events -------------------------------------------------
    void ejecutarAlgoritmo(); // the algorithm of `modo`, then the reset after the run
    void mostrarPaso();       // the pending facts become the step on screen and are told
    void saltarPaso();        // the same for a step a restart runs through: nobody is told
    // Whether the next wait is one a restart runs through without waiting.
    bool saltandoPasos() const
    {
        return ejecutando && !resultadoFinal && !terminar && !siguientePaso && pasosMostrados + 1 < pasoDestino;
    }
    // The next wait is answered by the view at once, with nobody told; nothing
    // the run does between such waits changes that.
    bool esperaInmediata() const;
    // `cuantas` waits in a row with nothing recorded between them.
    void pasarEsperas(int cuantas);
    void redibujarEnPaso();    // the whole picture, repainted at the next wait that shows it
    void cortar(Corte motivo); // every wait of the run returns at once
    void anotarResumenFinal(); // what the final hold shows: the distinct final labels
    unsigned char* banderaDe(int id);
    const unsigned char* banderaDe(int id) const;
    void ponerRepresentaciones(unsigned char valor); // the four representation flags
    void ponerArchivo(unsigned char valor);          // exit, recent, new, open, save, save as
    void elegirRepresentacion(int modo);
    // Facts are being recorded: someone follows the run and "Terminar" has not
    // been pressed (steps run through by it are never shown on their own).
    bool anotandoPasos() const { return observador && !terminar; }
    // Records what the run just did; it is told at the next wait that really waits.
    void anotar(const HechoPaso& hecho);
    // One `equivalencia` fact per entry of `equivalencias` from index `desde`,
    // found by the piece of `hallazgo` looking `hallazgo.vecindad`.
    void anotarEquivalencias(HechoPaso hallazgo, int desde);

    // ---- Quadtree neighbour search: reached only from buscarVecinos ------------------
    void visitarHoja(ArbolCuaternario& n, int e, int hijoA, int hijoB); // hijoB < 0: one child only
    void visitarBordeOeste(ArbolCuaternario& bloque, int e);
    void visitarBordeNorte(ArbolCuaternario& bloque, int e);
    void visitarEsquinaNO(ArbolCuaternario& bloque, int e);
    void visitarEsquinaNE(ArbolCuaternario& bloque, int e);
    // Each search: the current subtree, the leaf's camino, the index k of the
    // next path element to follow, nivel and the label e. The elements of the
    // climb (subida) are the path's own from nivel down: at depth k the next
    // one is camino[k], and camino's length minus k are left.
    void vecinoEste(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e);
    void vecinoSur(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e);
    void esquinaSEHermano(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e);
    void esquinaSOHermano(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e);
    void esquinaSEporEste(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e);
    void esquinaSOporOeste(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e);
    void esquinaSEporSur(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e);
    void esquinaSOporSur(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e);
    void esquinaSEDiagonal(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e);
    void esquinaSODiagonal(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e);
    void esquinaSELejanaEste(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e, bool girado);
    void esquinaSOLejanaOeste(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e, bool girado);
    void esquinaSELejanaSur(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e, bool girado);
    void esquinaSOLejanaSur(ArbolCuaternario& a, const VectDin<char>& camino, int k, int nivel, int e, bool girado);

    // Whether live drawing reaches anyone: not on a window whose picture nobody sees.
    bool dibujoVisible() const { return ventanaVista.muestraDibujo(); }
};
