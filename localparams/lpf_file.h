#pragma once

// The local parameter file (".lpf"): Windows-1250 text, CR LF line ends.
//
//   FRAME[n]                      n points behind the sets (0..400)
//   Y  X                          n lines, "%11.3f" without leading blanks
//   direction name                then four blocks of eight lines, in the
//   Tx, Ty, Tz, ex, ey, ez, m−1   order of the directions 1..4; rotations in
//                                 radians, the scale as m − 1
//
// Values are written as a 10-byte real's default scientific form,
// " 1.25000000000000E+0002"; any decimal or scientific number is read.

#include "core/local_param_sets.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace zx {

inline constexpr int kLpfFrameCapacity = 400;
// Room for the frame's points and the four blocks with lines far longer than
// the written ones; a larger file is refused before it is read.
inline constexpr std::size_t kLpfFileMostBytes = 256 * 1024;

struct LpfFramePoint {
    long double X = 0, Y = 0;  // S-JTSK
    bool operator==(const LpfFramePoint&) const = default;
};

struct LpfContent {
    std::vector<LpfFramePoint> Frame;
    std::array<LocalParamSet, 4> Sets{};  // directions 1..4
};

// The direction names of the blocks.
extern const std::array<const char*, 4> kLpfDirectionNames;

// Blank or minus, one digit, ".", 14 digits, "E", exponent sign, four digits.
std::string FormatLpfReal(long double value);

std::string LpfFileText(const LpfContent& content);

// The whole text read or nothing: on failure `content` is unchanged and
// `message` says what is wrong (Czech).  The arc-second copies of the
// rotations are derived from the radians.
bool ParseLpfText(const std::string& text, const std::string& displayName, LpfContent& content, std::string& message);

// ".lpf" appended unless the name ends in exactly that.
std::filesystem::path WithLpfExtension(const std::filesystem::path& path);

// message: the confirmation or the reason of the failure.
bool SaveLpfFile(const std::filesystem::path& path, const LpfContent& content, std::string& message);
bool LoadLpfFile(const std::filesystem::path& path, LpfContent& content, std::string& message);

} // namespace zx
