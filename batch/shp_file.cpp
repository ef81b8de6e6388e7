/*
 * Parses a shapefile main file from bytes into an ShpFile. The header is checked first, then
 * records are walked one at a time using each record's own big-endian length, up to the length the
 * header declares. Point records become a one-part shape with one vertex, polyline and polygon
 * records go through ReadPolyContent, and null records keep their place with no parts. The output
 * is reset at the start and filled only after every record has passed, so any inconsistency
 * returns Damaged with no shapes. The path overload reads the whole file into memory and hands it
 * to the span overload.
 */
#include "batch/shp_file.h"

#include <bit>
#include <cstring>
#include <fstream>
#include <iterator>

namespace zx {

namespace {

// Record header: record number and content length. Point content: type 4 + x 8 + y 8 = 20 bytes.
constexpr int kRecordHeaderSize = 8;
constexpr int kPointContentSize = 20;
// 4 bytes of type, 32 of bounding box, then 4 each for the part count and the point count.
constexpr int kPolyFixedSize = 44;  // type, box, part and point counts
constexpr int kVertexSize = 16;

// Shape types, counts and part starts are little-endian. Each byte is widened to unsigned before
// shifting, so the result does not depend on the sign of char.
std::int32_t ReadInt32LittleEndian(const unsigned char* p)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                     static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24);
}

// Bytes are taken from p[7] down to p[0], so p[0] ends in the lowest 8 bits. bit_cast then
// reinterprets the IEEE bits whatever the host byte order.
double ReadDoubleLittleEndian(const unsigned char* p)
{
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i)
        bits = bits << 8 | p[i];
    return std::bit_cast<double>(bits);
}

ShpVertex ReadVertex(const unsigned char* p) { return {ReadDoubleLittleEndian(p), ReadDoubleLittleEndian(p + 8)}; }

// The content of one polyline or polygon record; false when its counts do
// not fit in it or its part starts are out of order.
bool ReadPolyContent(const unsigned char* content, std::int64_t size, ShpShape& shape)
{
    // size is the content length in bytes, taken from the record header.
    if (size < kPolyFixedSize)
        return false;
    // The counts sit after the type and box. They are held in 64 bits so that 4 * parts + 16 *
    // points cannot overflow. Example: 2 parts and 5 points need 44 + 8 + 80 = 132 bytes.
    const std::int64_t parts = ReadInt32LittleEndian(content + 36);
    const std::int64_t points = ReadInt32LittleEndian(content + 40);
    if (parts < 0 || points < 0 || kPolyFixedSize + 4 * parts + kVertexSize * points > size)
        return false;
    shape.partStarts.resize(parts);
    for (std::int64_t p = 0; p < parts; ++p) {
        // The first start must be 0, the starts never decrease, and none exceeds the point count,
        // so Part can never slice past the points. A start equal to the point count gives an empty
        // part.
        const std::int32_t start = ReadInt32LittleEndian(content + kPolyFixedSize + 4 * p);
        const std::int32_t floor = p == 0 ? 0 : shape.partStarts[p - 1];
        if ((p == 0 && start != 0) || start < floor || start > points)
            return false;
        shape.partStarts[p] = start;
    }
    // The vertices follow directly after the array of part starts.
    const unsigned char* vertex = content + kPolyFixedSize + 4 * parts;
    shape.points.resize(points);
    for (std::int64_t i = 0; i < points; ++i, vertex += kVertexSize)
        shape.points[i] = ReadVertex(vertex);
    return true;
}

} // namespace

// at() throws std::out_of_range for a bad p. Example: starts {0, 3} with 5 points give part 0 =
// points 0..2 and part 1 = points 3..4.
std::span<const ShpVertex> ShpShape::Part(int p) const
{
    const std::size_t start = partStarts.at(p);
    const std::size_t end = p + 1 < PartCount() ? partStarts[p + 1] : points.size();
    return std::span<const ShpVertex>(points).subspan(start, end - start);
}

// The file code and all lengths in the file and record headers are big-endian.
std::int32_t ReadInt32BigEndian(const unsigned char* p)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
                                     static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]));
}

// Writes the two's-complement bits of value, high byte first.
void PutInt32BigEndian(std::int32_t value, unsigned char* p)
{
    const auto bits = static_cast<std::uint32_t>(value);
    p[0] = static_cast<unsigned char>(bits >> 24);
    p[1] = static_cast<unsigned char>(bits >> 16);
    p[2] = static_cast<unsigned char>(bits >> 8);
    p[3] = static_cast<unsigned char>(bits);
}

bool ReadShpHeader(std::span<const unsigned char> header, int& shapeType)
{
    // Reset first, so a buffer that is too short or has the wrong code leaves a defined null type.
    // Other types, such as multipoint, return false but leave shapeType holding the type that was
    // read.
    shapeType = kShpTypeNull;
    if (header.size() < static_cast<std::size_t>(kShpHeaderSize) || ReadInt32BigEndian(header.data()) != kShpFileCode)
        return false;
    shapeType = ReadInt32LittleEndian(header.data() + 32);
    return shapeType == kShpTypePoint || shapeType == kShpTypePolyline || shapeType == kShpTypePolygon;
}

ShpReadResult ReadShapefile(std::span<const unsigned char> bytes, ShpFile& file)
{
    file = ShpFile{};
    int shapeType = kShpTypeNull;
    if (!ReadShpHeader(bytes, shapeType))
        return ShpReadResult::NotShapefile;
    // The header's length is what the writer finished; beyond it lies nothing of the file.
    const std::int64_t declared = 2 * static_cast<std::int64_t>(ReadInt32BigEndian(bytes.data() + 24));
    if (declared < kShpHeaderSize || declared > static_cast<std::int64_t>(bytes.size()))
        return ShpReadResult::Damaged;
    std::vector<ShpShape> shapes;
    std::int64_t offset = kShpHeaderSize;
    while (offset < declared) {
        // Every record needs its full 8-byte header inside the declared length.
        if (offset + kRecordHeaderSize > declared)
            return ShpReadResult::Damaged;
        // The content length is also in words. It must at least hold the 4-byte record type.
        const std::int64_t size = 2 * static_cast<std::int64_t>(ReadInt32BigEndian(bytes.data() + offset + 4));
        const unsigned char* content = bytes.data() + offset + kRecordHeaderSize;
        if (size < 4 || offset + kRecordHeaderSize + size > declared)
            return ShpReadResult::Damaged;
        ShpShape shape;
        const int recordType = ReadInt32LittleEndian(content);
        // A record whose type differs from the file's and is not null counts as damage. A null
        // record is pushed as an empty shape.
        if (recordType == kShpTypePoint && shapeType == kShpTypePoint) {
            if (size < kPointContentSize)
                return ShpReadResult::Damaged;
            shape.partStarts = {0};
            shape.points = {ReadVertex(content + 4)};
        } else if (recordType == shapeType) {
            if (!ReadPolyContent(content, size, shape))
                return ShpReadResult::Damaged;
        } else if (recordType != kShpTypeNull) {
            return ShpReadResult::Damaged;
        }
        shapes.push_back(std::move(shape));
        offset += kRecordHeaderSize + size;
    }
    // Filled only here, after every record has passed.
    file.shapeType = shapeType;
    file.shapes = std::move(shapes);
    return ShpReadResult::Read;
}

ShpReadResult ReadShapefile(const std::filesystem::path& path, ShpFile& file)
{
    file = ShpFile{};
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return ShpReadResult::CannotOpen;
    // An empty file opens fine but fails the header check and gives NotShapefile.
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return ReadShapefile(bytes, file);
}

} // namespace zx
