#pragma once

// Synthetic identical-point database files for tests, in the file's own
// layout: a 448-byte header of 112 little-endian int32 band starts, then
// 160-byte records (identifier, type, usable flag and fourteen 10-byte reals
// from offset 20).  Written independently of the program's reader.

#include "core/ident_bin.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace zx::test {

struct IdentBinPoint {
    std::string id;  // at most 12 characters
    IdentBinRecord record;  // its Id and Type are not written: id and type are
    std::string type = "TB";  // at most 4 characters
};

// Band of an S-JTSK Y: trunc((Y − 400000)/5000).
int IdentBinBand(long double y);

// The points sorted band after band (stable within a band), with the header
// that indexes them: entry b is the number of the first record of band b; an
// empty band gets the first record of the next non-empty band, and the bands
// after the last record the number of the last record.
struct IdentBinContent {
    std::array<std::int32_t, kIdentBinBands> header{};
    std::vector<IdentBinPoint> points;
};
IdentBinContent IndexIdentBin(std::vector<IdentBinPoint> points);

// Bytes of a whole file.
std::string IdentBinBytes(const IdentBinContent& content);

void WriteIdentBin(const std::filesystem::path& path, const std::vector<IdentBinPoint>& points);
void WriteIdentBin(const std::filesystem::path& path, const IdentBinContent& content);

} // namespace zx::test
