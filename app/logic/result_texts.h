#pragma once

// The texts of the main window's result fields, made from the result
// variables of the last conversion under the output options the user set on
// the result pages.  Nothing here computes a coordinate: the window writes
// these texts into its fields.  Member names are the names of the fields that
// show them.  Texts are Windows-1250.

#include "core/typed_input_values.h"

#include <string>
#include <vector>

namespace zx {

struct ResultOptions {
    bool Jtsk05 = false;        // "S-JTSK/05"
    bool S42Zone3 = false;      // "3. pás"
    bool UtmZone33 = false;     // "zóna 33" of the UTM page
    bool EtrsZone33 = false;    // "zóna 33" of the ETRS-TMzn page
    int XyzEllipsoid = 1;       // geocentric page: 1 Bessel, 2 Krasovskij, 3 WGS84, 4 GRS80
    bool XyzAtEllipsoid = false;  // "vztaženo k elipsoidu": height 0
    int MgrsPrecisionIndex = 0;   // "1 m" first
    int GeorefPrecisionIndex = 0;  // "1/1000'" first
    int GeoFormat = 3;          // 1 decimal degrees, 2 degrees/minutes, 3 degrees/minutes/seconds
};

struct PlaneResultTexts {
    std::string Edit4, Edit5;           // S-JTSK Y, X
    std::string Edit11, Edit10, Edit28;  // S-42 Y, X, zone
    std::string Edit35, Edit36, Edit37;  // UTM east, north, zone
    std::string Edit38, Edit39, Edit40;  // ETRS-TMzn east, north, zone
    std::string Edit41, Edit42;          // ETRS-LAEA north, east
    std::string Edit43, Edit44;          // ETRS-LCC north, east
};

// Latitude and longitude on Bessel, Krasovskij, WGS84 and ETRS-89.
struct GeographicTexts {
    std::string Edit15, Edit16, Edit18, Edit19, Edit21, Edit22, Edit24, Edit25;
};

struct HeightTexts {
    std::string Edit7, Edit8, Edit14, Edit9;  // ellipsoidal: Bessel, Krasovskij, WGS84, ETRS-89
    std::string Edit17, Edit2, Edit23;        // Bpv, EVRS-NR, EVRS 2007
    std::string Edit51, Edit52, Edit53;       // CR2005, EGG97, EGM08
};

struct GeocentricTexts {
    std::string Edit20, Edit26, Edit27;
};

struct EpochTexts {
    std::string Edit34, Edit34Hint, Edit50, Edit50Hint;
};

struct SmoPanelTexts {
    bool Visible = false;  // Panel11
    std::vector<std::string> Lines;  // ListBox12
};

struct CadastralPanelTexts {
    bool Visible = false;  // Panel4
    std::vector<std::string> Gusterberg;    // ListBox1
    std::vector<std::string> SvatyStepan;   // ListBox2
};

// What ShowResults changes in the program-wide state before the fields are
// written: the typed input values put back over the computed ones, "~" in
// front of the geocentric texts with height when the ellipsoidal heights are
// approximate, the main point for the other windows, and ResultAvailable.
void PrepareResults();

// What ClearResults changes in the program-wide state: no result any more,
// and with ClearOutputOnFailure the geocentric texts emptied too.
void ClearResultState();

std::string MethodName(int method);  // Label50
PlaneResultTexts FormatPlaneResults(const ResultOptions& options);
std::string FormatMgrs(int precisionIndex);
std::string FormatGeoref(int precisionIndex);
GeographicTexts FormatGeographic(int geoFormat);
HeightTexts FormatHeights();
GeocentricTexts FormatGeocentric(int ellipsoid, bool atEllipsoid);
EpochTexts FormatEpochs();

// The rows of the sheet list box; the row of each series follows the series
// itself, whatever its neighbours.
std::vector<std::string> SheetListRows();
SmoPanelTexts FormatSmoPanel();
CadastralPanelTexts FormatCadastralPanel();

// The header line of the sheet list.
extern const char* const kSheetListHeader;

} // namespace zx
