# Turns one cadastral sheet table (text) into a C++ source holding it as a
# constant table, so that no table file is read at run time.  Run as
#   cmake -DMODEL_FILE=... -DOUTPUT=... -DFUNCTION=... -DEXPECTED=<sheets>
#         -P generate_sheet_table.cmake
# A file that does not match the layout stops the build: a sheet read with a
# shifted corner would name wrong sheets without any sign.
# Layout: see README.md beside this script.

cmake_minimum_required(VERSION 3.25)

foreach(var MODEL_FILE OUTPUT FUNCTION EXPECTED)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "generate_sheet_table: ${var} is not set")
  endif()
endforeach()
if(NOT EXISTS "${MODEL_FILE}")
  message(FATAL_ERROR "generate_sheet_table: ${MODEL_FILE} is missing; it lists the sheet names even without corners")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/model_text.cmake)

set(_name "(VS|ZS)-[IVX]+-[0-9][0-9]")

model_text_read_lines(_lines)
model_text_header("${_lines}" "^#[ \t]*sheets:[ \t]*([0-9]+)" _declared)
if(_declared STREQUAL "")
  model_text_error("the header line '# sheets: N' is missing")
endif()
if(NOT _declared STREQUAL EXPECTED)
  model_text_error("the header declares ${_declared} sheets, this table must have ${EXPECTED}")
endif()

set(_entries "")
set(_previous "")
model_text_data_lines("${_lines}" _line_numbers _data)
foreach(_line_no _line IN ZIP_LISTS _line_numbers _data)
  string(REPLACE " " ";" _tokens "${_line}")
  list(LENGTH _tokens _count)
  list(GET _tokens 0 _sheet)
  if(NOT _sheet MATCHES "^${_name}$")
    model_text_error("line ${_line_no}: '${_sheet}' is not a sheet name such as VS-I-04")
  endif()
  # The finder takes the first sheet in table order, so the order is part of the data.
  if(NOT _previous STREQUAL "" AND NOT _previous STRLESS _sheet)
    model_text_error("line ${_line_no}: '${_sheet}' does not follow '${_previous}' in name order")
  endif()
  set(_previous "${_sheet}")
  if(_count EQUAL 1)
    string(APPEND _entries "    {\"${_sheet}\", false, {}, {}},\n")
    continue()
  endif()
  if(NOT _count EQUAL 9)
    model_text_error("line ${_line_no} holds ${_count} values, expected the name alone or the name and 8 corner values")
  endif()
  list(SUBLIST _tokens 1 8 _values)
  model_text_check_numbers(${_line_no} ${_values})
  list(SUBLIST _values 0 4 _ys)
  list(SUBLIST _values 4 4 _xs)
  list(JOIN _ys "L, " _y)
  list(JOIN _xs "L, " _x)
  string(APPEND _entries "    {\"${_sheet}\", true, {${_y}L}, {${_x}L}},\n")
endforeach()
list(LENGTH _data _sheets)
if(NOT _sheets EQUAL EXPECTED)
  model_text_error("${_sheets} sheets, expected ${EXPECTED}")
endif()

get_filename_component(_source "${MODEL_FILE}" NAME)
set(_text "// Generated at build time by generate_sheet_table.cmake (${_source}); do not edit.\n")
string(APPEND _text "#include \"sheets/models/cadastral_sheet_tables.h\"\n\nnamespace zx::models {\n\n")
string(APPEND _text "namespace {\nconst CadastralSheetRecord kTable[] = {\n${_entries}};\n} // namespace\n\n")
string(APPEND _text "std::span<const CadastralSheetRecord> ${FUNCTION}() { return kTable; }\n")
string(APPEND _text "\n} // namespace zx::models\n")

model_text_write_if_changed("${OUTPUT}" "${_text}")
