# cmake -DROOT=<source tree> -P cmake/CheckJsonReaders.cmake
#
# Fails, listing each offending line, when code outside platform/intake parses JSON text itself
# (json::parse, or a stream read into a document) instead of through intake's checked reader,
# which refuses documents too large or too deeply nested for the JSON library's recursion. Tests
# may build their documents as they like.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "CheckJsonReaders: pass -DROOT=<source tree>")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/DiruduLayers.cmake)

dirudu_layer_sources(sources "${ROOT}" .h .hpp .cpp)

set(unchecked "")
set(checked 0)
foreach(source IN LISTS sources)
  file(RELATIVE_PATH relative "${ROOT}" "${source}")
  if(relative MATCHES "^platform/intake/" OR relative MATCHES "/tests/")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  # One list element a line: the lines' own semicolons are kept out of the list's way.
  file(READ "${source}" content)
  string(REPLACE ";" "<semicolon>" content "${content}")
  # Most files hold no such line: the patterns match within a line, so the whole file answers
  # first and only a file that matches somewhere is walked line by line.
  if(NOT content MATCHES "[Jj]son::parse[ \t]*\\(" AND NOT content MATCHES ">>[ \t]*\\*?[A-Za-z_]*[Jj]son[A-Za-z_]*[ \t]*<semicolon>"
     AND NOT content MATCHES "[ \t]in[ \t]*>>[ \t]*\\*?[A-Za-z_]+[ \t]*<semicolon>")
    continue()
  endif()
  string(REPLACE "\n" ";" lines "${content}")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*//")
      continue()
    endif()
    if(line MATCHES "[Jj]son::parse[ \t]*\\(" OR line MATCHES ">>[ \t]*\\*?[A-Za-z_]*[Jj]son[A-Za-z_]*[ \t]*<semicolon>"
       OR line MATCHES "[ \t]in[ \t]*>>[ \t]*\\*?[A-Za-z_]+[ \t]*<semicolon>")
      string(STRIP "${line}" shown)
      list(APPEND unchecked "${relative}:${number}: ${shown}")
    endif()
  endforeach()
endforeach()

if(unchecked)
  list(LENGTH unchecked count)
  list(JOIN unchecked "\n  " text)
  string(REPLACE "<semicolon>" ";" text "${text}")
  message(FATAL_ERROR "Json: ${count} line(s) parse JSON without intake's checked reader:\n  ${text}")
endif()
message(STATUS "Json: ${checked} files parse JSON through intake's checked reader only")
