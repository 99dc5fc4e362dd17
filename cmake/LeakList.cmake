# The sanitized builds carry their leak list (scripts/leak_suppressions.txt):
# it is compiled into every executable as LeakSanitizer's default
# suppressions, so that ctest, a test binary and a program started by hand
# all run with it, whatever their environment holds, and no path is parsed
# at run time.
include_guard(GLOBAL)

set(LEAK_LIST ${CMAKE_SOURCE_DIR}/scripts/leak_suppressions.txt)
set(LEAK_LIST_SOURCE ${CMAKE_BINARY_DIR}/leak_list/leak_list.cpp)
add_custom_command(OUTPUT ${LEAK_LIST_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DLIST=${LEAK_LIST} -DOUT=${LEAK_LIST_SOURCE}
          -P ${CMAKE_CURRENT_LIST_DIR}/leak_list_source.cmake
  DEPENDS ${LEAK_LIST} ${CMAKE_CURRENT_LIST_DIR}/leak_list_source.cmake
  COMMENT "Compiling the leak list"
  VERBATIM)
add_library(leak_list OBJECT ${LEAK_LIST_SOURCE})

# Every executable below `dir`, whichever folder made it, links the list.
function(shooter_link_leak_list dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_link_libraries(${target} PRIVATE leak_list)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir ${subdirs})
    shooter_link_leak_list(${subdir})
  endforeach()
endfunction()
# Once every folder has made its targets.
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL shooter_link_leak_list ${CMAKE_SOURCE_DIR})
