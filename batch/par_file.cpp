/*
 * Turns the conversion parameters into the fixed 332-byte .par record and back, and reads or
 * writes that record as a whole file. EncodeParRecord lays out six Boolean bytes, four
 * little-endian integers from byte 8, the check-box bytes from byte 24 and the item order from
 * byte 84. DecodeParRecord reads the same offsets and checks every value before it touches the
 * parameters. LoadParFile and SaveParFile only move bytes between the file and these two.
 */
#include "batch/par_file.h"

#include "core/whole_file.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

namespace zx {

namespace {

// The item order takes four bytes an item from byte 84; with 62 items it ends at byte 332, the
// record's size. Bytes 6 and 7 are never written and stay zero.
constexpr std::size_t kFormatAt = 8, kKindAt = 12, kBlanksAt = 16, kNameLengthAt = 20, kBoxesAt = 24, kOrderAt = 84;
constexpr std::size_t kBooleanBytes[] = {0, 1, 2, 3, 4, 5};

// Least significant byte first; a negative value is stored as its two's-complement bit pattern
// through the unsigned cast, so -1 becomes FF FF FF FF.
void PutInt(ParRecord& r, std::size_t at, std::int32_t value)
{
    const auto u = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        r[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(u >> (8 * i));
}

std::int32_t GetInt(const std::uint8_t* data, std::size_t at)
{
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<std::uint32_t>(data[at + static_cast<std::size_t>(i)]) << (8 * i);
    return static_cast<std::int32_t>(u);
}

} // namespace

ParRecord EncodeParRecord(const ConversionParams& p, bool heightsFromSrtm)
{
    ParRecord r{};
    // Byte 0 is 0 only for geographic system 3. On loading, 0 gives 3 and 1 gives 1, so any other
    // system comes back as 1. Byte 4, the inverted DmsChosen, is checked on loading but not read
    // back.
    r[0] = p.FileInputGeoSystem == 3 ? 0 : 1;
    r[1] = p.FileInputHeightIsBpv;
    r[2] = p.EllipsoidalHeightsBox;
    r[3] = p.DmsChosen;
    r[4] = !p.DmsChosen;
    r[5] = heightsFromSrtm;
    PutInt(r, kFormatAt, p.OutputFormat);
    PutInt(r, kKindAt, p.OutputSeparatorKind);
    PutInt(r, kBlanksAt, p.OutputBlankCount);
    // Name lengths 20 to 100 in steps of 10 are stored as indexes 0 to 8. A length of 50 is stored
    // as 3 and loaded as 20 + 10 × 3 = 50.
    PutInt(r, kNameLengthAt, (p.PointNameMaxLength - 20) / 10);
    for (int k = 1; k <= kParameterCheckBoxCount; ++k)
        r[kBoxesAt + static_cast<std::size_t>(k - 1)] = p.ValueCheckBoxes[static_cast<std::size_t>(k)];
    for (int k = 1; k <= kOutputItemCount; ++k)
        PutInt(r, kOrderAt + 4 * static_cast<std::size_t>(k - 1), p.OutputItemOrder[static_cast<std::size_t>(k)]);
    return r;
}

bool DecodeParRecord(const std::uint8_t* data, std::size_t size, ConversionParams& p, bool& heightsFromSrtm,
                     std::string& message)
{
    // The message is set before any check, so every early false carries it, and it is cleared only
    // once the whole record has passed.
    message = "Soubor není platný soubor parametrů převodu";
    if (size != kParFileSize)
        return false;
    for (std::size_t at : kBooleanBytes)
        if (data[at] > 1)
            return false;
    for (std::size_t at = kBoxesAt; at < kBoxesAt + kParameterCheckBoxCount; ++at)
        if (data[at] > 1)
            return false;
    const std::int32_t format = GetInt(data, kFormatAt), kind = GetInt(data, kKindAt), blanks = GetInt(data, kBlanksAt),
                       nameIndex = GetInt(data, kNameLengthAt);
    if (format < 0 || format > 8 || kind < 1 || kind > 3 || blanks < 1 || blanks > 10 || nameIndex < 0 || nameIndex > 8)
        return false;
    // Each stored item must lie in 1..kOutputItemCount and appear only once; with as many slots as
    // items, that makes the order a permutation. An item found in two slots refuses the record.
    OneBasedArray<std::int32_t, kOutputItemCount> order{};
    std::vector<bool> seen(kOutputItemCount + 1, false);
    for (int k = 1; k <= kOutputItemCount; ++k) {
        const std::int32_t item = GetInt(data, kOrderAt + 4 * static_cast<std::size_t>(k - 1));
        if (item < 1 || item > kOutputItemCount || seen[static_cast<std::size_t>(item)])
            return false;
        seen[static_cast<std::size_t>(item)] = true;
        order[static_cast<std::size_t>(k)] = item;
    }
    message.clear();
    p.OutputItemOrder = order;
    p.EllipsoidalHeightsBox = data[2];
    p.DmsChosen = data[3];
    heightsFromSrtm = data[5];
    p.FileInputGeoSystem = data[0] ? 1 : 3;
    p.FileInputHeightIsBpv = data[1];
    p.OutputFormat = format;
    p.OutputSeparatorKind = kind;
    p.OutputBlankCount = blanks;
    p.PointNameMaxLength = 20 + 10 * nameIndex;
    for (int k = 1; k <= kParameterCheckBoxCount; ++k)
        p.ValueCheckBoxes[static_cast<std::size_t>(k)] = data[kBoxesAt + static_cast<std::size_t>(k - 1)];
    return true;
}

bool SaveParFile(const std::string& file, const ConversionParams& p, bool heightsFromSrtm, const std::string& failure,
                 std::string& message)
{
    const ParRecord r = EncodeParRecord(p, heightsFromSrtm);
    // The record goes out as its raw bytes, so a saved file holds exactly kParFileSize bytes.
    return SaveWholeFile(file, std::string_view(reinterpret_cast<const char*>(r.data()), r.size()), failure, message);
}

bool LoadParFile(const std::string& file, ConversionParams& p, bool& heightsFromSrtm, std::string& message)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        message = "Soubor parametrů převodu nelze otevřít";
        return false;
    }
    // One byte more than a record, so that a longer file is seen as such.
    std::vector<char> data(kParFileSize + 1);
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    // gcount is the count actually read: 332 for a good file, 333 for a longer one and fewer for a
    // shorter one. DecodeParRecord refuses every size but 332.
    const auto size = static_cast<std::size_t>(in.gcount());
    return DecodeParRecord(reinterpret_cast<const std::uint8_t*>(data.data()), size, p, heightsFromSrtm, message);
}

std::string WithParExtension(const std::string& name)
{
    return WithExactExtension(name, ".par").string();
}

} // namespace zx
