# Reading the model text files that the table generators turn into C++
# sources (core/models, sheets/models): one line per entry, values separated
# by spaces or tabs, "#" lines are comments, empty lines are skipped.  Every
# complaint names the file (MODEL_FILE of the including script) and stops the
# build.

set(MODEL_TEXT_NUMBER "[-+]?[0-9]+(\\.[0-9]*)?([eE][-+]?[0-9]+)?")

function(model_text_error text)
  message(FATAL_ERROR "${MODEL_FILE}: ${text}")
endfunction()

# The lines of MODEL_FILE as a list in <out_var>.  Characters that CMake
# lists treat specially are renamed first, so that a stray one cannot split
# or join lines; in a data line the renamed character is then reported as not
# a number.
function(model_text_read_lines out_var)
  file(READ "${MODEL_FILE}" _content)
  string(REPLACE "\r" "" _content "${_content}")
  string(REPLACE "\\" "<backslash>" _content "${_content}")
  string(REPLACE ";" "<semicolon>" _content "${_content}")
  string(REPLACE "[" "<bracket>" _content "${_content}")
  string(REPLACE "]" "<bracket>" _content "${_content}")
  string(REPLACE "\n" ";" _lines "${_content}")
  set(${out_var} "${_lines}" PARENT_SCOPE)
endfunction()

# The header line matching <regex> among <lines>: its captured numbers joined
# by "x" (one capture: the number alone) in <out_var>, empty without such a
# line.  The last matching line counts.
function(model_text_header lines regex out_var)
  set(_declared "")
  foreach(_line IN LISTS lines)
    if(_line MATCHES "${regex}")
      set(_declared "${CMAKE_MATCH_1}")
      if(NOT "${CMAKE_MATCH_2}" STREQUAL "")
        string(APPEND _declared "x${CMAKE_MATCH_2}")
      endif()
    endif()
  endforeach()
  set(${out_var} "${_declared}" PARENT_SCOPE)
endfunction()

# The data lines of <lines>: in <numbers_var> their line numbers in the file
# and in <data_var> each line stripped, with its values separated by one space.
function(model_text_data_lines lines numbers_var data_var)
  set(_numbers "")
  set(_data "")
  set(_line_no 0)
  foreach(_line IN LISTS lines)
    math(EXPR _line_no "${_line_no} + 1")
    if(_line MATCHES "^[ \t]*#")
      continue()
    endif()
    string(STRIP "${_line}" _line)
    if(_line STREQUAL "")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" " " _line "${_line}")
    list(APPEND _numbers ${_line_no})
    list(APPEND _data "${_line}")
  endforeach()
  set(${numbers_var} "${_numbers}" PARENT_SCOPE)
  set(${data_var} "${_data}" PARENT_SCOPE)
endfunction()

# Stops the build unless every one of <values...> is a number; <line_no> is
# the line the values come from.
function(model_text_check_numbers line_no)
  foreach(_token IN LISTS ARGN)
    if(NOT _token MATCHES "^${MODEL_TEXT_NUMBER}$")
      model_text_error("line ${line_no}: '${_token}' is not a number")
    endif()
  endforeach()
endfunction()

# Writes <text> to <file> only when it differs, so that touching a model file
# without changing it recompiles nothing.
function(model_text_write_if_changed file text)
  if(EXISTS "${file}")
    file(READ "${file}" _old)
    if(_old STREQUAL text)
      return()
    endif()
  endif()
  file(WRITE "${file}" "${text}")
endfunction()
