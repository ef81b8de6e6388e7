#pragma once

// Shared set-up of the conversion tests: every program-wide input, setting,
// seam and result starts from its default, with the input and output epochs
// equal, and is reset again afterwards.  A recording sheet finder stands in
// for the map-sheet code: it records each point and lists one sheet of
// series 1 so that a computed point counts as found.

#include "tests/support/conversion_reset.h"

#include <gtest/gtest.h>

#include <vector>

namespace zx::test {

class ConversionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetAll();
        conversionSeams.FindMapSheets = [this](long double X, long double Y, const std::optional<S42AtDefaultHeight>&) {
            finderCalls.push_back({X, Y});
            conversion.SheetListWork = SheetListArray{};
            conversion.SheetListWork[1].Count = 1;
            conversion.SheetListWork[1].Names[1] = "found";
        };
    }
    void TearDown() override { ResetAll(); }

    static void ResetAll()
    {
        ResetConversionStates();
    }

    // Sets the input kind (and the typed values an entry does not write itself).
    static void Input(int kind, long double value1 = 0, long double value2 = 0, const std::string& text1 = {})
    {
        conversion.CurrentInput = InputMem{};
        conversion.CurrentInput.Kind = kind;
        conversion.CurrentInput.Value1 = value1;
        conversion.CurrentInput.Value2 = value2;
        conversion.CurrentInput.Text1 = text1;
    }

    static int SheetCount(const SheetListArray& sheets)
    {
        int n = 0;
        for (const reclist& entry : sheets)
            n += entry.Count;
        return n;
    }

    // A sheet list with a count in every entry, as a previous point leaves it.
    static SheetListArray FullSheets()
    {
        SheetListArray sheets;
        for (reclist& entry : sheets)
            entry.Count = 2;
        return sheets;
    }

    std::vector<JtskPoint> finderCalls;
};

} // namespace zx::test
