# cmake -DCHECK=<leak_list_source.cmake> -DWORK=<folder> -P leak_list_check_test.cmake
# The leak list's check, each case a list of one line: a line that names no
# function whole, or one that stands on every stack of its kind, is refused
# with a message that says which; a line that names one function whole is
# compiled in.
set(failures "")

# refused(<line> <what the refusal says>), accepted(<line>)
function(run line result out said)
  file(WRITE "${WORK}/list.txt" "# a list of one line\n${line}\n")
  file(REMOVE "${WORK}/list.cpp")
  execute_process(COMMAND ${CMAKE_COMMAND} -DLIST=${WORK}/list.txt -DOUT=${WORK}/list.cpp -P ${CHECK}
                  RESULT_VARIABLE code ERROR_VARIABLE error OUTPUT_QUIET)
  string(REGEX REPLACE "[ \n]+" " " error "${error}")
  set(written "")
  if(EXISTS "${WORK}/list.cpp")
    file(READ "${WORK}/list.cpp" written)
  endif()
  set(${result} "${code}" PARENT_SCOPE)
  set(${out} "${written}" PARENT_SCOPE)
  set(${said} "${error}" PARENT_SCOPE)
endfunction()

function(refused line reason)
  run("${line}" code written said)
  if(code EQUAL 0 OR NOT said MATCHES "${reason}")
    set(failures "${failures}\n  ${line}: not refused as ${reason} (status ${code}: ${said})" PARENT_SCOPE)
  elseif(NOT written STREQUAL "")
    set(failures "${failures}\n  ${line}: refused, but the source was written" PARENT_SCOPE)
  endif()
endfunction()

function(accepted line)
  run("${line}" code written said)
  string(FIND "${written}" "\"${line}\\n\"" at)
  if(NOT code EQUAL 0 OR at EQUAL -1)
    set(failures "${failures}\n  ${line}: not compiled in (status ${code}: ${said})" PARENT_SCOPE)
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(whole "names no function whole")
set(everywhere "stands on every stack")
refused("leak:libfontconfig.so" "${whole}")
refused("leak:^FcInit" "${whole}")
refused("leak:FcInit$" "${whole}")
refused("suppress:^FcInit$" "${whole}")
foreach(name main _start __libc_start_main start_thread clone clone3 execute_native_thread_routine
             malloc calloc realloc free posix_memalign aligned_alloc memalign valloc strdup
             __interceptor_malloc ___interceptor_calloc __asan::Allocator::Allocate __lsan_ignore_object
             _Znwm _Znam _ZnwmRKSt9nothrow_t)
  refused("leak:^${name}$" "${everywhere}")
endforeach()
refused("leak:^operator new$" "${everywhere}")
refused("leak:^operator new[]$" "${everywhere}")
accepted("leak:^FcInitLoadConfigAndFonts$")
accepted("leak:^dbus::Connection::Open$")
file(REMOVE_RECURSE "${WORK}")
if(failures)
  message(FATAL_ERROR "the leak list's check:${failures}")
endif()
