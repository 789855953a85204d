# SPDX-License-Identifier: GPL-3.0-or-later
# What an install to a live system does besides copying, and its undoing.

# The list of what installs to live systems put in place, for `--target
# uninstall`: build/instalados.txt, or the file VED_INSTALADOS names.
function(ved_registro_instalados carpeta_compilacion variable)
  if(DEFINED ENV{VED_INSTALADOS})
    set(${variable} "$ENV{VED_INSTALADOS}" PARENT_SCOPE)
  else()
    set(${variable} "${carpeta_compilacion}/instalados.txt" PARENT_SCOPE)
  endif()
endfunction()

# ved_anotar_instalados(ARCHIVOS REGISTRO): adds ARCHIVOS to REGISTRO, once each.
# A record someone else owns (an install as root, then one to ~/.local) is
# left as it is, with a warning: the install itself has gone well.
function(ved_anotar_instalados archivos registro)
  if(EXISTS "${registro}")
    set(destino "${registro}")
  else()
    get_filename_component(destino "${registro}" DIRECTORY)
  endif()
  execute_process(COMMAND test -w "${destino}" RESULT_VARIABLE sin_permiso)
  if(sin_permiso)
    message(WARNING "No se puede anotar lo instalado en ${registro}: la desinstalación no lo borrará.")
    return()
  endif()
  set(todos ${archivos})
  if(EXISTS "${registro}")
    file(STRINGS "${registro}" anteriores)
    list(APPEND todos ${anteriores})
  endif()
  list(REMOVE_DUPLICATES todos)
  list(SORT todos)
  list(JOIN todos "\n" texto)
  file(WRITE "${registro}" "${texto}\n")
endfunction()

# ved_actualizar(PROGRAMA QUE CARPETA [OPCIONES...]): one cache's tool run on CARPETA.
function(ved_actualizar programa que carpeta)
  if(NOT IS_DIRECTORY "${carpeta}")
    return()
  endif()
  find_program(ruta NAMES ${programa} NO_CACHE)
  if(NOT ruta)
    message(STATUS "Sin actualizar la lista de ${que} de ${carpeta}: falta ${programa}")
    return()
  endif()
  execute_process(COMMAND "${ruta}" ${ARGN} "${carpeta}" RESULT_VARIABLE estado)
  if(estado EQUAL 0)
    message(STATUS "Actualizada la lista de ${que}: ${carpeta}")
  else()
    message(WARNING "No se ha podido actualizar la lista de ${que} de ${carpeta}")
  endif()
endfunction()

# ved_registrar(DATOS): refreshes the desktop's caches under DATOS (a share/
# folder), so that a live system knows the .ved type, the launcher and the
# icons at once. A cache whose tool is missing is left alone: the files are in
# place, and the desktop reads them at its next refresh.
function(ved_registrar datos)
  ved_actualizar(update-mime-database "tipos de archivo" "${datos}/mime")
  ved_actualizar(update-desktop-database "lanzadores" "${datos}/applications")
  ved_actualizar(gtk-update-icon-cache "iconos" "${datos}/icons/hicolor" --quiet --force --ignore-theme-index)
endfunction()
