# Turns a text file into a C++ source that holds its bytes, so that the
# program carries the file without reading it at run time.  Run as
#   cmake -DINPUT=... -DOUTPUT=... -DFUNCTION=... -P embed_text.cmake
# The bytes are kept as they are; the program's own reader checks them.

cmake_minimum_required(VERSION 3.25)

foreach(var INPUT OUTPUT FUNCTION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "embed_text: ${var} is not set")
  endif()
endforeach()

file(READ "${INPUT}" _hex HEX)
string(LENGTH "${_hex}" _hex_length)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," _bytes "${_hex}")
# Break the initialiser into lines of 16 bytes for the compiler's sake.
# CMake's regular expressions know no counted repeat, hence the spelled-out run.
string(REPEAT "'[^']+'," 16 _sixteen)
string(REGEX REPLACE "(${_sixteen})" "\\1\n    " _bytes "${_bytes}")
get_filename_component(_source "${INPUT}" NAME)

set(_text "// Generated at build time by embed_text.cmake from ${_source}; do not edit.\n")
string(APPEND _text "#include <string_view>\n\nnamespace zx::models {\n\n")
if(_hex_length EQUAL 0)
  string(APPEND _text "std::string_view ${FUNCTION}() { return {}; }\n")
else()
  string(APPEND _text "namespace {\nconst char kText[] = {\n    ${_bytes}};\n} // namespace\n\n")
  string(APPEND _text "std::string_view ${FUNCTION}() { return {kText, sizeof kText}; }\n")
endif()
string(APPEND _text "\n} // namespace zx::models\n")

if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" _old)
  if(_old STREQUAL _text)
    return()
  endif()
endif()
file(WRITE "${OUTPUT}" "${_text}")
