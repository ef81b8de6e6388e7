#include "core/file_name_text.h"

#include <gtest/gtest.h>

// Narrow literals are Windows-1250 bytes; the UTF-8 of file names is written as escapes.
namespace zx {
namespace {

TEST(FileNameShown, TheNameAsWrittenInTheProgramsCodePage)
{
    struct Case {
        const char* path;  // native UTF-8
        const char* shown;
    };
    const Case cases[] = {
        {"/home/geodet/out.txt", "out.txt"},        // not "OUT.TXT": another file on this system
        {"/home/geodet/Body Brno.GPX", "Body Brno.GPX"},
        {"/home/geodet/m\xC4\x9B\xC5\x99" "en\xC3\xAD/V\xC3\xBDstup \xC5\xBDi\xC5\xBEkov.txt", "Výstup Žižkov.txt"},
        {"relativni.lpf", "relativni.lpf"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileNameShown(c.path), c.shown) << c.path;
}

} // namespace
} // namespace zx
