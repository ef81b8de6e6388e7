#pragma once

// Height differences between the two realisations of the European vertical
// reference system at an S-JTSK point, by inverse-distance weighting of the
// built-in table of points.

#include "core/models/model_tables.h"

#include <array>
#include <span>

namespace zx {

// Table points within this distance (metres) of the point take part.
inline constexpr long double kEvrsReachMetres = 20000;
// At most this many of them, the first in table order.
inline constexpr int kEvrsMaxPoints = 100;

struct EvrsPoint {
    long double X;
    long double Y;
    long double D;
};

struct EvrsWorkList {
    std::array<EvrsPoint, kEvrsMaxPoints> points{};
    int count = 0;
};

// The table points within reach of S-JTSK X, Y (metres), in table order;
// `table` defaults to the built-in one.
EvrsWorkList CollectEvrsPoints(long double X, long double Y,
                               std::span<const models::EvrsRecord> table = models::EvrsRecords());

// D = the EVRS height difference in metres at S-JTSK X, Y (metres): the
// difference of a table point the point lies on, else the mean of the points
// within reach weighted by 1/distance^2; 0 when none is within reach.
void EvrsDifferenceAt(long double& D, long double X, long double Y,
                      std::span<const models::EvrsRecord> table = models::EvrsRecords());

} // namespace zx
