# The floors of the code, and the rule between them: a file includes only headers of its own
# folder or of lower floors. The folders alone say the floor; no file is placed by name. At the
# bottom stands boundary/, the services the core asks of the window system and of the disk,
# declarations that include nothing of ours. app/ is a floor of rooms, each its own floor, so
# that its parts too are used one way only. The top floor's folders, the platforms and the
# tools, may use one another, and they alone may include a header of the system or of a
# library: below them a file includes, besides ours, only the C++ standard library's headers
# and the compiler's SIMD intrinsics, so that no Qt, Windows, X11 or POSIX header
# (<QWidget>, <QtWidgets/QWidget>, <windowsx.h>, <wincodec.h>, <xcb/xcb.h>, <unistd.h>) gets in
# under any spelling.
# Run by the build (cmake -DSOURCE_DIR=... -DSTAMP=... -P check_floors.cmake); a wrong include
# fails it with the file, the header and both floors named.

# Folder, floor. The longest folder that holds a file gives its floor.
set(KVN_FLOORS
  "boundary/|0"
  "model/|1"
  "view/|2"
  "estimate/|3"
  "render/|4"
  "render/memory/|5"
  "resources/|5"
  "document/|5"
  "dialogs/|6"
  "app/help/|7"
  "app/window/|8"
  "app/files/|9"
  "app/history/|10"
  "app/display/|11"
  "app/compare/|12"
  "app/blueprint/|13"
  "app/performance/|14"
  "app/document/|15"
  "app/commands/|16"
  "app/editing/|17"
  "app/startup/|18"
  "platform/|19"
  "tools/|19")
set(KVN_TOP_FLOOR 19)

# Sets <out>_floor and <out>_folder for a path relative to SOURCE_DIR; floor "" when unplaced.
function(kvn_floor_of path out)
  set(${out}_floor "" PARENT_SCOPE)
  set(longest 0)
  foreach(entry ${KVN_FLOORS})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 folder)
    list(GET parts 1 floor)
    string(FIND "${path}" "${folder}" at)
    string(LENGTH "${folder}" length)
    if(at EQUAL 0 AND length GREATER longest)
      set(longest ${length})
      set(${out}_floor ${floor} PARENT_SCOPE)
      set(${out}_folder "${folder}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

set(globs "")
foreach(entry ${KVN_FLOORS})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 folder)
  list(APPEND globs ${SOURCE_DIR}/${folder}*)
endforeach()
list(APPEND globs ${SOURCE_DIR}/app/*)  # where a file outside every room would stand
file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${globs})
list(REMOVE_DUPLICATES sources)
list(FILTER sources INCLUDE REGEX "\\.(h|cpp)$")

set(errors "")
foreach(source ${sources})
  kvn_floor_of(${source} from)
  # A file directly in app/ stands in no room.
  if(from_floor STREQUAL "")
    string(APPEND errors "${source} stands in no room of the floor plan\n")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
    if(NOT EXISTS ${SOURCE_DIR}/${header})
      # A system or library header. The standard library's are lower-case words (<cstdint>,
      # <string_view>); the intrinsics end in "intrin.h" (<emmintrin.h>).
      if(from_floor LESS KVN_TOP_FLOOR AND NOT header MATCHES "^([a-z_]+|[a-z]*intrin\\.h)$")
        string(APPEND errors "${source} (floor ${from_floor}, ${from_folder}) includes <${header}>: below the top floor only the C++ standard library may be included; a window system's or the operating system's headers belong to platform/\n")
      endif()
      continue()
    endif()
    kvn_floor_of(${header} to)
    if(to_floor STREQUAL "")
      continue()  # the tests' own headers
    endif()
    if(to_floor LESS from_floor OR to_folder STREQUAL from_folder)
      continue()
    endif()
    if(from_floor EQUAL KVN_TOP_FLOOR AND to_floor EQUAL KVN_TOP_FLOOR)
      continue()  # the top floor's programs may share parts
    endif()
    string(APPEND errors "${source} (floor ${from_floor}, ${from_folder}) includes ${header} (floor ${to_floor}, ${to_folder}): a file may include only its own folder and the floors below it\n")
  endforeach()
endforeach()

if(errors)
  file(REMOVE ${STAMP})
  message(FATAL_ERROR "Includes that run up the floors:\n${errors}")
endif()
file(WRITE ${STAMP} "floors checked\n")
