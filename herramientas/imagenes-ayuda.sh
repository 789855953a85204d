#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Redraws the pictures of "Cómo leer Ved" with Ved itself, from one small image:
# a U whose arms meet below and a separate square.
# Use: herramientas/imagenes-ayuda.sh build/src/ved
set -eu
ved=${1:?falta la ruta del programa ved}
dir=$(cd "$(dirname "$0")/.." && pwd)/res/ayuda
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
python3 - "$tmp/u.pbm" <<'PY'
import sys
rows = [[0] * 32 for _ in range(32)]
for r in range(0, 5):
    rows[r][1] = rows[r][2] = rows[r][5] = rows[r][6] = 1
for c in range(1, 7):
    rows[4][c] = rows[5][c] = 1
for r in range(1, 4):
    for c in range(9, 12):
        rows[r][c] = 1
open(sys.argv[1], "w").write("P1\n32 32\n" + "\n".join(" ".join(map(str, r)) for r in rows) + "\n")
PY
"$ved" --exportar "$tmp/ed.png" "$tmp/u.pbm"
# At their own pixels, no wider than the help window.
convert "$tmp/ed.png" -crop 700x625+0+0 +repage "$dir/edicion.png"
"$ved" --exportar "$tmp/sec.png" --etiquetar secuencias "$tmp/u.pbm"
"$ved" --exportar "$tmp/mat.png" --etiquetar mats --adyacencia 8 "$tmp/u.pbm"
convert "$tmp/sec.png" -crop 740x180+0+0 +repage "$dir/secuencias.png"
convert "$tmp/mat.png" -crop 300x180+0+0 +repage "$dir/mats.png"
