#include "sheets/topo_sheets.h"

#include "core/conversion_state.h"
#include "core/datum_chains.h"
#include "core/ellipsoid.h"
#include "core/epoch_transform.h"
#include "core/epoch_transform_basis.h"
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
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>

namespace zx {
namespace {


// Inside-test tolerances in degrees, about 0.2 m on the ground.
constexpr long double kMeridianTolerance = 2.7778e-06L;
constexpr long double kParallelTolerance = 1.8018e-06L;

// The 1:100 000 sheets of the series: zone 33 and 34 ranges, inclusive.
struct NumberRange {
    int Zone, First, Last;
};
constexpr NumberRange kAllowedSheets[] = {
    {33, 29, 31},   {33, 40, 45},   {33, 49, 59}, {33, 61, 84}, {33, 86, 96}, {33, 98, 108}, {33, 111, 120},
    {33, 125, 126}, {33, 130, 130}, {34, 61, 61}, {34, 73, 74}, {34, 85, 86}, {34, 97, 97},
};

// The search walks the ranges in turn and lists sheets in the order it meets them.
constexpr bool RangesAscend()
{
    for (std::size_t i = 1; i < std::size(kAllowedSheets); ++i) {
        const NumberRange &a = kAllowedSheets[i - 1], &b = kAllowedSheets[i];
        if (a.First > a.Last || (a.Zone == b.Zone ? a.Last >= b.First : a.Zone > b.Zone))
            return false;
    }
    return true;
}
static_assert(RangesAscend());

bool IsS42ListKind(int kind) { return (kind >= 7 && kind <= 9) || (kind >= 17 && kind <= 21); }

// Every TOPO sheet corner lies on a lattice of kLattice × kLattice cells over
// the million sheet: 12 × 12 sheets of 1:100 000, each cut at most 128 times
// (into 16 × 16 sheets of 1:5000 and those three times in halves).  Corners
// computed from whole lattice numbers have the same bits whichever sheet they
// belong to, so nested and neighbouring sheets share their converted corners.
constexpr int kLattice = 1536;

struct LatticeSheet {
    int Row = 0, Column = 0;  // north-west corner, rows southward, columns eastward
    int Size = kLattice;
};

// Part k of an n × n cut, numbered row by row from the north-west.
void CutLattice(LatticeSheet& s, int n, int k)
{
    s.Size /= n;
    s.Row += (k - 1) / n * s.Size;
    s.Column += (k - 1) % n * s.Size;
}

// Both are one correctly rounded quotient of whole numbers.
long double LatticeLatitude(int row) { return static_cast<long double>(52 * kLattice - 4 * row) / kLattice; }
long double LatticeLongitude(int west, int column)
{
    return static_cast<long double>(west * kLattice + 6 * column) / kLattice;
}

// The designation state cut down on the lattice in whole numbers, so that a
// corner's position does not depend on the kind or the sheet that reaches it.
LatticeSheet LatticeOfDesignation(bool wgs)
{
    const TopoState& t = topoState;
    const int kind = sheetState.SheetKind;
    LatticeSheet s;
    CutLattice(s, 12, t.TopoSheetNumber);
    if (wgs) {
        if (kind == 30 || kind == 31 || kind == 12 || kind == 13)
            CutLattice(s, 2, t.TopoQuarter50);
        if (kind == 31 || kind == 13)
            CutLattice(s, 2, t.TopoQuarter25);
    } else if (kind >= 7 && kind <= 9) {
        CutLattice(s, 2, t.TopoQuarter50);
        if (kind >= 8)
            CutLattice(s, 2, t.TopoQuarter25);
        if (kind == 9)
            CutLattice(s, 2, t.TopoQuarter10);
    } else if (kind >= 17 && kind <= 20) {
        CutLattice(s, 16, t.Topo5000Number);
        for (int level = 1; level <= kind - 17; ++level)
            CutLattice(s, 2, t.TopoLargeScaleDigits[level]);
    }
    return s;
}

// Degrees from the lattice numbers alone: a corner shared by two sheets gets
// the same bits from both, and so the same converted corner.
SheetQuadrilateral GeographicSheet(const LatticeSheet& s)
{
    const int west = topoState.TopoZone == 34 ? 18 : 12;
    const long double north = LatticeLatitude(s.Row), south = LatticeLatitude(s.Row + s.Size);
    const long double left = LatticeLongitude(west, s.Column), right = LatticeLongitude(west, s.Column + s.Size);
    SheetQuadrilateral q;
    q.C1 = {south, left};
    q.C2 = {north, left};
    q.C3 = {north, right};
    q.C4 = {south, right};
    return q;
}

// Geographic corners (degrees) of the sheet of the designation state at the working kind.
SheetQuadrilateral GeographicSheet(bool wgs) { return GeographicSheet(LatticeOfDesignation(wgs)); }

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

// The 1:100 000 sheet of the designation state.
GeoBox Sheet100Box()
{
    const long double west = topoState.TopoZone == 34 ? 18.0L : 12.0L;
    GeoBox b{48.0L, 52.0L, west, west + 6.0L};
    SubdivideBox(b, 12, topoState.TopoSheetNumber);
    return b;
}

// One level of the cut of a 1:100 000 sheet: part *Part of an N x N division.
struct SplitLevel {
    int N;
    int* Part;
};

// Sets the parts of the levels in every combination whose bounds come near
// the point, in ascending order, and calls test() for each; firstParts, when
// given, are the only parts of the first level to visit, in their order.
// Rows of a division that miss the point are passed over whole.
template <typename Test>
void WalkParts(const GeoBox& box, const SplitLevel* levels, int count, const int* firstParts, int firstCount,
               Test& test)
{
    if (count == 0) {
        test();
        return;
    }
    const SplitLevel& level = levels[0];
    auto visit = [&](int k) {
        GeoBox part = box;
        SubdivideBox(part, level.N, k);
        if (!BoxMayHold(part))
            return;
        *level.Part = k;
        WalkParts(part, levels + 1, count - 1, nullptr, 0, test);
    };
    if (firstParts) {
        for (int i = 0; i < firstCount; ++i)
            visit(firstParts[i]);
        return;
    }
    for (int row = 0; row < level.N; ++row) {
        GeoBox band = box;
        SubdivideBox(band, level.N, row * level.N + 1);
        band.West = box.West;
        band.East = box.East;
        if (!BoxMayHold(band))
            continue;
        for (int k = row * level.N + 1; k <= (row + 1) * level.N; ++k)
            visit(k);
    }
}

// The point against the sides west, south, north and east of a geographic
// sheet, each within its tolerance or on the inner side.  The sides are a
// meridian and a parallel, so the signed distance from the line through two
// corners (SignedLineDistance: the line K·X + M·Y + N = 0 with K = -1, M = 0,
// N = the meridian's longitude, or K = 0, M = -1, N = the parallel's
// latitude, and a norm of 1) is exactly the one rounded difference of the
// coordinates taken here.
bool GeoQuadContains(const SheetQuadrilateral& q, long double lat, long double lon)
{
    auto passes = [](long double inward, long double tolerance) {
        return std::fabs(inward) < tolerance || inward > 0.0L;
    };
    return passes(lon - q.C1.X, kMeridianTolerance) && passes(lat - q.C1.Y, kParallelTolerance) &&
           passes(q.C2.Y - lat, kParallelTolerance) && passes(q.C3.X - lon, kMeridianTolerance);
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

// The height every WGS84 corner is converted with.
long double UtmCornerHeight()
{
    return conversion.Wgs84EllipsoidalHeight + (conversion.Heights.Normal ? 45.0L : 0.0L);
}

// The position part of a WGS84 corner (degrees) in its datum chain.
GeoToXyzBasis UtmCornerBasis(long double latitude, long double longitude)
{
    return GeoToXyzBasisOf(kWgs84, latitude * kDegToRad, longitude * kDegToRad);
}

// The parameters of the Helmert step of the WGS84 corners' chain at the epoch
// of the WGS84 series.
HelmertParams UtmCornerHelmert() { return HelmertItrf2000ToEtrf2000(settings.TopoWgsEpoch); }

// A WGS84 corner to ETRS89 (degrees) at the epoch of the WGS84 series, the
// Helmert step's parameters at that epoch given (UtmCornerHelmert): what
// Wgs84ToEtrs89EpochA gives with InputEpoch set to it.
void UtmCornerToEtrs89(long double& latE, long double& lonE, long double& hE, const GeoToXyzBasis& corner,
                       const HelmertParams& itrfToEtrf)
{
    Wgs84ToEtrs89AtEpoch(latE, lonE, hE, corner, UtmCornerHeight(), itrfToEtrf);
    latE /= kDegToRad;
    lonE /= kDegToRad;
}

// The S-42 memos of the search, emptied when an input of the chain changed.
TopoFrameCache& CurrentS42Memo()
{
    TopoFrameCache& cache = sheetState.TopoFrames;
    if (!cache.S42PointsInputs.IsCurrent()) {
        cache.S42Points.Clear();
        cache.S42Frames.Clear();
        cache.S42PointsInputs = S42ChainInputs::Current();
    }
    return cache;
}

// An S-42 corner or edge point through the memo of the search.
PlanePoint S42PointToJtsk(long double lat, long double lon, int zone)
{
    TopoFrameCache& cache = CurrentS42Memo();
    if (const PlanePoint* known = cache.S42Points.Find(zone, lat, lon))
        return *known;
    const PlanePoint p = S42GeoToJtsk(lat, lon, zone);
    cache.S42Points.Store(zone, lat, lon, p);
    return p;
}

// The second half of Etrs89ToJtskWithAndWithoutGrid for a corner, without
// the grid and with it.
PlanePoint NoGrid(const WgsCornerJtsk& p)
{
    if (!p.Via05)
        return {p.Y05, p.X05};
    PlanePoint q;
    Jtsk05ToJtskOffsetOnly(q.X, q.Y, p.X05, p.Y05);
    return q;
}

void AddGrid(WgsCornerJtsk& p)
{
    if (p.Via05)
        Jtsk05ToJtsk(p.Grid.X, p.Grid.Y, p.X05, p.Y05);
    else
        p.Grid = {p.Y05, p.X05};
    p.GridKnown = true;
}

// A WGS84 corner or edge point through the memo of the search, before the
// post-correction: without the correction grid, and with it when withGrid.
WgsCornerJtsk WgsPointToJtsk(long double lat, long double lon, bool withGrid)
{
    TopoFrameCache& cache = sheetState.TopoFrames;
    const long double h = UtmCornerHeight(), epoch = settings.TopoWgsEpoch;
    if (!cache.WgsPointsInputs.IsCurrent(epoch)) {
        cache.WgsPoints.Clear();
        cache.WgsPointsInputs = ChainMemoInputs{S42ChainInputs::Current(), epoch};
    }
    if (const WgsCornerJtsk* known = cache.WgsPoints.Find(0, lat, lon, h)) {
        if (!withGrid || known->GridKnown)
            return *known;
        WgsCornerJtsk p = *known;
        AddGrid(p);
        cache.WgsPoints.Store(0, lat, lon, p, h);
        return p;
    }
    // A corner met at another height keeps its position part.
    const GeoToXyzBasis* basis = cache.WgsBases.Find(0, lat, lon);
    if (!basis) {
        cache.WgsBases.Store(0, lat, lon, UtmCornerBasis(lat, lon));
        basis = cache.WgsBases.Find(0, lat, lon);
    }
    if (!cache.WgsHelmertKnown || cache.WgsHelmertEpoch != epoch) {
        cache.WgsHelmert = UtmCornerHelmert();
        cache.WgsHelmertEpoch = epoch;
        cache.WgsHelmertKnown = true;
    }
    long double latE, lonE, hE;
    UtmCornerToEtrs89(latE, lonE, hE, *basis, cache.WgsHelmert);
    WgsCornerJtsk p;
    p.Via05 = Etrs89ToJtsk05Step(p.X05, p.Y05, latE, lonE, hE);
    if (withGrid)
        AddGrid(p);
    cache.WgsPoints.Store(0, lat, lon, p, h);
    return p;
}

PlanePoint WgsGeoToJtsk(long double lat, long double lon, bool noPostCorrCoords = settings.NoPostCorrCoords)
{
    PlanePoint p;
    UtmCornerToJtsk(p.Y, p.X, lat, lon, noPostCorrCoords);
    return p;
}

// Point i of the n + 1 points of the south-edge profile of the geographic
// sheet geo, against the chord of its S-JTSK corners c1, c4.  When the
// profile is converted as the corners were (cornersAlike), an edge point that
// falls on the very position of the south-west or south-east corner takes
// that corner's result instead of a second conversion.
template <typename Convert>
TopoEdgePoint SouthEdgePoint(const SheetQuadrilateral& geo, const PlanePoint& c1, const PlanePoint& c4, int i, int n,
                             bool cornersAlike, Convert convert)
{
    const PlanePoint g{geo.C1.Y, geo.C1.X + i * (geo.C4.X - geo.C1.X) / n};
    const PlanePoint p = cornersAlike && g == geo.C1 ? c1 : cornersAlike && g == geo.C4 ? c4 : convert(g.Y, g.X);
    TopoEdgePoint e;
    e.Y = p.Y;
    e.X = p.X;
    e.DistanceM = std::fabs(SignedLineDistance(c1, c4, p.Y, p.X));
    e.DistanceMm = e.DistanceM / (SheetScaleDenominators[sheetState.SheetKind] * 0.001L);
    return e;
}

template <typename Convert>
void BuildProfile(const SheetQuadrilateral& geo, const PlanePoint& c1, const PlanePoint& c4, bool cornersAlike,
                  Convert convert)
{
    TopoState& t = topoState;
    const int n = ProfileSegments();
    t.ProfileSegments = n;
    for (int i = 0; i <= n; ++i)
        t.TopoSouthEdgeProfile[i] = SouthEdgePoint(geo, c1, c4, i, n, cornersAlike, convert);
}

// The same with the map length W (mm) of the frame's chord C1-C4 known.
template <typename EdgeMm>
long double SouthEdgeCorrectionOfChord(long double W, long double Z1, int n, EdgeMm edgeMm)
{
    topoState.SheetSideBottom = W;
    if (n < 1 || Z1 < 0.0L || Z1 > W)
        return 0.0L;
    const long double step = W / n;
    const long long k = TruncToInt(Z1 / step);
    if (k >= n)
        return 0.0L;
    const long double e0 = edgeMm(static_cast<int>(k)), e1 = edgeMm(static_cast<int>(k) + 1);
    return e0 + (Z1 - k * step) / step * (e1 - e0);
}

// The correction of TopoSouthEdgeCorrection for the frame in
// sheetState.SheetQuad, with n profile segments whose edge distances (mm)
// edgeMm(i) gives: only the two points around Z1 are asked for.
template <typename EdgeMm>
long double SouthEdgeCorrection(long double Z1, int n, EdgeMm edgeMm)
{
    const SheetQuadrilateral& q = sheetState.SheetQuad;
    return SouthEdgeCorrectionOfChord(MapDistanceMm(q.C1, q.C4, SheetScaleDenominators[sheetState.SheetKind]), Z1,
                                      n, edgeMm);
}

// A sheet name written in place, with the digits std::to_string and printf
// write: a search names about ten TOPO sheets a point.
class SheetNameText {
public:
    SheetNameText& Text(const char* text)
    {
        while (*text != '\0')
            text_[size_++] = *text++;
        return *this;
    }
    SheetNameText& Letter(char letter)
    {
        text_[size_++] = letter;
        return *this;
    }
    SheetNameText& Number(int value)
    {
        size_ = static_cast<std::size_t>(std::to_chars(text_ + size_, text_ + sizeof text_, value).ptr - text_);
        return *this;
    }
    // printf's "%03d".
    SheetNameText& ThreeDigits(int value)
    {
        if (value < 0 || value > 999) {
            char printed[16];
            std::snprintf(printed, sizeof printed, "%03d", value);
            return Text(printed);
        }
        return Letter(static_cast<char>('0' + value / 100))
            .Letter(static_cast<char>('0' + value / 10 % 10))
            .Letter(static_cast<char>('0' + value % 10));
    }
    std::string String() const { return std::string(text_, size_); }

private:
    char text_[96];  // "M-", "-(", ")-" and at most eight numbers of 11 characters
    std::size_t size_ = 0;
};

std::string S42SheetName()
{
    const TopoState& t = topoState;
    const int kind = sheetState.SheetKind;
    SheetNameText name;
    name.Text("M-").Number(t.TopoZone).Letter('-').Number(t.TopoSheetNumber);
    if (kind >= 7 && kind <= 9) {
        name.Letter('-').Letter("ABCD"[t.TopoQuarter50 - 1]);
        if (kind >= 8)
            name.Letter('-').Letter("abcd"[t.TopoQuarter25 - 1]);
        if (kind == 9)
            name.Letter('-').Number(t.TopoQuarter10);
    } else if (kind >= 17 && kind <= 20) {
        name.Text("-(").Number(t.Topo5000Number).Letter(')');
        if (kind >= 18)
            name.Letter('-');
        for (int level = 1; level <= kind - 17; ++level)
            name.Number(t.TopoLargeScaleDigits[level]);
    }
    return name.String();
}

std::string WgsSheetName()
{
    const TopoState& t = topoState;
    const int kind = sheetState.SheetKind;
    SheetNameText name;
    name.Text("M-").Number(t.TopoZone).Letter('-').ThreeDigits(t.TopoSheetNumber);
    if (kind >= 30)
        name.Letter('-').Letter("ABCD"[t.TopoQuarter50 - 1]);
    if (kind == 31)
        name.Letter('-').Letter("abcd"[t.TopoQuarter25 - 1]);
    return name.String();
}

// A new slot of the working entry for the sheet in sheetState.SheetQuad, with
// its readings corrected for the curved south edge by correction(Z1).  False
// when the entry is full: sheets of one series meet at most four at a corner.
template <typename Correction>
bool AppendSheet(const std::string& name, long double X, long double Y, Correction correction)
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
    StoreSheetReadings(entry, i, Y, X);
    const long double c = correction(entry.Z1[i]);
    entry.J1[i] += c;
    entry.J2[i] += c;
    entry.JK[i] += c;
    return true;
}

// Records the 1:100 000 sheet of the designation state once, however many of
// its 1:50 000 sheets hold the point: the finer scales walk each recorded
// sheet whole, and a sheet recorded twice would name its sheets twice and
// crowd out those of a neighbouring sheet.
void Record(TopoSheet100* list, int& count)
{
    const TopoSheet100 sheet{topoState.TopoZone, topoState.TopoSheetNumber};
    for (int i = 0; i < count; ++i)
        if (list[i].Zone == sheet.Zone && list[i].Number == sheet.Number)
            return;
    if (count < kMaxSheetsPerKind)
        list[count++] = sheet;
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

// The row of the 12 × 12 division of the million sheets, and the column in
// either zone, of a point (degrees).  A 1:100 000 sheet two rows or columns
// away lies a whole sheet (some 20 km) beyond the box's margin.
struct NearDivision {
    bool Known = false;  // false for a position too far off to place
    long long Row = 0, Column33 = 0, Column34 = 0;

    bool MayHold(int zone, int number) const
    {
        if (!Known)
            return true;
        const long long row = (number - 1) / 12, column = (number - 1) % 12;
        const long long near = zone == 34 ? Column34 : Column33;
        return row >= Row - 1 && row <= Row + 1 && column >= near - 1 && column <= near + 1;
    }
};

NearDivision NearDivisionOf(long double latitude, long double longitude)
{
    NearDivision d;
    const long double row = (52.0L - latitude) * 3.0L, column33 = (longitude - 12.0L) * 2.0L;
    if (!(std::fabs(row) < 1e6L && std::fabs(column33) < 1e6L))
        return d;  // NaN or far beyond the republic
    d.Known = true;
    d.Row = TruncToInt(std::floor(row));
    d.Column33 = TruncToInt(std::floor(column33));
    d.Column34 = d.Column33 - 12;
    return d;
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
            if (BoxMayHold(Sheet100Box()))
                test();
        }
        return;
    }
    // The ranges run by zone and number, the order of the sheets' names.
    // Only sheets in the rows and columns next to the point's are boxed; the
    // walk leaves the designation state at the last sheet, as a walk boxing
    // every sheet does.
    const NearDivision near = NearDivisionOf(t.PointLatitude, t.PointLongitude);
    for (const NumberRange& range : kAllowedSheets) {
        for (int number = range.First; number <= range.Last; ++number) {
            if (!near.MayHold(range.Zone, number))
                continue;
            t.TopoZone = range.Zone;
            t.TopoSheetNumber = number;
            if (BoxMayHold(Sheet100Box()))
                test();
        }
    }
    t.TopoZone = std::end(kAllowedSheets)[-1].Zone;
    t.TopoSheetNumber = std::end(kAllowedSheets)[-1].Last;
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
    BuildProfile(geo, jtsk.C1, jtsk.C4, true,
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
    // The edge points go without the post-correction: as the corners did when
    // it was off or the grid was skipped (which skips it too).
    BuildProfile(geo, jtsk.C1, jtsk.C4, settings.NoPostCorrCoords || t.TopoWgsCornersWithoutGrid,
                 [](long double lat, long double lon) { return WgsGeoToJtsk(lat, lon, true); });
    sheetState.SheetQuad = jtsk;
}

void UtmCornerToJtsk(long double& Y, long double& X, long double latitude, long double longitude,
                     bool NoPostCorrCoords)
{
    long double latE, lonE, hE;
    UtmCornerToEtrs89(latE, lonE, hE, UtmCornerBasis(latitude, longitude), UtmCornerHelmert());
    if (topoState.TopoWgsCornersWithoutGrid) {
        Etrs89ToJtskNoGrid(X, Y, latE, lonE, hE);
        return;
    }
    long double x, y;
    Etrs89ToJtsk(x, y, latE, lonE, hE);
    PostTransformJtsk(X, Y, x, y, NoPostCorrCoords);
}

long double TopoSouthEdgeCorrection(long double Z1)
{
    const TopoState& t = topoState;
    return SouthEdgeCorrection(Z1, t.ProfileSegments, [&t](int i) { return t.TopoSouthEdgeProfile[i].DistanceMm; });
}

namespace {

// The frame the search reads a sheet on: the geographic sheet geo of the
// designation state becomes TopoGeoQuad and its corners, already converted to
// S-JTSK as c1..c4, sheetState.SheetQuad.  The south-edge profile is not
// built: the readings of a point need only the two edge points around it (see
// SouthEdgeCorrection).
void SetFinderFrame(const SheetQuadrilateral& geo, const PlanePoint& c1, const PlanePoint& c2, const PlanePoint& c3,
                    const PlanePoint& c4)
{
    topoState.TopoGeoQuad = geo;
    SheetQuadrilateral& q = sheetState.SheetQuad;
    q.C1 = c1;
    q.C2 = c2;
    q.C3 = c3;
    q.C4 = c4;
}

// The same with the corners converted by convert, in the order C1..C4.
template <typename Convert>
void SetFinderFrame(const SheetQuadrilateral& geo, Convert convert)
{
    const PlanePoint c1 = convert(geo.C1.Y, geo.C1.X);
    const PlanePoint c2 = convert(geo.C2.Y, geo.C2.X);
    const PlanePoint c3 = convert(geo.C3.Y, geo.C3.X);
    const PlanePoint c4 = convert(geo.C4.Y, geo.C4.X);
    SetFinderFrame(geo, c1, c2, c3, c4);
}

// The south-edge correction of the finder's frame: the profile points of
// TopoS42SheetCorners or TopoWgsSheetCorners, converted as the corners were.
template <typename Convert>
auto FinderEdgeCorrection(const SheetQuadrilateral& geo, Convert convert)
{
    return [&geo, convert](long double Z1) {
        const SheetQuadrilateral& q = sheetState.SheetQuad;
        const int n = ProfileSegments();
        return SouthEdgeCorrection(
            Z1, n, [&](int i) { return SouthEdgePoint(geo, q.C1, q.C4, i, n, true, convert).DistanceMm; });
    };
}

} // namespace

void TestTopoS42Sheet(long double X, long double Y)
{
    TopoState& t = topoState;
    // The inside test needs only the geographic frame; the S-JTSK frame is
    // built for the sheets that hold the point.
    const LatticeSheet lattice = LatticeOfDesignation(false);
    const SheetQuadrilateral geo = GeographicSheet(lattice);
    if (!GeoQuadContains(geo, t.PointLatitude, t.PointLongitude))
        return;
    const int zone = t.TopoZone - 30;
    auto convert = [zone](long double lat, long double lon) { return S42PointToJtsk(lat, lon, zone); };
    // The corners of a sheet met before come whole from the frame memo, and
    // so do the chord and the edge points its readings asked for.
    TopoFrameCache& cache = CurrentS42Memo();
    const S42FrameKey key{t.TopoZone, lattice.Row, lattice.Column, lattice.Size};
    SheetQuadrilateral& q = sheetState.SheetQuad;
    S42Frame* frame = cache.S42Frames.Find(key);
    if (frame) {
        SetFinderFrame(geo, frame->C1, frame->C2, frame->C3, frame->C4);
    } else {
        SetFinderFrame(geo, convert);
        frame = cache.S42Frames.Store(key, q.C1, q.C2, q.C3, q.C4);
    }
    const long double scale = SheetScaleDenominators[sheetState.SheetKind];
    const int n = ProfileSegments();
    if (frame->EdgeScale != scale || frame->EdgeSegments != n) {
        frame->EdgeScale = scale;
        frame->EdgeSegments = n;
        frame->BottomMm = MapDistanceMm(q.C1, q.C4, scale);
        frame->EdgeKnown = 0;
    }
    auto edgeMm = [&](int i) {
        const bool kept = i < S42Frame::kEdgePoints;
        if (kept && (frame->EdgeKnown >> i & 1u))
            return frame->EdgeMm[i];
        const long double mm = SouthEdgePoint(geo, q.C1, q.C4, i, n, true, convert).DistanceMm;
        if (kept) {
            frame->EdgeMm[i] = mm;
            frame->EdgeKnown |= 1u << i;
        }
        return mm;
    };
    auto correction = [&](long double Z1) { return SouthEdgeCorrectionOfChord(frame->BottomMm, Z1, n, edgeMm); };
    if (!AppendSheet(S42SheetName(), X, Y, correction))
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
    const SheetQuadrilateral geo = GeographicSheet(true);
    if (!GeoQuadContains(geo, t.PointLatitude, t.PointLongitude))
        return;
    // The readings come from the frame without the correction grid (as
    // TopoWgsSheetCorners builds it with TopoWgsCornersWithoutGrid set), the
    // listed corners from the full conversion with the post-correction.
    const WgsCornerJtsk c1 = WgsPointToJtsk(geo.C1.Y, geo.C1.X, true), c2 = WgsPointToJtsk(geo.C2.Y, geo.C2.X, true),
                        c3 = WgsPointToJtsk(geo.C3.Y, geo.C3.X, true), c4 = WgsPointToJtsk(geo.C4.Y, geo.C4.X, true);
    SetFinderFrame(geo, NoGrid(c1), NoGrid(c2), NoGrid(c3), NoGrid(c4));
    auto noGrid = [](long double lat, long double lon) { return NoGrid(WgsPointToJtsk(lat, lon, false)); };
    if (!AppendSheet(WgsSheetName(), X, Y, FinderEdgeCorrection(geo, noGrid)))
        return;
    reclist& entry = sheetState.CurrentSheetEntry;
    const int i = entry.Count;
    auto listed = [](long double& Y, long double& X, const WgsCornerJtsk& corner) {
        PostTransformJtsk(X, Y, corner.Grid.X, corner.Grid.Y);
    };
    listed(entry.C1Y[i], entry.C1X[i], c1);
    listed(entry.C2Y[i], entry.C2X[i], c2);
    listed(entry.C3Y[i], entry.C3X[i], c3);
    listed(entry.C4Y[i], entry.C4X[i], c4);
    if (sheetState.SheetKind == 30)
        Record(t.FoundWgs, t.FoundWgsCount);
}

void TakeS42PointOfHub(long double X, long double Y, const S42AtDefaultHeight& s42)
{
    // The methods 0 and 1 place the point by polynomials of their own.
    if (settings.S42Method == 0 || settings.S42Method == 1)
        return;
    TopoFrameCache& cache = sheetState.TopoFrames;
    cache.PointKnown = true;
    cache.PointX = X;
    cache.PointY = Y;
    cache.PointLatitude = s42.latitude / kDegToRad;
    cache.PointLongitude = s42.longitude / kDegToRad;
    cache.PointInputs = S42ChainInputs::Current();
    cache.PointChain = s42.chain;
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
    TopoFrameCache& cache = sheetState.TopoFrames;
    if (cache.PointKnown && cache.PointX == X && cache.PointY == Y && cache.PointInputs.IsCurrent()) {
        jtskChain = cache.PointChain;
    } else {
        JtskToS42Degrees(cache.PointLatitude, cache.PointLongitude, X, Y);
        cache.PointKnown = true;
        cache.PointX = X;
        cache.PointY = Y;
        cache.PointInputs = S42ChainInputs::Current();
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

    // The walk hands the exact test only the sheets whose bounds come near the point.
    auto testSheet = [&] { TestTopoS42Sheet(X, Y); };
    SplitLevel levels[4];
    int count = 0;
    if (kind >= 7 && kind <= 9) {
        int* quarters[] = {&t.TopoQuarter50, &t.TopoQuarter25, &t.TopoQuarter10};
        for (; count <= kind - 7; ++count)
            levels[count] = {2, quarters[count]};
    } else if (kind >= 17 && kind <= 20) {
        levels[count++] = {16, &t.Topo5000Number};
        for (int level = 1; level <= kind - 17; ++level)
            levels[count++] = {2, &t.TopoLargeScaleDigits[level]};
    }
    // Below 1:5000 only the 1:5000 sheets found are cut further.
    const int found5000[kMaxSheetsPerKind] = {t.Found5000[0], t.Found5000[1], t.Found5000[2], t.Found5000[3]};
    const bool onlyFound5000 = kind >= 18 && kind <= 20;
    const TopoSheet100* recorded = kind == 7 ? nullptr : t.FoundS42;
    WalkSheets100(recorded, t.FoundS42Count, [&] {
        WalkParts(Sheet100Box(), levels, count, onlyFound5000 ? found5000 : nullptr, t.Found5000Count, testSheet);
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
    // Every WGS84 kind searches the same point: it is converted once.
    TopoFrameCache& cache = sheetState.TopoFrames;
    const WgsPointInputs inputs{conversion.Etrs89Latitude, conversion.Etrs89Longitude,
                                conversion.Etrs89EllipsoidalHeight, settings.TopoWgsEpoch};
    if (!cache.WgsPointKnown || !(cache.WgsInputs == inputs)) {
        long double lat, lon, h;
        Etrs89ToWgs84AtEpoch(lat, lon, h, inputs.Etrs89Latitude * kDegToRad, inputs.Etrs89Longitude * kDegToRad,
                             inputs.Etrs89Height, inputs.Epoch);
        cache.WgsPointKnown = true;
        cache.WgsInputs = inputs;
        cache.WgsLatitude = lat / kDegToRad;
        cache.WgsLongitude = lon / kDegToRad;
    }
    t.PointLatitude = cache.WgsLatitude;
    t.PointLongitude = cache.WgsLongitude;
    if (kind > 29 && conversion.SheetListWork[29].Count == 0)
        return;
    if (kind == 30)
        t.FoundWgsCount = 0;

    auto testSheet = [&] { TestTopoWgsSheet(X, Y); };
    SplitLevel levels[] = {{2, &t.TopoQuarter50}, {2, &t.TopoQuarter25}};
    const TopoSheet100* recorded = kind == 31 ? t.FoundWgs : nullptr;
    WalkSheets100(recorded, t.FoundWgsCount,
                  [&] { WalkParts(Sheet100Box(), levels, kind - 29, nullptr, 0, testSheet); });
}

} // namespace zx
