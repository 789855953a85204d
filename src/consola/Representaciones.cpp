#include "consola/Consola.h"

namespace consola {

int representaciones(const Orden&, std::ostream&, std::ostream&) { return salidaBien; }

} // namespace consola
