// SPDX-License-Identifier: GPL-3.0-or-later
#include "nucleo/EjercicioWeb.h"

#include <algorithm>

#include "documento/VedDoc.h"
#include "marco/Superficie.h"
#include "vista/PanelEquivalencias.h"
#include "vista/VedView.h"

namespace web {

namespace {

constexpr marco::Color azulPieza{0, 170, 255};
constexpr marco::Color rojoMal{230, 0, 0};
constexpr marco::Color naranjaElegida{255, 150, 0};

constexpr const char* antesUnaPieza = "Haga clic antes en una pieza del objeto.";
constexpr const char* fraseProvisionales = "Etiquetas provisionales: haga clic en una pieza.";
constexpr const char* fraseFinales =
    "Etiquetas finales: dé a cada pieza la etiqueta que le deja la resolución de la tabla.";

// A frame `ancho` pixels thick just inside the rectangle (x0, y0)-(x1, y1).
void marcoInterior(marco::Superficie& s, int x0, int y0, int x1, int y1, int ancho, marco::Color color)
{
    if (x1 - x0 <= 2 * ancho || y1 - y0 <= 2 * ancho) {
        s.rellenarRect({x0, y0, x1, y1}, color);
        return;
    }
    s.rellenarRect({x0, y0, x1, y0 + ancho}, color);
    s.rellenarRect({x0, y1 - ancho, x1, y1}, color);
    s.rellenarRect({x0, y0 + ancho, x0 + ancho, y1 - ancho}, color);
    s.rellenarRect({x1 - ancho, y0 + ancho, x1, y1 - ancho}, color);
}

} // namespace

bool EjercicioWeb::entrar(const CVedDoc& doc)
{
    if (doc.modo <= 0) {
        dentro = false;
        avisar("Elija antes el algoritmo de etiquetado (secuencias, árboles binarios, MATs o árboles cuaternarios), "
               "sin ejecutarlo.",
               true);
        return false;
    }
    if (!solucion || doc.imagen != celdas || doc.modo != solucion->modo
        || (doc.adyacencia4 != 0) != solucion->adyacencia4)
        nuevoIntento(doc);
    dentro = true;
    ++cambios;
    return true;
}

void EjercicioWeb::salir()
{
    dentro = false;
    elegida = -1;
    tecleado.clear();
    ++cambios;
}

bool EjercicioWeb::hayAlgoEscrito() const
{
    const auto algo = [](const std::vector<int>& v) {
        return std::any_of(v.begin(), v.end(), [](int e) { return e != 0; });
    };
    return algo(intento.provisionales) || algo(intento.finales) || !intento.pares.empty();
}

void EjercicioWeb::nuevoIntento(const CVedDoc& doc)
{
    celdas = doc.imagen;
    solucion = leccion::resolverEjercicio(doc);
    intento = leccion::Intento(solucion->piezas.size());
    correccion.reset();
    elegida = -1;
    tecleado.clear();
    finales = false;
    textoNota.clear();
    avisar(solucion->piezas.empty() ? "La imagen no tiene celdas de objeto: no hay nada que etiquetar."
                                    : fraseProvisionales);
}

std::string EjercicioWeb::titulo() const
{
    if (!solucion)
        return {};
    return std::to_string(solucion->piezas.size()) + " piezas · etiquetado por "
           + leccion::nombreAlgoritmo(solucion->modo) + " · " + (solucion->adyacencia4 ? "4" : "8")
           + "-adyacencia. Haga clic en una pieza, escriba su etiqueta y pulse Intro; Supr la borra. Las etiquetas "
             "se corrigen con la numeración del propio algoritmo; el orden en que las dé es libre.";
}

void EjercicioWeb::avisar(std::string texto, bool error)
{
    textoAviso = std::move(texto);
    avisoError = error;
    ++cambios;
}

void EjercicioWeb::refrescar()
{
    if (elegida >= 0)
        avisar("Pieza elegida. Etiqueta: " + (tecleado.empty() ? std::string("…") : tecleado));
    else
        ++cambios;
}

void EjercicioWeb::elegirCelda(int fila, int columna)
{
    if (!solucion)
        return;
    elegida = leccion::piezaEnCelda(*solucion, fila, columna);
    tecleado.clear();
    if (elegida < 0) {
        avisar(leccion::celdaDeFondo, true);
        return;
    }
    refrescar();
}

void EjercicioWeb::teclear(const std::string& texto)
{
    if (elegida < 0) {
        avisar(antesUnaPieza, true);
        return;
    }
    // A label has three digits at most; a few more are still shown, then refused.
    if (tecleado.size() + texto.size() <= 8)
        tecleado += texto;
    refrescar();
}

void EjercicioWeb::borrarTecla()
{
    if (!tecleado.empty()) {
        // One character, not one byte: the student may have typed «ñ».
        std::size_t n = tecleado.size() - 1;
        while (n > 0 && (static_cast<unsigned char>(tecleado[n]) & 0xC0) == 0x80)
            --n;
        tecleado.erase(n);
    }
    refrescar();
}

void EjercicioWeb::olvidarTecleado()
{
    tecleado.clear();
    refrescar();
}

void EjercicioWeb::confirmar()
{
    if (!solucion || elegida < 0) {
        avisar(antesUnaPieza, true);
        return;
    }
    std::string error;
    const std::optional<int> e = leccion::leerEtiqueta(tecleado, error);
    tecleado.clear();
    if (!e) {
        avisar(error, true);
        return;
    }
    (finales ? intento.finales : intento.provisionales)[static_cast<std::size_t>(elegida)] = *e;
    correccion.reset();
    textoNota.clear();
    avisar("Etiqueta " + std::to_string(*e) + " dada. Haga clic en otra pieza.");
}

void EjercicioWeb::borrar()
{
    if (!solucion || elegida < 0)
        return;
    (finales ? intento.finales : intento.provisionales)[static_cast<std::size_t>(elegida)] = 0;
    tecleado.clear();
    correccion.reset();
    textoNota.clear();
    avisar("Etiqueta borrada.");
}

bool EjercicioWeb::anadirPar(const std::string& texto)
{
    if (!solucion)
        return false;
    std::string error;
    const std::optional<Par> par = leccion::leerPar(texto, intento, error);
    if (!par) {
        avisar(error, true);
        return false;
    }
    intento.pares.push_back(*par);
    correccion.reset();
    textoNota.clear();
    avisar("Equivalencia " + leccion::textoPar(*par) + " anotada.");
    return true;
}

void EjercicioWeb::quitarPar(int indice)
{
    if (indice < 0)
        indice = static_cast<int>(intento.pares.size()) - 1;
    if (indice < 0 || indice >= static_cast<int>(intento.pares.size()))
        return;
    const Par par = intento.pares[static_cast<std::size_t>(indice)];
    intento.pares.erase(intento.pares.begin() + indice);
    correccion.reset();
    textoNota.clear();
    avisar("Equivalencia " + leccion::textoPar(par) + " quitada.");
}

void EjercicioWeb::cambiarFase(bool f)
{
    finales = f;
    tecleado.clear();
    avisar(f ? fraseFinales : fraseProvisionales);
}

void EjercicioWeb::comprobar()
{
    if (!solucion)
        return;
    correccion = leccion::comprobar(*solucion, intento);
    textoNota = correccion->resumen + '.';
    if (correccion->todoBien)
        textoNota += " ¡Todo correcto!";
    else
        textoNota += " Las piezas en rojo no coinciden (en la fase que se ve). «Ver la solución» muestra el primer "
                     "paso en que difiere.";
    ++cambios;
}

int EjercicioWeb::pasoSolucion()
{
    if (!solucion)
        return 0;
    if (!correccion)
        comprobar();
    return std::max(1, correccion->primerPasoMal);
}

std::string EjercicioWeb::informe(const std::string& imagen, const std::string& fecha)
{
    if (!solucion)
        return {};
    if (!correccion)
        comprobar();
    return leccion::informeCorreccion(*solucion, intento, *correccion, imagen, fecha);
}

std::vector<std::string> EjercicioWeb::pares() const
{
    std::vector<std::string> r;
    for (const Par& p : intento.pares)
        r.push_back(leccion::textoPar(p));
    return r;
}

void EjercicioWeb::dibujar(CVedView& vista, marco::Superficie& s) const
{
    if (!solucion)
        return;
    const CVedView::Metricas m = vista.metricas();
    const int t = m.tamCelda;
    const std::vector<int>& etiquetas = finales ? intento.finales : intento.provisionales;
    for (std::size_t k = 0; k < solucion->piezas.size(); ++k) {
        if (etiquetas[k] == 0)
            continue;
        const leccion::Pieza& p = solucion->piezas[k];
        for (int f = p.fila; f < p.fila + p.alto; ++f)
            for (int c = p.columna; c < p.columna + p.ancho; ++c)
                if (f >= 0 && f < CVedDoc::tam && c >= 0 && c < CVedDoc::tam)
                    vista.dibujarEtiqueta(f, c, etiquetas[k], &s);
    }

    // Each piece as the exercise sheet outlines it: a frame a seventh of a cell inside its cells.
    const int grosor = std::max(1, t / 7);
    const auto contorno = [&](const leccion::Pieza& p, marco::Color color) {
        const int x0 = m.margenX + p.columna * t, y0 = m.margenY + p.fila * t;
        marcoInterior(s, x0 + grosor, y0 + grosor, x0 + p.ancho * t - grosor + 1, y0 + p.alto * t - grosor + 1, grosor,
                      color);
    };
    const std::vector<leccion::Nota>* notas = correccion ? (finales ? &correccion->finales : &correccion->provisionales)
                                                         : nullptr;
    for (std::size_t k = 0; k < solucion->piezas.size(); ++k)
        if (!notas || (*notas)[k] == leccion::Nota::bien)
            contorno(solucion->piezas[k], azulPieza);
    if (notas)
        for (std::size_t k = 0; k < solucion->piezas.size(); ++k)
            if ((*notas)[k] != leccion::Nota::bien)
                contorno(solucion->piezas[k], rojoMal);
    if (elegida >= 0) {
        const leccion::Pieza& p = solucion->piezas[static_cast<std::size_t>(elegida)];
        const int x0 = m.margenX + p.columna * t, y0 = m.margenY + p.fila * t;
        const int ancho = std::max(2, t / 5);
        marcoInterior(s, x0 - ancho / 2, y0 - ancho / 2, x0 + p.ancho * t + ancho - ancho / 2,
                      y0 + p.alto * t + ancho - ancho / 2, ancho, naranjaElegida);
    }

    if (solucion->usaTabla()) {
        PanelEquivalencias tabla(vista);
        tabla.iniciar(&s);
        for (const Par& p : intento.pares)
            tabla.dibujarEntrada(p.primero, p.segundo, &s);
    }
}

void EjercicioWeb::anunciarOtro(std::uint32_t semilla)
{
    avisar("Otro ejercicio, con la semilla " + std::to_string(semilla)
           + ". Etiquetas provisionales: haga clic en una pieza de la imagen.");
}

} // namespace web
