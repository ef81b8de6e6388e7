#pragma once

// The elevation profile: terrain heights from the local grid at 601 sample
// positions along a straight line between two S-JTSK points or along a
// measured route, with the statistics and axis ranges the chart shows.

#include "core/measured_route.h"

#include <string>
#include <vector>

namespace zx {

inline constexpr int kProfileIntervals = 600;

inline constexpr const char* kProfileZeroLength = "Vzdálenost je nulová";
inline constexpr const char* kProfileOutsideGrid = "Profil je mimo rozsah výškových dat";
inline constexpr const char* kProfileAxisOrder = "Maximální hodnota musí být vyšší než minimální";

struct ProfilePoint {
    long double DistanceKm = 0.0L;
    long double Height = 0.0L;
};

struct ProfileAxes {
    long double XMin = 0.0L, XMax = 0.0L;  // km
    long double YMin = 0.0L, YMax = 0.0L;  // m
};

struct Profile {
    bool IsRoute = false;
    long double LengthKm = 0.0L;
    int SampleCount = 0;                // positions sampled, shared route indices twice
    std::vector<ProfilePoint> Points;   // the samples with a height above 0
    long double Minimum = 0.0L, Maximum = 0.0L, Average = 0.0L;
    long double LastDistanceKm = 0.0L;  // of the last sample with a height
    ProfileAxes Axes;                   // as the chart starts
    ProfileAxes Defaults;               // what "Překreslit" falls back to
    std::string DistanceFormat;         // "#,##0.###" from 1 km, else "#,##0.00"
    std::string Statistics;             // the yellow statistics line
};

// On failure message is the text to show (kProfileZeroLength or
// kProfileOutsideGrid) and the profile is empty.  Segments of no length are
// skipped; a profile without any height is outside the height data.
bool ComputePointProfile(Profile& profile, std::string& message, long double x1, long double y1, long double x2,
                         long double y2);
bool ComputeRouteProfile(Profile& profile, std::string& message, const RouteRecord& route);

// The height axis range that leaves the heights the room their range asks for.
void ProfileHeightAxis(long double minimum, long double maximum, long double& axisMin, long double& axisMax);

// The typed axis ranges of "Překreslit": false (message kProfileAxisOrder)
// unless Round(yMin) < Round(yMax) and xMin < xMax; on success the height
// limits come back rounded.
bool CheckProfileAxes(ProfileAxes& axes);

// [a, b] zoomed by percent about its middle (105 narrows, 95 widens).
void ZoomAxisRange(long double& a, long double& b, int percent);

// "Výškový profil pro <Y1= … / X1= …> ---> <Y2= … / X2= …>", or the route title.
std::string StandardProfileCaption(bool isRoute, long double x1, long double y1, long double x2, long double y2);

// Whether an S-JTSK point lies in the box of the terrain grid (WGS84 through
// ETRS89 at the default height).
bool IsInTerrainGridBox(long double x, long double y);

} // namespace zx
