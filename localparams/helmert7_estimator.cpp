/*
 * Estimates the seven parameters of a three-dimensional similarity transformation by repeated
 * linearised least squares, and applies them to points. Each pass rebuilds R = R3·R2·R1 and its
 * three angle derivatives at the current parameters. It forms one design row and misclosure per
 * coordinate, solves the normal equations through InvertMatrix7 and adds the corrections.
 * TransformHelmert7 uses the same rotation builder, so the final residuals match the model the
 * passes linearised.
 */
#include "localparams/helmert7_estimator.h"

#include "localparams/matrix7.h"

#include <cmath>

namespace zx {
namespace {

using Matrix3 = std::array<std::array<long double, 3>, 3>;

Matrix3 Multiply(const Matrix3& a, const Matrix3& b)
{
    Matrix3 c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int l = 0; l < 3; ++l)
                c[i][j] += a[i][l] * b[l][j];
    return c;
}

// R1, R2, R3 of one angle and their derivatives by that angle.
Matrix3 R1(long double a) { return {{{1, 0, 0}, {0, std::cos(a), std::sin(a)}, {0, -std::sin(a), std::cos(a)}}}; }
Matrix3 R2(long double b) { return {{{std::cos(b), 0, -std::sin(b)}, {0, 1, 0}, {std::sin(b), 0, std::cos(b)}}}; }
Matrix3 R3(long double c) { return {{{std::cos(c), std::sin(c), 0}, {-std::sin(c), std::cos(c), 0}, {0, 0, 1}}}; }
Matrix3 DR1(long double a) { return {{{0, 0, 0}, {0, -std::sin(a), std::cos(a)}, {0, -std::cos(a), -std::sin(a)}}}; }
Matrix3 DR2(long double b) { return {{{-std::sin(b), 0, -std::cos(b)}, {0, 0, 0}, {std::cos(b), 0, -std::sin(b)}}}; }
Matrix3 DR3(long double c) { return {{{-std::sin(c), std::cos(c), 0}, {-std::cos(c), -std::sin(c), 0}, {0, 0, 0}}}; }

Xyz Apply(const Matrix3& r, const Xyz& s)
{
    return {r[0][0] * s.x + r[0][1] * s.y + r[0][2] * s.z, r[1][0] * s.x + r[1][1] * s.y + r[1][2] * s.z,
            r[2][0] * s.x + r[2][1] * s.y + r[2][2] * s.z};
}

struct Rotations {
    Matrix3 r, dex, dey, dez;
};

// Each partial differentiates only the factor holding its own angle (product rule), e.g. ∂R/∂ex =
// R3·R2·DR1.
Rotations RotationsAt(const Helmert7Params& p)
{
    const Matrix3 r1 = R1(p[3]), r2 = R2(p[4]), r3 = R3(p[5]);
    return {Multiply(r3, Multiply(r2, r1)), Multiply(r3, Multiply(r2, DR1(p[3]))),
            Multiply(r3, Multiply(DR2(p[4]), r1)), Multiply(DR3(p[5]), Multiply(r2, r1))};
}

// One row of the design matrix and its misclosure.
struct Row {
    std::array<long double, 7> j;
    long double w;
};

} // namespace

Xyz TransformHelmert7(const Helmert7Params& p, const Xyz& source)
{
    const Xyz rs = Apply(RotationsAt(p).r, source);
    return {p[0] + p[6] * rs.x, p[1] + p[6] * rs.y, p[2] + p[6] * rs.z};
}

Helmert7Outcome EstimateHelmert7(std::span<const Xyz> source, std::span<const Xyz> target, Helmert7Estimate& estimate,
                                 const std::function<void()>& afterPass)
{
    const int n = static_cast<int>(source.size());
    if (source.size() != target.size() || n < kHelmertMinPoints || n > kHelmertMaxPoints)
        return Helmert7Outcome::BadPointCount;
    // Reset so every estimation starts from zero translation, zero rotation and scale 1, whatever
    // the caller passed in.
    estimate = Helmert7Estimate{};
    Helmert7Params& p = estimate.Params;
    // Three rows per point in x, y, z order: point i occupies rows 3i to 3i+2.
    std::vector<Row> rows(3 * static_cast<std::size_t>(n));

    for (;;) {
        const Rotations rot = RotationsAt(p);
        for (int i = 0; i < n; ++i) {
            const Xyz& s = source[i];
            const Xyz rs = Apply(rot.r, s), dx = Apply(rot.dex, s), dy = Apply(rot.dey, s), dz = Apply(rot.dez, s);
            const long double rsv[3] = {rs.x, rs.y, rs.z};
            const long double dxv[3] = {dx.x, dx.y, dx.z}, dyv[3] = {dy.x, dy.y, dy.z}, dzv[3] = {dz.x, dz.y, dz.z};
            const long double tv[3] = {target[i].x, target[i].y, target[i].z};
            const long double shift[3] = {p[0], p[1], p[2]};
            for (int c = 0; c < 3; ++c) {
                Row& row = rows[3 * static_cast<std::size_t>(i) + c];
                // Partials of coordinate c of T + m·R·s: 1 for its own translation, m times the
                // derivative rotation applied to s for each angle, and R·s for the scale.
                row.j = {c == 0 ? 1.0L : 0.0L, c == 1 ? 1.0L : 0.0L, c == 2 ? 1.0L : 0.0L,
                         p[6] * dxv[c], p[6] * dyv[c], p[6] * dzv[c], rsv[c]};
                // Misclosure is the observed target minus the model at the current parameters.
                row.w = tv[c] - (shift[c] + p[6] * rsv[c]);
            }
        }
        Matrix7 normal{};
        std::array<long double, 7> jtw{};
        for (const Row& row : rows)
            for (int a = 0; a < 7; ++a) {
                jtw[a] += row.j[a] * row.w;
                for (int b = 0; b < 7; ++b)
                    normal[a][b] += row.j[a] * row.j[b];
            }
        Matrix7 inverse;
        if (!InvertMatrix7(normal, inverse))
            return Helmert7Outcome::Singular;
        std::array<long double, 7> x{};
        for (int a = 0; a < 7; ++a)
            for (int b = 0; b < 7; ++b)
                x[a] += inverse[a][b] * jtw[b];

        // Residuals of the linearised system, v = J·x − w, summed as squares.
        long double omega = 0.0L;
        for (const Row& row : rows) {
            long double v = -row.w;
            for (int a = 0; a < 7; ++a)
                v += row.j[a] * x[a];
            omega += v * v;
        }
        // Three points give 9 observations and 9 − 7 = 2 degrees of freedom; kHelmertMinPoints
        // keeps this divisor positive.
        const long double m0Squared = omega / (3 * n - 7);
        // Overwritten on every pass, so the standard deviations left are those of the last pass's
        // normal matrix.
        for (int a = 0; a < 7; ++a)
            estimate.Sigmas[a] = std::sqrt(m0Squared * inverse[a][a]);

        // The stop test uses the root mean square of this pass's corrections, not of the
        // parameters themselves.
        const long double rmsShift = std::sqrt((x[0] * x[0] + x[1] * x[1] + x[2] * x[2]) / 3);
        const long double rmsRotation = std::sqrt((x[3] * x[3] + x[4] * x[4] + x[5] * x[5]) / 3);
        ++estimate.HelmertPassCount;
        for (int a = 0; a < 7; ++a)
            p[a] += x[a];
        // The callback runs before the finiteness test, so it also sees a pass that ends in
        // Singular.
        if (afterPass)
            afterPass();
        if (!std::isfinite(rmsShift) || !std::isfinite(rmsRotation))
            return Helmert7Outcome::Singular;
        if ((rmsShift < 1e-10L && rmsRotation < 1e-13L) || estimate.HelmertPassCount >= kHelmertMaxPasses)
            break;
    }
    // Residuals use the final parameters, after the last correction was added.
    estimate.Residuals.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const Xyz f = TransformHelmert7(p, source[i]);
        estimate.Residuals[i] = {target[i].x - f.x, target[i].y - f.y, target[i].z - f.z};
    }
    return Helmert7Outcome::Estimated;
}

} // namespace zx
