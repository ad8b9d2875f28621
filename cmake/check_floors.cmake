# The floors of the code, and the rule between them: a file includes only headers of its own
# folder or of lower floors, and the boundary app/platform.h, which includes nothing of ours
# (model/ and platform/posix/ include nothing of ours at all). The top floor's folders, the
# platforms and the tools, may use one another.
# Run by the build (cmake -DSOURCE_DIR=... -DSTAMP=... -P check_floors.cmake); a wrong include
# fails it with the file, the header and both floors named.

# Folder (or single header), floor, and the name the message gives it. The first match wins.
set(KVN_FLOORS
  "app/platform.h|-1|the platform boundary"
  "app/document.h|4|the document record"
  "app/document.cpp|4|the document record"
  "model/|0|model"
  "platform/posix/|0|platform/posix"
  "view/|1|view"
  "estimate/|2|estimate"
  "render/|3|render"
  "resources/|4|resources"
  "dialogs/|5|dialogs"
  "app/|6|app"
  "platform/qt/|7|platform/qt"
  "platform/null/|7|platform/null"
  "platform/win32/|7|platform/win32"
  "tools/|7|tools")

# Sets <out>_floor and <out>_name for a path relative to SOURCE_DIR; floor "" when unplaced.
function(kvn_floor_of path out)
  set(${out}_floor "" PARENT_SCOPE)
  foreach(entry ${KVN_FLOORS})
    string(REPLACE "|" ";" parts "${entry}")
    list(GET parts 0 prefix)
    list(GET parts 1 floor)
    list(GET parts 2 name)
    string(FIND "${path}" "${prefix}" at)
    if(at EQUAL 0)
      set(${out}_floor ${floor} PARENT_SCOPE)
      set(${out}_name "${name}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/model/* ${SOURCE_DIR}/view/* ${SOURCE_DIR}/estimate/* ${SOURCE_DIR}/render/*
  ${SOURCE_DIR}/resources/* ${SOURCE_DIR}/dialogs/* ${SOURCE_DIR}/app/*
  ${SOURCE_DIR}/platform/* ${SOURCE_DIR}/tools/*)
list(FILTER sources INCLUDE REGEX "\\.(h|cpp)$")

set(errors "")
foreach(source ${sources})
  kvn_floor_of(${source} from)
  if(from_floor STREQUAL "")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
    # No core floor speaks to a window system itself.
    if(from_floor LESS 7 AND header MATCHES "^(Q[A-Za-z]*|windows\\.h)$")
      string(APPEND errors "${source} (floor ${from_floor}, ${from_name}) includes <${header}>: only platform/ may use a window system\n")
      continue()
    endif()
    if(NOT EXISTS ${SOURCE_DIR}/${header})
      continue()  # a system or library header
    endif()
    kvn_floor_of(${header} to)
    if(to_floor STREQUAL "")
      continue()
    endif()
    get_filename_component(from_dir ${source} DIRECTORY)
    get_filename_component(to_dir ${header} DIRECTORY)
    if(to_floor EQUAL -1)
      if(from_floor EQUAL 0)
        set(allowed FALSE)
      else()
        set(allowed TRUE)
      endif()
    elseif(to_floor LESS from_floor)
      set(allowed TRUE)
    elseif(to_floor EQUAL from_floor AND (to_name STREQUAL from_name OR from_floor EQUAL 7))
      set(allowed TRUE)  # the top floor's programs may share parts
    else()
      set(allowed FALSE)
    endif()
    if(NOT allowed)
      string(APPEND errors "${source} (floor ${from_floor}, ${from_name}) includes ${header} (floor ${to_floor}, ${to_name}): a file may include only its own floor's folder and the floors below it\n")
    endif()
  endforeach()
endforeach()

if(errors)
  file(REMOVE ${STAMP})
  message(FATAL_ERROR "Includes that run up the floors:\n${errors}")
endif()
file(WRITE ${STAMP} "floors checked\n")
