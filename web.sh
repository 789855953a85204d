#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition: installs what is missing, builds the core to
# WebAssembly in build-web/, assembles the site in build-web/sitio/ and serves
# it on this machine only (http://127.0.0.1:PUERTO/).
#   ./web.sh [--puerto N]     build and serve
#   ./web.sh --construir      only build
#   ./web.sh --pruebas        build, then run the browser tests (needs chromium)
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

# emscripten builds; node-acorn is what its -O2 link runs under node;
# chromium and npm only for the browser tests.
paquetes=(cmake make emscripten node-acorn python3)
[ $pruebas = 1 ] && paquetes+=(chromium npm)
faltan=()
for p in "${paquetes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
# npm comes with nodesource's nodejs on some machines.
if [ ${#faltan[@]} -gt 0 ] && command -v npm >/dev/null 2>&1; then
    faltan=("${faltan[@]/npm/}")
    read -r -a faltan <<<"${faltan[*]}"
fi
if [ ${#faltan[@]} -gt 0 ]; then
    echo "web.sh: instalando paquetes que faltan: ${faltan[*]} (registro en build-web/apt.log)" >&2
    mkdir -p build-web
    sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null 2>&1 || {
            echo "web.sh: faltan paquetes y no hay sudo; instálelos como administrador: ${faltan[*]}" >&2
            exit 1
        }
        sudo=(sudo)
    fi
    {
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${faltan[@]}"
    } >>build-web/apt.log 2>&1 || {
        echo "web.sh: la instalación ha fallado; vea build-web/apt.log" >&2
        exit 1
    }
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

if [ $pruebas = 1 ]; then
    if [ ! -d web/node_modules/puppeteer-core ]; then
        echo "web.sh: instalando puppeteer-core (sin navegador) desde package-lock.json…" >&2
        if ! (cd web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund >&2); then
            # Without the registry there is no driver for the browser. CI must
            # run these tests; elsewhere the caller is told why they did not run.
            echo "web.sh: no se ha podido instalar puppeteer-core desde el registro de npm (véase arriba);" \
                "las pruebas del navegador no se pueden pasar en esta máquina." >&2
            [ "${VED_VALIDADORES_OBLIGATORIOS:-0}" = 1 ] && exit 1
            exit 77
        fi
    fi
    exec ctest --test-dir build-web --output-on-failure
fi
[ $solo_construir = 1 ] && exit 0

echo "Ved en el navegador: http://127.0.0.1:$puerto/"
exec python3 -m http.server --bind 127.0.0.1 --directory build-web/sitio "$puerto"
