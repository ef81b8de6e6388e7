#include "core/conversion_state.h"
#include "core/input_kinds.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace zx {
namespace {

TEST(InputKinds, SystemCodeOfEachKind)
{
    struct Case {
        int kind;
        int code;
    };
    const Case cases[] = {
        {1, 38},  {2, 36},  {3, 37},  {4, 39},  {5, 30},  {6, 31},  {7, 34},  {8, 32},  {9, 33},
        {10, 35}, {11, 41}, {12, 42}, {13, 43}, {14, 44}, {15, 45}, {50, 29}, {51, 40},
        // No code of its own: no input, a map-sheet input (coded from its designation), no kind at all.
        {0, 0},   {99, 0},  {16, 0},  {49, 0},  {-1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InputSystemCodeOfKind(c.kind), c.code) << c.kind;
}

TEST(InputKinds, MapSheetCodeOfParserKind)
{
    struct Case {
        int parserKind;
        int code;
    };
    const Case cases[] = {{1, 1},   {10, 10}, {11, 46}, {12, 47}, {13, 48}, {14, 14},
                          {28, 28}, {31, 31}, {32, 49}, {35, 52}, {36, 36}, {0, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(MapSheetInputSystemCode(c.parserKind), c.code) << c.parserKind;
}

TEST(ConversionState, StartsWithNoInputAndAnEmptySheetList)
{
    conversion = ConversionState{};
    EXPECT_EQ(conversion.CurrentInput.Kind, kKindNone);
    EXPECT_EQ(conversion.InputEcho.Kind, kKindNone);
    EXPECT_EQ(conversion.InputSystemCode, 0);
    for (const reclist& entry : conversion.SheetListWork)
        EXPECT_EQ(entry.Count, 0);
    EXPECT_EQ(conversion.SheetListWork.size(), 35u);
}

TEST(ConversionState, TablesAreNumberedFromOne)
{
    ConversionState state;
    state.DmsTexts[1] = "first";
    state.DmsTexts[8] = "last";
    EXPECT_EQ(state.DmsTexts.items.front(), "first");
    EXPECT_EQ(state.DmsTexts.items.back(), "last");
    state.SheetListWork[35].Count = 2;
    EXPECT_EQ(state.SheetListWork.items.back().Count, 2);
    // Indexes outside the table are refused instead of reaching a neighbour's memory.
    EXPECT_THROW(state.DmsTexts[0], std::out_of_range);
    EXPECT_THROW(state.GeocentricXyz[9], std::out_of_range);
    EXPECT_THROW(state.SheetListWork[36], std::out_of_range);
    EXPECT_THROW(state.SheetListWork[1].Names[5], std::out_of_range);
}

TEST(ConversionState, SheetEntryCopiesByValue)
{
    // The entries hand the sheet list back to their callers as a copy, which a later point must not change.
    ConversionState state;
    state.SheetListWork[3].Count = 1;
    state.SheetListWork[3].Names[1] = "12-14";
    state.SheetListWork[3].C4X[1] = 1100000.5L;
    const SheetListArray copy = state.SheetListWork;
    state.SheetListWork[3].Names[1] = "13-21";
    EXPECT_EQ(copy[3].Names[1], "12-14");
    EXPECT_EQ(copy[3].C4X[1], 1100000.5L);
    EXPECT_NE(copy, state.SheetListWork);
}

} // namespace
} // namespace zx
