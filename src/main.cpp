#include <iostream>
#include <string>
#include <vector>

#include "consola/Consola.h"

int main(int argc, char** argv)
{
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    const consola::Analisis a = consola::analizar(argumentos);
    if (!a.valida) {
        std::cerr << a.error << '\n';
        return consola::salidaLlamada;
    }
    switch (a.orden.modo) {
    case consola::Modo::ayuda: std::cout << consola::textoAyuda(); return consola::salidaBien;
    case consola::Modo::representaciones: return consola::representaciones(a.orden, std::cout, std::cerr);
    case consola::Modo::etiquetar: return consola::etiquetar(a.orden, std::cout, std::cerr);
    default: std::cerr << "ved: la ventana todavía no está disponible.\n"; return consola::salidaLlamada;
    }
}
