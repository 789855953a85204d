#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Batch labeling per file against ved_lote_opencv: `ved --etiquetar ALG
# --adyacencia N` over 100 and over 1000 .ved files (20 % of each density from
# 10 to 90 %, seeded), the per-file cost being the difference divided by 900,
# so that start-up does not count. Rounds alternate Ved and OpenCV; the best of
# each is kept. Builds nothing.
#
#   bench/lote.sh [-v VED] [-o VED_LOTE_OPENCV] [-r ROUNDS] [-c CORE] [-a "ALG..."]
#                 [-b OTHER_VED]
#
# Both programs run pinned to one core (CORE, or one picked at random).
# With -b, another build of ved (e.g. the one before a change) runs in the same
# rounds, and its figures are printed beside.

set -euo pipefail

raiz=$(cd "$(dirname "$0")/.." && pwd)
ved="$raiz/build-rel/src/ved"
opencv="$raiz/build-rel/bench/ved_lote_opencv"
otro=""
vueltas=5
nucleo=""
algoritmos="secuencias arboles mats cuaternario"
while getopts "v:o:r:c:a:b:" op; do
    case $op in
    v) ved=$OPTARG ;;
    o) opencv=$OPTARG ;;
    r) vueltas=$OPTARG ;;
    c) nucleo=$OPTARG ;;
    a) algoritmos=$OPTARG ;;
    b) otro=$OPTARG ;;
    *) exit 2 ;;
    esac
done
for p in "$ved" "$opencv" ${otro:+"$otro"}; do
    [[ -x $p ]] || {
        echo "lote.sh: no se encuentra $p (cmake --build build-rel --target ved ved_lote_opencv)" >&2
        exit 2
    }
done

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# 1000 images: image i has density 10 + 10 * (i mod 9) % and its own seed.
python3 - "$dir" <<'EOF'
import random, sys
d = sys.argv[1]
for i in range(1000):
    r = random.Random(1000 + i)
    p = (10 + 10 * (i % 9)) / 100
    with open(f"{d}/{i:04d}.ved", "wb") as f:
        f.write(bytes(1 if r.random() < p else 0 for _ in range(1024)))
EOF
mapfile -t todos < <(ls "$dir"/*.ved)
cien=("${todos[@]:0:100}")

# One core for both, or OpenCV's threads would spread over the others: the
# one given, or one picked at random (the machine may be shared).
if [[ -z $nucleo ]]; then
    nucleo=$((RANDOM % ($(nproc) > 1 ? $(nproc) - 1 : 1) + ($(nproc) > 1 ? 1 : 0)))
fi
fijar=(taskset -c "$nucleo")
echo "núcleo $nucleo, $vueltas vueltas" >&2

# Microseconds one call takes, its output to /dev/null.
medir() {
    local t0 t1
    t0=$EPOCHREALTIME
    "${fijar[@]}" "$@" >/dev/null
    t1=$EPOCHREALTIME
    echo $(( (${t1/./} - ${t0/./}) ))
}

declare -A mejor
guardar() { # key value: keeps the minimum
    local k=$1 v=$2
    if [[ -z ${mejor[$k]:-} || $v -lt ${mejor[$k]} ]]; then mejor[$k]=$v; fi
}

for ((v = 0; v < vueltas; v++)); do
    for a in $algoritmos; do
        for n in 4 8; do
            for lista in cien todos; do
                declare -n archivos=$lista
                guardar "cv/$n/$lista" "$(medir "$opencv" --adyacencia "$n" "${archivos[@]}")"
                guardar "ved/$a/$n/$lista" "$(medir "$ved" --etiquetar "$a" --adyacencia "$n" "${archivos[@]}")"
                if [[ -n $otro ]]; then
                    guardar "otro/$a/$n/$lista" "$(medir "$otro" --etiquetar "$a" --adyacencia "$n" "${archivos[@]}")"
                fi
                unset -n archivos
            done
        done
    done
done

pendiente() { # prefix: µs per file, slope from 100 to 1000 files
    awk -v a="${mejor[$1/cien]}" -v b="${mejor[$1/todos]}" 'BEGIN { printf "%.1f", (b - a) / 900 }'
}

printf '%-12s %3s %10s %10s %7s' algoritmo ady "ved µs" "opencv µs" ratio
[[ -n $otro ]] && printf ' %10s %7s' "otro µs" ratio
printf '\n'
for a in $algoritmos; do
    for n in 4 8; do
        pv=$(pendiente "ved/$a/$n")
        pc=$(pendiente "cv/$n")
        printf '%-12s %3s %10s %10s %7s' "$a" "$n" "$pv" "$pc" "$(awk -v x="$pv" -v y="$pc" 'BEGIN { printf "%.2f", x / y }')"
        if [[ -n $otro ]]; then
            po=$(pendiente "otro/$a/$n")
            printf ' %10s %7s' "$po" "$(awk -v x="$po" -v y="$pc" 'BEGIN { printf "%.2f", x / y }')"
        fi
        printf '\n'
    done
done
