/*
 * Checks four pure helpers against tables of worked cases: conversion between the mapping units
 * and device pixels, the paper-size table, the on-screen sheet layout for each zoom mode, and the
 * fitting of a picture into a rectangle. Each row is passed to its helper and compared exactly,
 * and the row's inputs are streamed into the failure message.
 */
#include "widgets/print_units.h"

#include <gtest/gtest.h>

namespace zx {
namespace {

using U = TUnits;

TEST(PrintUnits, ConvertUnitsTable)
{
    // Rows read value, device dpi, source unit, target unit and result. Within one system a
    // tenfold step truncates toward zero (25 → 2, 155 → 15), but a step across systems rounds. For
    // example, 21000 hundredths of a millimetre at 600 dpi is 210 / 25.4 × 600 = 4960.6 pixels, so
    // the result is 4961.
    struct Case {
        int value;
        int dpi;
        U from, to;
        int expected;
    } const cases[] = {
        {2100, 96, U::mmLoMetric, U::mmHiMetric, 21000},
        {25, 96, U::mmHiMetric, U::mmLoMetric, 2},     // tenfold step down truncates
        {-25, 96, U::mmHiMetric, U::mmLoMetric, -2},   // toward zero
        {1000, 96, U::mmHiEnglish, U::mmTWIPS, 1440},
        {15, 96, U::mmLoEnglish, U::mmHiEnglish, 150},
        {155, 96, U::mmHiEnglish, U::mmLoEnglish, 15},
        {21000, 600, U::mmHiMetric, U::mmPixel, 4961},
        {29700, 600, U::mmHiMetric, U::mmPixel, 7016},
        {8500, 96, U::mmHiEnglish, U::mmHiMetric, 21590},
        {2970, 96, U::mmLoMetric, U::mmLoEnglish, 1169},  // 1169.29 rounded
        {400, 96, U::mmPixel, U::mmHiEnglish, 4167},
        {4167, 96, U::mmHiEnglish, U::mmHiMetric, 10584},
        {127, 96, U::mmLoMetric, U::mmPixel, 48},
        {7, 96, U::mmTWIPS, U::mmTWIPS, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertUnits(c.value, c.dpi, c.from, c.to), c.expected)
            << c.value << " " << static_cast<int>(c.from) << "->" << static_cast<int>(c.to);
}

// Expected entries read code, width, height and unit, with sizes held in the entry's own unit. So
// A4 is 2100 × 2970 tenths of a millimetre and Letter is 8500 × 11000 thousandths of an inch.
TEST(PrintUnits, PaperTable)
{
    struct Case {
        TPaperType type;
        PaperEntry expected;
    } const cases[] = {
        {TPaperType::pLetter, {1, 8500, 11000, U::mmHiEnglish}},
        {TPaperType::pA4, {9, 2100, 2970, U::mmLoMetric}},
        {TPaperType::pEnvB6, {35, 1760, 1250, U::mmLoMetric}},
        {TPaperType::pEnvInvite, {47, 2200, 2200, U::mmLoMetric}},
        {TPaperType::pLetterExtra, {50, 9500, 12000, U::mmHiEnglish}},  // codes 48 and 49 are not papers
        {TPaperType::TabloidExtra, {52, 11690, 18000, U::mmHiEnglish}},
        {TPaperType::pA2, {66, 4200, 5940, U::mmLoMetric}},
        {TPaperType::pA3ExtraTransverse, {68, 3220, 4450, U::mmLoMetric}},
    };
    for (const Case& c : cases) {
        const PaperEntry& e = PaperTableEntry(c.type);
        EXPECT_EQ(e.Code, c.expected.Code);
        EXPECT_EQ(e.Width, c.expected.Width);
        EXPECT_EQ(e.Height, c.expected.Height);
        EXPECT_EQ(e.Unit, c.expected.Unit);
    }
    // pCustom stands apart with code 256. The loop below demands strictly increasing codes, which
    // also rules out a repeated code anywhere among the first kPaperTypeCount entries.
    EXPECT_EQ(PaperTableEntry(TPaperType::pCustom).Code, 256);
    // Codes rise through the table.
    for (int i = 1; i < kPaperTypeCount; ++i)
        EXPECT_GT(PaperTableEntry(static_cast<TPaperType>(i)).Code, PaperTableEntry(static_cast<TPaperType>(i - 1)).Code) << i;
}

TEST(PrintUnits, SheetLayoutOfA4)
{
    // The view is 773 × 565 pixels with 17-pixel scroll bars, and the page is 4961 × 7016 device
    // pixels at 600 dpi shown on a 96 dpi screen. Every case overwrites only State and Zoom on
    // this shared input.
    SheetLayoutInput in;
    in.ClientWidth = 773;
    in.ClientHeight = 565;
    in.ScrollBarWidth = in.ScrollBarHeight = 17;
    in.DeviceWidth = 4961;
    in.DeviceHeight = 7016;
    in.PrinterDpiX = in.PrinterDpiY = 600;
    in.ScreenDpi = 96;
    // Fit and to-height both settle on zoom 50 with the sheet height equal to the 565-pixel client
    // height. At a requested zoom of 50 the height 566 passes 565 by one, so only Tall is set.
    struct Case {
        TZoomState state;
        int zoom;
        int width, height, resultZoom;
        bool wide, tall;
    } const cases[] = {
        {TZoomState::zsZoomToFit, 100, 401, 565, 50, false, false},
        {TZoomState::zsZoomToHeight, 100, 401, 565, 50, false, false},
        {TZoomState::zsZoomOther, 100, 799, 1128, 100, true, true},
        {TZoomState::zsZoomOther, 50, 402, 566, 50, false, true},  // one pixel too tall: a vertical bar
        // To width: the sheet is taller than the view, so the vertical bar
        // takes its room and the width follows; the page counted as wide
        // before that step stays so.
        {TZoomState::zsZoomToWidth, 100, 756, 1067, 95, true, true},
    };
    for (const Case& c : cases) {
        in.State = c.state;
        in.Zoom = c.zoom;
        const SheetLayout out = ComputeSheetLayout(in);
        EXPECT_EQ(out.Width, c.width) << static_cast<int>(c.state) << " " << c.zoom;
        EXPECT_EQ(out.Height, c.height) << static_cast<int>(c.state) << " " << c.zoom;
        EXPECT_EQ(out.Zoom, c.resultZoom) << static_cast<int>(c.state) << " " << c.zoom;
        EXPECT_EQ(out.Wide, c.wide) << static_cast<int>(c.state) << " " << c.zoom;
        EXPECT_EQ(out.Tall, c.tall) << static_cast<int>(c.state) << " " << c.zoom;
    }
    // Under fit the 401-pixel sheet is narrower than the view, so Left is (773 − 401) / 2 = 186.
    // At zoom 100 the sheet overflows both ways, so Left is 0 and each view extent loses a
    // 17-pixel bar.
    in.State = TZoomState::zsZoomToFit;
    const SheetLayout fit = ComputeSheetLayout(in);
    EXPECT_EQ(fit.Left, (773 - 401) / 2);  // centred when it fits
    EXPECT_EQ(fit.Top, 0);
    in.State = TZoomState::zsZoomOther;
    in.Zoom = 100;
    const SheetLayout big = ComputeSheetLayout(in);
    EXPECT_EQ(big.Left, 0);
    EXPECT_EQ(big.ViewWidth, 773 - 17);
    EXPECT_EQ(big.ViewHeight, 565 - 17);
}

TEST(PrintUnits, GraphicFit)
{
    // The target spans 10000 × 10000 units with its top at 1000. With the ratio kept, 10584 × 5291
    // scales to 10000 × 4999, and centring puts the top at 1000 + (10000 − 4999) / 2 = 3500.
    // Likewise 1000 × 4000 becomes 2500 wide and starts at (10000 − 2500) / 2 = 3750.
    const UnitRect square{0, 1000, 10000, 11000};
    struct Case {
        int w, h;
        bool keepRatio, onlyShrink, center;
        UnitRect expected;
    } const cases[] = {
        // 400 x 200 screen pixels at 96 dpi in hundredths of a millimetre.
        {10584, 5291, true, false, true, {0, 3500, 10000, 8499}},
        {10584, 5291, false, false, true, {0, 1000, 10000, 11000}},
        {10584, 5291, true, false, false, {0, 1000, 10000, 5999}},
        {2000, 1000, true, true, true, {4000, 5500, 6000, 6500}},  // small enough: natural size
        {2000, 1000, true, false, false, {0, 1000, 10000, 6000}},  // enlarged to the width
        {1000, 4000, true, false, true, {3750, 1000, 6250, 11000}},
        {0, 0, true, false, false, {0, 1000, 10000, 11000}},       // an empty picture does not divide by zero
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitGraphicRect(square, c.w, c.h, c.keepRatio, c.onlyShrink, c.center), c.expected) << c.w << "x" << c.h;
}

} // namespace
} // namespace zx
