#include "vista/DescripcionPasos.h"

#include <set>

#include "documento/EtiquetasCeldas.h"

namespace descripcion {

std::string columnas(int desde, int hasta)
{
    if (desde == hasta)
        return "columna " + std::to_string(desde);
    return "columnas " + std::to_string(desde) + " a " + std::to_string(hasta);
}

std::string celda(int fila, int columna)
{
    return "fila " + std::to_string(fila) + ", columna " + std::to_string(columna);
}

std::string equivalenciasAnotadas(const VectDin<Par>& tabla, int desde)
{
    const int n = tabla.numElementos() - desde;
    if (n <= 0)
        return "";
    std::string s = n == 1 ? "Equivalencia anotada:" : "Equivalencias anotadas:";
    for (int i = desde; i < tabla.numElementos(); ++i)
        s += (i > desde ? ", (" : " (") + std::to_string(tabla[i].primero) + ", " + std::to_string(tabla[i].segundo)
             + ")";
    return s + ".";
}

std::string resumenFinal(const CVedDoc& doc)
{
    // Every component ends with one label of its own, so the distinct labels on
    // the grid are the components.
    const EtiquetasCeldas celdas = etiquetasPorCelda(doc, doc.modo);
    std::set<int> finales;
    for (const auto& fila : celdas)
        for (const int e : fila)
            if (e != 0)
                finales.insert(e);

    std::string s = doc.modo == modoMATs ? "Etiquetado terminado: " : "Resolución de equivalencias: ";
    if (finales.empty())
        return s + "no hay componentes.";
    const int n = static_cast<int>(finales.size());
    s += n == 1 ? "etiqueta final " : "etiquetas finales ";
    int quedan = n;
    for (const int e : finales) {
        s += std::to_string(e);
        --quedan;
        s += quedan > 1 ? ", " : quedan == 1 ? " y " : "";
    }
    return s + " (" + std::to_string(n) + (n == 1 ? " componente)." : " componentes).");
}

} // namespace descripcion
