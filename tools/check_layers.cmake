cmake_minimum_required(VERSION 3.22)

# Checks that the includes of the sources point down the layers only.
#
#   cmake -DSOURCE_DIR=<the src folder> -P check_layers.cmake
#
# The folders of src/ from the bottom up. A folder includes its own headers
# and those of the folders below it, never those above it; the folders of one
# entry are peers and include neither the other. Window code (any ui/ folder)
# sits above the logic of its own folder: logic never includes a window, and
# a window includes only windows of its own folder or of folders below it.
set(QUORVEX_LAYERS
  common
  audio
  store
  scoring
  "reports review"
  library
  run
  app)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "Give the folder to check: -DSOURCE_DIR=<src>")
endif()
get_filename_component(root "${SOURCE_DIR}" ABSOLUTE)

set(rank 0)
set(known_folders)
foreach(entry IN LISTS QUORVEX_LAYERS)
  string(REPLACE " " ";" peers "${entry}")
  foreach(folder IN LISTS peers)
    set(rank_of_${folder} ${rank})
    list(APPEND known_folders ${folder})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

# The layer folder of a path relative to the root, and whether it is window code.
function(layer_of relative out_folder out_window)
  string(REGEX MATCH "^[^/]+" folder "${relative}")
  set(window FALSE)
  if(relative MATCHES "(^|/)ui/")
    set(window TRUE)
  endif()
  set(${out_folder} ${folder} PARENT_SCOPE)
  set(${out_window} ${window} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE sources RELATIVE "${root}" "${root}/*.h" "${root}/*.cpp")
list(SORT sources)
set(wrong 0)
set(checked 0)
foreach(source IN LISTS sources)
  if(NOT source MATCHES "/")
    continue()
  endif()
  layer_of("${source}" from from_window)
  if(NOT from IN_LIST known_folders)
    message(NOTICE "layers: ${source}: the folder ${from} is in no layer")
    math(EXPR wrong "${wrong} + 1")
    continue()
  endif()
  get_filename_component(source_dir "${root}/${source}" DIRECTORY)
  file(STRINGS "${root}/${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" include "${line}")
    # An include names a file from the root or beside the includer; any
    # other (a generated header) is not ours to check.
    if(EXISTS "${root}/${include}")
      get_filename_component(target "${root}/${include}" ABSOLUTE)
    elseif(EXISTS "${source_dir}/${include}")
      get_filename_component(target "${source_dir}/${include}" ABSOLUTE)
    else()
      continue()
    endif()
    file(RELATIVE_PATH target "${root}" "${target}")
    if(NOT target MATCHES "/" OR target MATCHES "^\\.\\./")
      continue()
    endif()
    math(EXPR checked "${checked} + 1")
    layer_of("${target}" to to_window)
    set(reason)
    if(NOT to IN_LIST known_folders)
      set(reason "the folder ${to} is in no layer")
    elseif(rank_of_${to} GREATER rank_of_${from})
      set(reason "${from} is below ${to}")
    elseif(rank_of_${to} EQUAL rank_of_${from} AND NOT to STREQUAL from)
      set(reason "${from} and ${to} are peers")
    elseif(to_window AND NOT from_window)
      set(reason "logic includes a window")
    endif()
    if(reason)
      message(NOTICE "layers: ${source} includes ${target}: ${reason}")
      math(EXPR wrong "${wrong} + 1")
    endif()
  endforeach()
endforeach()

if(wrong GREATER 0)
  message(FATAL_ERROR "${wrong} includes against the layers (of ${checked} checked)")
endif()
message(STATUS "The ${checked} includes between folders follow the layers")
