#pragma once

// The height of a point from the contour lines around it: probes of the
// topographic database's contour layer at the point, then every 7 m outward
// in the directions +Y, −Y, −X, +X until a contour is met (at most 350 probes,
// 2,450 m), and an interpolation between the contours found.

#include "terrain/elevation_query.h"

#include <functional>
#include <string>

namespace zx {

inline constexpr long double kContourProbeStep = 7.0L;
inline constexpr int kContourProbeLimit = 350;

struct ContourProbe {
    long double Height = 0.0L;  // 0 = no contour at the probe
    bool Aborted = false;
    // Why the service gave no answer to read (WebFailureText); empty when it
    // answered.  Such a probe finds no contour, and probing goes on.
    std::string Failure;
    // No connection could be made: every later probe would fail alike, so
    // the analysis ends.
    bool NoConnection = false;
};

struct ContourAnalysisResult {
    long double Height = 0.0L;  // 0 = not determinable
    int UncertaintyClass = 0;   // 0 none, else shown as "±1" or "±2"
    bool Aborted = false;
    bool AtPoint = false;       // a contour passes through the point itself
    // Why there is no height: the service could not be reached, or, when no
    // contour was found, the last probe that failed.  Empty otherwise.
    std::string Failure;
};

// One probe at Y, X (S-JTSK); the window passes ProbeZabagedContour.
using ContourProber = std::function<ContourProbe(long double y, long double x)>;
// Progress in percent after each finished direction (33, 56, 79, 100).
using ContourProgress = std::function<void(int percent)>;

// Result and uncertainty class from the four direction results stored in
// point (X0, Y0 and Ends); the class is left as given where the
// interpolation does not set it.
void InterpolateContourHeight(const ElevationQueryPoint& point, long double& result, int& uncertaintyClass);

// The analysis at (Y, X); stores its working values in point.  approximate:
// the first contour met in any direction ends it, with the class 1 when its
// whole part is odd, else 2.
ContourAnalysisResult AnalyseContourHeight(ElevationQueryPoint& point, long double y, long double x,
                                           bool approximate, const ContourProber& probe,
                                           const ContourProgress& progress = {});

} // namespace zx
