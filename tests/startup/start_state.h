#pragma once

// The program-wide objects as the program starts.  main records them before
// anything else runs, so that the tests see what the program itself begins
// with, not what a fixture put back.

#include "batch/user_format.h"

#include <string>
#include <vector>

namespace zx::test {

struct StartState {
    // Every program-wide object compared, by name.
    std::vector<std::string> compared;
    // Those that did not start equal to a fresh instance of their type.
    std::vector<std::string> differing;
    // Those whose type has no comparison by value, or one on which two fresh
    // instances disagree, so that a comparison would say nothing.
    std::vector<std::string> incomparable;
    // The user input format as it started.
    UserInputFormat userInputFormat;
};

// First thing in main: compares every program-wide object with a fresh
// instance of its type and keeps the start-up user input format.
void RecordStartState();
const StartState& RecordedStartState();

} // namespace zx::test
