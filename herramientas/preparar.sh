# Shared by ved.sh, pruebas.sh and .ci/run: install what is missing, then build.
# Sourced, not run.

VED_PAQUETES=(build-essential cmake qt6-base-dev qt6-translations-l10n libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core xvfb poppler-utils)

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

# ved_compilar CARPETA [opciones de cmake...]
ved_compilar() {
    local carpeta=$1
    shift
    if [ ! -f "$carpeta/CMakeCache.txt" ]; then
        cmake -S . -B "$carpeta" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    fi
    cmake --build "$carpeta" -j "$(nproc)"
}
