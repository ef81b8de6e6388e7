/*
 * Selects identical points around a centre from records ordered by band. IdentBandWindow chooses
 * the bands that LoadIdentPointsFromDatabase reads. SelectIdentPoints filters the records by the
 * quality limits and by the circle or the active quadrilateral frame, keeps the 400 nearest, and
 * may suggest a smaller radius. The remaining functions set the ticks and format the list lines
 * and the radius text.
 */
#include "localparams/ident_selection.h"

#include "core/c_format.h"
#include "core/point_in_polygon.h"
#include "core/rounding.h"
#include "core/text_trim.h"
#include "localparams/ident_limits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace zx {
namespace {

constexpr int kLastBandIndex = kIdentBinBands - 2;  // 110: the window's last band reaches 111 for its first record

bool InsideQuadrilateral(const SelectionFrameRecord& f, long double x, long double y)
{
    const PolygonEdge edges[4] = {{f.Corner1X, f.Corner1Y, f.Corner2X, f.Corner2Y},
                                  {f.Corner2X, f.Corner2Y, f.Corner3X, f.Corner3Y},
                                  {f.Corner3X, f.Corner3Y, f.Corner4X, f.Corner4Y},
                                  {f.Corner4X, f.Corner4Y, f.Corner1X, f.Corner1Y}};
    return PointInPolygon(4, edges, false, x, y, f.MaxX);
}

IdentPoint EntryOf(const IdentBinRecord& r, const IdentPoint& centre)
{
    IdentPoint p;
    p.Name = r.Id.substr(0, kIdentNameLength);
    p.X = r.X;
    p.Y = r.Y;
    p.H = r.H;
    p.B = r.B;
    p.L = r.L;
    p.h = r.h;
    p.Mxy = r.Mxy;
    DeriveIdentPointValues(p, centre.X, centre.Y);
    return p;
}

} // namespace

void IdentBandWindow(long double centreY, long double radiusKm, int& firstBand, int& lastBand)
{
    const long double r = std::fabs(radiusKm);
    // The centre's band counts 5 km bands from Y = 400 000 m; for example, Y = 600 000 gives 200
    // 000 · 0.0002 = band 40.
    const long double c = TruncTowardZero((centreY - 400000.0L) * 0.0002L);
    // Extra bands on each side are the larger of round(R/10 + 1) and ⌈R/5⌉; R = 4 gives max(1, 1)
    // = 1, and R = 30 gives max(4, 6) = 6.
    const long double e = std::max(RoundHalfEven(r * 0.1L + 1.0L), std::ceil(r / 5.0L));
    // For Y = 600 000 and R = 4 this gives first 39 and last 42: bands 39..41 are read in full,
    // plus the first record of band 42.
    long double first = c - e, last = c + e + 1;
    // At either end the window shifts instead of shrinking: a first band of −2 raises last by 2
    // and sets first to 0.
    if (first < 0) {
        last += -first;
        first = 0;
    }
    if (last > kLastBandIndex) {
        first -= last - kLastBandIndex;
        last = kLastBandIndex + 1;
    }
    // A window wider than the file reads all of it.
    first = std::clamp(first, 0.0L, static_cast<long double>(kLastBandIndex + 1));
    last = std::clamp(last, first, static_cast<long double>(kLastBandIndex + 1));
    firstBand = static_cast<int>(first);
    lastBand = static_cast<int>(last);
}

IdentSelection SelectIdentPoints(const std::vector<IdentBinRecord>& records, const IdentSearch& s)
{
    const bool quadrilateral = s.Frame && s.Frame->Active && s.Frame->Kind == kFrameQuadrilateral;
    // A negative radius counts as its absolute value; it is converted to metres for comparison
    // with planar distances.
    const long double radiusM = std::fabs(s.RadiusKm) * 1000.0L;
    IdentSelection result;

    // The list by distances first: record index and distance per slot; the
    // farthest slot (the first of equal ones) gives way to a nearer record.
    struct Slot {
        std::size_t record;
        long double distance;
    };
    std::vector<Slot> slots;
    // Orders slot indices farthest first and breaks ties by the lower index. begin() is then the
    // slot to replace, and slots at equal distances stay distinct in the set.
    auto farther = [&slots](int a, int b) {
        if (slots[a].distance != slots[b].distance)
            return slots[a].distance > slots[b].distance;
        return a < b;
    };
    std::set<int, decltype(farther)> byDistance(farther);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const IdentBinRecord& r = records[i];
        if (!r.Usable || !IdentPointQualifies(r, s.LimitXY, s.LimitH))
            continue;
        const long double d = std::hypot(s.Centre.X - r.X, s.Centre.Y - r.Y);
        // A record is tested against the frame when the frame is an active quadrilateral,
        // otherwise against the radius; !(d <= radiusM) also rejects a NaN distance.
        if (quadrilateral ? !InsideQuadrilateral(*s.Frame, r.X, r.Y) : !(d <= radiusM))
            continue;
        // Qualified counts every record that passes, including those that do not keep a slot.
        ++result.Qualified;
        if (static_cast<int>(slots.size()) < kIdentListCapacity) {
            slots.push_back({i, d});
            byDistance.insert(static_cast<int>(slots.size()) - 1);
            continue;
        }
        const int farthest = *byDistance.begin();
        // Only a strictly nearer record replaces the farthest slot, so at equal distance the
        // earlier record stays.
        if (d < slots[farthest].distance) {
            byDistance.erase(byDistance.begin());
            slots[farthest] = {i, d};
            byDistance.insert(farthest);
        }
    }
    // The list follows slot order: first-come records keep their slots, and each replacement takes
    // the slot it evicted.
    for (const Slot& slot : slots)
        result.Points.push_back(EntryOf(records[slot.record], s.Centre));
    ApplyIndicationTicks(result.Points, s.IndicationLimit);

    // The shrink is suggested only when the list overflowed on a circle; for example, radius 10 km
    // and a farthest kept point at 5 432 m (under 7 000) give 5 + 1 = 6 km.
    if (result.Qualified > kIdentListCapacity && !quadrilateral) {
        const int k = FindFarthestListedPoint(result.Points);
        const long double farthest = result.Points[k].Distance;
        if (farthest < 0.7L * radiusM) {
            result.RadiusShrunk = true;
            result.ShrunkRadiusKm = TruncTowardZero(farthest * 0.001L) + 1.0L;
        }
    }
    return result;
}

IdentSelection LoadIdentPointsFromDatabase(const std::string& path, const IdentSearch& search)
{
    int first = 0, last = 0;
    IdentBandWindow(search.Centre.Y, search.RadiusKm, first, last);
    std::vector<IdentBinRecord> records;
    const IdentBinStatus status = ReadIdentBinBandsFile(path, first, last - 1, records);
    // Selection runs on whatever records the read produced, and the read's status is then set on
    // the result.
    IdentSelection result = SelectIdentPoints(records, search);
    result.Status = status;
    return result;
}

void ApplyIndicationTicks(std::vector<IdentPoint>& points, long double indicationLimit)
{
    for (IdentPoint& p : points) {
        p.Tick = IdentPointIndicatedGood(p.Mxy, indicationLimit);
        p.Used = p.Tick;
    }
}

std::string IdentListItemText(int k, const IdentPoint& point)
{
    // Mxy is written as %6.3f; for example, entry 3 named P1 with Mxy 1.5 gives "[3] P1/  1.500
    // cm".
    const std::string mxy = FixedInC(point.Mxy, 6, 3);
    return "[" + std::to_string(k) + "] " + point.Name + "/ " + mxy + " cm";
}

std::string RadiusText(long double km)
{
    // For example, 4 km formats to "  4.000", which is trimmed to "4.000".
    return TrimBlanks(FixedInC(km, 7, 3), " ");
}

} // namespace zx
