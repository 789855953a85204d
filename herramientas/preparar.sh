# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Shared by ved.sh, web.sh, pruebas.sh and .ci/run: install what is missing, then build.
# Sourced, not run. Everything said here goes to stderr: stdout belongs to the
# program that ved.sh starts (`./ved.sh --etiquetar … > etiquetas.txt`).

# What building, installing and packaging need (ved.sh, `cmake --install`, cpack).
VED_PAQUETES=(build-essential cmake qt6-base-dev qt6-svg-dev zlib1g-dev qt6-translations-l10n libgtest-dev libgmock-dev
    libbenchmark-dev fonts-dejavu-core file dpkg-dev shared-mime-info desktop-file-utils gtk-update-icon-cache)
# What the browser edition adds (web.sh): emscripten builds the core to
# WebAssembly, its optimised link runs node-acorn under node, python3 serves.
VED_PAQUETES_WEB=(cmake make emscripten node-acorn nodejs python3)
# What the tests call besides (pruebas.sh, which builds the browser edition
# too): the browser tests drive Debian's Chromium with node alone.
VED_PAQUETES_PRUEBAS=(xvfb xauth x11-utils appstream groff-base poppler-utils lintian chromium)
# What CI adds: the second compiler with its sanitizer runtime, and the formatter.
VED_PAQUETES_CI=(git clang libclang-rt-14-dev clang-format)

# Every program outside the base system that a build, a test or a README command
# calls, with the package that brings it. .ci/run checks each against the lists
# above, so a test cannot pass only because this machine happens to have a tool.
VED_HERRAMIENTAS=(
    cpack:cmake file:file dpkg-shlibdeps:dpkg-dev
    update-mime-database:shared-mime-info update-desktop-database:desktop-file-utils
    desktop-file-validate:desktop-file-utils gtk-update-icon-cache:gtk-update-icon-cache
    Xvfb:xvfb xvfb-run:xvfb xauth:xauth xwininfo:x11-utils appstreamcli:appstream groff:groff-base
    pdfinfo:poppler-utils lintian:lintian git:git clang++:clang clang-format:clang-format
    emcmake:emscripten node:nodejs chromium:chromium
)

# Where apt's own lines go; the terminal gets one line about it.
VED_REGISTRO_PAQUETES=build/paquetes.log

# ved_instalar_dependencias PAQUETE...: installs those of the given packages
# that are missing (none given: what ved.sh needs).
ved_instalar_dependencias() {
    [ $# -gt 0 ] || set -- "${VED_PAQUETES[@]}"
    local faltan=()
    local p
    for p in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            faltan+=("$p")
        fi
    done
    if [ ${#faltan[@]} -eq 0 ]; then
        return 0
    fi
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "ved: faltan paquetes y no hay sudo; instálelos como administrador con:" >&2
            echo "  su -c 'apt-get install --no-install-recommends ${faltan[*]}'" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    mkdir -p "$(dirname "$VED_REGISTRO_PAQUETES")"
    echo "ved: instalando los paquetes de Debian que faltan: ${faltan[*]} (detalles en $VED_REGISTRO_PAQUETES)" >&2
    if ! {
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update &&
            "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${faltan[@]}"
    } >"$VED_REGISTRO_PAQUETES" 2>&1 </dev/null; then
        echo "ved: no se han podido instalar los paquetes; lo último que dijo apt-get:" >&2
        tail -n 15 "$VED_REGISTRO_PAQUETES" >&2
        return 1
    fi
}

# ved_comprobar_herramientas: every tool in VED_HERRAMIENTAS is on the PATH,
# comes from its package, and that package is in one of the lists. Says what
# is wrong and fails.
ved_comprobar_herramientas() {
    local lista=" ${VED_PAQUETES[*]} ${VED_PAQUETES_WEB[*]} ${VED_PAQUETES_PRUEBAS[*]} ${VED_PAQUETES_CI[*]} "
    local entrada herramienta paquete ruta dueno fallos=0
    for entrada in "${VED_HERRAMIENTAS[@]}"; do
        herramienta=${entrada%%:*} paquete=${entrada#*:}
        if [[ $lista != *" $paquete "* ]]; then
            echo "ved: $herramienta viene de $paquete, que no está en las listas de herramientas/preparar.sh" >&2
            fallos=1
        fi
        if ! ruta=$(command -v "$herramienta"); then
            echo "ved: falta $herramienta (paquete $paquete)" >&2
            fallos=1
            continue
        fi
        dueno=$(dpkg-query -S "$ruta" 2>/dev/null || true)
        if [ "${dueno%%:*}" != "$paquete" ]; then
            echo "ved: $ruta no viene del paquete $paquete (dpkg dice: ${dueno:-de ninguno})" >&2
            fallos=1
        fi
    done
    return $fallos
}

# Shows the build's progress on stderr, which leaves stdout to the program:
# on a terminal one line that counts up, elsewhere CMake's own progress lines;
# nothing when everything is built already. Compiler messages pass as they are.
# The build's exit status comes in on the last line, "ved-estado:N".
ved_progreso() {
    local linea estado=1 mostrado=0 terminal=0
    [ -t 2 ] && terminal=1
    while IFS= read -r linea; do
        if [[ $linea =~ ^ved-estado:([0-9]+)$ ]]; then
            estado=${BASH_REMATCH[1]}
        elif [[ $linea =~ ^\[\ *[0-9]+%\]\ (Built\ target|Automatic\ ) ]]; then
            : # said at every build, even when there is nothing to do
        elif [[ $linea =~ ^\[\ *([0-9]+)%\]\ (.*)$ ]]; then
            if [ $terminal = 1 ]; then
                local que=${BASH_REMATCH[2]}
                case $que in
                Building*) que=${que##*/} que=${que%.o} ;;
                Linking*) que="enlazando ${que##* }" ;;
                esac
                printf '\r\033[Kved: compilando… %3s %% %s' "${BASH_REMATCH[1]}" "$que" >&2
            else
                printf '%s\n' "$linea" >&2
            fi
            mostrado=1
        else
            [ $terminal = 1 ] && [ $mostrado = 1 ] && printf '\r\033[K' >&2
            printf '%s\n' "$linea" >&2
        fi
    done
    if [ $mostrado = 1 ]; then
        [ $terminal = 1 ] && printf '\r\033[K' >&2
        [ "$estado" = 0 ] && echo "ved: compilación terminada." >&2
    fi
    return "$estado"
}

# ved_compilar CARPETA [opciones de cmake...]: configures CARPETA the first
# time, or again when options are given, then builds it. CMAKE_BUILD_PARALLEL_LEVEL
# limits the parallel jobs (every core by default).
ved_compilar() {
    local carpeta=$1
    shift
    if [ ! -f "$carpeta/CMakeCache.txt" ]; then
        echo "ved: preparando la compilación en $carpeta/ (la primera vez tarda un minuto)…" >&2
        cmake -S . -B "$carpeta" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    elif [ $# -gt 0 ]; then
        cmake -S . -B "$carpeta" "$@" >/dev/null
    fi
    { cmake --build "$carpeta" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" 2>&1; echo "ved-estado:$?"; } | ved_progreso
}
