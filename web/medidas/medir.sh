#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Labeling in WebAssembly (under node) against the native core, per algorithm
# and adjacency, on the bundled examples. Needs build/ (native) and build-web/.
#   web/medidas/medir.sh [ARCHIVO.pbm...]
set -euo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
cd "$raiz"
export NODE_PATH=/usr/share/nodejs
[ $# -gt 0 ] || set -- res/ejemplos/espiral.pbm res/ejemplos/tablero.pbm res/ejemplos/aleatoria.pbm res/ejemplos/peine.pbm
cmake --build build-web --target ved_medida_etiquetado -j 4 >/dev/null
nativo=$(mktemp -d)/etiquetado
# The core's layers as the desktop build made them, in any order.
mapfile -t capas < <(find build/src -mindepth 2 -maxdepth 2 -name 'libved_*.a' ! -name 'libved_aplicacion*' ! -name 'libved_qt*' | sort)
g++ -std=c++20 -O2 -DNDEBUG -Isrc web/medidas/Etiquetado.cpp -Wl,--start-group "${capas[@]}" -Wl,--end-group -o "$nativo"
# One after the other (side by side, each would slow the other down), three
# rounds each, and the best of them: a shared machine's load comes and goes.
mejor() { awk '{ k = $1 " " $2 " " $3; if (!(k in t) || $4 < t[k]) t[k] = $4; if (!(k in o)) o[k] = ++n; l[o[k]] = k }
               END { for (i = 1; i <= n; i++) print l[i], t[l[i]] }'; }
for ronda in 1 2 3; do
    "$nativo" "$@" >>"$nativo.txt"
    node --no-experimental-fetch build-web/web/ved_medida_etiquetado.js "$@" >>"$nativo.wasm.txt"
done
paste <(mejor <"$nativo.txt") <(mejor <"$nativo.wasm.txt") |
    awk 'BEGIN { printf "%-12s %-3s %-28s %12s %12s %7s\n", "algoritmo", "ady", "imagen", "nativo µs", "wasm µs", "razón" }
         { n = split($3, r, "/"); printf "%-12s %-3s %-28s %12.1f %12.1f %7.2f\n", $1, $2, r[n], $4, $8, $8 / $4
           suma[$1] += $8 / $4; cuenta[$1]++ }
         END { for (a in suma) printf "media %-12s %5.2f\n", a, suma[a] / cuenta[a] }'
