#include "localparams/matrix7.h"

#include <cmath>

namespace zx {
namespace {

constexpr int k = 7;

// A pivot this small against the diagonal entry it started from means the
// column is a combination of the columns before it: the points lie on a line
// or coincide.  Genuine local sets keep a ratio of (extent / earth radius)²,
// some 1e−10 for a few hundred metres, far above it.
constexpr long double kSingularRatio = 1e-15L;

} // namespace

bool InvertMatrix7(const Matrix7& n, Matrix7& inverse)
{
    std::array<std::array<long double, 2 * k>, k> a{};
    for (int i = 0; i < k; ++i) {
        for (int j = 0; j < k; ++j)
            a[i][j] = n[i][j];
        a[i][k + i] = 1.0L;
    }
    auto pivotTooSmall = [&](int i) {
        const long double start = std::fabs(n[i][i]);
        return !(std::fabs(a[i][i]) > kSingularRatio * start) || !std::isfinite(a[i][i]);
    };
    for (int i = 0; i < k; ++i) {
        if (a[i][i] == 0.0L) {
            for (int j = i + 1; j < k; ++j) {
                if (a[j][i] != 0.0L) {
                    for (int c = 0; c < 2 * k; ++c)
                        a[i][c] += a[j][c];
                    break;
                }
            }
        }
        if (a[i][i] == 0.0L || pivotTooSmall(i))
            return false;
        for (int j = i + 1; j < k; ++j) {
            const long double f = a[j][i] / a[i][i];
            for (int c = i; c < 2 * k; ++c)
                a[j][c] -= f * a[i][c];
        }
    }
    for (int i = 0; i < k; ++i) {
        const long double d = a[i][i];
        for (int c = i; c < 2 * k; ++c)
            a[i][c] /= d;
    }
    for (int i = k - 1; i >= 1; --i) {
        for (int j = 0; j < i; ++j) {
            const long double f = a[j][i];
            for (int c = i; c < 2 * k; ++c)
                a[j][c] -= f * a[i][c];
        }
    }
    for (int i = 0; i < k; ++i)
        for (int j = 0; j < k; ++j)
            inverse[i][j] = a[i][k + j];
    return true;
}

} // namespace zx
