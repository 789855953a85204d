// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The view as the program wires it: a document, a scripted window and the view
// attached to both, with the moves most view tests start from.

#include <string>
#include <utility>
#include <vector>

#include "dobles/AccesoVista.h"
#include "dobles/Imagenes.h"
#include "dobles/SuperficieGrabadora.h"
#include "dobles/VentanaGuionada.h"
#include "recursos.h"
#include "vista/DescripcionPasos.h"
#include "vista/Pantallas.h"
#include "vista/VedView.h"

namespace dobles {

inline constexpr marco::Tamano pantallaGrande = pantallas::grande;

// The sentence of the step on screen; "" when no run waits.
inline std::string textoEnPantalla(const CVedView& v)
{
    const EventoPaso* e = v.pasoEnPantalla();
    return e ? descripcion::describir(*e) : "";
}

struct Banco {
    explicit Banco(marco::Tamano pantalla = pantallaGrande) : ventana(pantalla), vista(doc, ventana)
    {
        ventana.asignarVista(&vista);
    }
    // A new document holding the picture, rebuilt; the window's counts start after it.
    Banco(marco::Tamano pantalla, const std::vector<std::string>& imagen) : Banco(pantalla)
    {
        prepararImagen(doc, imagen);
        ventana.invalidaciones = 0;
    }
    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;

    // "Etiquetado de componentes conexas", 8-adjacency if asked, then the
    // representation command `orden`; the window shows the choice before any
    // press, and the run is not started.
    void elegir(int orden, bool adyacencia4 = true)
    {
        vista.ejecutar(ids::etiquetar);
        if (!adyacencia4)
            vista.ejecutar(ids::adyacencia);
        vista.ejecutar(orden);
        ventana.repintarSiHaceFalta();
    }
    // The same on a new document holding the picture.
    void elegir(const std::vector<std::string>& imagen, int orden, bool adyacencia4 = true)
    {
        prepararImagen(doc, imagen);
        elegir(orden, adyacencia4);
    }

    // "Terminar", with one press scripted to end the final hold.
    void terminarHastaElFinal()
    {
        ventana.pulsar(VentanaGuionada::Accion::paso);
        vista.ejecutar(ids::terminar);
    }

    // The cell size a repaint outside editing leaves, for drawing labels without one.
    void celdaDeEtiquetado() { AccesoVista::tamCelda(vista) = vista.disposicionGrande() ? 18 : 13; }

    // The whole view repainted on a fresh recording.
    SuperficieGrabadora repintar()
    {
        SuperficieGrabadora s;
        vista.dibujar(s);
        return s;
    }

    // The equivalence table as recorded, in order.
    std::vector<std::pair<int, int>> tabla() const
    {
        std::vector<std::pair<int, int>> t;
        const TablaEquivalencias& e = vista.tablaEquivalencias();
        for (int i = 0; i < e.numElementos(); ++i)
            t.push_back({e[i].primero, e[i].segundo});
        return t;
    }

    CVedDoc doc;
    VentanaGuionada ventana;
    CVedView vista;
};

} // namespace dobles
