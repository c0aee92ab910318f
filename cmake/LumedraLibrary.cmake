# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Lumedra developers
#
# lumedra_library(NAME
#                 HEADERS public.h ...          what other folders may include
#                 SOURCES x.cpp private.h ...   the rest
#                 PUBLIC  lib ...               libraries its public headers need
#                 PRIVATE lib ...)              libraries only its sources need
#
# One folder, one static library. Sources include headers by their path from the top of the
# tree ("canvas/canvas.h"), but a library sees only what it may: its own folder, and the public
# headers of the libraries it links. Each library gets two include roots in the build tree,
# made of links to the sources:
#   include/NAME/FOLDER/public.h   its public headers, for whoever links it (PUBLIC)
#   private/NAME/FOLDER            its whole folder, for its own sources (PRIVATE)
# so that including a header of a library one does not link, or a private header of another
# library, fails to compile. Links are PUBLIC only when a public header needs them.
function(lumedra_library name)
  cmake_parse_arguments(ARG "" "" "HEADERS;SOURCES;PUBLIC;PRIVATE" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  get_filename_component(parent ${folder} DIRECTORY)

  set(public_root ${PROJECT_BINARY_DIR}/include/${name})
  set(private_root ${PROJECT_BINARY_DIR}/private/${name})
  file(REMOVE_RECURSE ${public_root} ${private_root})
  file(MAKE_DIRECTORY ${public_root}/${folder} ${private_root}/${parent})
  foreach(header ${ARG_HEADERS})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${public_root}/${folder}/${header}
         SYMBOLIC)
  endforeach()
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${private_root}/${folder} SYMBOLIC)

  if(ARG_SOURCES MATCHES "\\.cpp")
    add_library(${name} STATIC ${ARG_HEADERS} ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${public_root} PRIVATE ${private_root})
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  else()
    # Headers only.
    add_library(${name} INTERFACE ${ARG_HEADERS})
    target_include_directories(${name} INTERFACE ${public_root})
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC})
  endif()
endfunction()
