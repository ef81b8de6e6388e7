#pragma once

// Runs the build's table generators (cmake -D... -P script) the way the build
// runs them, for the tests of those generators.

#include "tests/support/temp_dir.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zx::test {

using CmakeDefinitions = std::vector<std::pair<std::string, std::string>>;  // each a -DNAME=VALUE

struct GeneratorRun {
    bool ok = false;     // the script finished without an error
    std::string source;  // the generated file; empty when none was written
    std::string log;     // what the script printed, CMake's line wraps undone
};

// Writes `content` to dir/input.txt (nullptr: no input file at all) and runs
// `script` with MODEL_FILE naming it, OUTPUT naming dir/table.cpp and the
// further definitions.
GeneratorRun RunTableGenerator(const TempDir& dir, const std::filesystem::path& script, const char* content,
                               const CmakeDefinitions& definitions);

// Whether the generated dir/table.cpp compiles with `includeRoot` as the
// include folder; the compiler's words go to dir/cc.txt.
bool GeneratedTableCompiles(const TempDir& dir, const std::filesystem::path& includeRoot);

} // namespace zx::test
