#include "consola/Consola.h"

#include <ostream>

namespace consola {

Analisis analizar(const std::vector<std::string>&) { return {true, {}, {}}; }
std::string textoAyuda() { return {}; }

} // namespace consola
