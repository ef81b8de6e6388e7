#pragma once

// The terrain height grid srtm_cz.bin: 3,241 rows of 8,401 unsigned 16-bit
// little-endian heights in whole metres, row 1 at 51.2° N, column 1 at 12° E,
// 1/1200° apart, no header.  The grid is never held in memory: a height costs
// four positioned reads of one sample each.  A height of 0 means no data: a
// point outside the grid box, or a file that cannot be read there.

#include <array>
#include <cstdint>
#include <string>

namespace zx {

inline constexpr int kSrtmRows = 3241;
inline constexpr int kSrtmColumns = 8401;
inline constexpr long long kSrtmRowBytes = 2LL * kSrtmColumns;
inline constexpr long long kSrtmFileBytes = kSrtmRowBytes * kSrtmRows;  // 54,455,282
inline constexpr long double kSrtmNorth = 51.2L;
inline constexpr long double kSrtmSouth = 48.5L;
inline constexpr long double kSrtmWest = 12.0L;
inline constexpr long double kSrtmEast = 19.0L;
inline constexpr long double kSrtmStep = 1.0L / 1200.0L;
inline constexpr const char* kSrtmFileName = "srtm_cz.bin";

// The factor that turns degrees into row and column counts: the extended value
// next above 1200, so that a coordinate exactly on a node is not counted one
// node short by the rounding of the degree offset.
long double SrtmIndexFactor();

// Whether path is a grid file that the reader can serve: a regular file of
// exactly kSrtmFileBytes.  A shorter or longer file is no grid of this layout.
bool IsCompleteSrtmGrid(const std::string& path);

// An open grid file, owned by the caller between AccessSrtmGrid's modes 0 and 1.
class SrtmGridFile {
public:
    SrtmGridFile() = default;
    ~SrtmGridFile();
    SrtmGridFile(const SrtmGridFile&) = delete;
    SrtmGridFile& operator=(const SrtmGridFile&) = delete;

    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return fd_ >= 0; }
    // Sample (row, column), both from 1; false when it cannot be read.
    bool ReadSample(int row, int column, std::uint16_t& sample) const;

private:
    int fd_ = -1;
};

// Mode 0 opens environment.SrtmFilePath (false when it cannot be opened),
// mode 1 closes; any other mode sets height to the terrain height at the WGS84
// latitude and longitude in degrees, 0 outside the grid box or when the file
// is not open or a sample cannot be read.
bool AccessSrtmGrid(long double& height, SrtmGridFile& gridFile, int mode, long double latitude,
                    long double longitude);

// Bilinear value inside one cell, the mean of rows-first and columns-first.
// samples: north-west, north-east, south-east, south-west; offsets in degrees
// from the north-west sample, rowOffset southward, columnOffset eastward.
void InterpolateSrtmCell(const std::array<std::uint16_t, 4>& samples, long double& value, long double columnOffset,
                         long double rowOffset, long double step);

// The height of one point: S-JTSK X, Y in metres (converted to WGS84 at the
// default height 450 m) when isJtsk, else WGS84 latitude, longitude in
// degrees.  Opens and closes the file for the one height.
long double SrtmGridHeight(bool isJtsk, long double a, long double b);

// WGS84 latitude and longitude in degrees of an S-JTSK point at 450 m, as the
// terrain look-ups convert it.
void JtskToTerrainGeo(long double& latitude, long double& longitude, long double x, long double y);

// services.SrtmHeight := SrtmGridHeight, so that GetSrtmHeight reads the grid.
void InstallSrtmGridReader();

} // namespace zx
