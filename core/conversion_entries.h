#pragma once

// The ten ways into the conversion of one point, one per input system.  Each
// checks its input against the ranges of the republic, reaches an S-JTSK
// point, settles the heights that go with it and runs the conversion hub and
// the sheet finder, whose sheet list it copies into Sheets.  The caller has
// written conversion.CurrentInput (kind, typed values) first and hands over how
// the typed height is to be taken (Heights: the settings' by default) and
// whether the sheets are looked for (Search; Off: the sheet list copied is
// the one the previous search left); every result is left in zx::conversion.
//
// A refused input returns false and leaves the previous point's results in
// zx::conversion; what it does to Sheets is said per entry.  Reals are metres
// and degrees (longitude east of Greenwich); H is the typed height.

#include "core/height_input.h"
#include "core/reclist.h"
#include "core/sheet_search.h"

#include <string>

namespace zx {

// What an S-JTSK input leaves besides the results.
struct ConversionEntryState {
    // The typed pair was S-JTSK/05 (the protocol's flag), and its S-JTSK pair.
    bool Jtsk05 = false;
    long double JtskFromJtsk05X = 0.0L, JtskFromJtsk05Y = 0.0L;
    bool operator==(const ConversionEntryState&) const = default;
};

extern ConversionEntryState entryState;

// X, Y in S-JTSK or, above 5000000, S-JTSK/05; Negated: the pair arrives as
// (−Y, −X).  ComputeHeights false: the caller settled the heights, Hell is the
// WGS84 ellipsoidal height.  PerSystem: H is the Bessel ellipsoidal height.
// Clears Sheets first; false for a pair outside the S-JTSK ranges.
bool ConvertFromJtsk(bool ComputeHeights, bool PerSystem, bool Negated, long double X, long double Y, long double H,
                     long double Hell, SheetListArray& Sheets, const HeightInput& Heights = CurrentHeightInput(),
                     SheetSearch Search = SheetSearch::On);

// Datum 1 WGS84, 2 Bessel, 3 S-42, 4 ETRS89.  X, Y: the S-JTSK point;
// HBessel: the Bessel ellipsoidal height the heights led to.  Clears Sheets
// first.  False with Code 7 when the point falls outside the S-JTSK ranges or
// for an unknown datum; Code 0 otherwise.
bool ConvertFromGeographic(int Datum, bool PerSystem, SheetListArray& Sheets, long double Lat, long double Lon,
                           long double H, long double& X, long double& Y, long double& HBessel, int& Code,
                           const HeightInput& Heights = CurrentHeightInput(), SheetSearch Search = SheetSearch::On);

// S-42 Gauss-Krüger; GkY carries the zone digit in its millions.  Clears
// Sheets first.  Refuses GkX outside 5380000..5659000 and GkY outside
// 3275000..3800000 and 4278305..4360000.
bool ConvertFromS42(bool PerSystem, long double& X, long double& Y, long double GkX, long double GkY, long double H,
                    SheetListArray& Sheets, const HeightInput& Heights = CurrentHeightInput(),
                    SheetSearch Search = SheetSearch::On);

// UTM on WGS84; Reserved has no effect.  In batch runs an empty ZoneText is
// chosen by the easting (and stored in CurrentInput.Text1).  Clears Sheets
// first.  Refuses North outside 5370000..5670000 and East outside the zone's
// part over the republic (zone 33: 290000..790000, zone 34: 270000..350000).
bool ConvertFromUtm(int Reserved, std::string ZoneText, long double& X, long double North, long double East,
                    long double H, long double& Y, SheetListArray& Sheets,
                    const HeightInput& Heights = CurrentHeightInput(), SheetSearch Search = SheetSearch::On);

// ETRS89 planes: Kind 1 LAEA and 2 LCC (C1 easting, C2 northing), 3 TM
// (C1 northing, C2 easting, zone as for UTM).  Clears Sheets first.
bool ConvertFromEtrsPlane(int Kind, bool PerSystem, std::string ZoneText, long double C1, long double C2,
                          long double H, long double& X, long double& Y, SheetListArray& Sheets,
                          const HeightInput& Heights = CurrentHeightInput(), SheetSearch Search = SheetSearch::On);

// Geocentric X, Y, Z on ellipsoid 1 WGS84, 2 Bessel, 3 Krasovskij, 4 GRS80;
// the height is the ellipsoidal one the coordinates give, whatever the
// height input says.  Refuses points
// outside 48.5..51.2° N, 11.9..19° E or 100..2000 m, leaving Sheets alone.
bool ConvertFromXyz(int Ellipsoid, long double& X, long double& Y, long double Xg, long double Yg, long double Zg,
                    SheetListArray& Sheets, const HeightInput& Heights = CurrentHeightInput(),
                    SheetSearch Search = SheetSearch::On);

// MGRS of the territory's 100 km squares, compact or written with blanks
// and in lower case (CompactMgrsText); refused texts leave Sheets alone.
bool ConvertFromMgrs(const std::string& Text, long double& X, long double& Y, long double H, SheetListArray& Sheets,
                     const HeightInput& Heights = CurrentHeightInput(), SheetSearch Search = SheetSearch::On);

// GEOREF; Lat, Lon: the south-west corner of the named cell (also written
// into CurrentInput.Value1, Value2).  Refused texts leave Sheets alone.
bool ConvertFromGeoref(const std::string& Text, long double& X, long double& Y, long double H, SheetListArray& Sheets,
                       long double& Lat, long double& Lon, const HeightInput& Heights = CurrentHeightInput(),
                       SheetSearch Search = SheetSearch::On);

// A square code of the central European mapping grid (core/kfme_square.h)
// on the datum Datum: 1 Bessel, 2 Krasovskij, 3 WGS84, 4 GRS80 (the setting
// KfmeDatum).  Clears Sheets first.
bool ConvertFromKfmeSquare(const std::string& Text, int Datum, bool PerSystem, long double H, SheetListArray& Sheets,
                           long double& X, long double& Y, const HeightInput& Heights = CurrentHeightInput(),
                           SheetSearch Search = SheetSearch::On);

// A position on a map sheet: designation, frame readings Z and J (mm) in
// Orientation 1..4, read by Method 1..3.  Clears Sheets first.  False with
// Code: the parse code of the designation, 13 (reduced coordinates off the
// sheet), 14 (readings beyond the limits of the options) or 7 (the point lies
// on no sheet while the sheet search is on).  Message, when given, receives
// the sheet code's own words for a refusal that has them (else empty).
bool ConvertFromMapSheet(const std::string& Designation, bool WgsSheet, int Orientation, long double ReadingZ,
                         long double ReadingJ, long double H, int Method, SheetListArray& Sheets, long double& X,
                         long double& Y, int& Code, std::string* Message = nullptr,
                         const HeightInput& Heights = CurrentHeightInput(), SheetSearch Search = SheetSearch::On);

} // namespace zx
