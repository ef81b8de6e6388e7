#include "core/eccentric_atanh.h"

#include "core/ellipsoid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The series against the library's atanh (atan for a prolate ellipsoid) over
// the whole domain |x| ≤ 1, for the ellipsoids of the program and the limit
// the series is carried for.  Both sides round a handful of times, so they
// agree to a few units in the last place, relative to the value.
TEST(EccentricAtanh, SeriesEqualsTheFunctionOverTheWholeDomain)
{
    const struct {
        const char* name;
        long double e2;
    } ellipsoids[] = {
        {"GRS80", zx::kGrs80.e2},
        {"Bessel", zx::kBessel.e2},
        {"Krasovsky", zx::kKrasovsky.e2},
        {"limit", zx::kEccentricAtanhMaxE2},
        {"prolate limit", -zx::kEccentricAtanhMaxE2},
    };
    const long double ulp = std::numeric_limits<long double>::epsilon();
    for (const auto& ellipsoid : ellipsoids) {
        const long double e = std::sqrt(std::fabs(ellipsoid.e2));
        long double worst = 0.0L;
        for (int i = -4000; i <= 4000; ++i) {
            const long double x = i / 4000.0L;
            const long double exact =
                ellipsoid.e2 >= 0.0L ? e * std::atanh(e * x) : -e * std::atan(e * x);
            const long double series = zx::EccentricAtanh(ellipsoid.e2, x);
            if (x == 0.0L) {
                EXPECT_EQ(series, 0.0L);
                continue;
            }
            worst = std::fmax(worst, std::fabs(series - exact) / std::fabs(exact));
        }
        EXPECT_LE(worst, 4.0L * ulp) << ellipsoid.name;
    }
}

} // namespace
