#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds in build/ and runs every test, headless:
# the desktop program's, then the browser edition's in Debian's Chromium.
set -euo pipefail
cd "$(dirname "$0")"
source herramientas/preparar.sh
ved_instalar_dependencias "${VED_PAQUETES[@]}" "${VED_PAQUETES_WEB[@]}" "${VED_PAQUETES_PRUEBAS[@]}"
ved_compilar build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
VED_NATIVO="$PWD/build/src/ved" exec ./web.sh --pruebas
