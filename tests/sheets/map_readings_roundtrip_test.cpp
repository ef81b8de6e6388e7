// Point → sheets with readings (the sheet finder) → point again (designation
// parser and point from map readings), for every series the program can
// name, by each of the three reading methods.

#include "core/conversion_hub.h"
#include "core/conversion_state.h"
#include "sheets/designation_parser.h"
#include "sheets/map_readings.h"
#include "sheets/sheet_finder.h"
#include "sheets/sheet_state.h"
#include "sheets/topo_sheets.h"
#include "tests/sheets/designation_test_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

namespace zx::test {
namespace {

// The designation a sheet-list name stands for, and whether it is a WGS84 TOPO sheet.
std::string DesignationOf(int kind, const reclist& entry, int slot)
{
    // An unpublished ZM edge sheet is listed as "replacing + edge"; its
    // readings belong to the replacing sheet.
    if (!entry.SecondNames[slot].empty())
        return entry.SecondNames[slot];
    std::string name = entry.Names[slot];
    if (kind >= 23 && kind <= 28) {
        name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
        return "T-" + name;
    }
    return name;
}

struct Worst {
    long double Metres = 0.0L;
    std::string Where;
};

TEST_F(DesignationTest, RoundTripThroughTheSheetList)
{
    // Uniform points over the republic's box; those outside every ZM 1:10 000
    // sheet (abroad) are skipped.
    std::mt19937 random(20261212);
    std::uniform_real_distribution<double> y(435000.0, 900000.0), x(940000.0, 1225000.0);
    std::map<int, Worst> worst;
    int points = 0;
    for (int attempt = 0; attempt < 600 && points < 300; ++attempt) {
        const long double Y = y(random), X = x(random);
        ComputeAllOutputs(X, Y);  // the WGS84 series reads the point's ETRS89 position
        FindMapSheets(X, Y);
        const SheetListArray list = conversion.SheetListWork;
        if (list[5].Count == 0)
            continue;
        ++points;
        for (int kind = 1; kind <= 31; ++kind) {
            const reclist& e = list[kind];
            for (int slot = 1; slot <= e.Count; ++slot) {
                const long double Z[] = {e.Z1[slot], e.Z2[slot], e.ZK[slot]};
                const long double J[] = {e.J1[slot], e.J2[slot], e.JK[slot]};
                for (int method = 1; method <= 3; ++method) {
                    designationState.SheetDesignation = DesignationOf(kind, e, slot);
                    designationState.WgsSheetInput = kind >= 29;
                    designationState.ReadingZ = Z[method - 1];
                    designationState.ReadingJ = J[method - 1];
                    designationState.WorkOrientation = 1;
                    designationState.WorkMethod = method;
                    const std::string what = e.Names[slot] + " method " + std::to_string(method);
                    ASSERT_TRUE(ParseMapSheetName()) << what << " code " << designationState.ParseCode;
                    int code = 0;
                    ASSERT_TRUE(LocateMapSheetPoint(code)) << what << " code " << code;
                    const long double miss = std::hypot(mapReadingsState.MapPointY - Y, mapReadingsState.MapPointX - X);
                    if (miss >= worst[kind].Metres)
                        worst[kind] = {miss, what};
                }
            }
        }
    }
    ASSERT_GE(points, 250);
    for (int kind = 1; kind <= 31; ++kind) {
        if (kind == 15 || kind == 16)
            continue;  // the program has no corners of the cadastral sheets
        ASSERT_TRUE(worst.count(kind)) << "no sheet of kind " << kind;
        // TOPO WGS84 readings are taken on the frame without the correction grid
        // (as the finder tests its sheets) but the frame of a designation is
        // built with it and the post-correction: they come back to about half
        // a metre, 0.005 mm on a 1:100 000 sheet, far below what a map is read to.
        const long double tolerance = kind >= 29 ? 0.5L : 0.001L;
        EXPECT_LT(worst[kind].Metres, tolerance) << "kind " << kind << ": " << worst[kind].Where;
    }
}

} // namespace
} // namespace zx::test
