cmake_minimum_required(VERSION 3.22)
# Runs the layer check on one fixture tree and compares what it reports with
# the tree's expected.txt: the same wrong includes, and a failure exactly when
# there is one.
#
#   cmake -DCHECKER=<check_layers.cmake> -DCASE_DIR=<fixture> -P expect_layers.cmake
execute_process(
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CASE_DIR}/src -P ${CHECKER}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)

string(REPLACE "\n" ";" error_lines "${errors}")
set(reported)
foreach(line IN LISTS error_lines)
  if(line MATCHES "^layers: (.*)$")
    list(APPEND reported "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(SORT reported)

file(STRINGS ${CASE_DIR}/expected.txt expected)
list(SORT expected)

if(NOT "${reported}" STREQUAL "${expected}")
  string(REPLACE ";" "\n  " reported_text "${reported}")
  string(REPLACE ";" "\n  " expected_text "${expected}")
  message(FATAL_ERROR "Reported:\n  ${reported_text}\nExpected:\n  ${expected_text}\n${errors}")
endif()
if(NOT "${expected}" STREQUAL "" AND result EQUAL 0)
  message(FATAL_ERROR "The check reported wrong includes but did not fail")
endif()
if("${expected}" STREQUAL "" AND NOT result EQUAL 0)
  message(FATAL_ERROR "The check failed on a tree with no wrong include:\n${output}${errors}")
endif()
