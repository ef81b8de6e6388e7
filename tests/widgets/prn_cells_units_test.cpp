/*
 * Tables for the unit helpers behind the cell container. They cover measure conversion, size lists
 * with repeat markers, how a frame line's ends move to meet its neighbours, and name pattern
 * matching.
 */
#include "widgets/prn_cells_units.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

using M = TMeasurement;

TEST(PrnCellsUnits, ConvertMeasureTable)
{
    // Percentages scale by the extent passed in: 0.5 of 4999 is 2499.5, and 1000 pixels of 4000 is
    // 0.25. Centimetres go through inches at 2.54, so 2.54 cm at 254 dpi is 254 pixels, which is
    // 0.254 of an extent of 1000.
    struct Case {
        M from, to;
        long double dpi, extent;
        float value, expected;
    } const cases[] = {
        {M::mtCentimeters, M::mtPixels, 600, 4999, 2.54f, 600.0f},
        {M::mtPercentage, M::mtPixels, 600, 4999, 0.5f, 2499.5f},
        {M::mtPixels, M::mtCentimeters, 600, 4999, 600.0f, 2.54f},
        {M::mtPixels, M::mtInches, 300, 4999, 150.0f, 0.5f},
        {M::mtPixels, M::mtPercentage, 600, 4000, 1000.0f, 0.25f},
        {M::mtInches, M::mtPixels, 600, 4999, 1.5f, 900.0f},
        {M::mtInches, M::mtCentimeters, 600, 4999, 2.0f, 5.08f},
        {M::mtInches, M::mtPercentage, 100, 400, 2.0f, 0.5f},
        {M::mtCentimeters, M::mtInches, 600, 4999, 5.08f, 2.0f},
        {M::mtCentimeters, M::mtPercentage, 254, 1000, 2.54f, 0.254f},
        {M::mtPercentage, M::mtCentimeters, 254, 1000, 0.254f, 2.54f},
        {M::mtPercentage, M::mtInches, 100, 400, 0.5f, 2.0f},
        {M::mtCentimeters, M::mtCentimeters, 0, 0, 7.25f, 7.25f},  // same unit untouched, even without a printer
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(ConvertMeasure(c.from, c.to, c.dpi, c.extent, c.value), c.expected)
            << static_cast<int>(c.from) << "->" << static_cast<int>(c.to) << " of " << c.value;
}

TEST(PrnCellsUnits, SizeListsExpandRepeatMarkers)
{
    // A negative entry repeats the next positive size by its rounded count. CountSizeItems must
    // agree with what walking NextSizeItem yields, and the guard caps a walk that would not end at
    // 100 items.
    struct Case {
        SizeList list;
        std::vector<float> expected;
    } const cases[] = {
        {{-2, 5, 3}, {5, 5, 3}},
        {{-2, -3, 5}, {5, 5, 5}},  // only the last marker of a run counts
        {{4, -2}, {4}},            // a trailing marker ends the list
        {{-0.2f, 7}, {7}},         // a count that rounds to 0 still gives one
        {{-2.5f, 1}, {1, 1}},      // half to even
        {{-3.5f, 1}, {1, 1, 1, 1}},
        {{0.4f, 0.1f}, {0.4f, 0.1f}},
        {{1, -2, 2, 3, -1, 4}, {1, 2, 2, 3, 4}},
        {{}, {}},
        {{-4}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CountSizeItems(c.list), static_cast<int>(c.expected.size()));
        std::vector<float> walked;
        SizeListState state;
        float size = 0;
        for (int guard = 0; guard < 100 && NextSizeItem(c.list, state, size); ++guard)
            walked.push_back(size);
        EXPECT_EQ(walked, c.expected);
    }
}

TEST(PrnCellsUnits, FrameLinesJoinAtCorners)
{
    // The rect spans 400 across and 100 down, and the expected extents read as start and length. A
    // 5-wide line next to thinner neighbours starts 2 in and stops 2 short (102 + 396 = 498),
    // while width 6 moves each end by 3. A clear or equally thick neighbour lets that end reach
    // the edge.
    const PixelRect rect{100, 200, 500, 300};
    const CellFrame thin{clBlack, 1, PenStyle::psSolid};
    const CellFrame thick{clBlack, 5, PenStyle::psSolid};
    const CellFrame none{clBlack, 1, PenStyle::psClear};
    const CellFrame clearThick{clBlack, 1, PenStyle::psClear};
    struct Case {
        CellSide side;
        CellFrames frames;  // left, top, right, bottom
        LineExtent expected;
    } const cases[] = {
        {CellSide::Top, {thin, thick, thin, thin}, {102, 396}},     // 2 pixels in at each end
        {CellSide::Top, {none, thick, thin, thin}, {100, 398}},     // no left line: starts at the edge
        {CellSide::Top, {thick, thick, thick, thin}, {100, 400}},   // equal neighbours: full length
        {CellSide::Left, {thick, thin, thin, thin}, {202, 96}},     // vertical sides look at top and bottom
        {CellSide::Bottom, {thin, thin, clearThick, thick}, {102, 398}},
        {CellSide::Right, {thin, thin, thin, thin}, {200, 100}},
        {CellSide::Top, {thin, CellFrame{clBlack, 6, PenStyle::psSolid}, thin, thin}, {103, 394}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameLineExtent(c.side, c.frames, rect), c.expected) << "side " << static_cast<int>(c.side);
}

TEST(PrnCellsUnits, NamePatterns)
{
    // A star splits the pattern into a prefix and a suffix that must both match, and the two may
    // share characters of the name. Two stars in a row match no plain name.
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    } const cases[] = {
        {"Block0", "Block0", true},
        {"Block0", "block0", false},  // patterns are case-sensitive
        {"Block0R1", "Block0", false},
        {"BlockI3C2", "BlockI3*", true},
        {"BlockI", "BlockI3*", false},
        {"Cells102R1C1", "*C1", true},
        {"Cells102R1C2", "*C1", false},
        {"Cells102R1C1", "*102R*", true},
        {"Cells102R1C1", "*103*", false},
        {"Cells102R2C1", "Cells102R*C1", true},
        {"Cells102R2C3", "Cells102R*C1", false},
        {"abc", "ab*bc", true},  // the two parts may overlap
        {"a", "ab*bc", false},
        {"a*b", "a*b", true},
        {"anything", "*", true},
        {"anything", "**", false},
        {"", "", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchCellName(c.name, c.pattern), c.matches) << c.name << " ~ " << c.pattern;
}

} // namespace
} // namespace zx
