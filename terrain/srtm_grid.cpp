/*
 * Reads terrain heights from the grid file one point at a time, without loading the grid.
 * AccessSrtmGrid has three modes on a caller-owned SrtmGridFile: open the file named by
 * environment.SrtmFilePath, close it, or look up one height. A look-up needs an earlier open; on a
 * closed file the reads fail and the height is 0. A look-up finds the cell holding the point,
 * reads its four corner samples with positioned reads and blends them with InterpolateSrtmCell.
 * SrtmGridHeight wraps open, look-up and close for one point, and InstallSrtmGridReader publishes
 * it through services.
 */
#include "terrain/srtm_grid.h"

#include "core/ellipsoid.h"
#include "core/etrs_jtsk.h"
#include "core/neighbour_services.h"
#include "core/settings.h"

#include <cmath>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace zx {

long double SrtmIndexFactor()
{
    // Computed once, on the first call; 2000 only gives the direction, so the result is the next
    // representable long double above 1200.
    static const long double factor = std::nextafter(1200.0L, 2000.0L);
    return factor;
}

bool IsCompleteSrtmGrid(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    const auto size = std::filesystem::file_size(path, error);
    // A failed size query sets error, so the size comparison is never reached with a bogus size.
    return !error && size == static_cast<std::uintmax_t>(kSrtmFileBytes);
}

SrtmGridFile::~SrtmGridFile() { Close(); }

bool SrtmGridFile::Open(const std::string& path)
{
    // Any earlier descriptor is closed first, so reopening does not leak it.
    Close();
    if (path.empty())
        return false;
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    return fd_ >= 0;
}

void SrtmGridFile::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    // Resetting to -1 makes a second Close, and the destructor after Close, do nothing.
    fd_ = -1;
}

bool SrtmGridFile::ReadSample(int row, int column, std::uint16_t& sample) const
{
    if (fd_ < 0)
        return false;
    // Row and column count from 1. For example, row 2, column 3 lies at 16,802 + 4 = 16,806 bytes.
    const off_t offset = static_cast<off_t>(row - 1) * kSrtmRowBytes + static_cast<off_t>(column - 1) * 2;
    unsigned char bytes[2];
    // pread leaves the file position alone, which lets a const method read at any offset; a short
    // read counts as a failure.
    if (::pread(fd_, bytes, 2, offset) != 2)
        return false;
    // Low byte first.
    sample = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    return true;
}

void InterpolateSrtmCell(const std::array<std::uint16_t, 4>& samples, long double& value, long double columnOffset,
                         long double rowOffset, long double step)
{
    const long double nw = samples[0], ne = samples[1], se = samples[2], sw = samples[3];
    const long double u = rowOffset / step;
    const long double v = columnOffset / step;
    const long double north = nw + v * (ne - nw);
    const long double south = sw + v * (se - sw);
    const long double rowsFirst = north + u * (south - north);
    const long double west = nw + u * (sw - nw);
    const long double east = ne + u * (se - ne);
    const long double columnsFirst = west + v * (east - west);
    // u is the southward fraction and v the eastward one. For NW 100, NE 200, SE 300, SW 400 at
    // half a step each way: north 150, south 350, rowsFirst 250; west 250, east 250, columnsFirst
    // 250; value 250.
    value = (rowsFirst + columnsFirst) * 0.5L;
}

namespace {

// The height inside the grid box; 0 when a sample cannot be read.
long double ReadGridHeight(const SrtmGridFile& file, long double latitude, long double longitude)
{
    const long double factor = SrtmIndexFactor();
    // k is the whole number of steps south of the north edge. Truncation gives the cell whose
    // north-west node is at or north-west of the point.
    const int k = static_cast<int>((kSrtmNorth - latitude) * factor);
    int row = k + 1;
    long double rowOffset = kSrtmNorth - k * kSrtmStep - latitude;
    int row2 = row + 1;
    // On the south edge, 48.5° gives k = 3240 and row 3241, which has no row below it. The last
    // cell is used instead, with a full-step offset, so the value comes from the south row alone.
    // The east edge, 19°, is handled the same way at column 8401.
    if (row >= kSrtmRows) {
        row = kSrtmRows - 1;
        row2 = kSrtmRows;
        rowOffset = kSrtmStep;
    }
    const int m = static_cast<int>((longitude - kSrtmWest) * factor);
    int column = m + 1;
    long double columnOffset = longitude - (m * kSrtmStep + kSrtmWest);
    int column2 = column + 1;
    if (column >= kSrtmColumns) {
        column = kSrtmColumns - 1;
        column2 = kSrtmColumns;
        columnOffset = kSrtmStep;
    }
    // row2 fills index 3 (SW) with column and index 2 (SE) with column2.
    std::array<std::uint16_t, 4> samples{};  // NW, NE, SE, SW
    // One failed read gives 0 for the whole point rather than a blend of partial samples.
    if (!file.ReadSample(row, column, samples[0]) || !file.ReadSample(row, column2, samples[1]) ||
        !file.ReadSample(row2, column, samples[3]) || !file.ReadSample(row2, column2, samples[2]))
        return 0.0L;
    long double value = 0.0L;
    InterpolateSrtmCell(samples, value, columnOffset, rowOffset, kSrtmStep);
    return value;
}

} // namespace

bool AccessSrtmGrid(long double& height, SrtmGridFile& gridFile, int mode, long double latitude,
                    long double longitude)
{
    switch (mode) {
    case 0:
        return gridFile.Open(environment.SrtmFilePath);
    case 1:
        gridFile.Close();
        return true;
    default:
        // Written so that a coordinate that is not a number fails as well.
        if (!(latitude >= kSrtmSouth && latitude <= kSrtmNorth && longitude >= kSrtmWest && longitude <= kSrtmEast)) {
            // Outside the box is no error: the result is true with height 0.
            height = 0.0L;
            return true;
        }
        // The result is true even when a sample read fails, so only a height of 0 tells a caller
        // there is no data.
        height = ReadGridHeight(gridFile, latitude, longitude);
        return true;
    }
}

void JtskToTerrainGeo(long double& latitude, long double& longitude, long double x, long double y)
{
    // Receives the converted height, which is not used.
    long double h = 0.0L;
    JtskToWgs84Geo(latitude, longitude, h, x, y, settings.DefaultHeight);
    // The conversion returns radians, as these multiplications imply.
    latitude *= kRadToDeg;
    longitude *= kRadToDeg;
}

long double SrtmGridHeight(bool isJtsk, long double a, long double b)
{
    // WGS84 input goes through unchanged.
    long double latitude = a, longitude = b;
    if (isJtsk)
        JtskToTerrainGeo(latitude, longitude, a, b);
    SrtmGridFile file;
    long double height = 0.0L;
    // The coordinates are ignored in modes 0 and 1. If the open fails, the look-up reads nothing
    // and the result is 0.
    AccessSrtmGrid(height, file, 0, 1.0L, 1.0L);
    AccessSrtmGrid(height, file, 2, latitude, longitude);
    AccessSrtmGrid(height, file, 1, 1.0L, 1.0L);
    return height;
}

void InstallSrtmGridReader() { services.SrtmHeight = SrtmGridHeight; }

} // namespace zx
