#include "consola/Consola.h"

namespace consola {

int etiquetar(const Orden&, std::ostream&, std::ostream&) { return salidaBien; }

} // namespace consola
