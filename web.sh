#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition: installs what is missing, builds the core to
# WebAssembly in build-web/, assembles the site in build-web/sitio/ and serves
# it on this machine only (http://127.0.0.1:PUERTO/).
#   ./web.sh [--puerto N]     build and serve
#   ./web.sh --construir      only build
#   ./web.sh --pruebas        build, then run the browser tests in Debian's Chromium
set -euo pipefail
cd "$(dirname "$0")"

solo_construir=0 pruebas=0 puerto=8180
while [ $# -gt 0 ]; do
    case $1 in
    --construir) solo_construir=1 ;;
    --pruebas) pruebas=1 ;;
    --puerto)
        [ $# -ge 2 ] && [[ $2 =~ ^[0-9]+$ ]] && [ "$2" -ge 1 ] && [ "$2" -le 65535 ] || {
            echo "web.sh: --puerto necesita un número de 1 a 65535" >&2
            exit 2
        }
        puerto=$2
        shift
        ;;
    -h | --help)
        sed -n '3,9p' "$0" | sed 's/^# \{0,1\}//'
        exit 0
        ;;
    *)
        echo "web.sh: opción desconocida: $1 (vea ./web.sh --help)" >&2
        exit 2
        ;;
    esac
    shift
done

source herramientas/preparar.sh
VED_REGISTRO_PAQUETES=build-web/paquetes.log
if [ $pruebas = 1 ]; then
    ved_instalar_dependencias "${VED_PAQUETES_WEB[@]}" chromium
else
    ved_instalar_dependencias "${VED_PAQUETES_WEB[@]}"
fi

export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
opciones=()
if [ $pruebas = 1 ]; then
    # The desktop program's step texts and pictures are what the page must
    # match; without a desktop build those comparisons are left out.
    nativo=${VED_NATIVO:-$PWD/build/src/ved}
    [ -x "$nativo" ] || nativo=
    opciones+=(-DVED_PRUEBAS_NAVEGADOR=ON "-DVED_NATIVO=$nativo")
fi
if [ ! -f build-web/CMakeCache.txt ] || [ $pruebas = 1 ]; then
    echo "web.sh: preparando la compilación en build-web/…" >&2
    emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release "${opciones[@]}" >/dev/null
fi
cmake --build build-web -j 4 >&2
echo "web.sh: sitio listo en build-web/sitio/" >&2

# The tests drive /usr/bin/chromium through its DevTools pipe with node alone.
[ $pruebas = 1 ] && exec ctest --test-dir build-web --output-on-failure
[ $solo_construir = 1 ] && exit 0

echo "Ved en el navegador: http://127.0.0.1:$puerto/"
exec python3 -m http.server --bind 127.0.0.1 --directory build-web/sitio "$puerto"
