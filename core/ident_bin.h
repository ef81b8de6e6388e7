#pragma once

// The identical-point database Ident.bin: points of the national point field
// known both in S-JTSK with a Bpv height and in ETRS89.  One codec
// (core/ident_bin_file.h) serves every reader and the editor's writer.
//
// File layout, little-endian: a 448-byte header of 112 int32, entry b the
// 1-based number of the first record whose S-JTSK Y lies in the 5 km band
// b = trunc((Y − 400000) / 5000); records stored band after band.  Then
// 160-byte records, record n at byte 448 + (n − 1)·160 = 288 + 160·n:
//   +0  identifier: length byte (0..12) and up to 12 characters (Windows-1250)
//   +13 point type: length byte (0..4) and up to 4 characters
//   +18 usable flag (1 usable, 0 cancelled), +19 reserved
//   +20 X, +30 Y, +40 H, +50 B, +60 L, +70 h, +80 X′, +90 Y′, +100 H′,
//   +110 B′, +120 L′, +130 h′, +140 ΔH, +150 Mxy: 10-byte reals.
// The bytes after a text's length are not specified and are kept on rewrite.

#include <array>
#include <cstdint>
#include <string>

namespace zx {

inline constexpr int kIdentBinBands = 112;
inline constexpr int kIdentBinHeaderSize = 448;
inline constexpr int kIdentBinRecordSize = 160;
inline constexpr int kIdentBinIdLength = 12;
inline constexpr int kIdentBinTypeLength = 4;
inline constexpr long double kIdentBinFirstBandY = 400000.0L;
inline constexpr long double kIdentBinBandWidth = 5000.0L;

struct IdentBinHeader {
    std::array<std::int32_t, kIdentBinBands> FirstRecordOfBand{};
};

struct IdentBinRecord {
    std::string Id;    // at most 12 characters
    std::string Type;  // at most 4 characters
    bool Usable = false;
    // Catalogue values: S-JTSK X, Y (m), Bpv height H (m), ETRS89 latitude B,
    // longitude L (degrees) and ellipsoidal height h (m).
    long double X = 0.0L, Y = 0.0L, H = 0.0L, B = 0.0L, L = 0.0L, h = 0.0L;
    // S-JTSK X′, Y′, H′ transformed from the catalogue ETRS89 values, and
    // ETRS89 B′, L′, h′ transformed from the catalogue S-JTSK values.
    long double XT = 0.0L, YT = 0.0L, HT = 0.0L, BT = 0.0L, LT = 0.0L, hT = 0.0L;
    long double DeltaH = 0.0L;  // H′ − H, metres
    long double Mxy = 0.0L;     // 100·√((X − X′)² + (Y − Y′)²), centimetres

    bool operator==(const IdentBinRecord&) const = default;
};

// Band of an S-JTSK Y; false outside the 112 bands (and for a value that is not a number).
bool IdentBinBandOf(long double y, int& band);

// Byte offset of record n (1-based).
constexpr std::int64_t IdentBinRecordOffset(std::int64_t n)
{
    return kIdentBinHeaderSize + (n - 1) * kIdentBinRecordSize;
}

} // namespace zx
