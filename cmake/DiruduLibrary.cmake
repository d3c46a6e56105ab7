# dirudu_library(<name> [PLATFORM] [DEPS <targets>...] [TEST_DEPS <targets>...] [PCH <headers>...]
#                [TEST_PROPERTIES <property> <value>...])
#
# Builds the folder that calls it into one static library and, when the folder has a
# tests/ subfolder, a GoogleTest executable <name>_tests whose tests are registered
# as "<name>.<Suite>.<Test>". Sources are every .cpp under the folder outside tests/.
# Platform libraries keep their short name (engine, phone, ...); the system's own
# libraries are named dirudu_<name>. TEST_PROPERTIES are set on each of its discovered tests.
set(DIRUDU_WARNINGS -Wall -Wextra -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 at -O2 reports std::string concatenations it has inlined as out-of-bounds copies
  # (a known false positive of that release); it stays a warning there.
  list(APPEND DIRUDU_WARNINGS -Wno-error=array-bounds)
endif()

# Heavy headers almost every library reads; compiled once per library.
set(DIRUDU_COMMON_PCH <string> <vector> <memory> <functional> <unordered_map> <map> <optional>
                      <algorithm> <mutex> <nlohmann/json.hpp>)

# One precompiled header for all libraries and one for all test executables. Every target is built
# with the same flags, and a copy per target cost 165 MB of disk apiece in the sanitizer build.
# The source folder's path lives in one generated header, not on every command line, so that
# only the files that read it differ between checkouts and the compiler cache serves the rest.
set(DIRUDU_GENERATED_INCLUDE "${CMAKE_BINARY_DIR}/generated")
file(CONFIGURE OUTPUT "${DIRUDU_GENERATED_INCLUDE}/DiruduSourceDir.h"
     CONTENT "#pragma once\n#define DIRUDU_SOURCE_DIR \"${PROJECT_SOURCE_DIR}\"\n")

set(DIRUDU_PCH_SOURCE "${CMAKE_BINARY_DIR}/dirudu_pch_owner.cpp")
file(WRITE "${DIRUDU_PCH_SOURCE}" "int main() { return 0; }\n")
add_library(dirudu_pch OBJECT "${DIRUDU_PCH_SOURCE}")
target_compile_options(dirudu_pch PRIVATE ${DIRUDU_WARNINGS})
target_link_libraries(dirudu_pch PRIVATE nlohmann_json::nlohmann_json Threads::Threads)
target_precompile_headers(dirudu_pch PRIVATE ${DIRUDU_COMMON_PCH})
if(DIRUDU_TESTS)
  # An executable, so that it is compiled position-independent the way the test executables are.
  add_executable(dirudu_test_pch "${DIRUDU_PCH_SOURCE}")
  target_compile_options(dirudu_test_pch PRIVATE ${DIRUDU_WARNINGS})
  target_link_libraries(dirudu_test_pch PRIVATE nlohmann_json::nlohmann_json Threads::Threads
                        GTest::gmock)
  target_precompile_headers(dirudu_test_pch PRIVATE ${DIRUDU_COMMON_PCH} <gtest/gtest.h> <gmock/gmock.h>)
endif()

# Drops from <list> the files under subfolders that are code folders of their own (they hold a
# CMakeLists.txt), so that, for example, ui/bundles is not also built into ui.
function(dirudu_exclude_nested_folders list)
  file(GLOB_RECURSE nested CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  set(kept ${${list}})
  foreach(cmake_file IN LISTS nested)
    get_filename_component(nested_folder "${cmake_file}" DIRECTORY)
    list(FILTER kept EXCLUDE REGEX "^${nested_folder}/")
  endforeach()
  set(${list} ${kept} PARENT_SCOPE)
endfunction()

function(dirudu_library name)
  cmake_parse_arguments(ARG "PLATFORM" "" "DEPS;TEST_DEPS;PCH;TEST_PROPERTIES" ${ARGN})
  if(ARG_PLATFORM)
    set(target ${name})
  else()
    set(target dirudu_${name})
  endif()

  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/tests/")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  dirudu_exclude_nested_folders(sources)
  if(NOT sources)
    message(STATUS "dirudu_library(${name}): no sources yet, skipped")
    return()
  endif()

  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/platform
                             ${DIRUDU_GENERATED_INCLUDE})
  target_compile_options(${target} PRIVATE ${DIRUDU_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} nlohmann_json::nlohmann_json Threads::Threads)
  if(ARG_PCH)
    target_precompile_headers(${target} PRIVATE ${DIRUDU_COMMON_PCH} ${ARG_PCH})
  else()
    target_precompile_headers(${target} REUSE_FROM dirudu_pch)
  endif()
  set(DIRUDU_LAST_TARGET ${target} PARENT_SCOPE)
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  dirudu_layer_target(${target} "${folder}" LIBRARY)

  if(DIRUDU_TESTS AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/tests")
    file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
    if(test_sources)
      add_executable(${name}_tests ${test_sources})
      dirudu_layer_target(${name}_tests "${folder}" TESTS)
      target_compile_options(${name}_tests PRIVATE ${DIRUDU_WARNINGS})
      target_link_libraries(${name}_tests PRIVATE ${target} ${ARG_TEST_DEPS} GTest::gmock GTest::gtest_main)
      target_precompile_headers(${name}_tests REUSE_FROM dirudu_test_pch)
      # The tests' environment (dummy audio, surfaceless EGL, single-threaded llvmpipe, the
      # sanitizers' suppressions) comes from the test presets of CMakePresets.json.
      set(properties)
      if(ARG_TEST_PROPERTIES)
        set(properties PROPERTIES ${ARG_TEST_PROPERTIES})
      endif()
      # A parameterised test is named by its generated name alone, without the printed bytes of its
      # parameter: a name with spaces cannot be found again in ctest's record of test times.
      gtest_discover_tests(${name}_tests
        TEST_PREFIX "${name}."
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        DISCOVERY_TIMEOUT 60
        NO_PRETTY_VALUES
        ${properties})
    endif()
  endif()
endfunction()

# dirudu_executable(<target> DEPS <targets>...): an executable from main.cpp of the folder.
function(dirudu_executable target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${target} ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  target_compile_options(${target} PRIVATE ${DIRUDU_WARNINGS})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS})
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  dirudu_layer_target(${target} "${folder}" EXECUTABLE)
endfunction()
