# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Lumedra developers
#
# The test of lumedra_sees_no_widgets (cmake/SeesNoWidgets.cmake), run by CTest:
#   cmake -DPROBE=build/sees-no-widgets/NAME/probe.cmake -P cmake/SeesNoWidgetsProbe.cmake
# Checks that the library links no widgets, then compiles, as the library compiles its sources,
# one source with the allowed headers (it must compile) and one source for each forbidden header
# (each must fail, on that header).
cmake_minimum_required(VERSION 3.25)
include(${PROBE})

foreach(dir ${INCLUDES})
  if(dir MATCHES "/QtWidgets$")
    message(FATAL_ERROR "the library links Qt Widgets: ${dir} is on its include path")
  endif()
endforeach()
if(PRECOMPILED)
  message(FATAL_ERROR "the library gets the precompiled header of ${PRECOMPILED}")
endif()

set(flags -std=c++20 -fPIC -fsyntax-only -Wfatal-errors)
list(REMOVE_DUPLICATES INCLUDES)
foreach(dir ${INCLUDES})
  if(NOT dir IN_LIST IMPLICIT) # the compiler's own, as the build leaves them out
    list(APPEND flags -I${dir})
  endif()
endforeach()
foreach(definition ${DEFINITIONS})
  list(APPEND flags -D${definition})
endforeach()
list(APPEND flags ${OPTIONS})

function(compile name text result output)
  file(WRITE ${WORK}/${name}.cpp "${text}")
  execute_process(COMMAND ${COMPILER} ${flags} ${WORK}/${name}.cpp
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(${result} ${status} PARENT_SCOPE)
  set(${output} "${out}" PARENT_SCOPE)
endfunction()

compile(allowed "${ALLOWED}" status out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the allowed headers do not compile:\n${ALLOWED}\n${out}")
endif()

set(index 0)
foreach(include ${FORBIDDEN})
  math(EXPR index "${index} + 1")
  compile(forbidden_${index} "${include}\n" status out)
  string(REGEX REPLACE "^#include [<\"]?([^>\"]*)[>\"]?$" "\\1" header "${include}")
  string(FIND "${out}" "${header}: No such file or directory" missing) # GCC's words
  if(missing EQUAL -1)
    string(FIND "${out}" "'${header}' file not found" missing) # Clang's
  endif()
  string(FIND "${out}" "this library sees no widget" stopped)
  if(status EQUAL 0)
    message(FATAL_ERROR "${include} compiles: the library can see it")
  elseif(missing EQUAL -1 AND stopped EQUAL -1)
    message(FATAL_ERROR "${include} fails, but not for want of the header:\n${out}")
  endif()
  message(STATUS "${include}: not seen")
endforeach()
