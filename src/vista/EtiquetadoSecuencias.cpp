// Labeling by run sequences: one step per object run, scanning rows from the
// top and runs from the left; each run inherits the first label it touches in
// the row above, and every other label it touches there is an equivalence.

#include <set>
#include <string>

#include "vista/VedView.h"

namespace {

std::string columnas(int desde, int hasta)
{
    if (desde == hasta)
        return "columna " + std::to_string(desde);
    return "columnas " + std::to_string(desde) + " a " + std::to_string(hasta);
}

// "1, 4 y 7"
std::string enumerar(const std::set<int>& etiquetas)
{
    std::string s;
    int quedan = static_cast<int>(etiquetas.size());
    for (int e : etiquetas) {
        s += std::to_string(e);
        --quedan;
        if (quedan > 1)
            s += ", ";
        else if (quedan == 1)
            s += " y ";
    }
    return s;
}

std::string describirEtiquetasFinales(const std::set<int>& etiquetas)
{
    if (etiquetas.empty())
        return "no hay componentes.";
    const int n = static_cast<int>(etiquetas.size());
    return (n == 1 ? std::string("etiqueta final ") : std::string("etiquetas finales ")) + enumerar(etiquetas) + " ("
           + std::to_string(n) + (n == 1 ? " componente)." : " componentes).");
}

} // namespace

void CVedView::etiquetarSecuencias()
{
    constexpr int tam = CVedDoc::tam;
    // Row f writes buffer f % 2, so the row above is always in the other one.
    int filas[2][tam] = {};
    int nuevaEtiqueta = 1;

    iniciarPanel(nullptr);
    for (int f = 0; f < tam; ++f)
        vaciar(doc.etiqSecuencias[f]);
    vaciar(equivalencias);

    for (int f = 0; f < tam; ++f) {
        int* actual = filas[f % 2];
        const int* arriba = filas[(f + 1) % 2];
        const Secuencia& secuencia = doc.secuencias[f];
        bool objeto = secuencia[0] != 0;
        int p = 0;
        int i = 1;
        while (p < tam) {
            const int len = secuencia[i];
            if (!objeto) {
                for (int c = p; c < p + len; ++c)
                    actual[c] = 0;
                doc.etiqSecuencias[f].insertar(0);
            } else {
                int lo = p;
                int hi = p + len;
                if (!doc.adyacencia4) {
                    if (p > 0)
                        lo = p - 1;
                    if (p + len < tam)
                        hi = p + len + 1;
                }
                int c0 = -1;
                if (f > 0)
                    for (int c = lo; c < hi; ++c)
                        if (arriba[c] != 0) {
                            c0 = c;
                            break;
                        }

                esperarPaso();

                const bool hallada = c0 >= 0;
                const int L = hallada ? arriba[c0] : nuevaEtiqueta++;
                for (int c = p; c < p + len; ++c) {
                    actual[c] = L;
                    dibujarEtiqueta(f, c, L, nullptr);
                }
                doc.etiqSecuencias[f].insertar(L);

                std::string texto = "Fila " + std::to_string(f) + ", " + columnas(p, p + len - 1) + ": ";
                if (hallada)
                    texto += "la secuencia toma la etiqueta " + std::to_string(L) + " de la fila de arriba.";
                else
                    texto += "la secuencia recibe la etiqueta nueva " + std::to_string(L) + ".";
                std::string anotadas;
                int numAnotadas = 0;
                if (hallada)
                    for (int c = c0 + 1; c < hi; ++c) {
                        const int P = arriba[c];
                        if (P == 0 || P == L)
                            continue;
                        const Par entrada(L < P ? L : P, L < P ? P : L);
                        equivalencias.insertar(entrada);
                        dibujarEntradaPanel(L, P, nullptr);
                        anotadas += (numAnotadas++ ? ", (" : " (") + std::to_string(entrada.primero) + ", "
                                    + std::to_string(entrada.segundo) + ")";
                    }
                if (numAnotadas == 1)
                    texto += " Equivalencia anotada:" + anotadas + ".";
                else if (numAnotadas > 1)
                    texto += " Equivalencias anotadas:" + anotadas + ".";
                anotarPaso(texto);
            }
            p += len;
            ++i;
            objeto = !objeto;
        }
    }

    resolverEquivalencias([this](int a, int b) {
        for (int f = 0; f < tam; ++f) {
            VectDin<int>& etiquetas = doc.etiqSecuencias[f];
            for (int j = 0; j < etiquetas.numElementos(); ++j)
                if (etiquetas[j] == b)
                    etiquetas.modificar(j, a);
        }
    });

    esperarPaso();

    std::set<int> finales;
    for (int f = 0; f < tam; ++f) {
        const VectDin<int>& etiquetas = doc.etiqSecuencias[f];
        const Secuencia& secuencia = doc.secuencias[f];
        int p = 0;
        for (int j = 0; j < etiquetas.numElementos(); ++j) {
            const int len = secuencia[j + 1];
            if (etiquetas[j] != 0) {
                finales.insert(etiquetas[j]);
                for (int c = p; c < p + len; ++c)
                    dibujarEtiqueta(f, c, etiquetas[j], nullptr);
            }
            p += len;
        }
    }
    anotarPaso("Resolución de equivalencias: " + describirEtiquetasFinales(finales));

    resultadoFinal = 1;
    esperarPaso();
    doc.redibujarVistas();
}
