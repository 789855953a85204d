// SPDX-License-Identifier: GPL-3.0-or-later
#include "leccion/Ejercicio.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "documento/EtiquetasCeldas.h"
#include "documento/VedDoc.h"
#include "leccion/EnsayoEjecucion.h"
#include "leccion/VentanaAutomatica.h"
#include "recursos.h"
#include "vista/VedView.h"

namespace leccion {

const char* const celdaDeFondo = "Esa celda es del fondo: no pertenece a ninguna pieza del objeto.";

namespace {

void hojasBinarias(const ArbolBinario& a, int fila, int inicio, int longitud, std::vector<Pieza>& piezas)
{
    if (a.esVacio())
        return;
    if (a.valorRaiz() == -1) {
        hojasBinarias(a.hijoIzq(), fila, inicio, longitud / 2, piezas);
        hojasBinarias(a.hijoDer(), fila, inicio + longitud / 2, longitud / 2, piezas);
    } else if (a.valorRaiz() != 0) {
        piezas.push_back({fila, inicio, 1, longitud});
    }
}

void hojasCuaternario(const ArbolCuaternario& a, int fila, int columna, int lado, std::vector<Pieza>& piezas)
{
    if (a.esVacio())
        return;
    if (a.valorRaiz() == -1) {
        const int h = lado / 2;
        for (int k = 0; k < 4; ++k)
            hojasCuaternario(a.hijo(k), fila + (k & 2 ? h : 0), columna + (k & 1 ? h : 0), h, piezas);
    } else if (a.valorRaiz() != 0) {
        piezas.push_back({fila, columna, lado, lado});
    }
}

std::vector<Pieza> piezasDe(const CVedDoc& doc)
{
    std::vector<Pieza> piezas;
    switch (doc.modo) {
    case modoSecuencias:
        for (int f = 0; f < CVedDoc::tam; ++f) {
            const Secuencia& s = doc.secuencias[f];
            bool objeto = s.numElementos() > 0 && s[0] != 0;
            int p = 0;
            for (int i = 1; i < s.numElementos(); ++i) {
                const int longitud = s[i];
                if (objeto)
                    piezas.push_back({f, p, 1, longitud});
                p += longitud;
                objeto = !objeto;
            }
        }
        break;
    case modoArbolesBinarios:
        for (int f = 0; f < CVedDoc::tam; ++f)
            hojasBinarias(doc.arboles[f], f, 0, CVedDoc::tam, piezas);
        break;
    case modoMATs:
        for (int i = 0; i < doc.mats.numElementos(); ++i) {
            const BloqueMAT& b = doc.mats[i];
            piezas.push_back({b.fila - b.radio, b.columna - b.radio, 2 * b.radio + 1, 2 * b.radio + 1});
        }
        break;
    case modoCuaternario: hojasCuaternario(doc.cuaternario, 0, 0, CVedDoc::tam, piezas); break;
    default: break;
    }
    return piezas;
}

// The piece a fact gives a label to, or -1 for the facts that give none.
int piezaDelHecho(const HechoPaso& h, const std::map<int, int>& porEsquina)
{
    switch (h.tipo) {
    case TipoHecho::bloqueEtiquetaNueva:
    case TipoHecho::bloqueEtiquetaDeVecino: return h.bloque;
    case TipoHecho::tramoEtiquetaNueva:
    case TipoHecho::tramoEtiquetaDeArriba:
    case TipoHecho::hojaEtiquetaNueva:
    case TipoHecho::hojaEtiquetaDeArriba:
    case TipoHecho::hojaEtiquetaDeIzquierda:
    case TipoHecho::hojaCuaternarioNueva:
    case TipoHecho::vecinaTomaEtiqueta: {
        const auto it = porEsquina.find(h.fila * CVedDoc::tam + h.columna);
        return it == porEsquina.end() ? -1 : it->second;
    }
    default: return -1;
    }
}

std::string listaPares(const std::vector<Par>& pares)
{
    std::string s;
    for (const Par& p : pares) {
        s += ' ';
        s += textoPar(p);
    }
    return s;
}

Par ordenado(const Par& p) { return p.primero <= p.segundo ? p : Par(p.segundo, p.primero); }

std::pair<int, int> clave(const Par& p)
{
    const Par o = ordenado(p);
    return {o.primero, o.segundo};
}

std::string textoPieza(const Pieza& p)
{
    std::string s;
    if (p.alto == 1)
        s = "fila " + std::to_string(p.fila);
    else
        s = "filas " + std::to_string(p.fila) + " a " + std::to_string(p.fila + p.alto - 1);
    if (p.ancho == 1)
        s += ", columna " + std::to_string(p.columna);
    else
        s += ", columnas " + std::to_string(p.columna) + " a " + std::to_string(p.columna + p.ancho - 1);
    return s;
}

std::string parteEtiquetas(const char* nombre, int bien, std::size_t total)
{
    std::string s = nombre;
    if (total > 0 && bien == static_cast<int>(total))
        return s + ": correctas";
    return s + ": " + std::to_string(bien) + " de " + std::to_string(total);
}

} // namespace

bool Solucion::usaTabla() const { return modo != modoMATs; }

Solucion resolverEjercicio(const CVedDoc& doc)
{
    Solucion s;
    if (doc.modo <= 0)
        return s;
    CVedDoc copia;
    copiarParaEnsayo(doc, copia);
    s.modo = doc.modo;
    s.adyacencia4 = doc.adyacencia4 != 0;
    s.piezas = piezasDe(copia);

    std::vector<EventoPaso> eventos;
    std::vector<Par> tabla;
    {
        VentanaAutomatica ventana;
        CVedView vista(copia, ventana);
        ventana.asignarVista(&vista);
        RegistroPasos registro;
        vista.asignarObservador(&registro);
        vista.ejecutar(ids::pasoSiguiente);
        eventos = std::move(registro.eventos);
        if (s.usaTabla())
            for (int e = 0; e < vista.tablaEquivalencias().numElementos(); ++e)
                tabla.push_back(vista.tablaEquivalencias()[e]);
    }

    std::map<int, int> porEsquina;
    for (std::size_t i = 0; i < s.piezas.size(); ++i)
        porEsquina[s.piezas[i].fila * CVedDoc::tam + s.piezas[i].columna] = static_cast<int>(i);
    s.provisionales.assign(s.piezas.size(), 0);
    s.pasoPieza.assign(s.piezas.size(), 0);
    for (const EventoPaso& e : eventos)
        for (const HechoPaso& h : e.hechos) {
            if (h.tipo == TipoHecho::equivalencia) {
                s.pares.push_back(h.equivalencia);
                s.pasoPar.push_back(e.numero);
            } else if (h.tipo == TipoHecho::resumenFinal) {
                s.pasoFinal = e.numero;
            }
            const int k = piezaDelHecho(h, porEsquina);
            if (k >= 0 && k < static_cast<int>(s.piezas.size()) && s.provisionales[k] == 0) {
                s.provisionales[k] = h.etiqueta;
                s.pasoPieza[k] = e.numero;
            }
        }
    // The table the run kept is the authority; the facts only date its entries.
    if (s.pares.size() != tabla.size()) {
        s.pares = tabla;
        s.pasoPar.assign(tabla.size(), s.pasoFinal);
    }

    const EtiquetasCeldas celdas = etiquetasPorCelda(copia, copia.modo);
    std::set<int> distintas;
    for (std::size_t i = 0; i < s.piezas.size(); ++i) {
        const int e = s.modo == modoMATs ? (
                          static_cast<int>(i) < copia.etiqMATs.numElementos() ? copia.etiqMATs[static_cast<int>(i)] : 0)
                                         : celdas[s.piezas[i].fila][s.piezas[i].columna];
        s.finales.push_back(e);
        distintas.insert(e);
    }
    s.componentes = static_cast<int>(distintas.size());
    return s;
}

int piezaEnCelda(const Solucion& s, int f, int c)
{
    for (std::size_t i = 0; i < s.piezas.size(); ++i)
        if (s.piezas[i].contiene(f, c))
            return static_cast<int>(i);
    return -1;
}

std::string textoPar(const Par& p)
{
    // Built by appending: GCC 12 at -O3 warns falsely on "(" + std::string&&.
    std::string s = "(";
    s += std::to_string(p.primero);
    s += ", ";
    s += std::to_string(p.segundo);
    s += ')';
    return s;
}

Correccion comprobar(const Solucion& s, const Intento& intento)
{
    Correccion r;
    const std::size_t n = s.piezas.size();
    int primero = 0;
    const auto marcarPaso = [&primero](int paso) {
        if (paso > 0 && (primero == 0 || paso < primero))
            primero = paso;
    };
    const auto nota = [](int escrita, int correcta) {
        return escrita == 0 ? Nota::falta : escrita == correcta ? Nota::bien : Nota::mal;
    };
    bool finalesMal = false;
    for (std::size_t i = 0; i < n; ++i) {
        const int p = i < intento.provisionales.size() ? intento.provisionales[i] : 0;
        const int f = i < intento.finales.size() ? intento.finales[i] : 0;
        r.provisionales.push_back(nota(p, s.provisionales[i]));
        r.finales.push_back(nota(f, s.finales[i]));
        if (r.provisionales.back() == Nota::bien)
            ++r.provisionalesBien;
        else
            marcarPaso(s.pasoPieza[i]);
        if (r.finales.back() == Nota::bien)
            ++r.finalesBien;
        else
            finalesMal = true;
    }

    std::set<std::pair<int, int>> delAlumno;
    for (const Par& p : intento.pares)
        delAlumno.insert(clave(p));
    std::set<std::pair<int, int>> esperados;
    for (std::size_t k = 0; k < s.pares.size(); ++k) {
        if (!esperados.insert(clave(s.pares[k])).second)
            continue;
        if (delAlumno.count(clave(s.pares[k])) != 0) {
            ++r.paresBien;
        } else {
            r.faltan.push_back(ordenado(s.pares[k]));
            marcarPaso(s.pasoPar[k]);
        }
    }
    r.paresEsperados = static_cast<int>(esperados.size());
    std::set<std::pair<int, int>> vistos;
    for (const Par& p : intento.pares)
        if (esperados.count(clave(p)) == 0 && vistos.insert(clave(p)).second)
            r.sobran.push_back(ordenado(p));
    if (finalesMal || !r.sobran.empty())
        marcarPaso(s.pasoFinal);

    r.todoBien = primero == 0 && r.faltan.empty() && r.sobran.empty() && !finalesMal
                 && r.provisionalesBien == static_cast<int>(n);
    r.primerPasoMal = r.todoBien ? 0 : primero;

    r.resumen = "Etiquetas provisionales: " + std::to_string(r.provisionalesBien) + " de " + std::to_string(n);
    r.resumen += "; equivalencias: " + std::to_string(r.paresBien) + " de " + std::to_string(r.paresEsperados);
    if (!r.faltan.empty())
        r.resumen += (r.faltan.size() == 1 ? ", falta" : ", faltan") + listaPares(r.faltan);
    if (!r.sobran.empty())
        r.resumen += (r.sobran.size() == 1 ? ", sobra" : ", sobran") + listaPares(r.sobran);
    r.resumen += "; " + parteEtiquetas("etiquetas finales", r.finalesBien, n);
    return r;
}

std::optional<int> leerEtiqueta(std::string_view texto, std::string& error)
{
    while (!texto.empty() && texto.front() == ' ')
        texto.remove_prefix(1);
    while (!texto.empty() && texto.back() == ' ')
        texto.remove_suffix(1);
    if (texto.empty()) {
        error = "Escriba una etiqueta: un número entero del 1 al 999.";
        return std::nullopt;
    }
    if (!std::all_of(texto.begin(), texto.end(), [](char ch) { return ch >= '0' && ch <= '9'; })) {
        error = "«" + std::string(texto.substr(0, 20)) + "» no es una etiqueta: escriba un número entero del 1 al 999.";
        return std::nullopt;
    }
    std::size_t inicio = 0;
    while (inicio + 1 < texto.size() && texto[inicio] == '0')
        ++inicio;
    if (texto.size() - inicio > 3) {
        error = "La etiqueta es demasiado grande: como mucho, 999.";
        return std::nullopt;
    }
    const int valor = std::stoi(std::string(texto.substr(inicio)));
    if (valor == 0) {
        error = "La etiqueta 0 es la del fondo: las etiquetas del objeto empiezan en 1.";
        return std::nullopt;
    }
    return valor;
}

std::optional<Par> leerPar(std::string_view texto, const Intento& intento, std::string& error)
{
    std::vector<std::string> partes(1);
    for (const char ch : texto) {
        if (ch == ' ' || ch == ',' || ch == '(' || ch == ')' || ch == '\t') {
            if (!partes.back().empty())
                partes.emplace_back();
        } else {
            partes.back() += ch;
        }
    }
    if (partes.back().empty())
        partes.pop_back();
    if (partes.size() != 2) {
        error = "Escriba una equivalencia como dos etiquetas separadas por un espacio, por ejemplo «3 5».";
        return std::nullopt;
    }
    if (intento.pares.size() >= static_cast<std::size_t>(etiquetaMaxima)) {
        error = "La tabla ya tiene 999 equivalencias: no caben más.";
        return std::nullopt;
    }
    int e[2];
    for (int k = 0; k < 2; ++k) {
        const std::optional<int> v = leerEtiqueta(partes[static_cast<std::size_t>(k)], error);
        if (!v)
            return std::nullopt;
        e[k] = *v;
    }
    if (e[0] == e[1]) {
        error = "Una equivalencia une dos etiquetas distintas.";
        return std::nullopt;
    }
    for (const int v : e)
        if (std::find(intento.provisionales.begin(), intento.provisionales.end(), v) == intento.provisionales.end()) {
            error = "Ninguna pieza tiene la etiqueta " + std::to_string(v) + ": dé antes esa etiqueta provisional.";
            return std::nullopt;
        }
    return Par(std::min(e[0], e[1]), std::max(e[0], e[1]));
}

std::string nombreAlgoritmo(int modo)
{
    switch (modo) {
    case modoSecuencias: return "secuencias";
    case modoArbolesBinarios: return "árboles binarios";
    case modoMATs: return "bloques MAT";
    case modoCuaternario: return "árbol cuaternario";
    default: return "ninguno";
    }
}

std::string informeCorreccion(const Solucion& s, const Intento& intento, const Correccion& c, const std::string& imagen,
                              const std::string& fecha)
{
    std::string t = "Ved: corrección de un ejercicio de etiquetado\n";
    t += "Imagen: " + imagen + '\n';
    t += "Algoritmo: " + nombreAlgoritmo(s.modo) + '\n';
    t += std::string("Adyacencia: ") + (s.adyacencia4 ? "4" : "8") + '\n';
    t += "Fecha: " + fecha + '\n';
    t += "Resultado: " + c.resumen + '\n';
    const auto etiqueta = [](int e) { return e == 0 ? std::string("ninguna") : std::to_string(e); };
    const auto diferencias = [&](const char* titulo, const std::vector<Nota>& notas, const std::vector<int>& escritas,
                                 const std::vector<int>& correctas) {
        std::string d;
        for (std::size_t i = 0; i < notas.size(); ++i)
            if (notas[i] != Nota::bien)
                d += "  " + textoPieza(s.piezas[i]) + ": escrita " + etiqueta(i < escritas.size() ? escritas[i] : 0)
                     + ", correcta " + std::to_string(correctas[i]) + '\n';
        if (!d.empty())
            t += std::string(titulo) + '\n' + d;
    };
    diferencias("Etiquetas provisionales que no coinciden:", c.provisionales, intento.provisionales, s.provisionales);
    t += "Equivalencias escritas (el orden no se puntúa):"
         + (intento.pares.empty() ? " ninguna" : listaPares(intento.pares)) + '\n';
    t += "Equivalencias del algoritmo, en el orden en que las anota:"
         + (s.pares.empty() ? std::string(" ninguna") : listaPares(s.pares)) + '\n';
    if (!c.faltan.empty())
        t += "Faltan:" + listaPares(c.faltan) + '\n';
    if (!c.sobran.empty())
        t += "Sobran:" + listaPares(c.sobran) + '\n';
    diferencias("Etiquetas finales que no coinciden:", c.finales, intento.finales, s.finales);
    return t;
}

} // namespace leccion
