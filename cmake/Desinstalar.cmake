# SPDX-License-Identifier: GPL-3.0-or-later
# Removes what installs to live systems put in place, as noted in the build
# folder VED_COMPILACION, then refreshes the desktop's caches there so that the
# .ved type and the launcher go too.
#   cmake -DVED_COMPILACION=build -P Desinstalar.cmake
include("${CMAKE_CURRENT_LIST_DIR}/Escritorio.cmake")
ved_registro_instalados("${VED_COMPILACION}" registro)
if(NOT EXISTS "${registro}")
  message(FATAL_ERROR "No hay nada que desinstalar: falta ${registro}, que escribe «cmake --install».")
endif()
file(STRINGS "${registro}" archivos)
set(carpetas_datos "")
foreach(archivo IN LISTS archivos)
  if(EXISTS "${archivo}" OR IS_SYMLINK "${archivo}")
    file(REMOVE "${archivo}")
    message(STATUS "Borrado: ${archivo}")
  endif()
  if(archivo MATCHES "^(.*)/applications/[^/]+\\.desktop$")
    list(APPEND carpetas_datos "${CMAKE_MATCH_1}")
  endif()
endforeach()
foreach(datos IN LISTS carpetas_datos)
  # The documentation folder is Ved's alone.
  file(GLOB quedan "${datos}/doc/ved/*")
  if(IS_DIRECTORY "${datos}/doc/ved" AND NOT quedan)
    file(REMOVE_RECURSE "${datos}/doc/ved")
  endif()
  ved_registrar("${datos}")
endforeach()
file(REMOVE "${registro}")
