#pragma once

// Identical points for the computation tests: S-JTSK points around a centre
// with ETRS89 positions from the program's standard conversion, optionally
// moved by a smooth local distortion, as the national point field shows them.

#include "core/etrs_jtsk.h"
#include "localparams/ident_points.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace zx::test {

inline constexpr long double kFixtureCentreX = 1045000.0L;
inline constexpr long double kFixtureCentreY = 740000.0L;

// Shift of the ETRS89 position in metres (north, east) at an S-JTSK point.
using Distortion = std::function<void(long double x, long double y, long double& north, long double& east)>;

inline std::vector<IdentPoint> IdentFixture(int n, long double spanKm, const Distortion& distortion = {},
                                            unsigned seed = 5)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(-0.5, 0.5);
    std::vector<IdentPoint> points;
    for (int i = 0; i < n; ++i) {
        IdentPoint p;
        p.Name = "P" + std::to_string(1000 + i);
        p.X = kFixtureCentreX + unit(random) * spanKm * 1000.0L;
        p.Y = kFixtureCentreY + unit(random) * spanKm * 1000.0L;
        p.H = 300.0L + (unit(random) + 0.5) * 300.0L;
        JtskBpvToEtrs89(p.B, p.L, p.h, p.X, p.Y, p.H);
        if (distortion) {
            long double north = 0, east = 0;
            distortion(p.X, p.Y, north, east);
            p.B += north / 111200.0L;
            p.L += east / 71700.0L;
        }
        p.Mxy = (unit(random) + 0.5) * 5.0L;
        p.Tick = true;
        DeriveIdentPointValues(p, kFixtureCentreX, kFixtureCentreY);
        points.push_back(p);
    }
    return points;
}

} // namespace zx::test
