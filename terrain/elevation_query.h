#pragma once

// The point handed to the elevation analysis and the contour analysis's
// working values.  One program-wide instance; a test resets it by assigning
// ElevationQuery{}.

#include <array>

namespace zx {

// The probe directions of the contour analysis, in the order they are probed.
enum ContourDirection { kPlusY = 0, kMinusY = 1, kMinusX = 2, kPlusX = 3 };

struct ContourProbeEnd {
    long double X = 0.0L, Y = 0.0L;  // where probing stopped
    long double Height = 0.0L;       // the contour found there; 0 = none
    bool operator==(const ContourProbeEnd&) const = default;
};

struct ElevationQueryPoint {
    long double X = 0.0L, Y = 0.0L;      // S-JTSK metres, written by the caller
    long double ResultHeight = 0.0L;     // of the contour analysis
    long double X0 = 0.0L, Y0 = 0.0L;    // start of the contour analysis
    std::array<ContourProbeEnd, 4> Ends{};  // by ContourDirection
    bool operator==(const ElevationQueryPoint&) const = default;
};

struct ElevationQuery {
    ElevationQueryPoint Point;
    // False asks the elevation analysis window to show its point anew at its
    // next activation; the callers clear it before they show the window.
    bool ElevAnalysisReady = false;
    bool operator==(const ElevationQuery&) const = default;
};

extern ElevationQuery elevationQuery;

} // namespace zx
