#pragma once

// ESRI shapefile main files (.shp) of points, polylines and polygons, read
// record by record through each record's own header, so that null shapes and
// records of any length are passed over correctly.  The whole file is checked
// before anything is handed on: a damaged file gives no shapes at all.
//
// Coordinates are as stored; the program's shapefiles hold S-JTSK with both
// signs inverted (x = −Y, y = −X).

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace zx {

inline constexpr int kShpFileCode = 9994;
inline constexpr int kShpHeaderSize = 100;
inline constexpr int kShpTypeNull = 0;
inline constexpr int kShpTypePoint = 1;
inline constexpr int kShpTypePolyline = 3;
inline constexpr int kShpTypePolygon = 5;

struct ShpVertex {
    double x = 0.0;
    double y = 0.0;
};

// One record.  A null shape keeps its place (record i of the attribute table
// belongs to record i of the file) and has no parts.
struct ShpShape {
    std::vector<std::int32_t> partStarts;  // index of each part's first point
    std::vector<ShpVertex> points;

    int PartCount() const { return static_cast<int>(partStarts.size()); }
    // Points of part p (from 0): from its start to the next part's start.
    std::span<const ShpVertex> Part(int p) const;
};

struct ShpFile {
    int shapeType = kShpTypeNull;
    std::vector<ShpShape> shapes;

    bool HasLines() const { return shapeType == kShpTypePolyline || shapeType == kShpTypePolygon; }
};

// The 100-byte header: file code 9994 and a point, polyline or polygon type.
bool ReadShpHeader(std::span<const unsigned char> header, int& shapeType);

enum class ShpReadResult {
    Read,
    CannotOpen,
    NotShapefile,  // file code or shape type
    Damaged,       // a record cut short, counts beyond their record, parts out of order
};

ShpReadResult ReadShapefile(std::span<const unsigned char> bytes, ShpFile& file);
ShpReadResult ReadShapefile(const std::filesystem::path& path, ShpFile& file);

// Big-endian 32-bit integers of the headers.
std::int32_t ReadInt32BigEndian(const unsigned char* p);
void PutInt32BigEndian(std::int32_t value, unsigned char* p);

} // namespace zx
