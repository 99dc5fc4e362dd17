# cmake -DLIST=<list> -DOUT=<source> -P leak_list_source.cmake
# Writes OUT, giving LeakSanitizer the lines of LIST as its default
# suppressions. A line must name one function, whole (leak:^name$): a
# library's name, a file's or a part of a name would pass over a leak of ours
# whose stack runs through that library too. Nor may it name a function that
# stands on every stack of its kind: the program's start or a thread's, an
# allocator, or the sanitizers' own frames that take an allocation; a leak of
# ours has them too. Any such line stops the build.
cmake_policy(VERSION 3.20)
set(every_stack_names
  main _start __libc_start_main __libc_start_main_impl __libc_start_call_main
  start_thread clone clone3 __clone __clone3 execute_native_thread_routine
  malloc calloc realloc reallocarray free posix_memalign aligned_alloc memalign valloc pvalloc
  __libc_malloc __libc_calloc __libc_realloc __libc_memalign strdup strndup __strdup __strndup wcsdup)
# The sanitizers' interceptors and runtime, and operator new and delete, mangled
# (_Znwm, _ZdlPv, ...) or not.
set(every_stack_pattern "^(_*(interceptor|asan|lsan|ubsan|sanitizer)(_|::)|_Z[nd][wal]|operator[^A-Za-z0-9_])")

file(READ "${LIST}" text)
string(REGEX REPLACE "#[^\n]*" "" text "${text}")
string(REGEX MATCHALL "[^\n]+" lines "${text}")
set(body "")
foreach(line ${lines})
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  string(REGEX REPLACE "^leak:\\^(.*)\\$$" "\\1" name "${line}")
  if(NOT name STREQUAL line AND (name IN_LIST every_stack_names OR name MATCHES "${every_stack_pattern}"))
    message(FATAL_ERROR "${LIST}: \"${line}\" names ${name}, which stands on every stack of its kind (the program's "
                        "start or a thread's, an allocator, a sanitizer's own frame): it would pass over every leak "
                        "of ours made there too; name a function only the library's own start-up has on its stack")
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
