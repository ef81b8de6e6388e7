// Test main for programs whose tests create widgets: one QApplication on the
// offscreen platform for the whole run, so no display is needed.  The locale
// is the program's: QApplication takes the desktop's, then the program's own
// rule for numbers.
#include "core/numeric_locale.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // A display chosen from outside (screenshots under Xvfb) is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    zx::KeepNumbersInCLocale();
    return RUN_ALL_TESTS();
}
