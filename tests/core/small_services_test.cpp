/*
 * Checks four small helpers through their public calls: number-text recognition, RGB splitting,
 * composing and blending, a delay that pumps events, and fitting a picture on a page. The delay
 * test builds a test::FakePlatform and afterwards reads its clock and event pump. It swaps
 * platform::services.clock for a clock that stands still, then puts the fake clock back before the
 * later calls, whose pass counts depend on that order.
 */
#include "core/colours.h"
#include "core/delay.h"
#include "core/is_number_text.h"
#include "core/picture_fit.h"
#include "tests/support/fake_platform.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

// The cases pin the grammar: a sign directly before the digits, one point or comma, an exponent
// only with digits after it, and trailing but not leading spaces; "-.5" and "1e" fail.
TEST(IsNumberText, AcceptsOnlyAWholeDecimalNumber)
{
    struct Case {
        const char* text;
        bool number;
    };
    const Case cases[] = {
        {"12,5", true},  {"-3.2e2", true}, {"+7", true},    {"42  ", true},  {"5.", true},
        {"1E-3", true},  {"0,0", true},    {"+ 5", false},  {"-.5", false},  {"", false},
        {"1.2.3", false}, {"12a", false},  {"-", false},    {" 5", false},   {"1e", false},
        {"1,2,3", false}, {"--5", false},  {"5 5", false},  {"1e+", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsNumberText(c.text), c.number) << '"' << c.text << '"';
}

TEST(Colours, SplitComposeAndBlend)
{
    int r = 0, g = 0, b = 0;
    // Red is the low byte and blue the third, so 0x00336699 splits into r = 0x99, g = 0x66, b =
    // 0x33, and ComposeRGB puts them back.
    SplitRGB(0x00336699, r, g, b);
    EXPECT_EQ(r, 0x99);
    EXPECT_EQ(g, 0x66);
    EXPECT_EQ(b, 0x33);
    EXPECT_EQ(ComposeRGB(0x99, 0x66, 0x33), 0x00336699);

    const int c1 = ComposeRGB(255, 1, 200), c2 = ComposeRGB(0, 2, 7);
    // The percentage weights the first colour: 100 gives c1 and 0 gives c2.
    EXPECT_EQ(BlendColors(c1, c2, 100), c1);
    EXPECT_EQ(BlendColors(c1, c2, 0), c2);
    // 50 %: 127.5 -> 128, 1.5 -> 2, 103.5 -> 104; halves go to the even integer.
    EXPECT_EQ(BlendColors(c1, c2, 50), ComposeRGB(128, 2, 104));
    // Per channel 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, so each half rounds to the even integer.
    EXPECT_EQ(BlendColors(ComposeRGB(1, 3, 5), ComposeRGB(0, 0, 0), 50), ComposeRGB(0, 2, 2));
    EXPECT_EQ(BlendColors(ComposeRGB(200, 0, 0), ComposeRGB(0, 0, 0), 25), ComposeRGB(50, 0, 0));
    // A percentage outside 0..100 must not spill into the next channel.
    EXPECT_EQ(BlendColors(ComposeRGB(255, 0, 0), ComposeRGB(0, 0, 0), 150), ComposeRGB(255, 0, 0));
    // Out-of-range percentages act as if clamped: 150 gives the first colour and -50 the second.
    EXPECT_EQ(BlendColors(ComposeRGB(255, 0, 0), ComposeRGB(0, 0, 0), -50), ComposeRGB(0, 0, 0));
}

TEST(DelayWithMessages, PumpsEventsUntilTheTimeHasPassed)
{
    test::FakePlatform platform;
    // The expectations assume the fake clock starts at 1000 and one pump pass advances it 1 ms.
    DelayWithMessages(250);
    EXPECT_EQ(platform.clock.now, 1000 + 250);
    EXPECT_EQ(platform.eventPump.passes, 250);

    // A clock that stands still cannot keep it waiting for ever.
    class StillClock : public platform::Clock {
    public:
        std::int64_t TickCountMs() override { return 0; }
        void SleepMs(int) override { ++sleeps; }
        int sleeps = 0;
    } still;
    // Replaced here and restored before the next fake-clock checks.
    platform::services.clock = &still;
    DelayWithMessages(30);
    // Even with time standing still, the wait ends after about 30 sleeps; 32 allows slight slack.
    EXPECT_LE(still.sleeps, 32);

    platform.eventPump.passes = 0;
    platform::services.clock = &platform.clock;
    DelayWithMessages(0);
    DelayWithMessages(-5);
    // Zero and negative waits pump nothing.
    EXPECT_EQ(platform.eventPump.passes, 0);

    // A wait that has lost its purpose during a pass ends after that pass.
    bool over = false;
    // The predicate is seen after each pass, so the wait stops after the tenth, 10 ms in, and
    // returns false; a full wait returns true.
    platform.eventPump.onPass = [&] { over = platform.eventPump.passes == 10; };
    const std::int64_t start = platform.clock.now;
    EXPECT_FALSE(DelayWithMessages(250, [&over] { return over; }));
    EXPECT_EQ(platform.eventPump.passes, 10);
    EXPECT_EQ(platform.clock.now - start, 10);
    EXPECT_TRUE(DelayWithMessages(20, [] { return false; }));
}

TEST(FitPictureOnPage, FitsRightOfTheMarginKeepingProportions)
{
    struct Case {
        int w, h, pageW, pageH, percent;
        PageRect expected;
    };
    // Left is a fixed 200 margin, usable width pageW - 200; tall case: 7016 * 800 / 1200 = 4677.3
    // -> 4677.
    const Case cases[] = {
        // Tall picture: full page height.
        {800, 1200, 4960, 7016, 100, {200, 0, 4677, 7016}},
        // Wide picture: the usable width 4760 right of the margin.
        {800, 600, 4960, 7016, 100, {200, 0, 4760, 3570}},
        // Scaled by the percentage, rounded half to even: 4760 * 0.5 = 2380, 3570 * 0.5 = 1785.
        {800, 600, 4960, 7016, 50, {200, 0, 2380, 1785}},
        // 801 x 267 halved: 400.5 -> 400, 133.5 -> 134.
        {3, 1, 1001, 1000, 50, {200, 0, 400, 134}},
        {0, 600, 4960, 7016, 100, {200, 0, 0, 0}},
        {800, 600, 150, 7016, 100, {200, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const PageRect r = FitPictureOnPage(c.w, c.h, c.pageW, c.pageH, c.percent);
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.width, c.expected.width) << c.w << "x" << c.h;
        EXPECT_EQ(r.height, c.expected.height) << c.w << "x" << c.h;
    }
}

} // namespace
} // namespace zx
