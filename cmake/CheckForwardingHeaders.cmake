# cmake -DROOT=<source tree> -P cmake/CheckForwardingHeaders.cmake
#
# Fails, naming each one, when a header of a code folder does nothing but include another header
# of the tree: a type has one name in one place, and its includers include that place.
cmake_minimum_required(VERSION 3.25)
if(NOT ROOT)
  message(FATAL_ERROR "CheckForwardingHeaders: pass -DROOT=<source tree>")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/DiruduLayers.cmake)

dirudu_layer_sources(headers "${ROOT}" .h .hpp)

set(forwarding "")
foreach(header IN LISTS headers)
  file(STRINGS "${header}" lines)
  set(includes 0)
  set(other 0)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*$" OR line MATCHES "^[ \t]*//" OR line MATCHES "^[ \t]*#[ \t]*pragma[ \t]+once")
      continue()
    elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"[ \t]*(//.*)?$")
      math(EXPR includes "${includes} + 1")
    else()
      math(EXPR other "${other} + 1")
    endif()
  endforeach()
  if(includes EQUAL 1 AND other EQUAL 0)
    file(RELATIVE_PATH relative "${ROOT}" "${header}")
    list(APPEND forwarding "${relative}")
  endif()
endforeach()

if(forwarding)
  list(LENGTH forwarding count)
  list(JOIN forwarding "\n  " text)
  message(FATAL_ERROR "Headers: ${count} header(s) only forward to another:\n  ${text}")
endif()
list(LENGTH headers count)
message(STATUS "Headers: none of ${count} only forwards to another")
