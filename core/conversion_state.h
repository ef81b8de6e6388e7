#pragma once

// The input of one conversion and every result it leaves.  The conversion
// entries write the input, the conversion hub overwrites the results, and the
// result display, the protocol, the sheet code and the batch writers read them;
// a refused input leaves the previous point's results in place.  A test resets
// everything by assigning a default-constructed ConversionState.

#include "core/arxyz.h"
#include "core/height_input.h"
#include "core/one_based_array.h"
#include "core/reclist.h"

#include <string>

namespace zx {

struct InputMem {
    int Kind = 0;  // an input kind of core/input_kinds.h; 0 = none
    // Value1, Value2: the two coordinates as typed (degrees for geographic
    // kinds); Value3: the third typed value (height or geocentric Z); Value4
    // unused; Value5, Value6: latitude and longitude an entry derived from the
    // input (UTM: WGS84; mapping-grid square: its centre in the grid datum);
    // Value7, Value8: S-42 Gauss-Krüger x, y of the mapping-grid square centre.
    long double Value1 = 0.0L, Value2 = 0.0L, Value3 = 0.0L, Value4 = 0.0L;
    long double Value5 = 0.0L, Value6 = 0.0L, Value7 = 0.0L, Value8 = 0.0L;
    // Text1: UTM/ETRS-TM zone text ("33U"), the typed MGRS or GEOREF code, or
    // with Text2 and Text3 the geocentric values as typed ("%15.*f").
    std::string Text1, Text2, Text3;
    bool PerSystem = false;  // EllipsoidalPerSystem at input time; always true for geocentric input

    bool operator==(const InputMem&) const = default;
};

// S-JTSK point in metres.
struct JtskPoint {
    long double X = 0.0L;
    long double Y = 0.0L;

    bool operator==(const JtskPoint&) const = default;
};

// Cells of the mapping-grid results, in this order.
inline constexpr int kKfmeCellThirdDivision = 1;
inline constexpr int kKfmeCellSecondDivision = 2;
inline constexpr int kKfmeCellQuadrant = 3;
inline constexpr int kKfmeCellBaseField = 4;
inline constexpr int kKfmeCell25Part = 5;
// Points of a cell, in this order: corners north-west, north-east, south-west,
// south-east, then the centre.  Texts: latitude then longitude of each.
inline constexpr int kKfmeCellPoints = 5;

struct ConversionState {
    // Input.
    InputMem CurrentInput;  // the conversion under way
    InputMem InputEcho;     // the input as output files and the protocol repeat it
    int InputSystemCode = 0;

    // Geographic positions, decimal degrees east of Greenwich.
    long double BesselLatitude = 0.0L, BesselLongitude = 0.0L;
    long double KrasovskyLatitude = 0.0L, KrasovskyLongitude = 0.0L;
    long double Etrs89Latitude = 0.0L, Etrs89Longitude = 0.0L;  // after the post-correction
    long double Wgs84Latitude = 0.0L, Wgs84Longitude = 0.0L;    // at the output epoch

    // S-42 Gauss-Krüger: natural 6° zone (zone digit in the millions of Y), zone 3, and zone 3 as UTM 33.
    long double S42X = 0.0L, S42Y = 0.0L;
    int S42Zone = 0;
    long double S42Zone3X = 0.0L, S42Zone3Y = 0.0L;
    long double S42Utm33North = 0.0L, S42Utm33East = 0.0L;

    long double Jtsk05X = 0.0L, Jtsk05Y = 0.0L;

    long double UtmEast = 0.0L, UtmNorth = 0.0L;
    std::string UtmZoneText;
    long double UtmZone33East = 0.0L, UtmZone33North = 0.0L;
    long double EtrsTmEast = 0.0L, EtrsTmNorth = 0.0L;
    std::string EtrsTmZoneText;
    long double EtrsTmZone33East = 0.0L, EtrsTmZone33North = 0.0L;
    long double EtrsLaeaEast = 0.0L, EtrsLaeaNorth = 0.0L;
    long double EtrsLccEast = 0.0L, EtrsLccNorth = 0.0L;

    // How the point's height was taken: as the entry was told, normal where
    // the batch put a terrain height in its place.
    HeightInput Heights;

    // Heights, metres.
    long double PointHeight = 0.0L;  // normal height in Bpv
    long double InputHeight = 0.0L;  // as typed, or derived from geocentric input
    long double Wgs84EllipsoidalHeight = 0.0L, Etrs89EllipsoidalHeight = 0.0L;
    long double BesselEllipsoidalHeight = 0.0L, KrasovskyEllipsoidalHeight = 0.0L;
    long double QuasigeoidCr2005 = 0.0L;  // reduced by PostCorrHeightShift; 999999 outside the grid
    long double QuasigeoidEgg97 = 0.0L;
    long double GeoidEgm2008 = 0.0L;
    long double EvrsNrHeight = 0.0L, Evrs2007Height = 0.0L;
    long double PostCorrHeightShift = 0.0L;  // 0 while the height post-correction is off

    // Grid references: MGRS at precisions 0..5, GEOREF.
    OneBasedArray<std::string, 6> MgrsTexts;
    OneBasedArray<std::string, 4> GeorefTexts;

    // Central European mapping grid.
    std::string KfmeText;      // e.g. 5952/b1D
    std::string KfmePartText;  // e.g. 5952b12
    OneBasedArray<OneBasedArray<JtskPoint, kKfmeCellPoints>, 5> KfmeCellCorners;
    OneBasedArray<OneBasedArray<std::string, 2 * kKfmeCellPoints>, 5> KfmeCellCornerTexts;

    // Geocentric: 1..4 Bessel, Krasovskij, WGS84, GRS80 at the point's height, 5..8 the same at height 0.
    OneBasedArray<ArXYZ, 8> GeocentricXyz;

    // Degree-minute-second texts: latitude, longitude of Bessel (1, 2), WGS84 (3, 4),
    // Krasovskij (5, 6) and ETRS89 (7, 8).
    OneBasedArray<std::string, 8> DmsTexts;

    // Sheets of the point, rebuilt by the sheet finder after the hub.
    SheetListArray SheetListWork;
    bool operator==(const ConversionState&) const = default;
};

extern ConversionState conversion;

} // namespace zx
