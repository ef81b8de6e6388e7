#pragma once

// Iterated least-squares estimation of a three-dimensional similarity
// transformation (three translations, three rotations, one scale factor)
// carrying geocentric points of one system onto their identical points in
// another.  Model, with the full rotation matrix (coordinate-frame rotations):
//
//   F(s) = T + m · R3(ez) · R2(ey) · R1(ex) · s
//
// Gauss–Newton on the linearised model with every coordinate an uncorrelated
// observation of unit weight, so the normal matrix is JᵀJ.  Passes stop when
// the translation corrections fall below 1e−10 m and the rotation corrections
// below 1e−13 rad (root mean square of the three), or after 1001 passes.

#include "localparams/xyz.h"

#include <array>
#include <functional>
#include <span>
#include <vector>

namespace zx {

// Points of one estimation.
inline constexpr int kHelmertMinPoints = 3;
inline constexpr int kHelmertMaxPoints = 200;
inline constexpr int kHelmertMaxPasses = 1001;

// Tx, Ty, Tz (m), ex, ey, ez (rad), m (scale factor); the same layout carries
// the standard deviations.
using Helmert7Params = std::array<long double, 7>;

struct Helmert7Estimate {
    Helmert7Params Params{0, 0, 0, 0, 0, 0, 1};
    Helmert7Params Sigmas{};
    std::vector<Xyz> Residuals;  // target minus transformed source, per point
    int HelmertPassCount = 0;
};

enum class Helmert7Outcome {
    Estimated,
    Singular,        // the points do not fix the seven parameters (on a line, coincident)
    BadPointCount,   // fewer than 3 or more than 200 points, or unequal lists
};

// The transformed point with the full rotation matrix.
Xyz TransformHelmert7(const Helmert7Params& params, const Xyz& source);

// afterPass runs after every pass (the caller's progress display).  With any
// outcome but Estimated, `estimate` holds nothing usable.
Helmert7Outcome EstimateHelmert7(std::span<const Xyz> source, std::span<const Xyz> target, Helmert7Estimate& estimate,
                                 const std::function<void()>& afterPass = {});

} // namespace zx
