#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Exports the software centres' screenshot (datos/capturas/etiquetado.png) from
# its example image, with the program built in build/ or the one given.
set -euo pipefail
cd "$(dirname "$0")/.."
ved=${1:-build/src/ved}
"$ved" --exportar datos/capturas/etiquetado.png --etiquetar secuencias --adyacencia 8 datos/capturas/ejemplo.ved
