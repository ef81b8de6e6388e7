/*
 * Builds the two formula grids as full-size height files in one temporary folder and hands out
 * their paths. Each path getter keeps its path in a function-local static, so its file is written
 * on the first call only and every later call returns the same path.
 */
#include "core/ellipsoid.h"
#include "tests/terrain/test_grids.h"

#include "terrain/srtm_grid.h"
#include "tests/support/temp_dir.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace zx::test {
namespace {

// A function-local static, so both grids share one folder, made on first use.
TempDir& Folder()
{
    static TempDir folder;
    return folder;
}

std::string WriteGrid(const std::string& name, const std::function<std::uint16_t(int, int)>& sample)
{
    // Samples go row by row from row 1, column 1, two bytes each with the low byte first, so
    // 40,000 (0x9C40) is written as 0x40, 0x9C.
    std::vector<unsigned char> bytes(static_cast<std::size_t>(kSrtmFileBytes));
    std::size_t at = 0;
    for (int r = 1; r <= kSrtmRows; ++r)
        for (int c = 1; c <= kSrtmColumns; ++c) {
            const std::uint16_t v = sample(r, c);
            bytes[at++] = static_cast<unsigned char>(v & 0xff);
            bytes[at++] = static_cast<unsigned char>(v >> 8);
        }
    const std::string path = Folder().file(name).string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return path;
}

} // namespace

std::uint16_t PlaneSample(int row, int column)
{
    if (row == kTallRow && column == kTallColumn)
        return 40000;
    // One metre per row and three per column: row 2, column 3 gives 100 + 1 + 6 = 107.
    return static_cast<std::uint16_t>(100 + (row - 1) + 3 * (column - 1));
}

long double BowlHeight(long double distanceKm)
{
    // Beyond 120 km the height stays at 300 + 7200 = 7500 m; at 10 km it is 350 m.
    const long double d = std::min(distanceKm, 120.0L);
    return 300.0L + d * d / 2.0L;
}

const std::string& PlaneGridPath()
{
    static const std::string path = WriteGrid("plane.bin", PlaneSample);
    return path;
}

const std::string& BowlGridPath()
{
    static const std::string path = WriteGrid("bowl.bin", [](int row, int column) {
        constexpr double kRad = static_cast<double>(kDegToRad);
        // Row 1 lies at 51.2° north and column 1 at 12.0° east, each further row or column 1/1200°
        // south or east; the distance is the haversine formula, rounded to whole metres.
        const double lat = (51.2 - (row - 1) / 1200.0) * kRad, lon = (12.0 + (column - 1) / 1200.0) * kRad;
        const double lat0 = static_cast<double>(kBowlStationLat) * kRad;
        const double lon0 = static_cast<double>(kBowlStationLon) * kRad;
        const double a = std::pow(std::sin((lat - lat0) / 2), 2) +
                         std::cos(lat) * std::cos(lat0) * std::pow(std::sin((lon - lon0) / 2), 2);
        const double d = 2 * 6371.0 * std::asin(std::sqrt(a));
        return static_cast<std::uint16_t>(std::lround(static_cast<double>(BowlHeight(d))));
    });
    return path;
}

} // namespace zx::test
