// Test main for programs without widgets: the locale is taken as the program
// takes it (QApplication's setlocale(LC_ALL, "") from the environment, then
// the program's own rule for numbers), so these tests run as the users run.
#include "core/numeric_locale.h"

#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    std::setlocale(LC_ALL, "");
    zx::KeepNumbersInCLocale();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
