/*
 * Computes and redraws the horizon panorama. ReadHorizonHeights samples terrain on rings from the
 * end distance inward and stores heights with their ratios above the lowered eye.
 * ComputeHorizonRows turns those ratios into picture rows between the table's ratio bounds, and
 * RedrawHorizonFromTable reuses stored heights while the view stays inside them. The drawing
 * helpers then select a ring's points inside the azimuth window, close each run of heights into an
 * outline down to the horizon row, and supply ring colours and the azimuth scale. MinRatio and
 * MaxRatio are shared state that each ratio pass resets and widens before rows are computed.
 */
#include "terrain/horizon.h"

#include "core/azimuth.h"
#include "core/cubic_spline.h"
#include "core/jtsk_to_wgs84.h"
#include "core/neighbour_services.h"
#include "core/rounding.h"
#include "core/settings.h"

#include <algorithm>
#include <cmath>

namespace zx {
namespace {

void SetRatios(HorizonEntry& e, const HorizonView& view)
{
    // The ratio is the height above the eye (altitude minus lower-by) per metre of distance. For
    // example, a 650 m point 2 km away with eye 450 m and lower 0 gives 200 / 2000 = 0.1.
    // PositiveRatio clamps points below the eye to 0.
    const long double above = e.Height - (view.EyeAltitude - view.LowerBy);
    e.Ratio = above / (e.Distance * 1000.0L);
    e.PositiveRatio = std::max(above, 0.0L) / (e.Distance * 1000.0L);
}

void WidenBounds(HorizonTable& table, const HorizonEntry& e)
{
    // Entries without data leave the bounds alone, so the bounds span only real terrain, measured
    // by PositiveRatio.
    if (e.Height == 0.0L)
        return;
    table.MinRatio = std::min(table.MinRatio, e.PositiveRatio);
    table.MaxRatio = std::max(table.MaxRatio, e.PositiveRatio);
}

void ResetBounds(HorizonTable& table)
{
    // The bounds start inverted so the first entry with a height sets both. If no entry has a
    // height they stay inverted, the span is negative, and every row falls on the horizon line.
    table.MinRatio = 100000.0L;
    table.MaxRatio = -100000.0L;
}

} // namespace

int ProgressPercent(long double step, long double steps)
{
    // A step count of 0 or less, or NaN, counts as done.
    if (!(steps > 0.0L))
        return 100;
    return static_cast<int>(RoundToInt(step / steps * 100.0L));
}

bool ReadHorizonHeights(HorizonTable& table, long double x, long double y, const HorizonView& view,
                        const HorizonRingProgress& afterRing)
{
    const JtskOnWgs84 station = JtskToWgs84(x, y, settings.DefaultHeight);
    const long double lat = station.wgs84Latitude, lon = station.wgs84Longitude;

    // Reading into a fresh table leaves the caller's table intact when afterRing stops the
    // reading; only the station coordinates are carried over.
    HorizonTable fresh;
    fresh.StationX = table.StationX;
    fresh.StationY = table.StationY;
    // There is one ring per half kilometre, both ends included, up to kHorizonMaxRings; for
    // example, 20 to 60 km gives 40 · 2 + 1 = 81 rings.
    const int rings = std::min(kHorizonMaxRings, static_cast<int>(RoundToInt((view.EndKm - view.StartKm) * 2.0L)) + 1);
    fresh.Rings.resize(rings);
    for (int k = 1; k <= rings; ++k) {
        const long double d = view.EndKm - (k - 1) * kHorizonRingStepKm;
        HorizonRing& ring = fresh.Ring(k);
        for (int i = 0; i < kHorizonAzimuths; ++i) {
            HorizonEntry& e = ring[i];
            // Entry i holds azimuth i / 2 degrees, which lets RingPointList find a half-degree
            // entry at index 2 · degree + half.
            e.Azimuth = i * 0.5L;
            e.Distance = d;
            long double latP = 0.0L, lonP = 0.0L;
            SphereDestination(latP, lonP, lat, lon, d, e.Azimuth);
            GetSrtmHeight(false, e.Height, latP, lonP);
            SetRatios(e, view);
            WidenBounds(fresh, e);
        }
        // For example, ring 40 of a 20 to 60 km view reports 40 / 80 = 50 %.
        if (afterRing && !afterRing(k, ProgressPercent(k, 2.0L * (view.EndKm - view.StartKm))))
            return false;
    }
    fresh.StartKm = view.StartKm;
    fresh.EndKm = view.EndKm;
    fresh.FirstRing = 1;
    fresh.LastRing = rings;
    table = std::move(fresh);
    return true;
}

void ComputeHorizonRows(HorizonTable& table, const HorizonView& view)
{
    const long double span = table.MaxRatio - table.MinRatio;
    // Rows rise from the horizon row h0 by at most band rows, with MinRatio at h0; for example, h0
    // 300, band 100 and a ratio halfway between the bounds give row 250.
    const long double h0 = view.HorizonRow, band = view.HorizonRow - view.TopRow();
    for (int k = table.FirstRing; k <= table.LastRing; ++k)
        for (int i = 0; i < kHorizonAzimuths; ++i) {
            HorizonEntry& e = table.Ring(k)[i];
            if (e.Height == 0.0L || !(span > 0.0L)) {
                e.PositiveRow = e.RatioRow = view.HorizonRow;
                continue;
            }
            e.PositiveRow = static_cast<std::int32_t>(
                RoundToInt(h0 - (e.PositiveRatio - table.MinRatio) / span * band));
            // RatioRow uses the signed ratio scaled by ZFactor · 0.7, so terrain below the eye
            // falls under the horizon line and the rise is not limited to the band.
            e.RatioRow = static_cast<std::int32_t>(RoundToInt(
                h0 - (e.Ratio - table.MinRatio) / span * band * view.ZFactor * kHorizonVerticalFactor));
        }
}

void RecomputeHorizonRatios(HorizonTable& table, const HorizonView& view)
{
    ResetBounds(table);
    for (int k = table.FirstRing; k <= table.LastRing; ++k)
        for (int i = 0; i < kHorizonAzimuths; ++i) {
            HorizonEntry& e = table.Ring(k)[i];
            // Only the rings to draw are walked, so the bounds fit that subset; entries without a
            // height keep their old ratios.
            if (e.Height == 0.0L)
                continue;
            SetRatios(e, view);
            WidenBounds(table, e);
        }
    ComputeHorizonRows(table, view);
}

bool RedrawHorizonFromTable(HorizonTable& table, const HorizonView& view)
{
    if (table.RingCount() == 0 || view.StartKm < table.StartKm || view.EndKm > table.EndKm)
        return false;
    // Ring numbers follow from the distance below EndKm; for example, a 20 to 60 km table and a 30
    // to 50 km view give rings (60 − 50) · 2 + 1 = 21 through 61.
    table.FirstRing = static_cast<int>(RoundToInt((table.EndKm - view.EndKm) * 2.0L)) + 1;
    table.LastRing = static_cast<int>(RoundToInt((table.EndKm - view.StartKm) * 2.0L)) + 1;
    RecomputeHorizonRatios(table, view);
    return true;
}

AzimuthWindow HorizonAzimuthWindow(long double centre, int halfField)
{
    // The left edge is wrapped into 0 to 360 and the right edge kept above it; for example, centre
    // 10 and half field 45 give left 325 and right 415.
    AzimuthWindow w{centre - halfField, centre + halfField};
    if (w.Left < 0.0L)
        w.Left += 360.0L;
    if (w.Right > 360.0L)
        w.Right -= 360.0L;
    if (w.Right < w.Left)
        w.Right += 360.0L;
    return w;
}

std::vector<PanoramaPoint> RingPointList(const HorizonRing& ring, const AzimuthWindow& window)
{
    std::vector<PanoramaPoint> points;
    const long double width = window.Right - window.Left;
    if (!(width > 0.0L))
        return points;
    // Whole degrees from left to right are walked, with those past 359 taken modulo 360, and each
    // contributes its two half-degree entries. An entry below Left is shifted by 360 to compare
    // with the unwrapped window.
    for (long long a = RoundToInt(window.Left); a <= RoundToInt(window.Right); ++a) {
        const long long whole = a > 359 ? a - 360 : a;
        for (int half = 0; half < 2; ++half) {
            const HorizonEntry& e = ring.at(static_cast<std::size_t>(2 * whole + half));
            long double azimuth = e.Azimuth;
            if (azimuth < window.Left)
                azimuth += 360.0L;
            if (azimuth > window.Right)
                continue;
            // x spreads the window width over columns 0 to 799; for example, with Left 325 and
            // width 90, azimuth 20 (that is, 380) gives 55 · 799 / 90 ≈ 488.3, so column 488.
            const int x = static_cast<int>(RoundToInt((azimuth - window.Left) * (kPanoramaWidth - 1) / width));
            points.push_back({x, e.RatioRow, e.Height});
        }
    }
    return points;
}

std::vector<std::vector<std::array<int, 2>>> RingOutlines(const std::vector<PanoramaPoint>& points, int horizonRow)
{
    std::vector<std::vector<std::array<int, 2>>> outlines;
    std::size_t i = 0;
    // Points without a height split the list into runs; each run becomes one outline, and the scan
    // resumes after it.
    while (i < points.size()) {
        if (points[i].Height == 0.0L) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < points.size() && points[end].Height != 0.0L)
            ++end;
        const PanoramaPoint& first = points[i];
        const PanoramaPoint& last = points[end - 1];
        std::vector<std::array<int, 2>> shape;
        const std::size_t count = end - i;
        if (count == 1) {
            shape = {{first.X, first.Row}, {first.X, horizonRow}};
        } else if (count == 2) {
            shape = {{first.X, first.Row}, {last.X, last.Row}, {last.X, horizonRow}, {first.X, horizonRow}};
        } else {
            // Three or more points are joined by a cubic spline through their (x, row) pairs,
            // sampled at every column from the first x to the last; the flag argument is true only
            // for the first sample.
            std::vector<double> xs, ys;
            for (std::size_t j = i; j < end; ++j) {
                xs.push_back(points[j].X);
                ys.push_back(points[j].Row);
            }
            const int n = static_cast<int>(count) - 1;
            for (int x = first.X; x <= last.X; ++x) {
                int code = 0;
                const long double v = CubicSplineValue(n, xs, ys, code, x == first.X, x);
                shape.push_back({x, static_cast<int>(RoundToInt(v))});
            }
            shape.push_back({last.X, horizonRow});
            shape.push_back({first.X, horizonRow});
        }
        outlines.push_back(std::move(shape));
        i = end;
    }
    return outlines;
}

RingRgb HorizonRingColour(int scheme, long double ringKm, long double startKm, RingRgb userColour)
{
    // The shade grows with ring distance; for example, a 40 km ring with start 20 gives (40 − 20)
    // · 2 + 40 + 50 = 130, capped at 255 for green and 220 for grey.
    const int v = static_cast<int>(RoundToInt((ringKm - startKm) * 2.0L + ringKm)) + 50;
    switch (scheme) {
    case kUserColour:
        return userColour;
    case kPlainGrey:
        return {128, 128, 128};
    case kGreenShades:
        return {8, std::min(v, 255), 18};
    default: {
        const int grey = std::min(v, 220);
        return {grey, grey, grey};
    }
    }
}

std::vector<AzimuthTick> AzimuthScale(long double centre, int halfField)
{
    std::vector<AzimuthTick> ticks;
    // This gives 21 ticks, 38 pixels apart. Each azimuth is the field's left edge plus x's share
    // of the whole field, wrapped once; for example, centre 0 and half field 45 give −43, which
    // becomes 317, at x 20 and 0 at x 400.
    for (int x = 20; x <= 780; x += 38) {
        long long az = RoundToInt(2.0L * halfField / kPanoramaWidth * x + (centre - halfField));
        if (az < 0)
            az += 360;
        if (az > 360)
            az -= 360;
        AzimuthTick tick{x, static_cast<int>(az), {}};
        if (x == 20 || x == 400 || x == 780)
            tick.Compass = CompassName(static_cast<long double>(az));
        ticks.push_back(tick);
    }
    return ticks;
}

std::string CleanAzimuthText(const std::string& text)
{
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    // Leading zeros aside, more than three digits is above 359 anyway.
    const auto first = digits.find_first_not_of('0');
    // Checking the length first means stoi only sees at most three significant digits.
    if (first != std::string::npos && digits.size() - first > 3)
        return "359";
    // Text without digits gives an empty string, not "0".
    if (!digits.empty() && std::stoi(digits) > 359)
        return "359";
    return digits;
}

} // namespace zx
