#pragma once

// The label file (.zml): one label set as a fixed record of 9208 bytes,
// little-endian, 10-byte extended reals, strings as a length byte and 60
// characters (Windows-1250).  The slots after the count are written as zeros
// and ignored when read.

#include "mapdata/label_sets.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace zx {

inline constexpr std::size_t kLabelFileSize = 9208;
using LabelFileRecord = std::array<std::uint8_t, kLabelFileSize>;

// Labels 1..count of the set; with onlyVisible the hidden ones are left out
// and the kept ones close up.
LabelFileRecord EncodeLabelFile(const TextParam2& labels, int count, bool onlyVisible);
// False with a Czech message (Windows-1250) for a record of another size, a
// count outside 0..50 or a string length above 60; labels is then unchanged.
// On success labels holds the record's labels in slots 1..count, its count
// field set; the slots after the count are left as they were.
bool DecodeLabelFile(const std::uint8_t* data, std::size_t size, TextParam2& labels, std::string& message);

// The file name as saved: ".zml" appended unless the extension is exactly
// ".zml" (letter case counts).
std::filesystem::path LabelFileName(const std::filesystem::path& chosen);

// False with a Czech message when the file cannot be written.
bool SaveLabelFile(const std::filesystem::path& file, const TextParam2& labels, int count, bool onlyVisible,
                   std::string& message);
// Clears the read-only attribute first, as the program always did; false with
// a Czech message when the file cannot be read or is refused.
bool LoadLabelFile(const std::filesystem::path& file, TextParam2& labels, std::string& message);

} // namespace zx
