/*
 * Drives the build's CMake table-generator scripts from tests through std::system.
 * RunTableGenerator writes or removes the model input in a temporary folder, runs the script with
 * MODEL_FILE, OUTPUT and the extra definitions, and returns the exit status, the generated file
 * and the log with its wrapping undone. GeneratedTableCompiles then syntax-checks that same
 * dir/table.cpp, so it is meant to follow a generator run on the same TempDir.
 */
#include "tests/support/cmake_script.h"

#include <cstdlib>

namespace zx::test {
namespace {

// CMake wraps long messages over indented lines: every run of white space
// becomes one space, so a test finds a message wherever it was wrapped.
std::string Unwrapped(const std::string& log)
{
    std::string text;
    for (char c : log) {
        // Each run of white space becomes one space and leading white space is dropped, so "  a\n
        // b" gives "a b"; a trailing newline leaves one trailing space.
        const bool space = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (!space)
            text += c;
        else if (!text.empty() && text.back() != ' ')
            text += ' ';
    }
    return text;
}

} // namespace

GeneratorRun RunTableGenerator(const TempDir& dir, const std::filesystem::path& script, const char* content,
                               const CmakeDefinitions& definitions)
{
    const std::filesystem::path input = dir.file("input.txt"), output = dir.file("table.cpp"),
                                log = dir.file("log.txt");
    // The old output is removed first so that a run which writes nothing returns an empty source,
    // not the table of an earlier run.
    std::filesystem::remove(output);
    if (content != nullptr)
        WriteFileBytes(input, content);
    else
        std::filesystem::remove(input);
    std::string command = "cmake -DMODEL_FILE=\"" + input.string() + "\" -DOUTPUT=\"" + output.string() + "\"";
    for (const auto& [name, value] : definitions)
        command += " -D" + name + "=\"" + value + "\"";
    command += " -P \"" + script.string() + "\" > \"" + log.string() + "\" 2>&1";
    // Any nonzero status from the shell counts as a failed run, also when cmake itself could not
    // be started.
    const bool ok = std::system(command.c_str()) == 0;
    return {ok, ReadFileBytes(output), Unwrapped(ReadFileBytes(log))};
}

bool GeneratedTableCompiles(const TempDir& dir, const std::filesystem::path& includeRoot)
{
    // -fsyntax-only checks the file without producing an object file, so nothing needs linking.
    const std::string command = "c++ -std=c++20 -fsyntax-only -I\"" + includeRoot.string() + "\" \"" +
                                dir.file("table.cpp").string() + "\" > \"" + dir.file("cc.txt").string() + "\" 2>&1";
    return std::system(command.c_str()) == 0;
}

} // namespace zx::test
