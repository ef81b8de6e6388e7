#pragma once

// What the three compute buttons of the main window do with the texts of
// their panels: read and check them, apply the height rule, fill the input
// record, the protocol input and the input system code, call the conversion
// entry of the input system and decide the result code.  The window passes
// its field texts in, writes back the texts these routines changed, and then
// shows the results (Ok) or the message of mainState.ResultCode.

#include <array>
#include <string>

namespace zx {

// Pages of the plane panel.
enum class PlaneInputPage { Jtsk, S42, Utm, Etrs, Kfme, Mgrs, Georef, Geocentric };

struct PlaneInput {
    PlaneInputPage Page = PlaneInputPage::Jtsk;
    // The upper and lower coordinate fields of the page: S-JTSK Y / X,
    // S-42 Y / X, UTM E / N, ETRS upper / lower.
    std::string Upper, Lower;
    std::string Xh, Yh, Zh;    // geocentric page
    int GeocentricEllipsoid = 2;  // 1 WGS84, 2 Bessel, 3 Krasovskij, 4 GRS80
    std::string Code;          // MGRS, GEOREF or mapping-grid quadrant code
    std::string ZoneText = "33U";  // UTM page: its zone combo; ETRS page: its own
    bool Cartesian = false;    // "kartézský systém": both S-JTSK fields hold the negated pair
    std::string HeightText;    // in: as typed; out: after the height rule, or the terrain height taken in its place
    // out: the words for a refusal where the result code's message would
    // mislead; empty otherwise.
    std::string Refusal;
};

// Pages of the map-position panel.
enum class MapPage { Zm, TopoS42, TopoWgs, Smo, Cadastral2880, Tl };

struct MapPositionInput {
    MapPage Page = MapPage::Zm;
    std::string Designation;  // Edit1
    std::string ReadingZText, ReadingJText;
    std::string HeightText;   // in: as typed; out: after the height rule, or the terrain height taken in its place
    bool ReducedKm = false;   // "redukované km souřadnice"
    int Method = 2;           // 1 "1K", 2 "2K", 3 "Koso"
    bool Gusterberg = true;   // 1:2880 page: "Gusterberg", else "Svatý Štěpán"
    std::string HeightLabel;  // caption of the panel's height label
    // out: the sheet code's own words for a refusal, where they say more than
    // the message of the result code (a sheet whose corners this build lacks).
    std::string Refusal;
};

struct GeographicInput {
    int Format = 1;  // 1 degrees/minutes/seconds, 2 degrees and minutes, 3 decimal
    // Degrees, minutes, seconds of latitude, then of longitude.
    std::array<std::string, 6> Dms;
    // Degrees, minutes of latitude, then of longitude.
    std::array<std::string, 4> DegMin;
    std::array<std::string, 2> Decimal;  // latitude, longitude
    int Datum = 1;  // 1 WGS84, 2 S-JTSK/Bessel, 3 S-42/Krasovskij, 4 ETRS-89/GRS80
    std::string HeightText;  // in: as typed; out: after the height rule, or the terrain height taken in its place
};

// Each returns true when the point is to be shown; otherwise
// mainState.ResultCode holds the code whose message the user gets.
bool ComputePlanePoint(PlaneInput& input);
bool ComputeMapPositionPoint(MapPositionInput& input);
bool ComputeGeographicPoint(GeographicInput& input);

// Sheets of the national series (1..28) in mainState.SheetList; zero means
// the point lies outside the republic.
int NationalSheetCount();

// The designation as the map-sheet entry takes it: the 1:2880 page drops the
// part in brackets with the blank before it and adds "G-" or "S-", the TL page
// adds "T-".
std::string MapSheetDesignation(MapPage page, const std::string& designation, bool gusterberg);

} // namespace zx
