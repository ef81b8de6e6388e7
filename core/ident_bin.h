#pragma once

// The identical-point database Ident.bin as the post-correction reads it.  The
// file belongs to the local-parameter subsystem, which installs the reader
// (NeighbourServices in core/neighbour_services.h); this is its shape.
//
// File layout, little-endian: a 448-byte header of 112 int32, entry b the
// 1-based number of the first record whose S-JTSK Y lies in the 5 km band
// b = trunc((Y − 400000) / 5000); then 160-byte records, record k at byte
// 448 + (k − 1)·160, holding the fields below as 10-byte reals at offsets
// +18 (usable flag, one byte), +20 X, +30 Y, +40 H, +50 B, +60 L, +70 h,
// +80 X′, +90 Y′, +100 H′, +110 B′, +120 L′, +130 h′, +140 ΔH, +150 Mxy.

#include <array>
#include <cstdint>

namespace zx {

inline constexpr int kIdentBinBands = 112;
inline constexpr int kIdentBinHeaderSize = 448;
inline constexpr int kIdentBinRecordSize = 160;

struct IdentBinHeader {
    std::array<std::int32_t, kIdentBinBands> FirstRecordOfBand{};
};

struct IdentBinRecord {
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

} // namespace zx
