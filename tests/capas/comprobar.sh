#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The layers' include rule, read from the sources of FUENTES (the src folder):
#   comprobar.sh FUENTES
# Includes run one way, tads <- marco <- documento <- vista <- leccion <-
# consola <- the front ends (aplicacion, web); marco/qt includes only marco
# and Qt; the core never includes Qt. The build already refuses an upward
# include it compiles; this also sees headers that no source of their own
# layer includes, and includes spelt relative to the file ("../capa/x.h").
# Prints every forbidden include as "archivo:línea: ..." and exits 1 if
# there is one; a file in a folder of no layer is one too.
set -euo pipefail

fuentes=${1%/}
nucleo=(tads marco documento vista leccion consola)

# The layer of a path relative to FUENTES, in $capa; the command ids belong to the view.
de_capa() {
    case $1 in
    marco/qt/*) capa=marco/qt ;;
    recursos.h) capa=vista ;;
    */*) capa=${1%%/*} ;;
    *) capa=raiz ;;
    esac
}

# Position of a core layer from the bottom in $nivel, -1 for any other.
de_nivel() {
    local i
    nivel=-1
    for i in "${!nucleo[@]}"; do
        [[ ${nucleo[i]} == "$1" ]] && nivel=$i
    done
    return 0
}

conocida() {
    de_nivel "$1"
    ((nivel >= 0)) || [[ $1 == marco/qt || $1 == aplicacion || $1 == web || $1 == raiz ]]
}

# "a/./b/../c" as "a/c", in $normal; a leading ".." stays.
normalizar() {
    local parte partes=() IFS=/
    for parte in $1; do
        case $parte in
        . | '') ;;
        ..) if ((${#partes[@]} > 0)) && [[ ${partes[-1]} != .. ]]; then unset 'partes[-1]'; else partes+=(..); fi ;;
        *) partes+=("$parte") ;;
        esac
    done
    normal="${partes[*]}"
}

# May a source of layer $1 include a header of layer $2? The Qt shell sees the
# core and the Qt framework layer, the browser page only the core, the
# program's start-up everything.
permitido() {
    [[ $1 == "$2" || $1 == raiz ]] && return 0
    local desde hacia
    de_nivel "$1"
    desde=$nivel
    de_nivel "$2"
    hacia=$nivel
    case $1 in
    aplicacion) ((hacia >= 0)) || [[ $2 == marco/qt ]] ;;
    web) ((hacia >= 0)) ;;
    marco/qt) [[ $2 == marco ]] ;;
    *) ((desde >= 0 && hacia >= 0 && hacia <= desde)) ;;
    esac
}

fallos=0
falla() {
    echo "$1"
    fallos=$((fallos + 1))
}

while IFS= read -r archivo; do
    ruta=${archivo#"$fuentes"/}
    carpeta=$(dirname "$ruta")
    de_capa "$ruta"
    desde=$capa
    if ! conocida "$desde"; then
        falla "$ruta: la carpeta no es de ninguna capa"
        continue
    fi
    while IFS=: read -r linea texto; do
        [[ $texto =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*([\"\<])([^\"\>]+)[\"\>] ]] || continue
        forma=${BASH_REMATCH[1]}
        nombre=${BASH_REMATCH[2]}
        if [[ $forma == \" && ($nombre == ./* || $nombre == ../* || -f $fuentes/$carpeta/$nombre) ]]; then
            # Found beside the file first, as the compiler does.
            normalizar "$carpeta/$nombre"
        else
            normalizar "$nombre"
        fi
        destino=$normal
        de_capa "$destino"
        hacia=$capa
        if [[ $destino == ../* ]] || ! conocida "$hacia" || [[ $hacia == raiz && ! -f $fuentes/$destino ]]; then
            # Not a header of the program: the standard library, Qt, GoogleTest.
            de_nivel "$desde"
            if [[ $forma == \< && $nombre =~ ^Q[A-Za-z0-9]*(/|$) ]] && ((nivel >= 0)); then
                falla "$ruta:$linea: $desde es del núcleo y no puede incluir Qt ($nombre)"
            fi
            continue
        fi
        if ! permitido "$desde" "$hacia"; then
            falla "$ruta:$linea: $desde no puede incluir $nombre, de la capa $hacia"
        fi
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include' "$archivo" || true)
done < <(find "$fuentes" -type f \( -name '*.h' -o -name '*.cpp' \) | LC_ALL=C sort)

if ((fallos > 0)); then
    echo "$fallos fallos en la regla de las capas"
    exit 1
fi
