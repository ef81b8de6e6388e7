/*
 * Checks the video guide tables. It tests the first and last topic titles, and that VideoGuideFile
 * joins the program folder, Pruvodci and a two-digit zero-padded number with .avi. It also checks
 * that VideoGuideLines gives nine lines for guide 1 and nothing for 0 or 21.
 */
#include "app/logic/video_guides.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

TEST(VideoGuides, TopicsFilesAndLines)
{
    EXPECT_STREQ(VideoGuideTopics.front(), "01 základní nedávkový výpočet");
    EXPECT_STREQ(VideoGuideTopics.back(), "20 3D vizualizace");
    EXPECT_EQ(VideoGuideFile("/opt/zemetrax", 20), std::filesystem::path("/opt/zemetrax/Pruvodci/20.avi"));
    EXPECT_EQ(VideoGuideFile("/opt/zemetrax", 1), std::filesystem::path("/opt/zemetrax/Pruvodci/01.avi"));
    const std::vector<std::string> first = VideoGuideLines(1);
    ASSERT_EQ(first.size(), 9u);
    EXPECT_EQ(first.front(), "- zadání vstupních souřadnic");
    EXPECT_EQ(first.back(), "- zobrazení bodu v mapovém prostředí");
    EXPECT_TRUE(VideoGuideLines(0).empty());
    EXPECT_TRUE(VideoGuideLines(21).empty());
}

} // namespace
} // namespace zx
