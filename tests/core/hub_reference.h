#pragma once

// The old-results reference of the conversion: 20,040 points over the
// republic and its borders, each typed in one of twelve input systems and run
// through its conversion entry and the hub, with every result the hub leaves.
// The writer (tests/tools/write_hub_reference.cpp) stored what the program
// computed before its conversions were made faster; the table test replays
// the same points and compares.  Shared here: the points, the run of one
// point, the results and the file's layout.
//
// Points: 120 rows of 167; row r is typed in system r % 12 and walks that
// system's box along the row, so that neighbouring results vary smoothly.
// Settings change from row to row (grid interpolation method, S-42 method,
// output epoch, normal or ellipsoidal heights).
//
// File: text header lines, an empty line, the payload's size (8 bytes,
// little-endian) and the payload compressed by zlib.  Payload: a byte per
// point (1 accepted), a 64-bit FNV-1a hash of the texts of every accepted
// point, then the numbers result by result: each quantised (metres to 2^-32,
// degrees to 2^-44), predicted from up to three accepted predecessors in its
// row, and the difference stored as a zigzag varint.

#include "core/ellipsoid.h"
#include "core/conversion_entries.h"
#include "core/conversion_state.h"
#include "core/epoch_date.h"
#include "core/input_kinds.h"
#include "core/settings.h"
#include "tests/support/conversion_reset.h"

#include <zlib.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace zx::test::hub_reference {

inline constexpr int kRows = 120;
inline constexpr int kColumns = 167;
inline constexpr int kSystems = 12;

enum class Unit { Metre, Degree };

struct Result {
    const char* name;
    Unit unit;
    long double value;
};

// The numbers of one point: what the entry returns (S-JTSK X, Y) and every
// number the hub leaves.
inline std::vector<Result> Results(long double X, long double Y)
{
    const ConversionState& c = conversion;
    std::vector<Result> r = {
        {"X", Unit::Metre, X},
        {"Y", Unit::Metre, Y},
        {"BesselLatitude", Unit::Degree, c.BesselLatitude},
        {"BesselLongitude", Unit::Degree, c.BesselLongitude},
        {"KrasovskyLatitude", Unit::Degree, c.KrasovskyLatitude},
        {"KrasovskyLongitude", Unit::Degree, c.KrasovskyLongitude},
        {"Etrs89Latitude", Unit::Degree, c.Etrs89Latitude},
        {"Etrs89Longitude", Unit::Degree, c.Etrs89Longitude},
        {"Wgs84Latitude", Unit::Degree, c.Wgs84Latitude},
        {"Wgs84Longitude", Unit::Degree, c.Wgs84Longitude},
        {"S42X", Unit::Metre, c.S42X},
        {"S42Y", Unit::Metre, c.S42Y},
        {"S42Zone3X", Unit::Metre, c.S42Zone3X},
        {"S42Zone3Y", Unit::Metre, c.S42Zone3Y},
        {"S42Utm33North", Unit::Metre, c.S42Utm33North},
        {"S42Utm33East", Unit::Metre, c.S42Utm33East},
        {"Jtsk05X", Unit::Metre, c.Jtsk05X},
        {"Jtsk05Y", Unit::Metre, c.Jtsk05Y},
        {"UtmEast", Unit::Metre, c.UtmEast},
        {"UtmNorth", Unit::Metre, c.UtmNorth},
        {"UtmZone33East", Unit::Metre, c.UtmZone33East},
        {"UtmZone33North", Unit::Metre, c.UtmZone33North},
        {"EtrsTmEast", Unit::Metre, c.EtrsTmEast},
        {"EtrsTmNorth", Unit::Metre, c.EtrsTmNorth},
        {"EtrsTmZone33East", Unit::Metre, c.EtrsTmZone33East},
        {"EtrsTmZone33North", Unit::Metre, c.EtrsTmZone33North},
        {"EtrsLaeaEast", Unit::Metre, c.EtrsLaeaEast},
        {"EtrsLaeaNorth", Unit::Metre, c.EtrsLaeaNorth},
        {"EtrsLccEast", Unit::Metre, c.EtrsLccEast},
        {"EtrsLccNorth", Unit::Metre, c.EtrsLccNorth},
        {"PointHeight", Unit::Metre, c.PointHeight},
        {"InputHeight", Unit::Metre, c.InputHeight},
        {"Wgs84EllipsoidalHeight", Unit::Metre, c.Wgs84EllipsoidalHeight},
        {"Etrs89EllipsoidalHeight", Unit::Metre, c.Etrs89EllipsoidalHeight},
        {"BesselEllipsoidalHeight", Unit::Metre, c.BesselEllipsoidalHeight},
        {"KrasovskyEllipsoidalHeight", Unit::Metre, c.KrasovskyEllipsoidalHeight},
        {"QuasigeoidCr2005", Unit::Metre, c.QuasigeoidCr2005},
        {"QuasigeoidEgg97", Unit::Metre, c.QuasigeoidEgg97},
        {"GeoidEgm2008", Unit::Metre, c.GeoidEgm2008},
        {"EvrsNrHeight", Unit::Metre, c.EvrsNrHeight},
        {"Evrs2007Height", Unit::Metre, c.Evrs2007Height},
        {"PostCorrHeightShift", Unit::Metre, c.PostCorrHeightShift},
    };
    for (int k = 1; k <= 8; ++k) {
        r.push_back({"GeocentricX", Unit::Metre, c.GeocentricXyz[k].X});
        r.push_back({"GeocentricY", Unit::Metre, c.GeocentricXyz[k].Y});
        r.push_back({"GeocentricZ", Unit::Metre, c.GeocentricXyz[k].Z});
    }
    return r;
}

// Every text the hub leaves, one after the other.
inline std::string Texts()
{
    const ConversionState& c = conversion;
    std::string t = std::to_string(c.S42Zone) + '|' + c.UtmZoneText + '|' + c.EtrsTmZoneText + '|' + c.KfmeText +
                    '|' + c.KfmePartText;
    for (const std::string& s : c.MgrsTexts)
        t += '|' + s;
    for (const std::string& s : c.GeorefTexts)
        t += '|' + s;
    for (const std::string& s : c.DmsTexts)
        t += '|' + s;
    for (const ArXYZ& xyz : c.GeocentricXyz)
        t += '|' + xyz.XText + '|' + xyz.YText + '|' + xyz.ZText;
    return t;
}

inline std::uint64_t Fnv1a(const std::string& text)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const unsigned char ch : text)
        hash = (hash ^ ch) * 0x100000001b3ULL;
    return hash;
}

inline long double Scale(Unit unit) { return unit == Unit::Metre ? 0x1p32L : 0x1p44L; }

// The typed input of one point.
struct Point {
    int system;          // 0..11, see Typed
    long double c1, c2;  // the two typed coordinates
    long double h;       // typed height
    int row, column;
};

inline long double Along(long double from, long double to, int k, int n) { return from + (to - from) * k / (n - 1); }

inline Point PointAt(int row, int column)
{
    struct Box {
        long double rowFrom, rowTo, columnFrom, columnTo;
    };
    // Each system's own box, a little beyond the republic's.
    static const Box kBoxes[kSystems] = {
        {925000, 1255000, 425000, 915000},      // S-JTSK X, Y
        {5925000, 6255000, 5425000, 5915000},   // S-JTSK/05 X, Y
        {48.5L, 51.1L, 12.0L, 18.9L},           // ETRS89 φ, λ
        {48.5L, 51.1L, 12.0L, 18.9L},           // WGS84
        {48.5L, 51.1L, 12.0L, 18.9L},           // Bessel
        {48.5L, 51.1L, 12.0L, 18.9L},           // S-42 (Krasovskij)
        {5385000, 5655000, 3280000, 3795000},   // S-42 Gauss-Krüger x, y (zone 3)
        {5375000, 5665000, 295000, 785000},     // UTM 33 north, east
        {2805000, 3115000, 4455000, 4945000},   // ETRS-LAEA north, east
        {2405000, 2715000, 4145000, 4595000},   // ETRS-LCC north, east
        {5375000, 5665000, 295000, 785000},     // ETRS-TM 33 north, east
        {48.55L, 51.15L, 11.95L, 18.95L},       // geocentric WGS84 at φ, λ
    };
    const int system = row % kSystems;
    const int rowOfSystem = row / kSystems;
    const Box& b = kBoxes[system];
    Point p;
    p.system = system;
    p.row = row;
    p.column = column;
    p.c1 = Along(b.rowFrom, b.rowTo, rowOfSystem, kRows / kSystems);
    p.c2 = Along(b.columnFrom, b.columnTo, column, kColumns);
    // A few rows of S-42 and UTM in the eastern zone, of TM in zone 34.
    if ((system == 6 || system == 7 || system == 10) && rowOfSystem >= 8)
        p.c2 = system == 6 ? Along(4280000, 4358000, column, kColumns) : Along(272000, 348000, column, kColumns);
    p.h = 150.0L + 1300.0L * ((row * 37) % 100) / 100 + 0.25L * column;
    return p;
}

// Row settings: every interpolation method, three S-42 methods, both height
// kinds, and output epochs equal to and apart from the input epoch.
inline void ApplyRowSettings(int row)
{
    test::ResetConversionStates();
    const int k = row / kSystems;
    settings.GeoidInterpolation = k % 4;
    static constexpr int kS42Methods[] = {5, 0, 1};
    settings.S42Method = kS42Methods[k % 3];
    settings.NormalHeightInput = (k % 5) != 4;
    if (k % 2 == 1)
        SetEpochDate(EpochKind::Output, 15, 6, 2008);
}

inline void GeocentricOf(long double& x, long double& y, long double& z, long double latitude, long double longitude,
                         long double h)
{
    // WGS84, written out here so that the typed values do not depend on the routines under test.
    const long double a = 6378137.0L, f = 1.0L / 298.257223563L, e2 = f * (2.0L - f);
    const long double phi = latitude * kDegToRad;
    const long double lambda = longitude * kDegToRad;
    const long double n = a / std::sqrt(1.0L - e2 * std::sin(phi) * std::sin(phi));
    x = (n + h) * std::cos(phi) * std::cos(lambda);
    y = (n + h) * std::cos(phi) * std::sin(lambda);
    z = (n * (1.0L - e2) + h) * std::sin(phi);
}

// Runs the point through its entry as the main window would; false when the entry refuses it.
inline bool RunPoint(const Point& p, long double& X, long double& Y)
{
    SheetListArray sheets;
    InputMem& in = conversion.CurrentInput;
    in = InputMem{};
    in.Value3 = p.h;
    in.PerSystem = settings.EllipsoidalPerSystem;
    conversion.InputHeight = p.h;
    int code = 0;
    long double hBessel = 0.0L;
    static constexpr int kGeoKinds[] = {kKindGeoEtrs89, kKindGeoWgs84, kKindGeoBessel, kKindGeoKrasovsky};
    static constexpr int kGeoDatums[] = {4, 1, 2, 3};
    switch (p.system) {
    case 0:
    case 1:
        in.Kind = kKindJtsk;
        in.Value1 = p.c1;
        in.Value2 = p.c2;
        X = p.c1;
        Y = p.c2;
        return ConvertFromJtsk(true, false, false, X, Y, p.h, p.h, sheets) &&
               (!entryState.Jtsk05 || (X = entryState.JtskFromJtsk05X, Y = entryState.JtskFromJtsk05Y, true));
    case 2:
    case 3:
    case 4:
    case 5:
        in.Kind = kGeoKinds[p.system - 2];
        in.Value1 = p.c1;
        in.Value2 = p.c2;
        return ConvertFromGeographic(kGeoDatums[p.system - 2], false, sheets, p.c1, p.c2, p.h, X, Y, hBessel, code);
    case 6:
        in.Kind = kKindS42;
        in.Value1 = p.c1;
        in.Value2 = p.c2;
        return ConvertFromS42(false, X, Y, p.c1, p.c2, p.h, sheets);
    case 7:
        in.Kind = kKindUtm;
        in.Value1 = p.c1;
        in.Value2 = p.c2;
        in.Text1 = p.row / kSystems >= 8 ? "34U" : "33U";
        return ConvertFromUtm(0, in.Text1, X, p.c1, p.c2, p.h, Y, sheets);
    case 8:
    case 9:
    case 10: {
        static constexpr int kPlaneKinds[] = {kKindEtrsLaea, kKindEtrsLcc, kKindEtrsTm};
        in.Kind = kPlaneKinds[p.system - 8];
        // LAEA and LCC: easting first; TM: northing first.
        const bool tm = p.system == 10;
        in.Value1 = tm ? p.c1 : p.c2;
        in.Value2 = tm ? p.c2 : p.c1;
        in.Text1 = tm ? (p.row / kSystems >= 8 ? "34" : "33") : "";
        return ConvertFromEtrsPlane(p.system - 7, false, in.Text1, in.Value1, in.Value2, p.h, X, Y, sheets);
    }
    default: {
        long double xg, yg, zg;
        GeocentricOf(xg, yg, zg, p.c1, p.c2, p.h);
        in.Kind = kKindXyzWgs84;
        in.Value1 = xg;
        in.Value2 = yg;
        in.Value3 = zg;
        in.PerSystem = true;
        return ConvertFromXyz(1, X, Y, xg, yg, zg, sheets);
    }
    }
}

// --- the payload's encoding -------------------------------------------------

inline std::int64_t Predicted(const std::vector<std::int64_t>& rowValues)
{
    const std::size_t n = rowValues.size();
    if (n >= 3)
        return 3 * rowValues[n - 1] - 3 * rowValues[n - 2] + rowValues[n - 3];
    if (n == 2)
        return 2 * rowValues[n - 1] - rowValues[n - 2];
    return n == 1 ? rowValues[0] : 0;
}

inline void PutVarint(std::string& out, std::int64_t value)
{
    std::uint64_t z = (static_cast<std::uint64_t>(value) << 1) ^ static_cast<std::uint64_t>(value >> 63);
    while (z >= 0x80) {
        out += static_cast<char>((z & 0x7f) | 0x80);
        z >>= 7;
    }
    out += static_cast<char>(z);
}

inline bool GetVarint(const std::string& in, std::size_t& at, std::int64_t& value)
{
    std::uint64_t z = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        if (at >= in.size())
            return false;
        const auto byte = static_cast<unsigned char>(in[at++]);
        z |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if (byte < 0x80) {
            value = static_cast<std::int64_t>(z >> 1) ^ -static_cast<std::int64_t>(z & 1);
            return true;
        }
    }
    return false;
}

// What the file holds: per point accepted or not, and for the accepted ones
// (in point order) the texts' hash and the quantised results.
struct Reference {
    std::vector<bool> accepted;
    std::vector<std::uint64_t> hashes;
    std::vector<std::vector<std::int64_t>> quantised;  // [accepted point][result]
};

inline std::string Encode(const Reference& ref, const std::vector<int>& rowOfAccepted)
{
    std::string payload;
    for (const bool a : ref.accepted)
        payload += a ? '\1' : '\0';
    for (const std::uint64_t h : ref.hashes)
        for (int b = 0; b < 8; ++b)
            payload += static_cast<char>((h >> (8 * b)) & 0xff);
    const std::size_t results = ref.quantised.empty() ? 0 : ref.quantised[0].size();
    for (std::size_t f = 0; f < results; ++f) {
        std::vector<std::int64_t> row;
        for (std::size_t p = 0; p < ref.quantised.size(); ++p) {
            if (p > 0 && rowOfAccepted[p] != rowOfAccepted[p - 1])
                row.clear();
            PutVarint(payload, ref.quantised[p][f] - Predicted(row));
            row.push_back(ref.quantised[p][f]);
        }
    }
    return payload;
}

inline std::optional<Reference> Decode(const std::string& payload, std::size_t points, std::size_t results)
{
    Reference ref;
    if (payload.size() < points)
        return std::nullopt;
    std::vector<int> rowOfAccepted;
    for (std::size_t p = 0; p < points; ++p) {
        ref.accepted.push_back(payload[p] != 0);
        if (payload[p] != 0)
            rowOfAccepted.push_back(static_cast<int>(p / kColumns));
    }
    const std::size_t n = rowOfAccepted.size();
    std::size_t at = points;
    if (payload.size() < at + 8 * n)
        return std::nullopt;
    for (std::size_t p = 0; p < n; ++p, at += 8) {
        std::uint64_t h = 0;
        for (int b = 0; b < 8; ++b)
            h |= static_cast<std::uint64_t>(static_cast<unsigned char>(payload[at + b])) << (8 * b);
        ref.hashes.push_back(h);
    }
    ref.quantised.assign(n, std::vector<std::int64_t>(results));
    for (std::size_t f = 0; f < results; ++f) {
        std::vector<std::int64_t> row;
        for (std::size_t p = 0; p < n; ++p) {
            if (p > 0 && rowOfAccepted[p] != rowOfAccepted[p - 1])
                row.clear();
            std::int64_t difference;
            if (!GetVarint(payload, at, difference))
                return std::nullopt;
            ref.quantised[p][f] = Predicted(row) + difference;
            row.push_back(ref.quantised[p][f]);
        }
    }
    if (at != payload.size())
        return std::nullopt;
    return ref;
}

inline std::string Compress(const std::string& payload)
{
    uLongf size = compressBound(payload.size());
    std::string out(size, '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(payload.data()),
              payload.size(), 9);
    out.resize(size);
    std::string sized;
    for (int b = 0; b < 8; ++b)
        sized += static_cast<char>((static_cast<std::uint64_t>(payload.size()) >> (8 * b)) & 0xff);
    return sized + out;
}

// The payload of a reference file; nullopt for a file without one.
inline std::optional<std::string> ReadPayload(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    const std::string whole{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::size_t end = whole.find("\n\n");
    if (end == std::string::npos || whole.size() < end + 2 + 8)
        return std::nullopt;
    std::size_t at = end + 2;
    std::uint64_t size = 0;
    for (int b = 0; b < 8; ++b)
        size |= static_cast<std::uint64_t>(static_cast<unsigned char>(whole[at + b])) << (8 * b);
    at += 8;
    std::string payload(size, '\0');
    uLongf got = size;
    if (uncompress(reinterpret_cast<Bytef*>(payload.data()), &got,
                   reinterpret_cast<const Bytef*>(whole.data() + at), whole.size() - at) != Z_OK ||
        got != size)
        return std::nullopt;
    return payload;
}

} // namespace zx::test::hub_reference
