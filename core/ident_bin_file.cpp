#include "core/ident_bin_file.h"

#include "core/extended_codec.h"
#include "core/neighbour_services.h"
#include "platform/file_attributes.h"

#include <array>
#include <filesystem>
#include <fstream>

namespace zx {

namespace {

// Opens for reading after clearing the read-only attribute.
std::ifstream OpenForReading(const std::string& path)
{
    const std::filesystem::path file(path);
    if (platform::IsReadOnly(file))
        platform::ClearReadOnly(file);
    return std::ifstream(file, std::ios::binary);
}

std::int32_t Int32At(const std::uint8_t* bytes)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
                                     static_cast<std::uint32_t>(bytes[2]) << 16 |
                                     static_cast<std::uint32_t>(bytes[3]) << 24);
}

} // namespace

bool ReadIdentBinHeaderFile(const std::string& path, IdentBinHeader& header)
{
    std::ifstream in = OpenForReading(path);
    std::array<std::uint8_t, kIdentBinHeaderSize> bytes{};
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), bytes.size()))
        return false;
    for (int b = 0; b < kIdentBinBands; ++b)
        header.FirstRecordOfBand[b] = Int32At(bytes.data() + 4 * b);
    return true;
}

bool ReadIdentBinRecordsFile(const std::string& path, int first, int last, std::vector<IdentBinRecord>& records)
{
    if (first < 1)
        return false;
    if (last < first)
        return true;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    const std::uintmax_t end = kIdentBinHeaderSize + static_cast<std::uintmax_t>(last) * kIdentBinRecordSize;
    // Checked before anything is read or reserved: a damaged header may name any record.
    if (error || size < end)
        return false;
    std::ifstream in = OpenForReading(path);
    if (!in || !in.seekg(kIdentBinHeaderSize + static_cast<std::streamoff>(first - 1) * kIdentBinRecordSize))
        return false;
    std::array<std::uint8_t, kIdentBinRecordSize> bytes{};
    std::vector<IdentBinRecord> read;
    read.reserve(static_cast<std::size_t>(last - first) + 1);
    for (int k = first; k <= last; ++k) {
        if (!in.read(reinterpret_cast<char*>(bytes.data()), bytes.size()))
            return false;
        read.push_back(DecodeIdentBinRecord(bytes.data()));
    }
    records.insert(records.end(), read.begin(), read.end());
    return true;
}

IdentBinRecord DecodeIdentBinRecord(const std::uint8_t* bytes)
{
    IdentBinRecord r;
    r.Usable = bytes[18] != 0;
    long double* const fields[] = {&r.X,  &r.Y,  &r.H,  &r.B,  &r.L,  &r.h,      &r.XT,
                                   &r.YT, &r.HT, &r.BT, &r.LT, &r.hT, &r.DeltaH, &r.Mxy};
    int offset = 20;
    for (long double* field : fields) {
        *field = DecodeExtended(bytes + offset);
        offset += 10;
    }
    return r;
}

void InstallIdentBinFileReader()
{
    services.IdentHeader = ReadIdentBinHeaderFile;
    services.IdentRecords = ReadIdentBinRecordsFile;
}

} // namespace zx
