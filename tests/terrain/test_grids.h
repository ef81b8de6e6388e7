#pragma once

// Full-size terrain grids made from formulas, written once per test program
// into a temporary folder: a plane, whose bilinear interpolation is exact, and
// a bowl around a station for the horizon.

#include <cstdint>
#include <string>

namespace zx::test {

// Sample (row, column) of the plane grid: 100 + (row − 1) + 3 (column − 1),
// except the one node kTallRow, kTallColumn, which holds 40,000 m.
inline constexpr int kTallRow = 2000, kTallColumn = 2000;
std::uint16_t PlaneSample(int row, int column);

// The bowl: 300 m at the station, rising with the square of the distance,
// 300 + d² / 2 with d in km on the sphere of 6371 km, up to d = 120 km.
inline constexpr long double kBowlStationLat = 49.8L, kBowlStationLon = 15.5L;
long double BowlHeight(long double distanceKm);

const std::string& PlaneGridPath();
const std::string& BowlGridPath();

} // namespace zx::test
