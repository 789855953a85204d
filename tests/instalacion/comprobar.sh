#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What Ved puts on a system, checked from outside.
#   comprobar.sh instalacion CMAKE CPACK BUILD SOURCE
#     cmake --install into a temporary prefix: exactly the expected files, each
#     accepted by its validator (desktop-file-validate, appstreamcli, the MIME
#     database, the manual page formatter), and the installed program runs.
#   comprobar.sh paquete CMAKE CPACK BUILD SOURCE
#     cpack -G DEB: the package's contents, its dependencies read from the
#     binary, and the program extracted from it runs.
# A missing validator is skipped with a message; a missing Debian tool skips
# the package check (status 77). With VED_VALIDADORES_OBLIGATORIOS=1 (CI) a
# missing tool is a failure instead.
set -euo pipefail

modo=$1 cmake=$2 cpack=$3 build=$4 fuente=$5
id=es.ved.Ved
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

fallos=0
falla() { echo "FALLO: $*" >&2; fallos=$((fallos + 1)); }
# In CI (VED_VALIDADORES_OBLIGATORIOS=1) every validator must be there.
omite() {
    if [ "${VED_VALIDADORES_OBLIGATORIOS:-0}" = 1 ]; then
        falla "falta un validador: $*"
    else
        echo "se omite: $*"
    fi
}

# Installed files, relative to the prefix.
esperados() {
    echo bin/ved
    echo share/applications/$id.desktop
    echo share/metainfo/$id.metainfo.xml
    echo share/mime/packages/$id.xml
    echo share/man/man1/ved.1.gz
    echo share/icons/hicolor/scalable/apps/$id.svg
    echo share/icons/hicolor/scalable/mimetypes/application-x-ved.svg
    for lado in 16 24 32 48 64 128 256; do
        echo share/icons/hicolor/${lado}x${lado}/apps/$id.png
        echo share/icons/hicolor/${lado}x${lado}/mimetypes/application-x-ved.png
    done
}

# The program found under `raiz` runs its console modes.
comprobarPrograma() {
    local ved=$1
    local version
    version=$("$ved" --version) || falla "$ved --version terminó con error"
    [ "$version" = "ved 1.0" ] || falla "$ved --version dice «$version»"
    "$ved" --representaciones "$fuente/datos/capturas/ejemplo.ved" >"$tmp/representaciones" ||
        falla "$ved --representaciones terminó con error"
    grep -q '^secuencia 31:' "$tmp/representaciones" || falla "--representaciones no describe la fila 31"
}

# Width and height of a PNG, from its header.
tamanoPng() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }'
}

instalacion() {
    local p=$tmp/prefijo
    "$cmake" --install "$build" --prefix "$p" >/dev/null
    esperados | sort >"$tmp/esperados"
    (cd "$p" && find . -type f | sed 's|^\./||' | sort) >"$tmp/instalados"
    diff -u "$tmp/esperados" "$tmp/instalados" || falla "los archivos instalados no son los esperados"

    comprobarPrograma "$p/bin/ved"

    local escritorio=$p/share/applications/$id.desktop
    if command -v desktop-file-validate >/dev/null; then
        desktop-file-validate "$escritorio" || falla "desktop-file-validate rechaza $id.desktop"
    else
        omite "desktop-file-validate no está instalado (paquete desktop-file-utils)"
    fi
    # The entry names the type and the icon that are installed beside it.
    grep -qx 'MimeType=application/x-ved;' "$escritorio" || falla "el lanzador no declara application/x-ved"
    grep -qx "Icon=$id" "$escritorio" || falla "el lanzador no usa el icono $id"
    grep -qx 'Exec=ved %f' "$escritorio" || falla "el lanzador no abre el archivo dado"

    if command -v appstreamcli >/dev/null; then
        appstreamcli validate --no-net "$p/share/metainfo/$id.metainfo.xml" ||
            falla "appstreamcli rechaza $id.metainfo.xml"
    else
        omite "appstreamcli no está instalado (paquete appstream)"
    fi

    if command -v update-mime-database >/dev/null; then
        update-mime-database "$p/share/mime"
        grep -qx 'application/x-ved:\*\.ved' <(cut -d: -f2- "$p/share/mime/globs2") ||
            falla "la base de tipos no asocia *.ved a application/x-ved"
        grep -q '<comment>Imagen de Ved</comment>' "$p/share/mime/application/x-ved.xml" ||
            falla "el tipo application/x-ved no se llama «Imagen de Ved»"
    else
        omite "update-mime-database no está instalado (paquete shared-mime-info)"
    fi

    if command -v groff >/dev/null; then
        zcat "$p/share/man/man1/ved.1.gz" >"$tmp/ved.1"
        local avisos
        avisos=$(groff -k -man -ww -z -Tutf8 "$tmp/ved.1" 2>&1)
        [ -z "$avisos" ] || falla "la página de manual tiene avisos: $avisos"
        grep -q '^\.TH VED 1 .*"ved 1.0"' "$tmp/ved.1" || falla "la página de manual no es la de ved 1.0"
    else
        omite "groff no está instalado (paquete groff-base)"
    fi

    local png lado
    while read -r png; do
        lado=$(basename "$(dirname "$(dirname "$png")")")
        [ "$(tamanoPng "$p/$png")" = "$lado" ] || falla "$png no mide $lado"
    done < <(grep '\.png$' "$tmp/esperados")
}

paquete() {
    local falta
    for falta in dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev; do
        if ! command -v "${falta%%:*}" >/dev/null; then
            omite "${falta%%:*} no está instalado (paquete ${falta#*:}): no se construye el paquete"
            [ $fallos -gt 0 ] && exit 1
            exit 77
        fi
    done
    "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/paquete" >/dev/null
    local deb
    deb=$(echo "$tmp"/paquete/ved_1.0_*.deb)
    [ -f "$deb" ] || { falla "cpack no ha dejado ved_1.0_*.deb"; return; }

    echo "Contenido de $(basename "$deb"):"
    dpkg-deb -c "$deb"
    esperados | sed 's|^|usr/|' | sort >"$tmp/esperados"
    dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $6 }' | sed 's|^\./||' | sort >"$tmp/empaquetados"
    diff -u "$tmp/esperados" "$tmp/empaquetados" || falla "el paquete no contiene los archivos esperados"

    local depende
    depende=$(dpkg-deb -f "$deb" Depends)
    echo "Depends: $depende"
    for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libstdc++6 libc6; do
        [[ $depende == *"$lib "* || $depende == *"$lib," || $depende == *"$lib" ]] ||
            falla "el paquete no depende de $lib"
    done
    [ "$(dpkg-deb -f "$deb" Package)" = ved ] || falla "el paquete no se llama ved"
    [ "$(dpkg-deb -f "$deb" Version)" = 1.0 ] || falla "el paquete no es la versión 1.0"

    dpkg-deb -x "$deb" "$tmp/extraido"
    comprobarPrograma "$tmp/extraido/usr/bin/ved"
}

case $modo in
instalacion) instalacion ;;
paquete) paquete ;;
*) echo "uso: $0 instalacion|paquete CMAKE CPACK BUILD SOURCE" >&2; exit 2 ;;
esac
if [ $fallos -gt 0 ]; then
    echo "$fallos comprobaciones fallidas" >&2
    exit 1
fi
echo "todo en orden"
