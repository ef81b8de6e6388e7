/*
 * Finds the height of a point from the contour lines around it. Control runs from
 * AnalyseContourHeight, which asks the caller's prober at the point and then step by step outward
 * in four directions, storing the start and each direction's end in the caller's
 * ElevationQueryPoint. InterpolateContourHeight then turns the heights found into one height and
 * an uncertainty class. An end with height 0 means no contour was met in that direction.
 */
#include "terrain/contour_analysis.h"

#include <cmath>

namespace zx {

ElevationQuery elevationQuery;

namespace {

// The cast truncates toward zero, so 351.8 gives 351, which is odd, and class 1, while 350.2 gives
// 350 and class 2.
int ClassOfWholePart(long double height) { return (static_cast<long long>(height) % 2 != 0) ? 1 : 2; }

// Interpolation between two contours: from the first, by the start point's
// distance from it along the line to the second.  The two probe ends lie on
// opposite sides of the start, so the span is never 0.
long double Between(long double h1, long double h2, long double atStart, long double at1, long double at2)
{
    // Example: h1 = 300 at 10, h2 = 310 at 30 and the start at 15 give 300 + 10 × 5 / 20 = 302.5.
    return h1 + (h2 - h1) * std::fabs(at1 - atStart) / std::fabs(at2 - at1);
}

} // namespace

void InterpolateContourHeight(const ElevationQueryPoint& point, long double& result, int& uncertaintyClass)
{
    const long double h1 = point.Ends[kPlusY].Height, h2 = point.Ends[kMinusY].Height;
    const long double h3 = point.Ends[kMinusX].Height, h4 = point.Ends[kPlusX].Height;
    // Both interpolations are computed before knowing which ends are missing; the switch uses only
    // the ones whose pair of ends is complete.
    const long double xi = Between(h3, h4, point.X0, point.Ends[kMinusX].X, point.Ends[kPlusX].X);
    const long double yi = Between(h1, h2, point.Y0, point.Ends[kPlusY].Y, point.Ends[kMinusY].Y);
    // The count of directions in which no contour was met.
    const int missing = (h1 == 0) + (h2 == 0) + (h3 == 0) + (h4 == 0);
    result = 0.0L;
    switch (missing) {
    case 4:
        return;
    case 3: {
        // Three heights are 0, so the sum is the one contour found.
        result = h1 + h2 + h3 + h4;
        uncertaintyClass = ClassOfWholePart(result);
        return;
    }
    case 2:
        uncertaintyClass = 1;
        if (h1 == 0 && h2 == 0)
            result = xi;
        else if (h3 == 0 && h4 == 0)
            result = yi;
        else
            result = (h1 + h2 + h3 + h4) / 2.0L;
        return;
    case 1:
        uncertaintyClass = 1;
        // A missing Y end leaves only the X pair complete, and the reverse.
        result = (h1 == 0 || h2 == 0) ? xi : yi;
        return;
    default:
        if (h1 == h2 && h2 == h3 && h3 == h4) {
            result = h1;
            uncertaintyClass = 1;
        } else if (h1 == h2) {
            result = xi;
        } else if (h3 == h4) {
            result = yi;
        } else {
            result = (xi + yi) / 2.0L;
        }
    }
}

ContourAnalysisResult AnalyseContourHeight(ElevationQueryPoint& point, long double y, long double x,
                                           bool approximate, const ContourProber& probe,
                                           const ContourProgress& progress)
{
    ContourAnalysisResult out;
    point.X0 = x;
    point.Y0 = y;
    // Clearing the ends matters: a direction that returns early would otherwise keep the ends of
    // an earlier analysis.
    point.Ends = {};
    // A probe that failed finds no contour there, and probing goes on; only
    // its reason is kept, to tell why no height was found.
    std::string lastFailure;
    // Returns true when the analysis must stop: on abort, or when no connection could be made,
    // which stores the failure text.
    const auto ends = [&out, &lastFailure](const ContourProbe& found) {
        if (found.Aborted) {
            out.Aborted = true;
            return true;
        }
        if (found.NoConnection) {
            out.Failure = found.Failure;
            return true;
        }
        if (!found.Failure.empty())
            lastFailure = found.Failure;
        return false;
    };
    const ContourProbe here = probe(y, x);
    if (ends(here))
        return out;
    if (here.Height != 0.0L) {
        out.Height = point.ResultHeight = here.Height;
        out.AtPoint = true;
        return out;
    }
    static constexpr int kPercentAfter[4] = {33, 56, 79, 100};
    // Direction 0 goes +Y, 1 goes −Y, 2 goes −X and 3 goes +X. Each is written to Ends[direction].
    static constexpr long double kDy[4] = {1, -1, 0, 0};
    static constexpr long double kDx[4] = {0, 0, -1, 1};
    for (int direction = 0; direction < 4; ++direction) {
        ContourProbeEnd& end = point.Ends[direction];
        for (int k = 1; k <= kContourProbeLimit; ++k) {
            const long double py = y + kDy[direction] * k * kContourProbeStep;
            const long double px = x + kDx[direction] * k * kContourProbeStep;
            const ContourProbe found = probe(py, px);
            if (ends(found))
                return out;
            if (found.Height != 0.0L && approximate) {
                out.Height = point.ResultHeight = found.Height;
                out.UncertaintyClass = ClassOfWholePart(found.Height);
                return out;
            }
            // The end is stored at the first contour, or at the last probe with height 0 when none
            // is met, so every direction gets an end.
            if (found.Height != 0.0L || k == kContourProbeLimit) {
                end = {px, py, found.Height};
                break;
            }
        }
        if (progress)
            progress(kPercentAfter[direction]);
    }
    InterpolateContourHeight(point, out.Height, out.UncertaintyClass);
    point.ResultHeight = out.Height;
    if (out.Height == 0.0L)
        out.Failure = lastFailure;
    return out;
}

} // namespace zx
