# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by ved.sh, pruebas.sh and .ci/run: install what is missing, then build.
# Sourced, not run.

VED_PAQUETES=(build-essential cmake qt6-base-dev qt6-svg-dev qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core xvfb
    desktop-file-utils appstream shared-mime-info groff-base dpkg-dev poppler-utils)

ved_instalar_dependencias() {
    local faltan=()
    local p
    for p in "${VED_PAQUETES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            faltan+=("$p")
        fi
    done
    if [ ${#faltan[@]} -eq 0 ]; then
        return 0
    fi
    echo "ved: instalando paquetes que faltan: ${faltan[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "ved: faltan paquetes y no hay sudo; instálelos como administrador: ${faltan[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${faltan[@]}"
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

# ved_compilar CARPETA [opciones de cmake...]
ved_compilar() {
    local carpeta=$1
    shift
    if [ ! -f "$carpeta/CMakeCache.txt" ]; then
        echo "ved: preparando la compilación en $carpeta/ (la primera vez tarda un minuto)…" >&2
        cmake -S . -B "$carpeta" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    fi
    { cmake --build "$carpeta" -j "$(nproc)" 2>&1; echo "ved-estado:$?"; } | ved_progreso
}
