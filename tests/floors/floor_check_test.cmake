# The floor check against small trees of its own: each header a core floor must not include
# (a window system's or the operating system's, under any spelling) is refused and named, the
# standard library and the intrinsics pass, and the top floor may include anything.
#   cmake -DCHECK=cmake/check_floors.cmake -DWORK=<scratch folder> -P floor_check_test.cmake

function(run_check tree result_var output_var)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -DSTAMP=${tree}/stamp -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(${result_var} ${result} PARENT_SCOPE)
  set(${output_var} "${out}${err}" PARENT_SCOPE)
endfunction()

set(refused QWidget QtWidgets/QWidget qwidget.h windows.h windowsx.h wincodec.h xcb/xcb.h unistd.h)
set(allowed cstdint string_view emmintrin.h immintrin.h)

file(REMOVE_RECURSE ${WORK})
set(text "")
foreach(header ${refused})
  string(APPEND text "#include <${header}>\n")
endforeach()
file(WRITE ${WORK}/bad/model/bad.h "${text}")
run_check(${WORK}/bad result out)
if(result EQUAL 0)
  message(FATAL_ERROR "a core file including ${refused} passed the check")
endif()
foreach(header ${refused})
  string(FIND "${out}" "includes <${header}>" at)
  if(at LESS 0)
    message(FATAL_ERROR "<${header}> in model/ was not refused:\n${out}")
  endif()
endforeach()

set(text "")
foreach(header ${allowed})
  string(APPEND text "#include <${header}>\n")
endforeach()
file(WRITE ${WORK}/good/model/good.h "${text}")
file(WRITE ${WORK}/good/platform/qt/window.cpp "#include <QtWidgets/QWidget>\n#include <windowsx.h>\n")
run_check(${WORK}/good result out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the standard library in model/ or Qt in platform/ was refused:\n${out}")
endif()
