#include "sheets/topo_sheets.h"

#include "core/conversion_state.h"
#include "core/datum_chains.h"
#include "core/epoch_transform.h"
#include "core/etrs_jtsk.h"
#include "core/gauss_kruger.h"
#include "core/jtsk05.h"
#include "core/jtsk_polynomials.h"
#include "core/krovak.h"
#include "core/post_correction.h"
#include "core/reclist.h"
#include "core/rounding.h"
#include "core/s42_plane.h"
#include "core/settings.h"
#include "sheets/sheet_catalogue.h"
#include "sheets/sheet_geometry.h"
#include "sheets/sheet_state.h"
#include "sheets/topo_frame_cache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace zx {
namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr long double kDegToRad = kPi / 180.0L;

// Inside-test tolerances in degrees, about 0.2 m on the ground.
constexpr long double kMeridianTolerance = 2.7778e-06L;
constexpr long double kParallelTolerance = 1.8018e-06L;

constexpr int kLargestSheetNumber = 130;

// The 1:100 000 sheets of the series: zone 33 and 34 ranges, inclusive.
struct NumberRange {
    int Zone, First, Last;
};
constexpr NumberRange kAllowedSheets[] = {
    {33, 29, 31},   {33, 40, 45},   {33, 49, 59}, {33, 61, 84}, {33, 86, 96}, {33, 98, 108}, {33, 111, 120},
    {33, 125, 126}, {33, 130, 130}, {34, 61, 61}, {34, 73, 74}, {34, 85, 86}, {34, 97, 97},
};

bool IsS42ListKind(int kind) { return (kind >= 7 && kind <= 9) || (kind >= 17 && kind <= 21); }

// The sheet of the designation state at the working kind, cut out of the
// million sheet by split(frame, n, k) (part k of an n x n division, row by row
// from the north-west).
template <typename Frame, typename Split>
Frame DesignationSheet(bool wgs, Frame q, Split split)
{
    const TopoState& t = topoState;
    const int kind = sheetState.SheetKind;
    split(q, 12, t.TopoSheetNumber);
    if (wgs) {
        if (kind == 30 || kind == 31 || kind == 12 || kind == 13)
            split(q, 2, t.TopoQuarter50);
        if (kind == 31 || kind == 13)
            split(q, 2, t.TopoQuarter25);
        return q;
    }
    if (kind >= 7 && kind <= 9) {
        split(q, 2, t.TopoQuarter50);
        if (kind >= 8)
            split(q, 2, t.TopoQuarter25);
        if (kind == 9)
            split(q, 2, t.TopoQuarter10);
    } else if (kind >= 17 && kind <= 20) {
        split(q, 16, t.Topo5000Number);
        for (int level = 1; level <= kind - 17; ++level)
            split(q, 2, t.TopoLargeScaleDigits[level]);
    }
    return q;
}

long double MillionSheetWest() { return topoState.TopoZone == 34 ? 18.0L : 12.0L; }

// Geographic corners (degrees) of the sheet of the designation state at the working kind.
SheetQuadrilateral GeographicSheet(bool wgs)
{
    const long double west = MillionSheetWest(), east = west + 6.0L;
    SheetQuadrilateral q;
    q.C1 = {48.0L, west};
    q.C2 = {52.0L, west};
    q.C3 = {52.0L, east};
    q.C4 = {48.0L, east};
    return DesignationSheet(wgs, q, [](SheetQuadrilateral& quad, int n, int k) { SubdivideQuad(quad, n, k); });
}

// A cheap stand-in for the geographic sheet in the search: its bounds in
// degrees, computed without the corner interpolation.
struct GeoBox {
    long double South, North, West, East;
};

void SubdivideBox(GeoBox& b, int n, int k)
{
    const int row = (k - 1) / n, column = (k - 1) % n;
    const long double height = (b.North - b.South) / n, width = (b.East - b.West) / n;
    b.North -= row * height;
    b.South = b.North - height;
    b.West += column * width;
    b.East = b.West + width;
}

// False only for a sheet whose geographic frame surely misses the point: the
// margin (about 10 m) is far wider than the inside-test tolerances and the
// rounding of the interpolated corners, so no sheet the exact test would
// accept is ever skipped.
constexpr long double kBoxMargin = 1e-4L;

bool BoxMayHold(const GeoBox& b)
{
    const TopoState& t = topoState;
    return t.PointLatitude >= b.South - kBoxMargin && t.PointLatitude <= b.North + kBoxMargin &&
           t.PointLongitude >= b.West - kBoxMargin && t.PointLongitude <= b.East + kBoxMargin;
}

GeoBox MillionBox()
{
    const long double west = MillionSheetWest();
    return {48.0L, 52.0L, west, west + 6.0L};
}

bool SheetMayHoldPoint(bool wgs) { return BoxMayHold(DesignationSheet(wgs, MillionBox(), SubdivideBox)); }

bool Sheet100MayHoldPoint()
{
    GeoBox b = MillionBox();
    SubdivideBox(b, 12, topoState.TopoSheetNumber);
    return BoxMayHold(b);
}

// The point against the sides west, south, north and east of TopoGeoQuad.
bool GeoQuadContains(const SheetQuadrilateral& q, long double lat, long double lon)
{
    auto passes = [&](const PlanePoint& a, const PlanePoint& b, long double tolerance, int insideSign) {
        const long double d = SignedLineDistance(a, b, lat, lon);
        return std::fabs(d) < tolerance || d * insideSign > 0.0L;
    };
    return passes(q.C1, q.C2, kMeridianTolerance, -1) && passes(q.C1, q.C4, kParallelTolerance, -1) &&
           passes(q.C2, q.C3, kParallelTolerance, 1) && passes(q.C3, q.C4, kMeridianTolerance, 1);
}

int ProfileSegments() { return std::clamp(settings.TopoInterpolationSegments, 1, kTopoProfileMaxSegments); }

PlanePoint S42GeoToJtsk(long double lat, long double lon, int zone, PlanePoint* gk = nullptr)
{
    long double gkX, gkY, scale, convergence, x, y;
    KrasovskyGeoToGk(gkX, gkY, scale, lat * kDegToRad, lon * kDegToRad, zone, convergence);
    if (gk)
        *gk = {gkY, gkX};
    S42GkToJtsk(x, y, gkX, gkY);
    return {y, x};
}

PlanePoint WgsGeoToJtsk(long double lat, long double lon)
{
    PlanePoint p;
    UtmCornerToJtsk(p.Y, p.X, lat, lon);
    return p;
}

// The south-edge profile against the chord of the S-JTSK corners c1, c4.
template <typename Convert>
void BuildProfile(const SheetQuadrilateral& geo, const PlanePoint& c1, const PlanePoint& c4, Convert convert)
{
    TopoState& t = topoState;
    const int n = ProfileSegments();
    t.ProfileSegments = n;
    const long double scale = SheetScaleDenominators[sheetState.SheetKind];
    for (int i = 0; i <= n; ++i) {
        TopoEdgePoint& e = t.TopoSouthEdgeProfile[i];
        const PlanePoint p = convert(geo.C1.Y, geo.C1.X + i * (geo.C4.X - geo.C1.X) / n);
        e.Y = p.Y;
        e.X = p.X;
        e.DistanceM = std::fabs(SignedLineDistance(c1, c4, p.Y, p.X));
        e.DistanceMm = e.DistanceM / (scale * 0.001L);
    }
}

std::string Decimal(int value, int digits)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", digits, value);
    return text;
}

std::string S42SheetName()
{
    const TopoState& t = topoState;
    const int kind = sheetState.SheetKind;
    std::string name = "M-" + std::to_string(t.TopoZone) + "-" + std::to_string(t.TopoSheetNumber);
    if (kind >= 7 && kind <= 9) {
        name += std::string("-") + "ABCD"[t.TopoQuarter50 - 1];
        if (kind >= 8)
            name += std::string("-") + "abcd"[t.TopoQuarter25 - 1];
        if (kind == 9)
            name += "-" + std::to_string(t.TopoQuarter10);
    } else if (kind >= 17 && kind <= 20) {
        name += "-(" + std::to_string(t.Topo5000Number) + ")";
        if (kind >= 18)
            name += "-";
        for (int level = 1; level <= kind - 17; ++level)
            name += std::to_string(t.TopoLargeScaleDigits[level]);
    }
    return name;
}

std::string WgsSheetName()
{
    const TopoState& t = topoState;
    const int kind = sheetState.SheetKind;
    std::string name = "M-" + std::to_string(t.TopoZone) + "-" + Decimal(t.TopoSheetNumber, 3);
    if (kind >= 30)
        name += std::string("-") + "ABCD"[t.TopoQuarter50 - 1];
    if (kind == 31)
        name += std::string("-") + "abcd"[t.TopoQuarter25 - 1];
    return name;
}

// A new slot of the working entry for the sheet in sheetState.SheetQuad, with
// its readings corrected for the curved south edge.  False when the entry is
// full: sheets of one series meet at most four at a corner.
bool AppendSheet(const std::string& name, long double X, long double Y)
{
    reclist& entry = sheetState.CurrentSheetEntry;
    if (entry.Count >= kMaxSheetsPerKind)
        return false;
    const int i = ++entry.Count;
    entry.Names[i] = name;
    entry.SecondNames[i].clear();
    const SheetQuadrilateral& q = sheetState.SheetQuad;
    entry.C1Y[i] = q.C1.Y; entry.C1X[i] = q.C1.X;
    entry.C2Y[i] = q.C2.Y; entry.C2X[i] = q.C2.X;
    entry.C3Y[i] = q.C3.Y; entry.C3X[i] = q.C3.X;
    entry.C4Y[i] = q.C4.Y; entry.C4X[i] = q.C4.X;
    SheetZJOnePerpendicular(entry.Z1[i], entry.J1[i], Y, X);
    SheetZJTwoPerpendiculars(entry.Z2[i], entry.J2[i], Y, X);
    SheetZJRhomboid(entry.ZK[i], entry.JK[i], Y, X);
    const long double correction = TopoSouthEdgeCorrection(entry.Z1[i]);
    entry.J1[i] += correction;
    entry.J2[i] += correction;
    entry.JK[i] += correction;
    return true;
}

void Record(TopoSheet100* list, int& count)
{
    if (count < kMaxSheetsPerKind)
        list[count++] = {topoState.TopoZone, topoState.TopoSheetNumber};
}

// S-42 latitude and longitude (degrees) of an S-JTSK point by settings.S42Method.
void JtskToS42Degrees(long double& lat, long double& lon, long double X, long double Y)
{
    switch (settings.S42Method) {
    case 0: {
        long double dLat, dLon;
        JtskToBesselDeg(lat, lon, X, Y);
        JtskPolynomialCorrection(dLat, dLon, X, Y);
        lat += dLat / kDegToRad;
        lon += dLon / kDegToRad;
        return;
    }
    case 1: {
        long double gkX, gkY;
        JtskToS42GkPoly(gkX, gkY, lat, X, Y, lon);
        return;
    }
    default: {
        const long double h = settings.DefaultHeight;
        long double latE, lonE, hE, hK;
        JtskToEtrs89Geo(latE, lonE, hE, X, Y, h);
        Etrs89ToS42Geo(lat, lon, hK, latE * kDegToRad, lonE * kDegToRad, h);
        lat /= kDegToRad;
        lon /= kDegToRad;
        return;
    }
    }
}

// Calls test() for every allowed 1:100 000 sheet, or for the recorded ones,
// that may hold the point.
template <typename Test>
void WalkSheets100(const TopoSheet100* recorded, int recordedCount, Test test)
{
    TopoState& t = topoState;
    if (recorded) {
        for (int i = 0; i < recordedCount; ++i) {
            t.TopoZone = recorded[i].Zone;
            t.TopoSheetNumber = recorded[i].Number;
            if (Sheet100MayHoldPoint())
                test();
        }
        return;
    }
    for (int zone = 33; zone <= 34; ++zone) {
        for (int number = 1; number <= kLargestSheetNumber; ++number) {
            if (!IsAllowedTopoSheet(zone, number))
                continue;
            t.TopoZone = zone;
            t.TopoSheetNumber = number;
            if (Sheet100MayHoldPoint())
                test();
        }
    }
}

} // namespace

TopoState topoState;

bool IsAllowedTopoSheet(int zone, int number)
{
    for (const NumberRange& r : kAllowedSheets)
        if (r.Zone == zone && number >= r.First && number <= r.Last)
            return true;
    return false;
}

void TopoS42SheetCorners()
{
    TopoState& t = topoState;
    const SheetQuadrilateral geo = GeographicSheet(false);
    t.TopoGeoQuad = geo;
    const int zone = t.TopoZone - 30;
    SheetQuadrilateral jtsk, gk;
    jtsk.C1 = S42GeoToJtsk(geo.C1.Y, geo.C1.X, zone, &gk.C1);
    jtsk.C2 = S42GeoToJtsk(geo.C2.Y, geo.C2.X, zone, &gk.C2);
    jtsk.C3 = S42GeoToJtsk(geo.C3.Y, geo.C3.X, zone, &gk.C3);
    jtsk.C4 = S42GeoToJtsk(geo.C4.Y, geo.C4.X, zone, &gk.C4);
    // The profile always lies against the S-JTSK chord, also when the frame is
    // handed on in Gauss–Krüger metres.
    BuildProfile(geo, jtsk.C1, jtsk.C4,
                 [zone](long double lat, long double lon) { return S42GeoToJtsk(lat, lon, zone); });
    sheetState.SheetQuad = t.ReducedKmInput ? gk : jtsk;
}

void TopoWgsSheetCorners()
{
    TopoState& t = topoState;
    const SheetQuadrilateral geo = GeographicSheet(true);
    t.TopoGeoQuad = geo;
    SheetQuadrilateral jtsk;
    jtsk.C1 = WgsGeoToJtsk(geo.C1.Y, geo.C1.X);
    jtsk.C2 = WgsGeoToJtsk(geo.C2.Y, geo.C2.X);
    jtsk.C3 = WgsGeoToJtsk(geo.C3.Y, geo.C3.X);
    jtsk.C4 = WgsGeoToJtsk(geo.C4.Y, geo.C4.X);
    // The edge points go without the post-correction.
    const bool savedNoPostCorr = settings.NoPostCorrCoords;
    settings.NoPostCorrCoords = true;
    BuildProfile(geo, jtsk.C1, jtsk.C4, WgsGeoToJtsk);
    settings.NoPostCorrCoords = savedNoPostCorr;
    sheetState.SheetQuad = jtsk;
}

void UtmCornerToJtsk(long double& Y, long double& X, long double latitude, long double longitude)
{
    const long double savedEpoch = settings.InputEpoch;
    settings.InputEpoch = settings.TopoWgsEpoch;
    const long double h = conversion.Wgs84EllipsoidalHeight + (settings.NormalHeightInput ? 45.0L : 0.0L);
    long double latE, lonE, hE;
    Wgs84ToEtrs89EpochA(latE, lonE, hE, latitude * kDegToRad, longitude * kDegToRad, h);
    settings.InputEpoch = savedEpoch;
    if (topoState.TopoWgsCornersWithoutGrid) {
        Etrs89ToJtskNoGrid(X, Y, latE / kDegToRad, lonE / kDegToRad, hE);
        return;
    }
    long double x, y;
    Etrs89ToJtsk(x, y, latE / kDegToRad, lonE / kDegToRad, hE);
    PostTransformJtsk(X, Y, x, y);
}

long double TopoSouthEdgeCorrection(long double Z1)
{
    TopoState& t = topoState;
    const SheetQuadrilateral& q = sheetState.SheetQuad;
    const int n = t.ProfileSegments;
    const long double W = MapDistanceMm(q.C1, q.C4, SheetScaleDenominators[sheetState.SheetKind]);
    t.SheetSideBottom = W;
    if (n < 1 || Z1 < 0.0L || Z1 > W)
        return 0.0L;
    const long double step = W / n;
    const long long k = static_cast<long long>(TruncTowardZero(Z1 / step));
    if (k >= n)
        return 0.0L;
    const long double e0 = t.TopoSouthEdgeProfile[k].DistanceMm, e1 = t.TopoSouthEdgeProfile[k + 1].DistanceMm;
    return e0 + (Z1 - k * step) / step * (e1 - e0);
}

namespace {

// The S-JTSK frame of TopoS42SheetCorners for the geographic sheet geo of
// the designation state, taken from the frame memory when it holds it.
void FinderS42SheetCorners(const SheetQuadrilateral& geo)
{
    TopoState& t = topoState;
    TopoFrameCache& cache = sheetState.TopoS42Frames;
    const int zone = t.TopoZone;
    const long double scale = SheetScaleDenominators[sheetState.SheetKind];
    const int n = ProfileSegments();
    const S42ChainInputs inputs = S42ChainInputs::Current();
    for (const TopoS42FrameEntry& e : cache.Entries) {
        if (!(e.Geo == geo && e.Zone == zone && e.Scale == scale && e.Segments == n && e.Inputs == inputs))
            continue;
        t.TopoGeoQuad = geo;
        t.ProfileSegments = n;
        std::copy(e.Profile.begin(), e.Profile.end(), t.TopoSouthEdgeProfile);
        sheetState.SheetQuad = e.Jtsk;
        return;
    }
    const bool savedReduced = t.ReducedKmInput;
    t.ReducedKmInput = false;
    TopoS42SheetCorners();
    t.ReducedKmInput = savedReduced;

    TopoS42FrameEntry entry{geo, zone, scale, n, inputs, sheetState.SheetQuad,
                            std::vector<TopoEdgePoint>(t.TopoSouthEdgeProfile, t.TopoSouthEdgeProfile + n + 1)};
    if (cache.Entries.size() < TopoFrameCache::kCapacity) {
        cache.Entries.push_back(std::move(entry));
        return;
    }
    cache.Entries[cache.NextReplaced] = std::move(entry);
    cache.NextReplaced = (cache.NextReplaced + 1) % TopoFrameCache::kCapacity;
}

} // namespace

void TestTopoS42Sheet(long double X, long double Y)
{
    TopoState& t = topoState;
    // The inside test needs only the geographic frame; the S-JTSK frame is
    // built for the sheets that hold the point.
    const SheetQuadrilateral geo = GeographicSheet(false);
    if (!GeoQuadContains(geo, t.PointLatitude, t.PointLongitude))
        return;
    FinderS42SheetCorners(geo);
    if (!AppendSheet(S42SheetName(), X, Y))
        return;
    const int kind = sheetState.SheetKind;
    if (kind == 7)
        Record(t.FoundS42, t.FoundS42Count);
    if (kind == 17 && t.Found5000Count < kMaxSheetsPerKind)
        t.Found5000[t.Found5000Count++] = t.Topo5000Number;
}

void TestTopoWgsSheet(long double X, long double Y)
{
    TopoState& t = topoState;
    if (!GeoQuadContains(GeographicSheet(true), t.PointLatitude, t.PointLongitude))
        return;
    // The readings come from the frame without the correction grid, the
    // listed corners from the full conversion.
    t.TopoWgsCornersWithoutGrid = true;
    TopoWgsSheetCorners();
    t.TopoWgsCornersWithoutGrid = false;
    if (!AppendSheet(WgsSheetName(), X, Y))
        return;
    reclist& entry = sheetState.CurrentSheetEntry;
    const int i = entry.Count;
    const SheetQuadrilateral& geo = t.TopoGeoQuad;
    UtmCornerToJtsk(entry.C1Y[i], entry.C1X[i], geo.C1.Y, geo.C1.X);
    UtmCornerToJtsk(entry.C2Y[i], entry.C2X[i], geo.C2.Y, geo.C2.X);
    UtmCornerToJtsk(entry.C3Y[i], entry.C3X[i], geo.C3.Y, geo.C3.X);
    UtmCornerToJtsk(entry.C4Y[i], entry.C4X[i], geo.C4.Y, geo.C4.X);
    if (sheetState.SheetKind == 30)
        Record(t.FoundWgs, t.FoundWgsCount);
}

void FindTopoS42Sheets(long double X, long double Y)
{
    TopoState& t = topoState;
    reclist& entry = sheetState.CurrentSheetEntry;
    entry.Count = 0;
    const int kind = sheetState.SheetKind;
    if (!IsS42ListKind(kind))
        return;
    // Every S-42 kind searches the same point: it is converted once, and the
    // chain state the conversion leaves is left again on reuse.
    TopoFrameCache& cache = sheetState.TopoS42Frames;
    const S42ChainInputs inputs = S42ChainInputs::Current();
    if (cache.PointKnown && cache.PointX == X && cache.PointY == Y && cache.PointInputs == inputs) {
        jtskChain = cache.PointChain;
    } else {
        JtskToS42Degrees(cache.PointLatitude, cache.PointLongitude, X, Y);
        cache.PointKnown = true;
        cache.PointX = X;
        cache.PointY = Y;
        cache.PointInputs = inputs;
        cache.PointChain = jtskChain;
    }
    t.PointLatitude = cache.PointLatitude;
    t.PointLongitude = cache.PointLongitude;
    if (kind == 7)
        t.FoundS42Count = 0;
    else if (t.FoundS42Count == 0)
        return;  // no 1:50 000 sheet: no sheet of any other scale either
    if (kind == 17)
        t.Found5000Count = 0;

    // The exact test only for sheets whose bounds come near the point.
    auto testSheet = [&] {
        if (SheetMayHoldPoint(false))
            TestTopoS42Sheet(X, Y);
    };
    const TopoSheet100* recorded = kind == 7 ? nullptr : t.FoundS42;
    WalkSheets100(recorded, t.FoundS42Count, [&] {
        if (kind == 21) {
            testSheet();
            return;
        }
        if (kind >= 7 && kind <= 9) {
            for (t.TopoQuarter50 = 1; t.TopoQuarter50 <= 4; ++t.TopoQuarter50) {
                if (kind == 7) {
                    testSheet();
                    continue;
                }
                for (t.TopoQuarter25 = 1; t.TopoQuarter25 <= 4; ++t.TopoQuarter25) {
                    if (kind == 8) {
                        testSheet();
                        continue;
                    }
                    for (t.TopoQuarter10 = 1; t.TopoQuarter10 <= 4; ++t.TopoQuarter10)
                        testSheet();
                }
            }
            return;
        }
        auto& digits = t.TopoLargeScaleDigits;
        auto testNumber = [&] {
            if (kind == 17) {
                testSheet();
                return;
            }
            for (digits[1] = 1; digits[1] <= 4; ++digits[1]) {
                if (kind == 18) {
                    testSheet();
                    continue;
                }
                for (digits[2] = 1; digits[2] <= 4; ++digits[2]) {
                    if (kind == 19) {
                        testSheet();
                        continue;
                    }
                    for (digits[3] = 1; digits[3] <= 4; ++digits[3])
                        testSheet();
                }
            }
        };
        if (kind == 17) {
            // Rows of sixteen 1:5000 sheets that miss the point are passed over whole.
            GeoBox sheet100 = MillionBox();
            SubdivideBox(sheet100, 12, t.TopoSheetNumber);
            for (int row = 0; row < 16; ++row) {
                GeoBox rowBox = sheet100;
                SubdivideBox(rowBox, 16, row * 16 + 1);
                rowBox.West = sheet100.West;
                rowBox.East = sheet100.East;
                if (!BoxMayHold(rowBox))
                    continue;
                for (t.Topo5000Number = row * 16 + 1; t.Topo5000Number <= row * 16 + 16; ++t.Topo5000Number)
                    testNumber();
            }
            return;
        }
        for (int i = 0; i < t.Found5000Count; ++i) {
            t.Topo5000Number = t.Found5000[i];
            testNumber();
        }
    });
}

void FindTopoWgsSheets(long double X, long double Y)
{
    TopoState& t = topoState;
    reclist& entry = sheetState.CurrentSheetEntry;
    entry.Count = 0;
    const int kind = sheetState.SheetKind;
    if (kind < 29 || kind > 31)
        return;
    const long double savedEpoch = settings.InputEpoch;
    settings.InputEpoch = settings.TopoWgsEpoch;
    long double lat, lon, h;
    Etrs89ToWgs84EpochA(lat, lon, h, conversion.Etrs89Latitude * kDegToRad, conversion.Etrs89Longitude * kDegToRad,
                        conversion.Etrs89EllipsoidalHeight);
    settings.InputEpoch = savedEpoch;
    t.PointLatitude = lat / kDegToRad;
    t.PointLongitude = lon / kDegToRad;
    if (kind > 29 && conversion.SheetListWork[29].Count == 0)
        return;
    if (kind == 30)
        t.FoundWgsCount = 0;

    auto testSheet = [&] {
        if (SheetMayHoldPoint(true))
            TestTopoWgsSheet(X, Y);
    };
    const TopoSheet100* recorded = kind == 31 ? t.FoundWgs : nullptr;
    WalkSheets100(recorded, t.FoundWgsCount, [&] {
        if (kind == 29) {
            testSheet();
            return;
        }
        for (t.TopoQuarter50 = 1; t.TopoQuarter50 <= 4; ++t.TopoQuarter50) {
            if (kind == 30) {
                testSheet();
                continue;
            }
            for (t.TopoQuarter25 = 1; t.TopoQuarter25 <= 4; ++t.TopoQuarter25)
                testSheet();
        }
    });
}

} // namespace zx
