#pragma once

// Tests of the designation parser, the sheet frames and the point from map
// readings: the sheet state of a fresh start plus the state those share.

#include "core/conversion_seams.h"
#include "sheets/cadastral_sheets.h"
#include "sheets/designation_parser.h"
#include "sheets/map_readings.h"
#include "sheets/topo_sheets.h"
#include "tests/sheets/sheet_test_fixture.h"

#include <string>

namespace zx::test {

class DesignationTest : public SheetStateTest {
public:
    static void ResetAll()
    {
        Reset();
        designationState = DesignationState{};
        topoState = TopoState{};
        cadastralState = CadastralState{};
        mapReadingsState = MapReadingsState{};
        flags = SharedFlags{};
        conversionSeams = ConversionSeams{};
    }

    // A parse of `designation` with readings (Z, J) in orientation 1.
    static bool Parse(const std::string& designation, long double Z = 0.0L, long double J = 0.0L)
    {
        designationState.SheetDesignation = designation;
        designationState.ReadingZ = Z;
        designationState.ReadingJ = J;
        designationState.WorkOrientation = 1;
        return ParseMapSheetName();
    }

protected:
    void SetUp() override { ResetAll(); }
    void TearDown() override { ResetAll(); }
};

} // namespace zx::test
