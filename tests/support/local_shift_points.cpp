/*
 * Builds IdentBinPoint values for the local-shift tests. Their ETRS89 values come from
 * JtskBpvToEtrs89, and for the shifted points B and L are then offset by a small amount that
 * varies across the area. LocalShiftPoints draws 24 positions around the centre from a fixed seed,
 * so every run gets the same points.
 */
#include "tests/support/local_shift_points.h"

#include "core/etrs_jtsk.h"

#include <random>
#include <string>

namespace zx::test {

IdentBinPoint DatabasePoint(const std::string& id, long double x, long double y)
{
    IdentBinPoint p;
    p.id = id;
    IdentBinRecord& r = p.record;
    r.Usable = true;
    r.X = x;
    r.Y = y;
    r.H = 300;
    JtskBpvToEtrs89(r.B, r.L, r.h, x, y, r.H);
    r.DeltaH = 0.05L;
    r.Mxy = 1.0L;
    return p;
}

IdentBinPoint LocalShiftPoint(int i, long double x, long double y, long double mxy)
{
    IdentBinPoint p;
    p.id = "ZB" + std::to_string(100 + i);
    IdentBinRecord& r = p.record;
    r.Usable = true;
    r.X = x;
    r.Y = y;
    r.H = 300 + i;
    JtskBpvToEtrs89(r.B, r.L, r.h, x, y, r.H);
    // A local shift of some centimetres that grows across the area.
    r.B += (0.05L + (x - kLocalShiftCentreX) * 4e-6L) / 111200.0L;
    r.L += (-0.03L + (y - kLocalShiftCentreY) * 3e-6L) / 71700.0L;
    r.DeltaH = 0.05L;
    r.Mxy = mxy;
    return p;
}

std::vector<IdentBinPoint> LocalShiftPoints()
{
    // A fixed seed, so the generated points are identical on every run.
    std::mt19937 random(9);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::vector<IdentBinPoint> points;
    for (int i = 0; i < 24; ++i)
        points.push_back(LocalShiftPoint(i, kLocalShiftCentreX + 2700 * unit(random),
                                         kLocalShiftCentreY + 2700 * unit(random), i % 4 == 3 ? 4.5L : 1.0L + 0.05L * i));
    return points;
}

} // namespace zx::test
