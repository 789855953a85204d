#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds in build/ and starts Ved with the given
# arguments, which name files from where it was called. Only the program
# writes to stdout.
set -euo pipefail
raiz=$(cd "$(dirname "$0")" && pwd)
(
    cd "$raiz"
    source herramientas/preparar.sh
    ved_instalar_dependencias "${VED_PAQUETES[@]}"
    ved_compilar build
)
exec "$raiz/build/src/ved" "$@"
