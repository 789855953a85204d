#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds in build/ and starts Ved with the given arguments.
set -euo pipefail
cd "$(dirname "$0")"
source herramientas/preparar.sh
ved_instalar_dependencias
ved_compilar build
exec ./build/src/ved "$@"
