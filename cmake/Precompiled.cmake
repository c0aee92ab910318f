# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Lumedra developers
#
# Precompiled headers for the widget side. Most sources spend most of their compile time reading
# the same Qt headers (a 90-line page source is 146 000 lines once preprocessed), so they are
# compiled once, in lumedra_precompiled, and every library and program that links Qt Widgets,
# directly or through our libraries, reuses them. The layers below the widgets (the
# interpreter, the canvas, the RTF reader, files, faces, the constructions and the Fibonacci
# figures) get none: they must not see widget headers (for the last two, a test shows it:
# cmake/SeesNoWidgets.cmake). -DLUMEDRA_PRECOMPILED_HEADERS=OFF builds without them.
option(LUMEDRA_PRECOMPILED_HEADERS "Compile the common Qt headers once" ON)

# True in OUT when TARGET links Qt6::Widgets, directly or through the libraries it links.
function(lumedra_links_widgets target out)
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(current STREQUAL "Qt6::Widgets")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(current IN_LIST seen OR NOT TARGET ${current} OR current MATCHES "^Qt6::")
      continue()
    endif()
    list(APPEND seen ${current})
    get_target_property(type ${current} TYPE)
    set(links)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(direct ${current} LINK_LIBRARIES)
      if(direct)
        list(APPEND links ${direct})
      endif()
    endif()
    get_target_property(interface ${current} INTERFACE_LINK_LIBRARIES)
    if(interface)
      list(APPEND links ${interface})
    endif()
    foreach(link ${links})
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
      list(APPEND queue ${link})
    endforeach()
  endwhile()
  set(${out} FALSE PARENT_SCOPE)
endfunction()

function(lumedra_collect_targets dir out)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(sub ${subdirs})
    lumedra_collect_targets(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Called once every target exists.
function(lumedra_precompile_headers)
  if(NOT LUMEDRA_PRECOMPILED_HEADERS)
    return()
  endif()
  add_library(lumedra_precompiled STATIC ${PROJECT_SOURCE_DIR}/cmake/precompiled.cpp)
  target_link_libraries(lumedra_precompiled PRIVATE Qt6::Widgets)
  target_precompile_headers(lumedra_precompiled PRIVATE ${PROJECT_SOURCE_DIR}/cmake/precompiled.h)
  set_target_properties(lumedra_precompiled PROPERTIES AUTOMOC OFF)

  lumedra_collect_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    get_target_property(sources ${target} SOURCES)
    if(NOT type MATCHES "^(STATIC_LIBRARY|EXECUTABLE|OBJECT_LIBRARY)$"
       OR NOT sources MATCHES "\\.cpp" OR target STREQUAL "lumedra_precompiled")
      continue()
    endif()
    lumedra_links_widgets(${target} widgets)
    if(widgets)
      target_precompile_headers(${target} REUSE_FROM lumedra_precompiled)
      # A program's moc output goes into its own source (the tests include "tst_x.moc"), so
      # the source that gathers moc output is empty, and loading the headers costs it a second.
      if(type STREQUAL "EXECUTABLE")
        get_target_property(binary_dir ${target} BINARY_DIR)
        set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                                    TARGET_DIRECTORY ${target}
                                    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
      endif()
    endif()
  endforeach()
endfunction()
