/*
 * Writes identical-point database files from IdentBinPoint lists. IndexIdentBin sorts the points
 * by band and builds the band header. IdentBinBytes lays the header and records into one
 * zero-filled buffer. WriteIdentBin writes that buffer to disk. All integers are written
 * little-endian byte by byte, so the result does not depend on the host's byte order.
 */
#include "tests/support/ident_bin_writer.h"

#include "core/extended_codec.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <cmath>

namespace zx::test {

namespace {

void PutInt32(std::string& bytes, std::size_t offset, std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

// Writes a length byte, then at most capacity characters. Longer text is cut, and the unused bytes
// stay zero from the buffer's fill.
void PutShortString(std::string& bytes, std::size_t offset, const std::string& text, std::size_t capacity)
{
    const std::size_t n = std::min(text.size(), capacity);
    bytes[offset] = static_cast<char>(n);
    for (std::size_t i = 0; i < n; ++i)
        bytes[offset + 1 + i] = text[i];
}

} // namespace

// Truncates toward zero: for Y = 742500, (742500 − 400000) / 5000 = 68.5 gives band 68.
int IdentBinBand(long double y) { return static_cast<int>(std::trunc((y - 400000.0L) / 5000.0L)); }

IdentBinContent IndexIdentBin(std::vector<IdentBinPoint> points)
{
    std::stable_sort(points.begin(), points.end(), [](const IdentBinPoint& a, const IdentBinPoint& b) {
        return IdentBinBand(a.record.Y) < IdentBinBand(b.record.Y);
    });
    IdentBinContent content;
    const int count = static_cast<int>(points.size());
    // Walks from the last band down, so an empty band inherits next from the band above it. For
    // points in bands 5, 5 and 9, bands above 9 get 3 (the count), 6..9 get 3, and 0..5 get 1.
    for (int b = kIdentBinBands - 1, next = count; b >= 0; --b) {
        for (int k = 0; k < count; ++k)
            if (IdentBinBand(points[k].record.Y) == b) {
                // next is 1-based: the point at index k is record k + 1.
                next = k + 1;
                break;
            }
        content.header[b] = next;
    }
    content.points = std::move(points);
    return content;
}

std::string IdentBinBytes(const IdentBinContent& content)
{
    std::string bytes(kIdentBinHeaderSize + content.points.size() * kIdentBinRecordSize, '\0');
    for (int b = 0; b < kIdentBinBands; ++b)
        PutInt32(bytes, 4 * b, content.header[b]);
    std::size_t at = kIdentBinHeaderSize;
    for (const IdentBinPoint& p : content.points) {
        const IdentBinRecord& r = p.record;
        // The type's length byte is at 13 and its up to 4 characters at 14..17. Byte 18 is the
        // flag, and 20 + 14 × 10 = 160 fills the record.
        PutShortString(bytes, at, p.id, 12);
        PutShortString(bytes, at + 13, p.type, 4);
        bytes[at + 18] = r.Usable ? 1 : 0;
        const long double values[] = {r.X,  r.Y,  r.H,  r.B,  r.L,  r.h,      r.XT,
                                      r.YT, r.HT, r.BT, r.LT, r.hT, r.DeltaH, r.Mxy};
        std::size_t offset = at + 20;
        for (long double v : values) {
            const Extended10 e = EncodeExtended(v);
            std::copy(e.begin(), e.end(), bytes.begin() + static_cast<std::ptrdiff_t>(offset));
            offset += 10;
        }
        at += kIdentBinRecordSize;
    }
    return bytes;
}

void WriteIdentBin(const std::filesystem::path& path, const std::vector<IdentBinPoint>& points)
{
    WriteIdentBin(path, IndexIdentBin(points));
}

void WriteIdentBin(const std::filesystem::path& path, const IdentBinContent& content)
{
    WriteFileBytes(path, IdentBinBytes(content));
}

} // namespace zx::test
