/*
 * Builds elevation profiles from the SRTM grid, along a straight line between two points or along
 * a route of legs. Both paths reset the profile, reject a zero length or an end outside the grid
 * box, and feed evenly spaced samples to a ProfileBuilder. The builder collects the heights and,
 * in Finish, fills in the statistics, the axis ranges and the default view. The remaining
 * functions check, zoom and caption the axes of a profile already built.
 */
#include "terrain/elevation_profile.h"

#include "core/jtsk_to_wgs84.h"
#include "core/neighbour_services.h"
#include "core/number_text.h"
#include "core/rounding.h"
#include "core/settings.h"
#include "terrain/srtm_grid.h"

#include <cmath>
#include <limits>

namespace zx {
namespace {

// Rounds half to even and prints the value with no decimals.
std::string Whole(long double value) { return FormatFixed(RoundHalfEven(value), 0, 0); }

// Heights and statistics of the samples as they are taken.
class ProfileBuilder {
public:
    explicit ProfileBuilder(Profile& profile) : profile_(profile) {}

    void Sample(long double x, long double y, long double distanceKm)
    {
        // Every sample counts here, even one with no height, while only samples with a height
        // become points.
        ++profile_.SampleCount;
        long double height = 0.0L;
        GetSrtmHeight(true, height, x, y);
        // A height that is 0, negative or NaN counts as no data: the sample is left out of the
        // points, the bounds and the sum.
        if (!(height > 0.0L))
            return;
        minimum_ = std::min(minimum_, height);
        maximum_ = std::max(maximum_, height);
        profile_.LastDistanceKm = std::max(profile_.LastDistanceKm, distanceKm);
        profile_.Points.push_back({distanceKm, height});
        sum_ += height;
    }

    bool Finish(std::string& message)
    {
        Profile& p = profile_;
        // No sample had a height, so the line lies over no grid data.
        if (p.Points.empty()) {
            message = kProfileOutsideGrid;
            return false;
        }
        p.Minimum = minimum_;
        p.Maximum = maximum_;
        p.Average = sum_ / static_cast<long double>(p.Points.size());
        p.Statistics = "Minimální výška : " + Whole(p.Minimum) + " m    " + "Maximální výška : " + Whole(p.Maximum) +
                       " m    " + "Průměrná výška : " + Whole(p.Average) + " m";
        ProfileHeightAxis(p.Minimum, p.Maximum, p.Axes.YMin, p.Axes.YMax);
        p.DistanceFormat = p.LengthKm >= 1.0L ? "#,##0.###" : "#,##0.00";
        p.Axes.XMin = 0.0L;
        // Rounds the last distance up to whole metres: 2.3456 km gives round(2346.1) = 2346, that
        // is 2.346 km.
        p.Axes.XMax = RoundHalfEven(p.LastDistanceKm * 1000.0L + 0.5L) * 0.001L;
        p.Defaults = {0.0L, p.LastDistanceKm, RoundHalfEven(p.Minimum - 1.0L), RoundHalfEven(p.Maximum + 1.0L)};
        return true;
    }

private:
    Profile& profile_;
    // Starting the minimum at the highest possible value, not at a guessed
    // top of the terrain, keeps it right for any grid.
    long double minimum_ = std::numeric_limits<long double>::infinity(), maximum_ = 0.0L, sum_ = 0.0L;
};

bool Fail(Profile& profile, std::string& message, const char* text)
{
    // Clears anything already written, so a failed profile is left empty.
    profile = Profile{};
    message = text;
    return false;
}

} // namespace

bool IsInTerrainGridBox(long double x, long double y)
{
    // The S-JTSK point is projected to WGS84 at the default height and compared with the lat/long
    // box of the SRTM grid.
    const JtskOnWgs84 p = JtskToWgs84(x, y, settings.DefaultHeight);
    const long double latW = p.wgs84Latitude, lonW = p.wgs84Longitude;
    return latW >= kSrtmSouth && latW <= kSrtmNorth && lonW >= kSrtmWest && lonW <= kSrtmEast;
}

void ProfileHeightAxis(long double minimum, long double maximum, long double& axisMin, long double& axisMax)
{
    long double range = maximum - minimum;
    // A flat profile gets a range of 1 m, so the axis still has a span.
    if (range == 0.0L)
        range = 1.0L;
    if (range < 600.0L) {
        // Example: heights from 200 to 500 give a range of 300, so they fill 50.5 % of the axis.
        // The margin is 24.75 % on each side, and the axis runs from round(52.97 − 1) = 52 to
        // round(647.03 + 1) = 648.
        const long double filled = range / 600.0L * 99.0L + 1.0L;  // percent of the axis the heights fill
        const long double margin = (100.0L - filled) * 0.5L;
        axisMin = RoundHalfEven(minimum - range / filled * margin - 1.0L);
        axisMax = RoundHalfEven(range / filled * margin + maximum + 1.0L);
    } else {
        axisMin = RoundHalfEven(minimum - 1.0L);
        axisMax = RoundHalfEven(maximum + 1.0L);
    }
}

bool ComputePointProfile(Profile& profile, std::string& message, long double x1, long double y1, long double x2,
                         long double y2)
{
    profile = Profile{};
    const long double lengthKm = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1)) * 0.001L;
    // The negated test also rejects NaN from bad coordinates.
    if (!(lengthKm > 0.0L))
        return Fail(profile, message, kProfileZeroLength);
    if (!IsInTerrainGridBox(x1, y1) || !IsInTerrainGridBox(x2, y2))
        return Fail(profile, message, kProfileOutsideGrid);
    profile.LengthKm = lengthKm;
    ProfileBuilder builder(profile);
    for (int i = 0; i <= kProfileIntervals; ++i)
        builder.Sample(x1 + i * (x2 - x1) / kProfileIntervals, y1 + i * (y2 - y1) / kProfileIntervals,
                       i * lengthKm / kProfileIntervals);
    if (!builder.Finish(message))
        return Fail(profile, message, kProfileOutsideGrid);
    return true;
}

bool ComputeRouteProfile(Profile& profile, std::string& message, const RouteRecord& route)
{
    profile = Profile{};
    // Points and legs are indexed from 1. Leg[k] is used as the length from point k to point k +
    // 1.
    const int n = std::min<int>(route.Count, kRouteSlots);
    long double lengthM = 0.0L;
    for (int k = 1; k <= n - 1; ++k)
        lengthM += route.Leg[k];
    const long double lengthKm = lengthM * 0.001L;
    if (!(lengthKm > 0.0L))
        return Fail(profile, message, kProfileZeroLength);
    for (int k = 1; k <= n; ++k)
        if (!IsInTerrainGridBox(route.X[k], route.Y[k]))
            return Fail(profile, message, kProfileOutsideGrid);
    profile.IsRoute = true;
    profile.LengthKm = lengthKm;
    ProfileBuilder builder(profile);
    const long double step = lengthKm * 1000.0L / kProfileIntervals;
    long double before = 0.0L;  // metres of the segments before k
    for (int k = 1; k <= n - 1; ++k) {
        const long double leg = route.Leg[k];
        // A segment of no length has no direction and no samples of its own.
        if (!(leg > 0.0L))
            continue;
        // The step along the leg for one sample interval, in coordinate units.
        const long double dx = (route.X[k + 1] - route.X[k]) * step / leg;
        const long double dy = (route.Y[k + 1] - route.Y[k]) * step / leg;
        // Each leg gets sample indices in proportion to its share of the whole length. The first
        // leg starts at 0 and the last ends at kProfileIntervals, so rounding cannot leave the
        // ends unsampled.
        const long long first = k == 1 ? 0 : RoundToInt(before * 0.001L / lengthKm * kProfileIntervals);
        const long long last =
            k == n - 1 ? kProfileIntervals : RoundToInt(leg * 0.001L / lengthKm * kProfileIntervals + first);
        for (long long i = first; i <= last; ++i)
            builder.Sample(route.X[k] + (i - first) * dx, route.Y[k] + (i - first) * dy,
                           i * lengthKm / kProfileIntervals);
        before += leg;
    }
    if (!builder.Finish(message))
        return Fail(profile, message, kProfileOutsideGrid);
    return true;
}

bool CheckProfileAxes(ProfileAxes& axes)
{
    const long double yMin = RoundHalfEven(axes.YMin), yMax = RoundHalfEven(axes.YMax);
    // An empty or inverted range is rejected and the axes are left as they were.
    if (!(yMin < yMax && axes.XMin < axes.XMax))
        return false;
    axes.YMin = yMin;
    axes.YMax = yMax;
    return true;
}

void ZoomAxisRange(long double& a, long double& b, int percent)
{
    // Above 100 % the range narrows: percent 120 on 0..100 gives 20..80, and 80 % gives −20..120.
    // At 150 % both ends meet, and above that they cross.
    const long double d = (b - a) * (percent - 100) * 0.01L;
    a += d;
    b -= d;
}

std::string StandardProfileCaption(bool isRoute, long double x1, long double y1, long double x2, long double y2)
{
    if (isRoute)
        return "Výškový profil pro definovanou trasu";
    // Coordinates are printed as whole units, Y before X.
    const auto f = [](long double v) { return FormatFixed(v, 0, 0); };
    return "Výškový profil pro <Y1= " + f(y1) + " / " + "X1= " + f(x1) + "> ---> " + "<Y2= " + f(y2) + " / " +
           "X2= " + f(x2) + ">";
}

} // namespace zx
