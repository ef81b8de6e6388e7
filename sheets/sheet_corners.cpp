/*
 * Turns a point's sheet list into the rows of the sheet corners window. CollectSheetCorners walks
 * the kinds in window order and copies slot 1 of each series that has a sheet, together with its
 * list label and scale. SheetCornerTexts and SheetSideTexts then format the corners of one such
 * entry and the lengths of its sides on paper.
 */
#include "sheets/sheet_corners.h"

#include "core/number_text.h"
#include "core/value_text.h"
#include "sheets/sheet_catalogue.h"

#include <cmath>

namespace zx {

namespace {

// ZM, TOPO 1:100 000, the other TOPO, TOPO WGS84, SMO, KM, TL, 1:2880, 1:1440 and 1:720.
constexpr std::array<int, 35> kWindowOrder{1, 2, 3, 4, 5, 21, 7, 8, 9, 17, 18, 19, 20, 29, 30, 31, 22, 6,
                                           10, 11, 12, 13, 14, 23, 24, 25, 26, 27, 28, 15, 16, 32, 33, 34, 35};

// SheetScaleDenominators lends entries 10 to 14 to the TOPO parser kinds;
// the KM sheets of those kinds have these scales.
constexpr std::array<long double, 5> kKmScales{2000, 1000, 500, 250, 200};

// Kinds 10 to 14 bypass the catalogue. For example, kind 11 gets kKmScales[1] = 1000, not the
// 100000 that the catalogue lends to the TOPO WGS84 parser kind.
long double ScaleOfKind(int kind)
{
    return kind >= 10 && kind <= 14 ? kKmScales[static_cast<std::size_t>(kind - 10)]
                                    : SheetScaleDenominators[static_cast<std::size_t>(kind)];
}

} // namespace

std::vector<SheetCornerEntry> CollectSheetCorners(const SheetListArray& sheetList)
{
    std::vector<SheetCornerEntry> entries;
    for (int kind : kWindowOrder) {
        const reclist& series = sheetList[static_cast<std::size_t>(kind)];
        // Series without a sheet are left out, so the result is shorter than 35 rows and is empty
        // when no series holds a sheet.
        if (series.Count < 1)
            continue;
        SheetCornerEntry e;
        e.Name = series.Names[1];
        // The suffix tells the WGS84 TOPO sheets apart in the window, since their catalogue short
        // labels equal those of the S-42 TOPO kinds of the same scale.
        if (kind >= 29 && kind <= 31)
            e.Name += " [WGS84]";
        e.SeriesLabel = SeriesListLabels[static_cast<std::size_t>(kind)];
        e.CornerY = {series.C1Y[1], series.C2Y[1], series.C3Y[1], series.C4Y[1]};
        e.CornerX = {series.C1X[1], series.C2X[1], series.C3X[1], series.C4X[1]};
        e.Scale = ScaleOfKind(kind);
        entries.push_back(e);
    }
    return entries;
}

std::array<std::string, 8> SheetCornerTexts(const SheetCornerEntry& e)
{
    std::array<std::string, 8> texts;
    // This maps the window's field order to corner indices: index 1 (C2) fills fields 0 and 1, and
    // index 3 (C4) fills fields 6 and 7.
    constexpr std::array<int, 4> kCornerOrder{1, 2, 0, 3};  // C2, C3, C1, C4
    for (std::size_t k = 0; k < 4; ++k) {
        texts[2 * k] = PlaneText(e.CornerY[static_cast<std::size_t>(kCornerOrder[k])], 3, 12);
        texts[2 * k + 1] = PlaneText(e.CornerX[static_cast<std::size_t>(kCornerOrder[k])], 3, 12);
    }
    return texts;
}

std::array<std::string, 4> SheetSideTexts(const SheetCornerEntry& e, bool firstDisplay)
{
    const auto side = [&](int a, int b) {
        const long double dy = e.CornerY[static_cast<std::size_t>(a)] - e.CornerY[static_cast<std::size_t>(b)];
        const long double dx = e.CornerX[static_cast<std::size_t>(a)] - e.CornerX[static_cast<std::size_t>(b)];
        // A series without a scale would divide by zero: its sides stay unknown.
        if (e.Scale <= 0.0L)
            return std::string("?");
        // Converts ground metres to paper millimetres. A 1250 m side at scale 2000 gives
        // 1250·1000/2000 = 625.00, printed as "625.00".
        return FormatFixed(std::sqrt(dy * dy + dx * dx) * 1000.0L / e.Scale, 6, 2);
    };
    return {std::string(firstDisplay ? "Levá  - " : "Levá - ") + side(0, 1), "Horní - " + side(1, 2),
            "Pravá - " + side(2, 3), "Dolní - " + side(0, 3)};
}

} // namespace zx
