#include "sheets/kfme_quadrants.h"

#include "core/angle_text.h"
#include "core/conversion_state.h"
#include "core/datum_chains.h"
#include "core/ellipsoid.h"
#include "core/epoch_transform.h"
#include "core/etrs_jtsk.h"
#include "core/gauss_kruger.h"
#include "core/jtsk_polynomials.h"
#include "core/krovak.h"
#include "core/post_correction.h"
#include "core/rounding.h"
#include "core/s42_plane.h"
#include "core/settings.h"
#include "sheets/sheet_state.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace zx {
namespace {

// Grid origin: the west edge of column 1 and the north edge of row 1.
constexpr long double kWestEdge = 5.8333333333333333335L;
constexpr long double kNorthEdge = 55.9L;
// The largest extended value below 60: a point on a cell's east edge stays in it.
constexpr long double kJustBelow60 = 60.0L - 0x1p-58L;

int Int(long double value) { return static_cast<int>(TruncToInt(value)); }

int AtMost(int limit, int value) { return value > limit ? limit : value; }

// Sub-cell index 1 or 2 of a halving: a value that reaches 3 by rounding is held at 2.
int Half(long double value) { return AtMost(2, Int(value) + 1); }

std::string TwoDigits(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string Label(int division, int number)
{
    if (!settings.KfmeCombinedLabels)
        return std::to_string(number);
    static constexpr const char* kLabels[3] = {"abcd", "1234", "ABCD"};
    return std::string(1, kLabels[division - 1][number - 1]);
}

struct Cell {
    long double West, North, Width, Height;  // degrees
};

constexpr int kCells = kKfmeCellCount;
constexpr int kPoints = kKfmeCornerCount;

// Bessel latitude and longitude (radians, Greenwich) of a Krasovsky corner by
// settings.S42Method.
void KrasovskyToBessel(long double& lat, long double& lon)
{
    const long double ferro = settings.FerroLongitude * kDegToRad;
    switch (settings.S42Method) {
    case 0: {
        // Křovák of the Krasovsky values as if Bessel, then the polynomial there.
        long double x, y, scale, convergence, dLat, dLon;
        BesselToJtsk(x, y, scale, lat, lon + ferro, convergence);
        JtskPolynomialCorrection(dLat, dLon, x, y);
        lat -= dLat;
        lon -= dLon;
        return;
    }
    case 1: {
        long double gkX, gkY, scale, convergence, jtskX, jtskY;
        KrasovskyGeoToGk(gkX, gkY, scale, lat, lon, GkZoneOfLongitude(lon), convergence);
        S42GkToJtskPoly(jtskX, jtskY, lat, gkX, gkY, lon);
        return;
    }
    default: {
        const long double h = settings.DefaultHeight;
        long double latE, lonE, hE, x, y;
        S42ToEtrs89Geo(latE, lonE, hE, lat, lon, h);
        Etrs89ToJtsk(x, y, latE / kDegToRad, lonE / kDegToRad, h);
        // The same inverse as JtskToBessel, without its unused scale and convergence.
        JtskToBesselJ05(lat, lon, x, y);
        lon -= ferro;
        return;
    }
    }
}

// The WGS84 and ETRS89 corners take the post-correction after the chain.
bool PostCorrected(int datum) { return datum == 3 || datum == 4; }

// S-JTSK of a corner (degrees) of the datum, before the post-correction.
void CornerChain(int datum, long double& X, long double& Y, long double latitude, long double longitude)
{
    long double lat = latitude * kDegToRad, lon = longitude * kDegToRad;
    switch (datum) {
    case 3: {
        long double latE, lonE, hE;
        Wgs84ToEtrs89EpochB(latE, lonE, hE, lat, lon, conversion.Wgs84EllipsoidalHeight);
        Etrs89ToJtsk(X, Y, latE / kDegToRad, lonE / kDegToRad, hE);
        return;
    }
    case 4:
        Etrs89ToJtsk(X, Y, latitude, longitude, conversion.Etrs89EllipsoidalHeight);
        return;
    case 2:
        KrasovskyToBessel(lat, lon);
        break;
    default:
        break;
    }
    long double scale, convergence;
    BesselToJtsk(X, Y, scale, lat, lon + settings.FerroLongitude * kDegToRad, convergence);
}

// The chain's result with the post-correction where the datum takes it.
void FinishCorner(int datum, long double& X, long double& Y, const PlanePoint& chain)
{
    if (PostCorrected(datum)) {
        PostTransformJtsk(X, Y, chain.X, chain.Y);
    } else {
        X = chain.X;
        Y = chain.Y;
    }
}

// KfmeCornerToJtsk through the memo of the sheet state: the cells of nearby
// points share their corners.
void RememberedCornerToJtsk(int datum, long double& X, long double& Y, long double latitude, long double longitude)
{
    SheetState& st = sheetState;
    const long double height = datum == 3   ? conversion.Wgs84EllipsoidalHeight
                               : datum == 4 ? conversion.Etrs89EllipsoidalHeight
                                            : 0.0L;
    const long double epoch = datum == 3 ? settings.OutputEpoch : 0.0L;
    if (!st.KfmeCornersInputs.IsCurrent(epoch)) {
        st.KfmeCorners.Clear();
        st.KfmeCornersInputs = ChainMemoInputs{S42ChainInputs::Current(), epoch};
    }
    if (const PlanePoint* known = st.KfmeCorners.Find(datum, latitude, longitude, height)) {
        FinishCorner(datum, X, Y, *known);
        return;
    }
    PlanePoint p;
    CornerChain(datum, p.X, p.Y, latitude, longitude);
    st.KfmeCorners.Store(datum, latitude, longitude, p, height);
    FinishCorner(datum, X, Y, p);
}

// Bit for bit: +0 and -0 have texts of their own.  The ten bytes are the
// whole x87 extended value; what follows them is padding.
static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the x87 extended format");
bool SamePositions(const std::array<long double, kPoints>& a, const long double (&b)[kPoints])
{
    for (int n = 0; n < kPoints; ++n)
        if (std::memcmp(&a[static_cast<std::size_t>(n)], &b[n], 10) != 0)
            return false;
    return true;
}

// Which corners repeat an earlier one, and the texts, for the positions lat, lon.
void DescribeCorners(KfmeCellMemo& memo, const long double (&lat)[kPoints], const long double (&lon)[kPoints])
{
    for (int n = 0; n < kPoints; ++n) {
        int sameLat = n, samePoint = n, sameLon = n;
        for (int earlier = 0; earlier < n; ++earlier) {
            if (sameLat == n && lat[earlier] == lat[n])
                sameLat = earlier;
            if (sameLon == n && lon[earlier] == lon[n])
                sameLon = earlier;
            if (lat[earlier] == lat[n] && lon[earlier] == lon[n]) {
                samePoint = earlier;
                break;
            }
        }
        const auto i = static_cast<std::size_t>(n);
        memo.Latitudes[i] = lat[n];
        memo.Longitudes[i] = lon[n];
        memo.SamePoint[i] = samePoint;
        // Earlier texts are final here: a repeat copies one written in this pass.
        std::string& latText = memo.Texts[n / kKfmeCellPoints + 1][2 * (n % kKfmeCellPoints) + 1];
        std::string& lonText = memo.Texts[n / kKfmeCellPoints + 1][2 * (n % kKfmeCellPoints) + 2];
        const int fromLat = samePoint < n ? samePoint : sameLat;
        const int fromLon = samePoint < n ? samePoint : sameLon;
        latText = fromLat < n ? memo.Texts[fromLat / kKfmeCellPoints + 1][2 * (fromLat % kKfmeCellPoints) + 1]
                              : FormatDms(lat[n]);
        lonText = fromLon < n ? memo.Texts[fromLon / kKfmeCellPoints + 1][2 * (fromLon % kKfmeCellPoints) + 2]
                              : FormatDms(lon[n]);
    }
    memo.Known = true;
}

// The corners and centres of all five cells.  Nested cells share corners (a
// quadrant's north-west corner is often its field's), so each point that is
// bit for bit equal to an earlier one takes that one's result instead of a
// second pass through the datum chain; the results are the same either way.
void StoreCells(const Cell (&cells)[kCells + 1])
{
    long double lat[kPoints], lon[kPoints];
    for (int index = 1; index <= kCells; ++index) {
        const Cell& cell = cells[index];
        const long double east = cell.West + cell.Width, south = cell.North - cell.Height;
        const long double cellLon[kKfmeCellPoints] = {cell.West, east, cell.West, east, cell.West + cell.Width / 2.0L};
        const long double cellLat[kKfmeCellPoints] = {cell.North, cell.North, south, south,
                                                      cell.North - cell.Height / 2.0L};
        for (int i = 0; i < kKfmeCellPoints; ++i) {
            lat[(index - 1) * kKfmeCellPoints + i] = cellLat[i];
            lon[(index - 1) * kKfmeCellPoints + i] = cellLon[i];
        }
    }
    KfmeCellMemo& memo = sheetState.KfmeCells;
    if (!memo.Known || !SamePositions(memo.Latitudes, lat) || !SamePositions(memo.Longitudes, lon))
        DescribeCorners(memo, lat, lon);
    for (int n = 0; n < kPoints; ++n) {
        const int index = n / kKfmeCellPoints + 1, i = n % kKfmeCellPoints + 1;
        const int samePoint = memo.SamePoint[static_cast<std::size_t>(n)];
        JtskPoint& p = conversion.KfmeCellCorners[index][i];
        if (samePoint < n)
            p = conversion.KfmeCellCorners[samePoint / kKfmeCellPoints + 1][samePoint % kKfmeCellPoints + 1];
        else
            RememberedCornerToJtsk(settings.KfmeDatum, p.X, p.Y, lat[n], lon[n]);
    }
    conversion.KfmeCellCornerTexts = memo.Texts;
}

void ClearResults()
{
    conversion.KfmeText.clear();
    conversion.KfmePartText.clear();
    for (int cell = 1; cell <= 5; ++cell) {
        for (int i = 1; i <= kKfmeCellPoints; ++i)
            conversion.KfmeCellCorners[cell][i] = JtskPoint{};
        for (std::string& text : conversion.KfmeCellCornerTexts[cell])
            text.clear();
    }
}

} // namespace

void KfmeQuadrantCell(int& k, int& m, long double eastOffset, long double southOffset)
{
    // Both indices are held at 4: on the quadrant's south edge the row would
    // otherwise reach 5 and name a cell 26 to 30 of the quadrant below.
    k = AtMost(4, Int(eastOffset * kJustBelow60));
    m = AtMost(4, Int(southOffset * 100.0L));
}

bool KfmeCornerToJtsk(int datum, long double& X, long double& Y, int& code, long double latitude,
                      long double longitude)
{
    code = 0;
    PlanePoint p;
    CornerChain(datum, p.X, p.Y, latitude, longitude);
    FinishCorner(datum, X, Y, p);
    return true;
}

void ComputeKfmeQuadrants()
{
    long double lat = conversion.KrasovskyLatitude, lon = conversion.KrasovskyLongitude;
    switch (settings.KfmeDatum) {
    case 1: lat = conversion.BesselLatitude; lon = conversion.BesselLongitude; break;
    case 3: lat = conversion.Wgs84Latitude; lon = conversion.Wgs84Longitude; break;
    case 4: lat = conversion.Etrs89Latitude; lon = conversion.Etrs89Longitude; break;
    default: break;
    }

    // Base field: row southward, column eastward, both from 1.
    const int c = Int((lon - kWestEdge) * 6.0L) + 1;
    const int r = Int((kNorthEdge - lat) * 10.0L) + 1;
    if (lon < kWestEdge || lat > kNorthEdge || c > 99 || r > 99) {
        ClearResults();
        return;
    }
    const long double lonW = kWestEdge + (c - 1) / 6.0L, latN = kNorthEdge - 0.1L * (r - 1);

    // Three halvings.
    const int q1 = Half((lon - lonW) * 12.0L), p1 = Half((latN - lat) * 20.0L);
    const long double lon1 = lonW + (q1 - 1) / 12.0L, lat1 = latN - 0.05L * (p1 - 1);
    const int q2 = Half((lon - lon1) * 24.0L), p2 = Half((lat1 - lat) * 40.0L);
    const long double lon2 = lon1 + (q2 - 1) / 24.0L, lat2 = lat1 - 0.025L * (p2 - 1);
    const int q3 = Half((lon - lon2) * 48.0L), p3 = Half((lat2 - lat) * 80.0L);
    const long double lon3 = lon2 + (q3 - 1) / 48.0L, lat3 = lat2 - 0.0125L * (p3 - 1);

    const std::string field = TwoDigits(r) + TwoDigits(c);
    const int quadrant = 2 * (p1 - 1) + q1;
    conversion.KfmeText = field + "/" + Label(1, quadrant) + Label(2, 2 * (p2 - 1) + q2) + Label(3, 2 * (p3 - 1) + q3);

    int k = 0, m = 0;
    KfmeQuadrantCell(k, m, lon - lon1, lat1 - lat);
    conversion.KfmePartText = field + std::string(1, "abcd"[quadrant - 1]) + TwoDigits(5 * m + k + 1);

    Cell cells[kCells + 1] = {};
    cells[kKfmeCellBaseField] = {lonW, latN, 1.0L / 6.0L, 0.1L};
    cells[kKfmeCellQuadrant] = {lon1, lat1, 1.0L / 12.0L, 0.05L};
    cells[kKfmeCell25Part] = {lon1 + k / 60.0L, lat1 - 0.01L * m, 1.0L / 60.0L, 0.01L};
    cells[kKfmeCellSecondDivision] = {lon2, lat2, 1.0L / 24.0L, 0.025L};
    cells[kKfmeCellThirdDivision] = {lon3, lat3, 1.0L / 48.0L, 0.0125L};
    StoreCells(cells);
}

} // namespace zx
