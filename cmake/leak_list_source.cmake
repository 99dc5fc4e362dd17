# cmake -DLIST=<list> -DOUT=<source> -P leak_list_source.cmake
# Writes OUT, giving LeakSanitizer the lines of LIST as its default
# suppressions. A line must name one function, whole (leak:^name$): a
# library's name, a file's or a part of a name would pass over a leak of ours
# whose stack runs through that library too. Any other line stops the build.
file(READ "${LIST}" text)
string(REGEX REPLACE "#[^\n]*" "" text "${text}")
string(REGEX MATCHALL "[^\n]+" lines "${text}")
set(body "")
foreach(line ${lines})
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  if(NOT line MATCHES "^leak:\\^[A-Za-z_][A-Za-z0-9_:]*\\$$")
    message(FATAL_ERROR "${LIST}: \"${line}\" names no function whole; write leak:^name$, a function only "
                        "the library's own start-up has on its stack")
  endif()
  string(APPEND body "${line}\\n")
endforeach()
file(WRITE "${OUT}" "// Made from ${LIST} by leak_list_source.cmake.
#include <sanitizer/lsan_interface.h>

extern \"C\" const char* __lsan_default_suppressions() { return \"${body}\"; }
")
