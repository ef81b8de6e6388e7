#pragma once

// The conversion parameter file (.par): one raw little-endian record of 332
// bytes, no header, no version.  It holds the parameter window's check boxes
// rather than the switches, which follow them at the window's confirmation.

#include "batch/conversion_params.h"

#include <array>
#include <cstdint>
#include <string>

namespace zx {

inline constexpr std::size_t kParFileSize = 332;
using ParRecord = std::array<std::uint8_t, kParFileSize>;

// The record of the parameters (and the terrain-height choice) of this moment.
ParRecord EncodeParRecord(const ConversionParams& p, bool heightsFromSrtm);

// Checks the whole record first: size, Booleans 0 or 1, format 0..8,
// separator kind 1..3, blank count 1..10, name-length index 0..8 and an item
// order that is a permutation of 1..62.  A refused record changes nothing and
// gives a Czech message.
bool DecodeParRecord(const std::uint8_t* data, std::size_t size, ConversionParams& p, bool& heightsFromSrtm,
                     std::string& message);

// Written beside the file and renamed over it; a read-only file is refused.
// When false, `message` is the read-only refusal or `failure`.
bool SaveParFile(const std::string& file, const ConversionParams& p, bool heightsFromSrtm, const std::string& failure,
                 std::string& message);
bool LoadParFile(const std::string& file, ConversionParams& p, bool& heightsFromSrtm, std::string& message);

// ".par" appended unless the name ends in exactly ".par".
std::string WithParExtension(const std::string& name);

} // namespace zx
