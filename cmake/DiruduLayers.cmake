# The layers of Dirudu. Every code folder has a rank, lowest first; a library and its test
# program link, and the files of a folder (its tests included) include, only what ranks at or
# below their own folder. Equal ranks may use each other (the platform stand-ins, the apps) as
# long as their links make no circle. The configure step checks the links and their circles
# (dirudu_check_layer_links, below) and the test "layers.IncludesRunDownward" checks the
# #include lines (cmake/CheckIncludes.cmake); both read the lists of this file. Read with
# include() from a project or a script.

# folder:rank. "x/*" stands for every folder under x. The longest matching folder decides.
set(DIRUDU_LAYER_RANKS
  platform/*:0
  foundation:1
  sdk/core:2
  ui/bundles:3
  framework:4
  sdk/input:5
  sdk/extensions:6
  sdk/capture:6
  ui:7
  android:8
  # The home's libraries, one chain (docs/architecture.md): the dialogs (9), the shell's windows
  # (10), the icons (11), the status bar, the wheel, the frame (14), the inbox, the tutorial, the
  # main scene, the start-up and the feature windows; the four folders' own libraries rank in
  # DIRUDU_LAYER_LIBRARY_RANKS below. What calls upward goes through an interface of the lower
  # library that the higher one registers.
  home/shell/statusbar:12
  home/shell/wheel:13
  home/dialogs/messages:15
  home/dialogs/tutorial:16
  home/shell/main:17
  home/shell/startup:18
  home/shell/features:19
  # The tests of home/dialogs, home/shell, home/icons and home/frame, which drive the whole home.
  home/*:20
  apps/*:21
  devtools:22
  app/*:23
)

# folder:rank for the library of a folder whose tests rank with the folder but whose library
# does not. The loopback services stand in for the maker's servers outside the system: their
# library links nothing of it, so the tests of every layer may run against them, while their
# own tests drive them with the framework's clients. The observer phone's stand-in plays the far
# end of an observer session over the vendor clients alone, so the share's tests may run it. The
# stream viewer serves the glasses' streaming session on its own code, so the SDK's tests may too.
# The libraries of the four home folders rank low in the home's chain, while their tests run the
# whole home.
set(DIRUDU_LAYER_LIBRARY_RANKS
  app/dirudu-services:0
  app/dirudu-observer:0
  app/dirudu-stream-viewer:0
  home/dialogs:9
  home/shell:10
  home/icons:11
  home/frame:14
)

# dirudu_layer_folder_rank(<out> <folder>): the rank of a code folder, or -1 when it ranks nowhere.
function(dirudu_layer_folder_rank out folder)
  set(best_length -1)
  set(best_rank -1)
  foreach(entry IN LISTS DIRUDU_LAYER_RANKS)
    string(REPLACE ":" ";" pair "${entry}")
    list(GET pair 0 pattern)
    list(GET pair 1 rank)
    if(pattern MATCHES "^(.*)/\\*$")
      set(base "${CMAKE_MATCH_1}")
      if(NOT folder MATCHES "^${base}/[^/]+$")
        continue()
      endif()
    elseif(NOT folder STREQUAL pattern)
      continue()
    endif()
    string(LENGTH "${pattern}" length)
    if(length GREATER best_length)
      set(best_length ${length})
      set(best_rank ${rank})
    endif()
  endforeach()
  set(${out} ${best_rank} PARENT_SCOPE)
endfunction()

# dirudu_layer_library_rank(<out> <folder>): the rank of the library of a code folder.
function(dirudu_layer_library_rank out folder)
  foreach(entry IN LISTS DIRUDU_LAYER_LIBRARY_RANKS)
    string(REPLACE ":" ";" pair "${entry}")
    list(GET pair 0 special)
    if(folder STREQUAL special)
      list(GET pair 1 rank)
      set(${out} ${rank} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  dirudu_layer_folder_rank(rank "${folder}")
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

# dirudu_layer_code_folder(<out> <path>): the code folder a path relative to the source root
# lies in (the longest folder of the rank list that holds it), or "" for none.
function(dirudu_layer_code_folder out path)
  set(found "")
  set(found_length -1)
  foreach(entry IN LISTS DIRUDU_LAYER_RANKS DIRUDU_LAYER_LIBRARY_RANKS)
    string(REPLACE ":" ";" pair "${entry}")
    list(GET pair 0 pattern)
    if(pattern MATCHES "^(.*)/\\*$")
      if(path MATCHES "^(${CMAKE_MATCH_1}/[^/]+)/")
        set(candidate "${CMAKE_MATCH_1}")
      else()
        continue()
      endif()
    elseif(path MATCHES "^${pattern}/")
      set(candidate "${pattern}")
    else()
      continue()
    endif()
    string(LENGTH "${candidate}" length)
    if(length GREATER found_length)
      set(found_length ${length})
      set(found "${candidate}")
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# dirudu_layer_target(<target> <folder> <LIBRARY|TESTS|EXECUTABLE>): records a target of a code
# folder for the link check.
function(dirudu_layer_target target folder kind)
  if(kind STREQUAL "LIBRARY")
    dirudu_layer_library_rank(rank "${folder}")
  else()
    dirudu_layer_folder_rank(rank "${folder}")
  endif()
  if(rank LESS 0)
    message(FATAL_ERROR "Layers: the folder ${folder} of ${target} has no rank in cmake/DiruduLayers.cmake")
  endif()
  set_property(GLOBAL APPEND PROPERTY DIRUDU_LAYER_TARGETS ${target})
  set_property(GLOBAL PROPERTY DIRUDU_LAYER_FOLDER_${target} "${folder}")
  set_property(GLOBAL PROPERTY DIRUDU_LAYER_RANK_${target} ${rank})
endfunction()

# The names a link item stands for once its generator expressions are resolved: the target of
# $<TARGET_NAME_IF_EXISTS:x> when it exists, the payload of $<LINK_ONLY:x> and
# $<BUILD_INTERFACE:x>, nothing for other expressions (conditions the layers do not use).
function(dirudu_layer_link_names out item)
  set(names "")
  if(item MATCHES "^\\$<TARGET_NAME_IF_EXISTS:([^>]+)>$")
    if(TARGET "${CMAKE_MATCH_1}")
      set(names "${CMAKE_MATCH_1}")
    endif()
  elseif(item MATCHES "^\\$<(LINK_ONLY|BUILD_INTERFACE):(.+)>$")
    dirudu_layer_link_names(names "${CMAKE_MATCH_2}")
  elseif(NOT item MATCHES "\\$<")
    set(names "${item}")
  endif()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Follows the links among targets of one rank from <target> depth first; stops the configure step
# at the first link back to a target on the way (<path>), naming the circle.
function(dirudu_layer_follow_circle target path)
  set_property(GLOBAL PROPERTY DIRUDU_LAYER_VISIT_${target} on-the-way)
  list(APPEND path ${target})
  get_property(next GLOBAL PROPERTY DIRUDU_LAYER_SAME_RANK_${target})
  foreach(dependency IN LISTS next)
    get_property(state GLOBAL PROPERTY DIRUDU_LAYER_VISIT_${dependency})
    if("${state}" STREQUAL "on-the-way")
      list(FIND path ${dependency} start)
      list(SUBLIST path ${start} -1 circle)
      list(APPEND circle ${dependency})
      list(JOIN circle " -> " text)
      get_property(rank GLOBAL PROPERTY DIRUDU_LAYER_RANK_${target})
      message(FATAL_ERROR " Layers: the links of rank ${rank} make a circle: ${text}")
    elseif("${state}" STREQUAL "")
      dirudu_layer_follow_circle(${dependency} "${path}")
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY DIRUDU_LAYER_VISIT_${target} done)
endfunction()

# Stops the configure step at the first recorded target that links a target of a higher rank,
# with one line naming both, and then at the first circle of links among targets of one rank.
function(dirudu_check_layer_links)
  get_property(targets GLOBAL PROPERTY DIRUDU_LAYER_TARGETS)
  foreach(target IN LISTS targets)
    get_property(folder GLOBAL PROPERTY DIRUDU_LAYER_FOLDER_${target})
    get_property(rank GLOBAL PROPERTY DIRUDU_LAYER_RANK_${target})
    get_target_property(direct ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    set(items "")
    foreach(list_name direct interface)
      if(${list_name})
        list(APPEND items ${${list_name}})
      endif()
    endforeach()
    foreach(item IN LISTS items)
      dirudu_layer_link_names(names "${item}")
      foreach(dependency IN LISTS names)
        get_property(dependency_rank GLOBAL PROPERTY DIRUDU_LAYER_RANK_${dependency})
        if(dependency_rank STREQUAL "")
          continue()
        endif()
        if(dependency_rank EQUAL rank)
          if(NOT dependency STREQUAL target)
            set_property(GLOBAL APPEND PROPERTY DIRUDU_LAYER_SAME_RANK_${target} ${dependency})
          endif()
          continue()
        endif()
        if(NOT dependency_rank GREATER rank)
          continue()
        endif()
        get_property(dependency_folder GLOBAL PROPERTY DIRUDU_LAYER_FOLDER_${dependency})
        # The leading space keeps CMake from breaking the line.
        message(FATAL_ERROR " Layers: ${target} (${folder}, rank ${rank}) links ${dependency} "
                            "(${dependency_folder}, rank ${dependency_rank}), which ranks higher")
      endforeach()
    endforeach()
  endforeach()
  foreach(target IN LISTS targets)
    get_property(state GLOBAL PROPERTY DIRUDU_LAYER_VISIT_${target})
    if("${state}" STREQUAL "")
      dirudu_layer_follow_circle(${target} "")
    endif()
  endforeach()
endfunction()

# dirudu_layer_sources(<out> <root> <extension>...): every file with one of the extensions (".h",
# ".cpp", ...) under the top folders the ranks name, for the source checks that read the tree.
function(dirudu_layer_sources out root)
  set(top_folders "")
  foreach(entry IN LISTS DIRUDU_LAYER_RANKS)
    string(REGEX REPLACE "[/:].*$" "" top "${entry}")
    list(APPEND top_folders ${top})
  endforeach()
  list(REMOVE_DUPLICATES top_folders)
  set(files "")
  foreach(top IN LISTS top_folders)
    if(IS_DIRECTORY "${root}/${top}")
      set(patterns "")
      foreach(extension IN LISTS ARGN)
        list(APPEND patterns "${root}/${top}/*${extension}")
      endforeach()
      file(GLOB_RECURSE found ${patterns})
      list(APPEND files ${found})
    endif()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()
