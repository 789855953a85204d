#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds in build/ and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")"
source herramientas/preparar.sh
ved_instalar_dependencias "${VED_PAQUETES[@]}" "${VED_PAQUETES_PRUEBAS[@]}"
ved_compilar build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
estado=0
VED_NATIVO="$PWD/build/src/ved" ./web.sh --pruebas || estado=$?
if [ $estado = 77 ]; then
    echo "ved: AVISO: se omiten las pruebas del navegador porque npm no llega a su registro;" \
        "las demás han pasado." >&2
    estado=0
fi
exit $estado
