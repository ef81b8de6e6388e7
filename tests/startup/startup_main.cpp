// Test main of the start-up checks: the program-wide objects are recorded
// before the locale, the test framework or any test touches anything.
#include "core/numeric_locale.h"
#include "tests/startup/start_state.h"

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    zx::test::RecordStartState();
    std::setlocale(LC_ALL, "");
    zx::KeepNumbersInCLocale();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
