# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Lumedra developers
#
# lumedra_sees_no_widgets(NAME FORBIDDEN header ... ALLOWED header ...)
#
# Makes the library NAME blind to widgets, and adds a test that shows it. The library links no
# widgets, so the short names of their headers (<QPushButton>) are not on its include path and
# the pages' headers are not among the public headers it sees; cmake/no-widgets/ goes first on
# its path so that the full names (<QtWidgets/QPushButton>), reachable through Qt's own root,
# stop with a message too. The test NAME_sees_no_widgets checks that the library links no widgets
# (none of their headers on its path, no widget precompiled header, which would let every widget
# header through), then compiles small sources as the library compiles its own (its include
# path, definitions and options): one that includes each FORBIDDEN header must fail on that
# header, and one that includes the ALLOWED headers must compile, so that the failures are the
# headers' and not the probe's. Headers are written as in a source: "golden/form1.h",
# <QPushButton>.
# The #include line of a header written as in a source: <QImage>, or a path from the top.
function(lumedra_include_line header out)
  if(header MATCHES "^<")
    set(${out} "#include ${header}" PARENT_SCOPE)
  else()
    set(${out} "#include \"${header}\"" PARENT_SCOPE)
  endif()
endfunction()

function(lumedra_sees_no_widgets name)
  cmake_parse_arguments(ARG "" "" "FORBIDDEN;ALLOWED" ${ARGN})
  target_include_directories(${name} BEFORE PRIVATE ${PROJECT_SOURCE_DIR}/cmake/no-widgets)
  if(NOT LUMEDRA_BUILD_TESTS)
    return()
  endif()
  set(work ${PROJECT_BINARY_DIR}/sees-no-widgets/${name})
  set(forbidden)
  foreach(header ${ARG_FORBIDDEN})
    lumedra_include_line(${header} line)
    list(APPEND forbidden "${line}")
  endforeach()
  set(allowed)
  foreach(header ${ARG_ALLOWED})
    lumedra_include_line(${header} line)
    string(APPEND allowed "${line}\n")
  endforeach()
  file(GENERATE OUTPUT ${work}/probe.cmake CONTENT
"set(COMPILER [==[${CMAKE_CXX_COMPILER}]==])
set(INCLUDES [==[$<TARGET_PROPERTY:${name},INCLUDE_DIRECTORIES>]==])
set(DEFINITIONS [==[$<TARGET_PROPERTY:${name},COMPILE_DEFINITIONS>]==])
set(OPTIONS [==[$<TARGET_PROPERTY:${name},COMPILE_OPTIONS>]==])
set(FORBIDDEN [==[${forbidden}]==])
set(ALLOWED [==[${allowed}]==])
set(WORK [==[${work}]==])
set(IMPLICIT [==[${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES}]==])
set(PRECOMPILED [==[$<TARGET_PROPERTY:${name},PRECOMPILE_HEADERS_REUSE_FROM>]==])
")
  add_test(NAME ${name}_sees_no_widgets
           COMMAND ${CMAKE_COMMAND} -DPROBE=${work}/probe.cmake
                   -P ${PROJECT_SOURCE_DIR}/cmake/SeesNoWidgetsProbe.cmake)
endfunction()
