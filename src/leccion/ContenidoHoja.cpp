// SPDX-License-Identifier: GPL-3.0-or-later
#include "leccion/ContenidoHoja.h"

#include "documento/VedDoc.h"

namespace leccion {

namespace {

constexpr int tam = CVedDoc::tam;

std::string cantidadFuera()
{
    return "la cantidad de ejercicios debe estar entre 1 y " + std::to_string(hojaCantidadMaxima);
}

// The file's own name, without its folders.
std::string nombreArchivo(const std::string& ruta)
{
    const auto barra = ruta.rfind('/');
    return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}

} // namespace

const char* const hojaTextoImagen = "Imagen";
const char* const hojaInstrucciones = "Escriba en la cuadrícula la etiqueta provisional de cada pieza, en el orden del "
                                      "algoritmo, y en la tabla las equivalencias; después, las etiquetas finales.";
const char* const hojaEquivalencias = "Equivalencias";
const char* const hojaProvisionales = "Etiquetas provisionales (primera pasada)";
const char* const hojaFinales = "Etiquetas finales";

std::string ejerciciosAleatorios(int cantidad, int densidad, std::uint32_t semilla, std::vector<EjercicioHoja>& salida)
{
    if (cantidad < 1 || cantidad > hojaCantidadMaxima)
        return cantidadFuera();
    if (densidad < hojaDensidadMinima || densidad > hojaDensidadMaxima)
        return "la densidad debe estar entre " + std::to_string(hojaDensidadMinima) + " y "
               + std::to_string(hojaDensidadMaxima) + " (por ciento)";
    if (semilla > hojaSemillaMaxima)
        return "la semilla debe estar entre 0 y " + std::to_string(hojaSemillaMaxima);
    for (int k = 0; k < cantidad; ++k) {
        const std::uint32_t s = (semilla + static_cast<std::uint32_t>(k)) % (hojaSemillaMaxima + 1);
        salida.push_back({{}, s, densidad, celdasAleatorias(s, densidad)});
    }
    return {};
}

std::string comprobarPedido(const PedidoHoja& pedido)
{
    if (pedido.algoritmo < modoSecuencias || pedido.algoritmo > modoCuaternario)
        return "falta el algoritmo; use secuencias, arboles, mats o cuaternario";
    if (pedido.ejercicios.empty() || pedido.ejercicios.size() > static_cast<std::size_t>(hojaCantidadMaxima))
        return cantidadFuera();
    return {};
}

std::string encabezadoHoja(const PedidoHoja& pedido, std::size_t k, bool solucion)
{
    const EjercicioHoja& e = pedido.ejercicios[k];
    const std::string origen = e.origen.empty() ? "semilla " + std::to_string(e.semilla) + " (densidad "
                                                      + std::to_string(e.densidad) + " %)"
                                                : nombreArchivo(e.origen);
    return std::string(solucion ? "Solución del ejercicio" : "Ejercicio") + " " + std::to_string(k + 1) + " de "
           + std::to_string(pedido.ejercicios.size()) + " · etiquetado por " + nombreAlgoritmo(pedido.algoritmo) + " · "
           + (pedido.adyacencia4 ? "4" : "8") + "-adyacencia · " + origen;
}

const char* nombrePiezasHoja(int algoritmo)
{
    switch (algoritmo) {
    case modoSecuencias: return "Secuencias (tramos de cada fila)";
    case modoArbolesBinarios: return "Hojas de los árboles binarios de las filas";
    case modoMATs: return "Bloques MAT";
    default: return "Hojas del árbol cuaternario";
    }
}

Solucion solucionHoja(const Celdas& celdas, int algoritmo, bool adyacencia4)
{
    CVedDoc doc;
    doc.imagen = celdas;
    doc.filasModificadas.fill(1);
    doc.actualizarRepresentaciones();
    doc.modo = algoritmo;
    doc.adyacencia4 = adyacencia4 ? 1 : 0;
    return resolverEjercicio(doc);
}

ClaveHoja claveHoja(const Celdas& celdas, int algoritmo, bool adyacencia4)
{
    ClaveHoja r{solucionHoja(celdas, algoritmo, adyacencia4),
                std::vector<std::vector<int>>(tam, std::vector<int>(tam, 0)),
                {}};
    r.finales = r.provisionales;
    for (int f = 0; f < tam; ++f)
        for (int c = 0; c < tam; ++c)
            if (const int p = piezaEnCelda(r.solucion, f, c); p >= 0) {
                r.provisionales[f][c] = r.solucion.provisionales[p];
                r.finales[f][c] = r.solucion.finales[p];
            }
    return r;
}

std::string textoTablaHoja(const Solucion& s)
{
    if (!s.usaTabla())
        return "Los bloques MAT no usan tabla de equivalencias: al encontrarse dos etiquetas, la mayor se cambia por "
               "la menor en el acto.";
    std::string tabla = "Tabla de equivalencias, en el orden en que la anota el algoritmo:";
    if (s.pares.empty())
        tabla += " ninguna";
    for (const Par& p : s.pares)
        tabla += ' ' + textoPar(p);
    return tabla;
}

std::string textoComponentesHoja(const Solucion& s) { return "Componentes conexas: " + std::to_string(s.componentes); }

} // namespace leccion
