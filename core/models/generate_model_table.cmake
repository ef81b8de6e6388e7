# Turns one model text file into a C++ source holding it as a constant table,
# so that no model file is read at run time.  Run as
#   cmake -DMODEL_FILE=... -DOUTPUT=... -DFUNCTION=... -DKIND=grid|records
#         -DEXPECTED=<rows>x<columns> | <records> -P generate_model_table.cmake
# A MODEL_FILE that does not exist gives an empty table: the lookups built on
# it then answer "no value".  A file that does not match the expected layout
# stops the build: a grid read with the wrong shape would give wrong heights
# without any sign.
# Layout: see README.md beside this script.

cmake_minimum_required(VERSION 3.25)

foreach(var OUTPUT FUNCTION KIND EXPECTED)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "generate_model_table: ${var} is not set")
  endif()
endforeach()
if(NOT KIND MATCHES "^(grid|records)$")
  message(FATAL_ERROR "generate_model_table: KIND must be grid or records, not '${KIND}'")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/model_text.cmake)

set(_entries "")
set(_source "no model file, so the table is empty")
if(DEFINED MODEL_FILE AND EXISTS "${MODEL_FILE}")
  get_filename_component(_source "${MODEL_FILE}" NAME)
  if(KIND STREQUAL "grid")
    if(NOT EXPECTED MATCHES "^([0-9]+)x([0-9]+)$")
      message(FATAL_ERROR "generate_model_table: EXPECTED '${EXPECTED}' is not <rows>x<columns>")
    endif()
    set(_rows ${CMAKE_MATCH_1})
    set(_per_line ${CMAKE_MATCH_2})
    set(_header "^#[ \t]*rows:[ \t]*([0-9]+)[ \t]+columns:[ \t]*([0-9]+)")
    set(_header_text "# rows: N  columns: M")
  else()
    if(NOT EXPECTED MATCHES "^[0-9]+$")
      message(FATAL_ERROR "generate_model_table: EXPECTED '${EXPECTED}' is not a record count")
    endif()
    set(_rows ${EXPECTED})
    set(_per_line 3)
    set(_header "^#[ \t]*records:[ \t]*([0-9]+)")
    set(_header_text "# records: N")
  endif()

  model_text_read_lines(_lines)
  # The header first: a file of another shape is refused before its data.
  model_text_header("${_lines}" "${_header}" _declared)
  if(_declared STREQUAL "")
    model_text_error("the header line '${_header_text}' is missing")
  endif()
  if(NOT _declared STREQUAL EXPECTED)
    model_text_error("the header declares ${_declared}, this table must be ${EXPECTED}")
  endif()

  model_text_data_lines("${_lines}" _line_numbers _data)
  foreach(_line_no _line IN ZIP_LISTS _line_numbers _data)
    string(REPLACE " " ";" _tokens "${_line}")
    list(LENGTH _tokens _count)
    if(NOT _count EQUAL _per_line)
      model_text_error("line ${_line_no} holds ${_count} values, expected ${_per_line}")
    endif()
    model_text_check_numbers(${_line_no} ${_tokens})
    list(JOIN _tokens "L, " _joined)
    if(KIND STREQUAL "grid")
      string(APPEND _entries "    ${_joined}L,\n")
    else()
      string(APPEND _entries "    {${_joined}L},\n")
    endif()
  endforeach()

  list(LENGTH _data _data_lines)
  if(NOT _data_lines EQUAL _rows)
    model_text_error("${_data_lines} data lines, expected ${_rows}")
  endif()
endif()

if(KIND STREQUAL "grid")
  set(_type "long double")
  set(_span "std::span<const long double>")
else()
  set(_type "EvrsRecord")
  set(_span "std::span<const EvrsRecord>")
endif()

set(_text "// Generated at build time by generate_model_table.cmake (${_source}); do not edit.\n")
string(APPEND _text "#include \"core/models/model_tables.h\"\n\nnamespace zx::models {\n\n")
if(_entries STREQUAL "")
  string(APPEND _text "${_span} ${FUNCTION}() { return {}; }\n")
else()
  string(APPEND _text "namespace {\nconst ${_type} kTable[] = {\n${_entries}};\n} // namespace\n\n")
  string(APPEND _text "${_span} ${FUNCTION}() { return kTable; }\n")
endif()
string(APPEND _text "\n} // namespace zx::models\n")

model_text_write_if_changed("${OUTPUT}" "${_text}")
