#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What Ved puts on a system, checked from outside.
#   comprobar.sh instalacion CMAKE CPACK BUILD SOURCE
#     cmake --install staged under DESTDIR: exactly the expected files. Then
#     into a temporary prefix, as on a live system: each file accepted by its
#     validator (desktop-file-validate, appstreamcli, the manual page
#     formatter), the desktop's caches know the .ved type, its launcher and the
#     icons, and the installed program runs; the uninstall target takes it all
#     away again.
#   comprobar.sh paquete CMAKE CPACK BUILD SOURCE
#     cpack -G DEB: the package's contents, its dependencies read from the
#     binary, lintian finds no error or warning in it, and the program
#     extracted from it runs.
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
    echo lib/ved/modulos/libved_impresion.so
    echo share/applications/$id.desktop
    echo share/metainfo/$id.metainfo.xml
    echo share/mime/packages/$id.xml
    echo share/man/man1/ved.1.gz
    echo share/doc/ved/copyright
    echo share/doc/ved/changelog.gz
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
    # Printing and SVG pictures come from the module the program loads from beside it.
    local modulo
    modulo=$(dirname "$ved")/../lib/ved/modulos/libved_impresion.so
    if necesita python3 python3; then
        python3 -c 'import ctypes, sys; ctypes.CDLL(sys.argv[1]).ved_modulo_impresion' "$modulo" ||
            falla "el módulo de impresión junto a $ved no se carga"
    fi
}

# Width and height of a PNG, from its header.
tamanoPng() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4 "x" $5*16777216 + $6*65536 + $7*256 + $8 }'
}

# necesita PROGRAMA PAQUETE: whether PROGRAMA is there (if not, said by omite).
necesita() {
    command -v "$1" >/dev/null && return 0
    omite "$1 no está instalado (paquete $2)"
    return 1
}

instalacion() {
    # Staged, as a package build does: the files alone, no cache of the desktop's.
    # The record of installs is the test's own, not the build folder's.
    export VED_INSTALADOS=$tmp/instalados.txt
    DESTDIR=$tmp/raiz "$cmake" --install "$build" --prefix /opt/ved >/dev/null
    esperados | sort >"$tmp/esperados"
    (cd "$tmp/raiz/opt/ved" && find . -type f | sed 's|^\./||' | sort) >"$tmp/instalados"
    diff -u "$tmp/esperados" "$tmp/instalados" || falla "los archivos instalados con DESTDIR no son los esperados"
    [ ! -e "$VED_INSTALADOS" ] || falla "una instalación con DESTDIR se anota para desinstalarla"

    local p=$tmp/prefijo
    "$cmake" --install "$build" --prefix "$p" >"$tmp/instalar.log" 2>&1 || {
        cat "$tmp/instalar.log" >&2
        falla "cmake --install terminó con error"
    }
    comprobarPrograma "$p/bin/ved"

    local escritorio=$p/share/applications/$id.desktop
    if necesita desktop-file-validate desktop-file-utils; then
        # Its hints count too (e.g. more than one main category, which puts
        # the program twice in some menus).
        local dicho
        dicho=$(desktop-file-validate "$escritorio" 2>&1) || falla "desktop-file-validate rechaza $id.desktop"
        [ -z "$dicho" ] || falla "desktop-file-validate dice de $id.desktop: $dicho"
    fi
    # The entry names the type and the icon that are installed beside it.
    grep -qx 'MimeType=application/x-ved;' "$escritorio" || falla "el lanzador no declara application/x-ved"
    grep -qx "Icon=$id" "$escritorio" || falla "el lanzador no usa el icono $id"
    grep -qx 'Exec=ved %f' "$escritorio" || falla "el lanzador no abre el archivo dado"

    if necesita appstreamcli appstream; then
        appstreamcli validate --no-net "$p/share/metainfo/$id.metainfo.xml" ||
            falla "appstreamcli rechaza $id.metainfo.xml"
    fi

    # The install itself has brought the desktop's caches up to date.
    if necesita update-mime-database shared-mime-info; then
        grep -qx 'application/x-ved:\*\.ved' <(cut -d: -f2- "$p/share/mime/globs2" 2>/dev/null) ||
            falla "tras instalar, la base de tipos no asocia *.ved a application/x-ved"
        grep -q '<comment>Imagen de Ved</comment>' "$p/share/mime/application/x-ved.xml" ||
            falla "el tipo application/x-ved no se llama «Imagen de Ved»"
    fi
    if necesita update-desktop-database desktop-file-utils; then
        grep -q "^application/x-ved=.*$id.desktop" "$p/share/applications/mimeinfo.cache" 2>/dev/null ||
            falla "tras instalar, la lista de lanzadores no abre application/x-ved con $id.desktop"
    fi
    if necesita gtk-update-icon-cache gtk-update-icon-cache; then
        [ -s "$p/share/icons/hicolor/icon-theme.cache" ] || falla "tras instalar, no hay caché de iconos"
    fi

    if necesita groff groff-base; then
        zcat "$p/share/man/man1/ved.1.gz" >"$tmp/ved.1"
        local avisos
        avisos=$(groff -k -man -ww -z -Tutf8 "$tmp/ved.1" 2>&1)
        [ -z "$avisos" ] || falla "la página de manual tiene avisos: $avisos"
        grep -q '^\.TH VED 1 .*"ved 1.0"' "$tmp/ved.1" || falla "la página de manual no es la de ved 1.0"
    fi

    local png lado
    while read -r png; do
        lado=$(basename "$(dirname "$(dirname "$png")")")
        [ "$(tamanoPng "$p/$png")" = "$lado" ] || falla "$png no mide $lado"
    done < <(grep '\.png$' "$tmp/esperados")

    # Uninstalling leaves none of the files, and the type is gone from the caches.
    "$cmake" --build "$build" --target uninstall >"$tmp/desinstalar.log" 2>&1 || {
        cat "$tmp/desinstalar.log" >&2
        falla "la desinstalación terminó con error"
    }
    local quedan
    quedan=$(cd "$p" && esperados | while read -r f; do [ ! -e "$f" ] || echo "$f"; done)
    [ -z "$quedan" ] || falla "tras desinstalar quedan: $quedan"
    if grep -q 'x-ved' "$p/share/mime/globs2" 2>/dev/null; then
        falla "tras desinstalar, la base de tipos aún conoce application/x-ved"
    fi
    [ ! -e "$VED_INSTALADOS" ] || falla "tras desinstalar queda la lista de lo instalado"
}

paquete() {
    local falta
    for falta in dpkg-deb:dpkg dpkg-shlibdeps:dpkg-dev file:file; do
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
    for lib in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libqt6svg6 libstdc++6 libc6; do
        [[ $depende == *"$lib "* || $depende == *"$lib," || $depende == *"$lib" ]] ||
            falla "el paquete no depende de $lib"
    done
    [ "$(dpkg-deb -f "$deb" Package)" = ved ] || falla "el paquete no se llama ved"
    [ "$(dpkg-deb -f "$deb" Version)" = 1.0 ] || falla "el paquete no es la versión 1.0"

    dpkg-deb -x "$deb" "$tmp/extraido"
    comprobarPrograma "$tmp/extraido/usr/bin/ved"

    # Debian's own checks: errors and warnings fail; pedantic notes are listed.
    if necesita lintian lintian; then
        local estado=0
        lintian --info --pedantic --fail-on error,warning "$deb" >"$tmp/lintian" 2>&1 || estado=$?
        echo "lintian:"
        grep -v '^running with root privileges' "$tmp/lintian" || true
        [ $estado = 0 ] || falla "lintian encuentra errores o avisos en el paquete"
    fi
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
